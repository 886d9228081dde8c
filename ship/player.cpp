// Placeholder: filled in by the module's own work.
#include "ship/player.h"

void Player_Init(Player */*player*/) {}
void Player_Update(Player */*player*/, float /*dt*/) {}
void Player_TakeDamage(Player */*player*/, int /*damage*/) {}
void Player_Draw(const Player */*player*/) {}
void Player_DrawShield(const Player */*player*/) {}
void Player_Unload() {}

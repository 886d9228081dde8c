// Placeholder: filled in by the module's own work.
#include "audio/Sounds.h"

void Sounds_Init() {}
void Sounds_PlayWeapon() {}
void Sounds_PlayMovement() {}
void Sounds_PlayExplosion() {}
void Sounds_PlayShieldDamage() {}
void Sounds_PlayEnemy3Hit() {}
void Sounds_UpdateEnemy4(bool /*active*/) {}
void Sounds_PlayEnemy4Hit() {}
void Sounds_PlayEnemy4Explosion() {}
void Sounds_PlayShieldUp() {}
void Sounds_PlayWeaponUp() {}
void Sounds_PlayWeaponDestroyed() {}
void Sounds_PlayAttention() {}
void Sounds_PlayCoin() {}
void Sounds_PlayPlayerExplosion() {}
void Sounds_PlayMenuMove() {}
void Sounds_PlayMenuSelect() {}
void Sounds_Update(bool /*playerDestroyed*/) {}
void Sounds_Unload() {}

// The operations of the enemy kinds, one row per kind, through which the shell
// and the score reach every kind (docs/architecture.md says how a kind is added).
#include "enemy_kinds/EnemyKinds.h"

#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/Enemies2.h"
#include "enemy_kinds/Enemies3.h"
#include "enemy_kinds/Enemies4.h"
#include "enemy_kinds/EnemyRules.h"

namespace {

// The gunship's update takes its gate as a parameter, so that its tests can
// freeze it; the game hands it the gate of its row.
void UpdateGunship(float dt, Player *player) { Enemies4_Update(dt, player, kEnemyKinds[kGunshipRow].gateOpen()); }

}  // namespace

// clang-format off
const std::array<EnemyKindOperations, kEnemyKindCount> kEnemyKindOperations = std::to_array<EnemyKindOperations>({
    {Enemies_Init,  Enemies_ResetScore,  Enemies_Update,  Enemies_CheckCollisions,  Enemies_CheckPlayerCollision,  Enemies_Draw,  Enemies_GetScore},
    {Enemies2_Init, Enemies2_ResetScore, Enemies2_Update, Enemies2_CheckCollisions, Enemies2_CheckPlayerCollision, Enemies2_Draw, Enemies2_GetScore},
    {Enemies3_Init, Enemies3_ResetScore, Enemies3_Update, Enemies3_CheckCollisions, Enemies3_CheckPlayerCollision, Enemies3_Draw, Enemies3_GetScore},
    {Enemies4_Init, Enemies4_ResetScore, UpdateGunship,   Enemies4_CheckCollisions, Enemies4_CheckPlayerCollision, Enemies4_Draw, Enemies4_GetScore},
});
// clang-format on

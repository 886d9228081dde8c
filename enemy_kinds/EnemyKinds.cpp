// The operations of the enemy kinds, one row per kind: a new kind is a row
// here, a row of numbers in kEnemyKinds and its score windows.
#include "enemy_kinds/EnemyKinds.h"

#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/Enemies2.h"
#include "enemy_kinds/Enemies3.h"
#include "enemy_kinds/Enemies4.h"
#include "scene/Szene01_Progression_02.h"

namespace {

// The gunship is handed its gate, as the update reads it just before: while it
// is closed the gunship stands frozen instead of leaving the field.
void UpdateGunship(float dt, Player *player) { Enemies4_Update(dt, player, Progression_AreEnemies4Active()); }

}  // namespace

// clang-format off
const std::array<EnemyKindOperations, kEnemyKindCount> kEnemyKindOperations = std::to_array<EnemyKindOperations>({
    {Enemies_Init,  Enemies_ResetScore,  Enemies_Update,  Enemies_CheckCollisions,  Enemies_CheckPlayerCollision,  Enemies_Draw,  Enemies_GetScore},
    {Enemies2_Init, Enemies2_ResetScore, Enemies2_Update, Enemies2_CheckCollisions, Enemies2_CheckPlayerCollision, Enemies2_Draw, Enemies2_GetScore},
    {Enemies3_Init, Enemies3_ResetScore, Enemies3_Update, Enemies3_CheckCollisions, Enemies3_CheckPlayerCollision, Enemies3_Draw, Enemies3_GetScore},
    {Enemies4_Init, Enemies4_ResetScore, UpdateGunship,   Enemies4_CheckCollisions, Enemies4_CheckPlayerCollision, Enemies4_Draw, Enemies4_GetScore},
});
// clang-format on

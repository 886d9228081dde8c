// Weapon power-up and the weapon level: the level is the number of
// shots per volley; a purple "W" disc that some destroyed saucers leave
// raises it by one, and hits on the ship may lower it.
#include "pickups/PowerUps2.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr const PowerUpKind &kWeaponKind = kPowerUpKinds[POWERUP_WEAPON];

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
namespace {

PowerUpPool powerUps2{};
int weaponLevel = kWeaponKind.levels.lowest;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

void CollectWeapon(Player * /*player*/) { PowerUps_RaiseLevel(kWeaponKind, weaponLevel); }

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void PowerUps2_Init() { PowerUps2_Reset(); }

void PowerUps2_Reset() {
    PowerUps_ClearPool(powerUps2);
    weaponLevel = kWeaponKind.levels.lowest;
}

void PowerUps2_SpawnWeapon(float x, float y) { PowerUps_DropAtLevel(powerUps2, kWeaponKind, weaponLevel, x, y); }

void PowerUps2_Update(float dt) { PowerUps_Fall(powerUps2, kWeaponKind, dt); }

void PowerUps2_CheckPlayerCollision(Player *player) { PowerUps_Collect(powerUps2, kWeaponKind, player, CollectWeapon); }

void PowerUps2_Draw() { PowerUps_DrawPool(powerUps2, kWeaponKind); }

int PowerUps2_GetWeaponLevel() { return weaponLevel; }

void PowerUps2_SetWeaponLevel(int level) { weaponLevel = PowerUps_LimitLevel(kWeaponKind, level); }

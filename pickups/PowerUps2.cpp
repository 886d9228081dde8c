// Weapon power-up and the weapon level: the level (1 to 6) is the number of
// shots per volley; a purple "W" disc that some destroyed saucers leave
// raises it by one, and hits on the ship may lower it.
#include "pickups/PowerUps2.h"

#include "audio/Sounds.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kMinWeaponLevel = 1;
constexpr int kMaxWeaponLevel = 6;

constexpr const PowerUpKind &kWeaponKind = kPowerUpKinds[POWERUP_WEAPON];

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
namespace {

PowerUpPool powerUps2{};
int weaponLevel = kMinWeaponLevel;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// One level more while below the top; at the top the pickup is still heard.
void CollectWeapon(Player * /*player*/) {
    if (weaponLevel < kMaxWeaponLevel) weaponLevel++;
    Sounds_PlayWeaponUp();
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void PowerUps2_Init() { PowerUps2_Reset(); }

void PowerUps2_Reset() {
    PowerUps_ClearPool(powerUps2);
    weaponLevel = kMinWeaponLevel;
}

// NOTE: at the top level nothing drops and no random value is drawn.
void PowerUps2_SpawnWeapon(float x, float y) {
    if (weaponLevel >= kMaxWeaponLevel) return;
    PowerUps_Drop(powerUps2, kWeaponKind, x, y);
}

void PowerUps2_Update(float dt) { PowerUps_Fall(powerUps2, kWeaponKind, dt); }

void PowerUps2_CheckPlayerCollision(Player *player) { PowerUps_Collect(powerUps2, player, CollectWeapon); }

void PowerUps2_Draw() { PowerUps_DrawPool(powerUps2, kWeaponKind); }

int PowerUps2_GetWeaponLevel() { return weaponLevel; }

void PowerUps2_SetWeaponLevel(int level) {
    if (level > kMaxWeaponLevel) level = kMaxWeaponLevel;
    if (level < kMinWeaponLevel) level = kMinWeaponLevel;
    weaponLevel = level;
}

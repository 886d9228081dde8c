// The player's ship: arrow keys or the gamepad move it inside the lower field,
// its shield recharges slowly, hits may cost a weapon or rocket stage, and an
// empty shield blows it up.
#include "ship/player.h"

#include <array>

#include "audio/Sounds.h"
#include "common/controls.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "raylib.h"
#include "common/rules.h"
#include "ship/effects.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr float kStartX = 400.0f;            // px
constexpr float kStartY = 500.0f;            // px
constexpr float kSpeed = 300.0f;             // px/s
constexpr float kRechargeRate = 0.3f;        // points/s
constexpr float kHitCooldown = 0.08f;        // s of invulnerability after a hit
constexpr int kWarningLevel = 11;            // the warning sounds at or below this
constexpr int kLossRollRange = 99;           // the roll runs from 0 to this...
constexpr int kLossRollMax = 11;             // ...at most this
constexpr float kMinX = 25.0f, kMaxX = 775.0f;  // px
constexpr float kMinY = 60.0f, kMaxY = 555.0f;  // px
constexpr int kImageOffsetX = 23;            // px left of the centre
constexpr int kImageOffsetY = 35;            // px above the centre

constexpr const char *kShipImagePath = "graphics/CorvaneShip.png";

// Shield bar in the HUD.
constexpr const char *kShieldLabel = "SHIELD";
constexpr int kLabelFontSize = 14;
constexpr int kLabelAreaWidth = 105;  // the label is centred in this width, px
constexpr int kLabelY = 17;
constexpr int kBarGap = 8;            // px between label and bar
constexpr int kSegmentStep = 23;      // px from one segment to the next
constexpr int kSegmentY = 18;
constexpr int kSegmentWidth = 20;
constexpr int kSegmentHeight = 8;
constexpr Color kEmptySegment = DARKGRAY;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
// Colour of the filled segments by the whole shield value.
struct ShieldBand {
    int upTo;  // highest shield value of the band
    Color color;
};
constexpr std::array<ShieldBand, 3> kShieldBands{{
    {10, RED},
    {20, ORANGE},
    {30, SKYBLUE},
}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
namespace {

float shieldRechargeAccumulator = 0.0f;
bool attentionWarningPlayed = false;
int weaponDamageHits = 0;
Texture2D corvaneShipTexture{};
Sound weaponDestroyedSound{};
Sound attentionSound{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Colour shared by all filled segments for this shield value.
Color ShieldColor(int shield) {
    for (const ShieldBand &band : kShieldBands)
        if (shield <= band.upTo) return band.color;
    return kShieldBands.back().color;
}

// Every second non-fatal hit may cost one weapon or rocket stage; the first
// of each pair never does. True when a stage was lost.
bool RollStageLoss() {
    weaponDamageHits++;
    if (weaponDamageHits < 2) return false;
    weaponDamageHits = 0;
    if (GetRandomValue(0, kLossRollRange) > kLossRollMax) return false;

    const int weapon = PowerUps2_GetWeaponLevel();
    const int rockets = PowerUps4_GetRocketLevel();
    if (weapon > 1 && rockets > 0) {
        if (GetRandomValue(0, 1) == 1)
            PowerUps4_SetRocketLevel(rockets - 1);
        else
            PowerUps2_SetWeaponLevel(weapon - 1);
        return true;
    }
    if (weapon > 1) {
        PowerUps2_SetWeaponLevel(weapon - 1);
        return true;
    }
    if (rockets > 0) {
        PowerUps4_SetRocketLevel(rockets - 1);
        return true;
    }
    return false;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Start values; the image and the two sounds are loaded anew.
void Player_Init(Player *player) {
    weaponDamageHits = 0;
    attentionWarningPlayed = false;
    shieldRechargeAccumulator = 0.0f;

    player->x = kStartX;
    player->y = kStartY;
    player->speed = kSpeed;
    player->shield = kShieldMax;
    player->hitCooldown = 0.0f;
    player->destroyed = false;

    Player_Unload();
    corvaneShipTexture = LoadTexture(kShipImagePath);
    weaponDestroyedSound = LoadSound(kWeaponDestroyedClip);
    attentionSound = LoadSound(kAttentionClip);
}

// Cooldown, shield recharge and movement for one frame.
void Player_Update(Player *player, float dt) {
    if (player->destroyed) return;

    if (player->hitCooldown > 0.0f) player->hitCooldown -= dt;

    if (player->shield < kShieldMax) {
        shieldRechargeAccumulator += kRechargeRate * dt;
        while (shieldRechargeAccumulator >= 1.0f && player->shield < kShieldMax) {
            shieldRechargeAccumulator -= 1.0f;
            player->shield++;
        }
        if (player->shield >= kShieldMax) shieldRechargeAccumulator = 0.0f;
    } else {
        shieldRechargeAccumulator = 0.0f;
    }
    // NOTE: the warning is armed again only once the shield is back above its level.
    if (player->shield > kWarningLevel) attentionWarningPlayed = false;

    // Diagonals are not normalised: each axis moves the full step.
    const float step = player->speed * dt;
    const bool left = Controls_Steer(ACTION_MOVE_LEFT, player->x, player->y, step);
    const bool right = Controls_Steer(ACTION_MOVE_RIGHT, player->x, player->y, step);
    const bool up = Controls_Steer(ACTION_MOVE_UP, player->x, player->y, step);
    const bool down = Controls_Steer(ACTION_MOVE_DOWN, player->x, player->y, step);
    if (left) player->x -= step;
    if (right) player->x += step;
    if (up) player->y -= step;
    if (down) player->y += step;

    if (player->x < kMinX) player->x = kMinX;
    if (player->x > kMaxX) player->x = kMaxX;
    if (player->y < kMinY) player->y = kMinY;
    if (player->y > kMaxY) player->y = kMaxY;
}

// A hit of `damage` points, ignored during the short cooldown after the last.
void Player_TakeDamage(Player *player, int damage) {
    if (player->destroyed || player->hitCooldown > 0.0f) return;

    player->hitCooldown = kHitCooldown;
    shieldRechargeAccumulator = 0.0f;  // partial recharge progress is lost

    const int oldShield = player->shield;
    player->shield -= damage;

    if (player->shield <= kWarningLevel && oldShield > kWarningLevel && !attentionWarningPlayed) {
        PlaySound(attentionSound);
        attentionWarningPlayed = true;
    }

    if (player->shield <= 0) {
        player->destroyed = true;
        player->shield = 0;
        Effects_SpawnExplosion(player->x, player->y);
        Sounds_PlayPlayerExplosion();
        return;
    }

    if (RollStageLoss()) PlaySound(weaponDestroyedSound);
    Sounds_PlayShieldDamage();
}

// The ship's image, nose up, centred on its position.
void Player_Draw(const Player *player) {
    if (player->destroyed) return;
    DrawTexture(corvaneShipTexture, static_cast<int>(player->x - kImageOffsetX),
                static_cast<int>(player->y - kImageOffsetY), WHITE);
}

// "SHIELD" and one segment per shield point, in the HUD layer.
void Player_DrawShield(const Player *player) {
    const int labelX = CentredTextX(kShieldLabel, kLabelFontSize, 0, kLabelAreaWidth);
    DrawText(kShieldLabel, labelX, kLabelY, kLabelFontSize, WHITE);

    const int barX = labelX + MeasureText(kShieldLabel, kLabelFontSize) + kBarGap;
    const Color filled = ShieldColor(player->shield);
    for (int i = 0; i < kShieldMax; i++) {
        const Color color = i >= player->shield ? kEmptySegment : filled;
        DrawRectangle(barX + kSegmentStep * i, kSegmentY, kSegmentWidth, kSegmentHeight, color);
    }
}

// Releases the image and the two sounds; safe to call twice.
void Player_Unload() {
    UnloadTexture(corvaneShipTexture);
    UnloadSound(weaponDestroyedSound);
    UnloadSound(attentionSound);
    corvaneShipTexture = Texture2D{};
    weaponDestroyedSound = Sound{};
    attentionSound = Sound{};
}

// The player's ship: movement, shield, damage and its two draw calls.
#pragma once

// The most shield points the ship holds, as it starts every round.
constexpr int kShieldMax = 30;

// The ship's record; one instance, the shell's global `player`.
struct Player {
    float x;            // centre, px
    float y;            // centre, px (downwards)
    float speed;        // px/s
    int shield;         // 0..kShieldMax
    float hitCooldown;  // s during which hits are ignored
    bool destroyed;     // destroyed in this round
};

// Resets the ship and its module state; (re)loads its image and two sounds.
void Player_Init(Player *player);
// Cooldown, shield recharge and movement for one frame.
void Player_Update(Player *player, float dt);
// Applies a hit of `damage` shield points.
void Player_TakeDamage(Player *player, int damage);
// Draws the ship into the game layer.
void Player_Draw(const Player *player);
// Draws the "SHIELD" label and the segmented bar into the HUD layer.
void Player_DrawShield(const Player *player);
// Releases the image and the two sounds.
void Player_Unload();

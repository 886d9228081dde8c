// HUD motion: each arrow-key press kicks the HUD layer in the key's direction
// and an underdamped spring pulls it back, so the HUD sways with the steering.
#include "shell/HUDMotion.h"

#include <algorithm>

#include "common/controls.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr float kKick = 160.0f;       // px/s per key press
constexpr float kStiffness = 190.0f;  // 1/s^2
constexpr float kDamping = 10.0f;     // 1/s
constexpr float kLimit = 30.0f;       // px on each axis
constexpr float kRest = 0.01f;        // px and px/s

namespace {

bool hudMotionEnabled = true;
Vector2 hudOffset = {0.0f, 0.0f};
Vector2 hudVelocity = {0.0f, 0.0f};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// One axis of the spring: velocity first (semi-implicit Euler), then the
// limits, where the outward velocity is dropped, then the snap to rest.
void StepAxis(float &offset, float &velocity, float dt) {
    velocity += (-kDamping * velocity - kStiffness * offset) * dt;
    offset += velocity * dt;
    offset = std::clamp(offset, -kLimit, kLimit);
    if (offset <= -kLimit && velocity < 0.0f) velocity = 0.0f;
    if (offset >= kLimit && velocity > 0.0f) velocity = 0.0f;
    if (offset > -kRest && offset < kRest && velocity > -kRest && velocity < kRest) {
        offset = 0.0f;
        velocity = 0.0f;
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void HUDMotion_Init() {
    hudMotionEnabled = true;
    hudOffset = {0.0f, 0.0f};
    hudVelocity = {0.0f, 0.0f};
}

// Kicks from the arrow keys pressed this frame, then one step of the spring.
void HUDMotion_Update(float dt) {
    if (!hudMotionEnabled) {
        HUDMotion_Reset();
        return;
    }
    if (Controls_ArrowPressed(ARROW_RIGHT)) hudVelocity.x += kKick;
    if (Controls_ArrowPressed(ARROW_LEFT)) hudVelocity.x -= kKick;
    if (Controls_ArrowPressed(ARROW_DOWN)) hudVelocity.y += kKick;
    if (Controls_ArrowPressed(ARROW_UP)) hudVelocity.y -= kKick;
    StepAxis(hudOffset.x, hudVelocity.x, dt);
    StepAxis(hudOffset.y, hudVelocity.y, dt);
}

void HUDMotion_Reset() {
    hudOffset = {0.0f, 0.0f};
    hudVelocity = {0.0f, 0.0f};
}

Vector2 HUDMotion_GetOffset() { return hudOffset; }

void HUDMotion_SetEnabled(bool enabled) {
    hudMotionEnabled = enabled;
    if (!enabled) HUDMotion_Reset();
}

bool HUDMotion_IsEnabled() { return hudMotionEnabled; }

// Frame composition: the game is drawn at the field's size into a game layer
// and a HUD layer, which are scaled into the window over a patterned background;
// the HUD layer sways with the HUD motion. On software rendering every pixel
// drawn costs, so nothing is drawn that the frame would not show.
#include "shell/game3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/controls.h"
#include "enemy_kinds/EnemyKinds.h"
#include "pickups/PowerUps.h"
#include "pickups/coins.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/level1.h"
#include "scene/stars.h"
#include "ship/effects.h"
#include "shell/HUDMotion.h"
#include "shell/game1.h"
#include "shell/menu.h"
#include "common/rules.h"
#include "rlgl.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kPatternCell = 32;  // px
constexpr Color kWindowClear = {32, 20, 12, 255};
constexpr Color kPatternCellColor = {38, 24, 14, 255};
constexpr Color kPatternLongDiagonal = {48, 29, 17, 255};
constexpr Color kPatternShortDiagonal = {43, 26, 15, 255};
constexpr Color kPauseVeil = {0, 0, 0, 120};
constexpr Color kVersionColor = {210, 210, 210, 102};
constexpr float kStudioLogoFadeIn = 1.0f;   // s
constexpr float kStudioLogoFadeOut = 3.0f;  // s, the fade-out starts here
constexpr int kVersionFontSize = 14;
constexpr int kVersionRight = 792;
constexpr int kVersionY = 578;
constexpr int kHudFontSize = 18;
constexpr int kHudLabelX = 20;   // px, "SCORE" and "COINS"
constexpr int kHudValueX = 90;   // px, their six digits
constexpr int kHudScoreY = 72;   // px
constexpr int kHudCoinsY = 94;   // px
constexpr int kPauseFontSize = 48;
constexpr int kPauseY = 275;     // px, centred across the field
constexpr int kGetReadyFontSize = 48;
constexpr int kGetReadyX = 255;  // px
constexpr int kGetReadyY = 270;  // px
constexpr int kCountdownFontSize = 80;
constexpr int kCountdownY = 240;  // px, centred across the field
// The HUD draws only in this band at the top of its layer (shield bar, score
// and coins); the rest of the layer is cleared once, when it is created.
constexpr int kHudBandHeight = 128;  // px
// The menu draws the game logo band by band, each band only as far as its
// pixels are not fully transparent, since blending transparent texels over
// the backdrop costs as much as any other and changes nothing.
constexpr int kLogoBandHeight = 50;  // px
constexpr int kLogoBands = kFieldHeight / kLogoBandHeight;

namespace {

RenderTexture2D gameLayer{};
bool gameLayerInitialized = false;
RenderTexture2D hudLayer{};
bool hudLayerInitialized = false;
bool gameLayerIsWindow = false;  // this frame the game layer is drawn straight into the window
std::array<Rectangle, kLogoBands> logoParts{};  // empty where a band is wholly transparent
unsigned logoPartsTexture = 0;                   // the logo texture they were found in

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A fraction of full strength, held within 0 to 1, as an alpha byte (truncated).
unsigned char AlphaOf(float fraction) {
    return static_cast<unsigned char>(static_cast<int>(255.0f * std::clamp(fraction, 0.0f, 1.0f)));
}

// Whether the pattern cell at (x, y), with the pixel its diagonals may reach
// beyond it (as far as the window goes), lies wholly under the game layer,
// which hides it.
bool CellHidden(int x, int y, int sw, int sh, Rectangle gameLayerRect) {
    return std::max(x - 1, 0) >= gameLayerRect.x && std::max(y - 1, 0) >= gameLayerRect.y &&
           std::min(x + kPatternCell + 1, sw) <= gameLayerRect.x + gameLayerRect.width &&
           std::min(y + kPatternCell + 1, sh) <= gameLayerRect.y + gameLayerRect.height;
}

// The dark chequered window background with its two diagonals per cell, where
// the letterbox leaves the window uncovered.
void DrawWindowPattern(int sw, int sh, Rectangle gameLayerRect) {
    ClearBackground(kWindowClear);
    if (sw <= 0 || sh <= 0) return;
    for (int y = 0; y < sh; y += kPatternCell) {
        for (int x = 0; x < sw; x += kPatternCell) {
            if (CellHidden(x, y, sw, sh, gameLayerRect)) continue;
            if ((x / kPatternCell + y / kPatternCell) % 2 == 0)
                DrawRectangle(x, y, kPatternCell, kPatternCell, kPatternCellColor);
            DrawLine(x, y + kPatternCell, x + kPatternCell, y, kPatternLongDiagonal);
            DrawLine(x + kPatternCell / 2, y, x + kPatternCell, y + kPatternCell / 2, kPatternShortDiagonal);
        }
    }
}

// Where the game layer lands on the window pixel for pixel (a window of the
// field's size), it is drawn straight into the window: the same pixels, without the
// copy from a render texture.
void BeginGameLayer() {
    if (!gameLayerIsWindow) BeginTextureMode(gameLayer);
}
void EndGameLayer() {
    if (!gameLayerIsWindow) EndTextureMode();
}

// The studio logo fades in, stays and fades out by the end of its stage; the
// game logo then fades in over its stage's first second.
void DrawSplash() {
    BeginGameLayer();
    ClearBackground(BLACK);
    const float t = shell.logoTimer;
    if (shell.logoStage == LOGO_STUDIO) {
        unsigned char alpha = 255;
        if (t < kStudioLogoFadeIn) alpha = AlphaOf(t);
        else if (t >= kStudioLogoFadeOut) alpha = AlphaOf(kStudioLogoSeconds - t);
        DrawTexture(studioLogo, 0, 0, Color{255, 255, 255, alpha});
    } else if (shell.logoStage == LOGO_GAME) {
        DrawTexture(gameLogo, 0, 0, Color{255, 255, 255, AlphaOf(t)});
    }
    EndGameLayer();
}

// Finds, once per logo texture, the box of each band's pixels that are not
// fully transparent.
void FindLogoParts() {
    if (logoPartsTexture == gameLogo.id) return;
    logoPartsTexture = gameLogo.id;
    logoParts = {};
    if (gameLogo.id == 0) return;
    Image image = LoadImageFromTexture(gameLogo);
    Color *pixels = LoadImageColors(image);
    if (pixels != nullptr) {
        for (int band = 0; band < kLogoBands; band++) {
            int left = image.width, right = -1, top = image.height, bottom = -1;
            for (int y = band * kLogoBandHeight; y < std::min((band + 1) * kLogoBandHeight, image.height); y++) {
                for (int x = 0; x < image.width; x++) {
                    if (pixels[y * image.width + x].a == 0) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            if (right >= 0)
                logoParts[band] = Rectangle{static_cast<float>(left), static_cast<float>(top),
                                            static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
        }
    }
    UnloadImageColors(pixels);
    UnloadImage(image);
}

// The game logo at (0, 0), its visible parts only.
void DrawMenuLogo() {
    FindLogoParts();
    for (const Rectangle &part : logoParts)
        if (part.width > 0.0f) DrawTextureRec(gameLogo, part, Vector2{part.x, part.y}, WHITE);
}

// The plates, the enemies, the pickups, the ship, its shots and the explosions,
// then the pause veil.
void DrawPlayingField() {
    Level1_Draw();
    for (const EnemyKindOperations &kind : kEnemyKindOperations) kind.draw();
    for (const PowerUpOperations &kind : kPowerUpOperations) kind.draw();
    Coins_Draw();
    Player_Draw(&player);
    Weapons_Draw(bullets);
    Effects_Draw();
    if (shell.gamePaused) {
        DrawRectangle(0, 0, kFieldWidth, kFieldHeight, kPauseVeil);
        // "PAUSE" blinks by raylib's clock: half a second on, half off.
        if (static_cast<long long>(2.0 * GetTime()) % 2 == 0)
            DrawTextCentred("PAUSE", kPauseFontSize, 0, kFieldWidth, kPauseY, WHITE);
    }
}

void DrawGameLayer() {
    BeginGameLayer();
    ClearBackground(BLACK);
    BackgroundObjects_Images_DrawBehindStars();
    BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02();
    Stars_Draw();
    BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02();
    BackgroundObjects_Images_DrawInFrontOfStars();

    switch (shell.state) {
        case STATE_MENU:
            DrawMenuLogo();
            Menu_Draw(shell.menuSelection);
            break;
        case STATE_LEVEL_INTRO: DrawText("GET READY!", kGetReadyX, kGetReadyY, kGetReadyFontSize, WHITE); break;
        case STATE_COUNTDOWN: {
            char digit[16];
            std::snprintf(digit, sizeof digit, "%d", shell.countdownNumber);
            DrawTextCentred(digit, kCountdownFontSize, 0, kFieldWidth, kCountdownY, WHITE);
            break;
        }
        case STATE_PLAYING: DrawPlayingField(); break;
        default: break;
    }

    if (versionText[0] != '\0')
        DrawText(versionText, kVersionRight - MeasureText(versionText, kVersionFontSize), kVersionY,
                 kVersionFontSize, kVersionColor);
    EndGameLayer();
}

// The HUD, drawn into its band only: the HUD layer holds something only in
// play (also while paused and while the ship is destroyed).
void DrawHudLayer() {
    BeginTextureMode(hudLayer);
    BeginScissorMode(0, 0, kFieldWidth, kHudBandHeight);
    ClearBackground(BLANK);
    Player_DrawShield(&player);
    char scoreText[16];
    char coinsText[16];
    std::snprintf(scoreText, sizeof scoreText, "%06d", Progression_GetScore());
    std::snprintf(coinsText, sizeof coinsText, "%06d", Coins_GetCount());
    DrawText("SCORE", kHudLabelX, kHudScoreY, kHudFontSize, WHITE);
    DrawText(scoreText, kHudValueX, kHudScoreY, kHudFontSize, WHITE);
    DrawText("COINS", kHudLabelX, kHudCoinsY, kHudFontSize, WHITE);
    DrawText(coinsText, kHudValueX, kHudCoinsY, kHudFontSize, WHITE);
    EndScissorMode();
    EndTextureMode();
}

// Draws a layer upright (render textures are stored upside down).
void PresentLayer(const RenderTexture2D &layer, Rectangle dest) {
    const Rectangle source = {0.0f, 0.0f, static_cast<float>(layer.texture.width),
                              -static_cast<float>(layer.texture.height)};
    DrawTexturePro(layer.texture, source, dest, Vector2{0.0f, 0.0f}, 0.0f, WHITE);
}

// The game layer is opaque (cleared black): copied into the window, not
// blended over what lies beneath, which it hides anyway.
void PresentGameLayer(Rectangle dest) {
    rlDrawRenderBatchActive();
    rlDisableColorBlend();
    PresentLayer(gameLayer, dest);
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
}

// The HUD layer, displaced by the HUD motion; only the window pixels its
// band reaches are touched.
void PresentHudLayer(Rectangle dest) {
    const Vector2 offset = HUDMotion_GetOffset();
    const Rectangle hud = {dest.x + offset.x, dest.y + offset.y, dest.width, dest.height};
    const float scale = dest.height / kFieldHeight;
    const int left = std::max(0, static_cast<int>(std::floor(hud.x)));
    const int top = std::max(0, static_cast<int>(std::floor(hud.y)));
    const int right = static_cast<int>(std::ceil(hud.x + hud.width));
    const int bottom = static_cast<int>(std::ceil(hud.y + kHudBandHeight * scale));
    if (right <= left || bottom <= top) return;
    BeginScissorMode(left, top, right - left, bottom - top);
    PresentLayer(hudLayer, hud);
    EndScissorMode();
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// The field scaled uniformly to fit the window, centred.
Rectangle Game_LetterboxRect(int sw, int sh) {
    const float scale = std::min(static_cast<float>(sw) / kFieldWidth, static_cast<float>(sh) / kFieldHeight);
    return Rectangle{(sw - kFieldWidth * scale) / 2.0f, (sh - kFieldHeight * scale) / 2.0f, kFieldWidth * scale,
                     kFieldHeight * scale};
}

// Draws and presents one frame.
void Game_Draw() {
    if (!gameLayerInitialized) {
        gameLayer = LoadRenderTexture(kFieldWidth, kFieldHeight);
        gameLayerInitialized = true;
    }
    if (!hudLayerInitialized) {
        hudLayer = LoadRenderTexture(kFieldWidth, kFieldHeight);
        // NOTE: raylib leaves a new render texture as the driver hands it over,
        // and each frame clears only the HUD's band; a scaled presentation also
        // samples the row below the band, so the whole layer is cleared once here.
        BeginTextureMode(hudLayer);
        ClearBackground(BLANK);
        EndTextureMode();
        hudLayerInitialized = true;
    }

    BeginDrawing();
    const int sw = GetScreenWidth();
    const int sh = GetScreenHeight();
    const Rectangle dest = Game_LetterboxRect(sw, sh);
    gameLayerIsWindow = sw == kFieldWidth && sh == kFieldHeight;
    if (!gameLayerIsWindow) DrawWindowPattern(sw, sh, dest);

    const bool hudShown = !shell.logoShowing && shell.state == STATE_PLAYING;
    if (shell.logoShowing) DrawSplash();
    else DrawGameLayer();
    if (hudShown) DrawHudLayer();

    if (!gameLayerIsWindow) PresentGameLayer(dest);
    if (hudShown) PresentHudLayer(dest);
    if (hudShown) Controls_DrawScreenButtons(shell.gamePaused);
    EndDrawing();
}

// Releases both layers and forgets the logo's parts.
void Game_UnloadLayers() {
    if (gameLayerInitialized) {
        UnloadRenderTexture(gameLayer);
        gameLayerInitialized = false;
    }
    if (hudLayerInitialized) {
        UnloadRenderTexture(hudLayer);
        hudLayerInitialized = false;
    }
    logoPartsTexture = 0;  // a logo loaded again may reuse the id
}

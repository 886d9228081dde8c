// Two groups of translucent spaceship ruins drifting behind and in front of the stars.
#pragma once

// Clears both groups and seeds the game's random generator.
void BackgroundObjects_SpaceshipRuins_Init();
void BackgroundObjects_SpaceshipRuins_Update(float dt);
void BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02();
void BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02();
void BackgroundObjects_SpaceshipRuins_Draw();
void BackgroundObjects_SpaceshipRuins_Reset();

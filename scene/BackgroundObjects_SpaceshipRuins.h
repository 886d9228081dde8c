// Two groups of translucent spaceship ruins drifting behind and in front of the stars.
#pragma once

// Clears both groups and seeds the game's random generator.
void BackgroundObjects_SpaceshipRuins_Init();
// Spawns each group when its channel opens and drifts it while it shows.
void BackgroundObjects_SpaceshipRuins_Update(float dt);
// Draws group B, the large dim ruins behind the stars.
void BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02();
// Draws group A, the smaller turning ruins in front of the stars.
void BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02();
// Draws group B, then group A. Not called by the game: it draws the groups apart.
void BackgroundObjects_SpaceshipRuins_Draw();
// Every ruin gone and neither group spawned, for a restarted round.
void BackgroundObjects_SpaceshipRuins_Reset();

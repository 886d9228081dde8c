// The three background pictures that pass once per round at their trigger scores.
#pragma once

// Loads the three pictures, none of them passing yet.
void BackgroundObjects_Images_Init();
// Prepares a new round: pictures whose trigger lies below the start score are skipped.
void BackgroundObjects_Images_StartRound();
// Prepares the round restarted after the ship was destroyed, as StartRound does.
void BackgroundObjects_Images_Reset();
// During play, starts each picture's pass when the score reaches its trigger and
// moves the passing ones down.
void BackgroundObjects_Images_Update(float dt);
// Draws the passing pictures that belong behind the stars.
void BackgroundObjects_Images_DrawBehindStars();
// Draws the passing pictures that belong in front of the stars.
void BackgroundObjects_Images_DrawInFrontOfStars();
// Releases the pictures; a second call does nothing.
void BackgroundObjects_Images_Unload();

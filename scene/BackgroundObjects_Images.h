// The background pictures that pass once per round at their trigger scores.
#pragma once

// Loads the pictures, none of them passing yet.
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

// A browser may receive the later pictures after start-up. Takes one step
// (its file's check, then its load) with a picture that had no file at
// start-up and has one now; true if it took one.
bool BackgroundObjects_Images_LoadArrived();
// True when the next update would start a picture's pass (a round in play, the
// score at its trigger) but the picture has no texture.
bool BackgroundObjects_Images_PassDueWithoutPicture();

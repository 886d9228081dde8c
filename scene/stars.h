// The starfield: parallax layers of falling white squares.
#pragma once

// Scatters every layer of stars over the field at speed factor 1.
void Stars_Init();
// Moves every star down at the progression's speed factor; a star past the
// bottom wraps to the top.
void Stars_Update(float dt);
// Draws the layers from the farthest to the nearest.
void Stars_Draw();

// The starfield: eight parallax layers of falling white squares.
#pragma once

void Stars_Init();
void Stars_Update(float dt);
void Stars_Draw();

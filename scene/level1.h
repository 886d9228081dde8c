// The steel plates that scroll under the playing field.
#pragma once

void Level1_Init();
void Level1_Update(float dt);
void Level1_Draw();
void Level1_Unload();

// Explosion effects: fireballs and the particle burst of the gunship.
#pragma once

// Frees every explosion and particle.
void Effects_Init();
// One fireball explosion at (x, y); dropped when the pool is full.
void Effects_SpawnExplosion(float x, float y);
// The gunship's burst: every free particle slot flies out from (x, y).
void Effects_SpawnEnemy4Explosion(float x, float y);
// Advances both pools by one frame.
void Effects_Update(float dt);
// Draws explosions, then particles.
void Effects_Draw();
// Frees every record, as Effects_Init.
void Effects_Unload();

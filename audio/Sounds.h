// The sound effects bank: synthesized effects, five clips and two loops.
#pragma once

// Opens the audio device and builds every sound.
void Sounds_Init();
void Sounds_PlayWeapon();
void Sounds_PlayMovement();
void Sounds_PlayExplosion();
void Sounds_PlayShieldDamage();
void Sounds_PlayEnemy3Hit();
// Keeps the gunship's drone looping while some gunship is active.
void Sounds_UpdateEnemy4(bool active);
void Sounds_PlayEnemy4Hit();
void Sounds_PlayEnemy4Explosion();
void Sounds_PlayShieldUp();
void Sounds_PlayWeaponUp();
void Sounds_PlayWeaponDestroyed();
void Sounds_PlayAttention();
void Sounds_PlayCoin();
void Sounds_PlayPlayerExplosion();
void Sounds_PlayMenuMove();
void Sounds_PlayMenuSelect();
// Engine hum, movement blip and the clip gate, once per playing frame.
void Sounds_Update(bool playerDestroyed);
// Stops and releases every sound, then closes the audio device.
void Sounds_Unload();

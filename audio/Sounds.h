// The sound effects bank: synthesized effects, clips from files and two loops.
#pragma once

// The clips, read from the working directory; the ship loads two of them
// as its own copies.
constexpr const char *kShieldUpClip = "sounds/ShieldUp.wav";
constexpr const char *kWeaponUpClip = "sounds/WeaponUp.wav";
constexpr const char *kWeaponDestroyedClip = "sounds/WeaponDestroyed.wav";
constexpr const char *kAttentionClip = "sounds/Attention.wav";
constexpr const char *kCoinClip = "sounds/CoinSound.wav";

// Opens the audio device and builds every sound.
void Sounds_Init();
// Sounds_Init in parts, for a browser that must draw its page meanwhile: the
// audio device first, then one sound of the bank per call, in the bank's
// order, until Sounds_BuildNext returns true (every sound built).
void Sounds_OpenDevice();
bool Sounds_BuildNext();
// The calls of Sounds_BuildNext that build the whole bank.
int Sounds_BuildSteps();
// A browser may receive the clips after start-up. Loads one clip that had no
// file when the bank was built and has one now, with its volume; true if it
// loaded one.
bool Sounds_LoadArrivedClips();
// True while some clip of the bank has no sound (its file was not there).
bool Sounds_ClipMissing();
// The noise burst of a volley.
void Sounds_PlayWeapon();
// The blip of a move through the title menu.
void Sounds_PlayMovement();
// One of the explosion variants at random, when an enemy is destroyed.
void Sounds_PlayExplosion();
// The ship's shield takes a hit.
void Sounds_PlayShieldDamage();
// The ring of a bullet hitting the cruiser.
void Sounds_PlayEnemy3Hit();
// Keeps the gunship's drone looping while some gunship is active.
void Sounds_UpdateEnemy4(bool active);
// The ring of a bullet or rocket hitting the gunship.
void Sounds_PlayEnemy4Hit();
// The blast of a destroyed gunship.
void Sounds_PlayEnemy4Explosion();
// The clip of a collected shield power-up; dropped while another clip sounds.
void Sounds_PlayShieldUp();
// The clip of a collected weapon or rocket power-up; dropped while another clip sounds.
void Sounds_PlayWeaponUp();
// The clip of a lost weapon level, through the clip gate. Not called by the game:
// the ship plays its own copy, ungated.
void Sounds_PlayWeaponDestroyed();
// The attention clip, through the clip gate. Not called by the game: the ship
// plays its own copy, ungated.
void Sounds_PlayAttention();
// The clip of a collected coin; dropped while another clip sounds.
void Sounds_PlayCoin();
// The blast of the ship's destruction.
void Sounds_PlayPlayerExplosion();
// The glide of a menu move. Not called by the game: the menu plays the movement blip.
void Sounds_PlayMenuMove();
// The glide of a chosen menu entry.
void Sounds_PlayMenuSelect();
// Engine hum, movement blip and the clip gate, once per playing frame.
void Sounds_Update(bool playerDestroyed);
// Stops and releases every sound, then closes the audio device.
void Sounds_Unload();

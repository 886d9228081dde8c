// A recording stand-in for the raylib functions the game calls, for module tests.
// It uses raylib's real types; input, frame time, clock and random values are
// scripted, and every draw, sound and stream call is logged so that a test can
// check exactly what a module did.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "raylib.h"

namespace fake {

// One logged draw call: the function's name, its numbers in argument order
// (vectors and rectangles flattened), its colour and its text, if any.
struct DrawCall {
    std::string fn;
    std::vector<float> args;
    Color color{0, 0, 0, 0};
    std::string text;
    int layer = -1;  // render texture id active when drawn, 0 for the screen
};

// One synthesized or loaded sound, looked up by the handle in Sound.stream.buffer.
struct SoundRecord {
    int id = 0;
    std::string path;              // "" for sounds made from a wave
    std::vector<int16_t> samples;  // copy of a wave's 16-bit samples
    unsigned frameCount = 0;
    float volume = 1.0f;
    bool playing = false;
    bool unloaded = false;
    int plays = 0;
};

// One audio stream.
struct StreamRecord {
    int id = 0;
    unsigned sampleRate = 0, sampleSize = 0, channels = 0;
    unsigned bufferSizeDefault = 0;  // SetAudioStreamBufferSizeDefault when loaded
    float volume = 1.0f;
    bool playing = false;
    bool unloaded = false;
    bool processed = true;  // what IsAudioStreamProcessed answers
    std::vector<std::vector<int16_t>> blocks;  // every UpdateAudioStream
};

// Everything back to start: no keys, frame time 1/30, clock 0, logs empty,
// random values from a fixed-seed generator, window 800 by 600.
void Reset();

// ---- Input ------------------------------------------------------------
void HoldKey(int key);     // down from now on (not "pressed")
void ReleaseKey(int key);
void PressKey(int key);    // pressed in this frame and held
void ReleaseAllKeys();
void SetGamepadAvailable(bool available);
void HoldButton(int button);
void ReleaseButton(int button);
void PressButton(int button);
// Ends a frame for input purposes: "pressed" flags are cleared.
void NextFrame();

// ---- Time ---------------------------------------------------------------
void SetFrameTime(float dt);
void SetTime(double seconds);

// ---- Random -------------------------------------------------------------
// Queued values are returned (unchanged) by the next GetRandomValue calls;
// after them the fixed-seed generator answers again.
void QueueRandom(std::initializer_list<int> values);
void QueueRandom(const std::vector<int> &values);
size_t QueuedRandomLeft();
struct RandomCall { int min, max, result; };
const std::vector<RandomCall> &RandomCalls();
void ClearRandomCalls();
unsigned LastSeed();
int SeedCalls();

// ---- Window -------------------------------------------------------------
void SetScreenSize(int w, int h);
void SetWindowShouldClose(bool close);
void SetWindowFails(bool fails);  // InitWindow opens nothing, as with no display
int BorderlessToggles();
int Minimizes();
bool WindowOpen();
// What the game last asked of the window and the log (-1 where never asked).
struct WindowSettings {
    std::string title;
    int exitKey = -1;
    int targetFps = -1;
    int traceLogLevel = -1;
};
const WindowSettings &Settings();

// ---- Drawing ------------------------------------------------------------
const std::vector<DrawCall> &Draws();
std::vector<DrawCall> DrawsOf(const std::string &fn);
void ClearDraws();
int FramesPresented();  // EndDrawing calls
// MeasureText of the stand-in: 0 for "", else the font size times the
// number of characters times 3/5, truncated (deterministic for tests).
int MeasuredWidth(const char *text, int fontSize);

// ---- Files: textures, images, sounds ---------------------------------------
// Textures load from any path with the given size; a missing path yields id 0.
void SetTextureFile(const std::string &path, int width, int height);
void SetMissingFile(const std::string &path);
void SetFileArrived(const std::string &path);  // a missing file is there from now on
void SetUndecodableFile(const std::string &path);  // there, but LoadTexture makes nothing of it
// LoadImageAnim: frames of w by h RGBA pixels; pixels.size() == frames*w*h*4.
void SetImageAnim(const std::string &path, int width, int height, int frames,
                  const std::vector<uint8_t> &pixels);
int LoadedTextures();   // live textures (loaded and not unloaded)
int TextureUploads();   // LoadTexture and LoadTextureFromImage calls in all
// The pixels uploaded by LoadTextureFromImage for texture `id`.
const std::vector<uint8_t> *TexturePixels(unsigned id);
// Blocks handed out by MemAlloc, LoadImageAnim and LoadSound-style loaders and
// not yet given back (MemFree, UnloadImage, UnloadWave).
int LiveAllocations();
// Makes MemAlloc fail (return null) after `n` more successful calls; -1 never.
void FailMemAllocAfter(int n);
// The reader last given to SetLoadFileDataCallback (null when none).
LoadFileDataCallback FileDataReader();
// The memory decoders (LoadImageFromMemory, LoadImageAnimFromMemory,
// LoadWaveFromMemory) take data that begins with its format's signature
// ("\x89PNG", "GIF8", "RIFF") and refuse anything else.
// Makes LoadTextureFromImage return id 0 after `n` more successful calls; -1 never.
void FailTextureUploadAfter(int n);

// ---- Audio ----------------------------------------------------------------
void SetAudioDeviceWorks(bool works);
// Makes every InitAudioDevice take this long in real time, as against a sound
// server that takes calls but does not answer them.
void SetAudioDeviceOpenDelay(int milliseconds);
bool AudioDeviceOpen();
int AudioDeviceOpens();
// The open device asks for one mix: every attached mixed processor runs once.
void MixOnce();
// How many mixed processors are attached.
int MixProcessors();
SoundRecord *FindSound(Sound sound);
SoundRecord *SoundById(int id);
const std::vector<SoundRecord> &Sounds();
// Marks a sound as having run to its end.
void FinishSound(Sound sound);
void FinishAllSounds();
// Log of sound events in order: "play:<id>", "stop:<id>", "load:<path or wave>".
const std::vector<std::string> &SoundEvents();
void ClearSoundEvents();
StreamRecord *FindStream(AudioStream stream);
const std::vector<StreamRecord> &Streams();
void SetStreamProcessed(AudioStream stream, bool processed);

}  // namespace fake

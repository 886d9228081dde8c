// The recording stand-in for raylib: see fake_raylib.h.
#include "fake_raylib/fake_raylib.h"

#include "rlgl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <thread>

namespace {

// pixels holds the frames back to back as four-byte RGBA; LoadImageAnim hands out a copy of the
// whole vector. When it is empty, the loaded image keeps its size and frame count but has null
// data.
struct ImageAnimFile {
    int width = 0, height = 0, frames = 0;
    std::vector<uint8_t> pixels;
};

struct State {
    std::set<int> keysDown, keysPressed, buttonsDown, buttonsPressed;
    bool gamepad = false;
    float frameTime = 1.0f / 30.0f;
    double time = 0.0;
    std::deque<int> randomQueue;
    std::vector<fake::RandomCall> randomCalls;
    // Reset brings this starting value back, so unscripted random values repeat from one test to
    // the next.
    uint64_t rng = 0x9E3779B97F4A7C15ull;
    unsigned lastSeed = 0;
    int seedCalls = 0;
    int screenW = 800, screenH = 600;
    bool shouldClose = false;
    bool windowFails = false;
    int borderless = 0, minimizes = 0;
    bool windowOpen = false;
    fake::WindowSettings settings;
    std::vector<fake::DrawCall> draws;
    int frames = 0;
    // The id of the render target being drawn into, 0 for the screen. Log stamps it on each
    // recorded call.
    int activeLayer = 0;
    std::map<std::string, std::pair<int, int>> textureFiles;
    std::set<std::string> missing;
    std::set<std::string> undecodable;
    std::map<std::string, ImageAnimFile> anims;
    // Render targets, file textures and uploaded images draw their ids from this one counter, so
    // an id is not reused before Reset. Failed loads return id 0, which the counter does not
    // reach.
    unsigned nextTextureId = 100;
    std::set<unsigned> liveTextures;
    int uploads = 0;
    std::map<unsigned, std::vector<uint8_t>> texturePixels;
    // A countdown: -1 lets every MemAlloc through, a positive n allows n more calls, and 0 refuses
    // each one from then on. uploadFailAfter counts the same way for LoadTextureFromImage.
    int memAllocFailAfter = -1;
    LoadFileDataCallback fileDataReader = nullptr;
    // Blocks handed out and not yet given back, over MemAlloc, image pixels and colour arrays
    // alike. It returns to 0 when each loader has been paired with its unloader.
    int liveAllocations = 0;
    int uploadFailAfter = -1;
    bool audioWorks = true;
    bool audioOpen = false;
    int audioOpens = 0;
    int audioOpenDelayMs = 0;
    std::vector<AudioCallback> mixProcessors;
    // A sound's id is its position here plus one. Entries are not removed on unloading, because
    // that would shift the ids of later sounds; streams follow the same scheme.
    std::vector<fake::SoundRecord> sounds;
    std::vector<std::string> soundEvents;
    std::vector<fake::StreamRecord> streams;
    unsigned streamBufferDefault = 0;
};

// The state is built on the first call, so even code running during static initialisation finds it
// constructed.
State &S() {
    static State s;
    return s;
}

// splitmix64: a small, fixed-seed generator for unscripted random values.
uint64_t NextRandom() {
    // The state advances before it is mixed, so a seed of 0 still gives varied values. The
    // arithmetic is unsigned and wraps modulo 2^64 by design.
    uint64_t z = (S().rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Every recorded drawing call goes through here, so the log keeps the order of calls across all
// kinds. Calls without a colour are logged as transparent black, and a null text leaves the
// record's text as it was constructed.
void Log(const char *fn, std::initializer_list<float> args, Color color = {0, 0, 0, 0},
         const char *text = nullptr) {
    fake::DrawCall call;
    call.fn = fn;
    call.args.assign(args.begin(), args.end());
    call.color = color;
    if (text) call.text = text;
    call.layer = S().activeLayer;
    S().draws.push_back(std::move(call));
}

// Handles are small integers smuggled through raylib's opaque pointers.
template <typename T>
T *Handle(int id) {
    // The id is stored as the pointer's value and points at no memory, so it must be turned back
    // with HandleId and not dereferenced. Id 0 becomes a null pointer, which is why real ids start
    // at 1.
    return reinterpret_cast<T *>(static_cast<uintptr_t>(id));
}
int HandleId(const void *p) { return static_cast<int>(reinterpret_cast<uintptr_t>(p)); }

// Registers a sound and returns a handle to its record. With null samples the record keeps the
// frame count but no sample data, which is how LoadSound uses it. The first sound gets id 1 and
// lies at index 0.
Sound NewSound(const std::string &path, const int16_t *samples, unsigned frames) {
    fake::SoundRecord rec;
    rec.id = static_cast<int>(S().sounds.size()) + 1;
    rec.path = path;
    rec.frameCount = frames;
    if (samples) rec.samples.assign(samples, samples + frames);
    // Growing the vector may move the records, so a SoundRecord pointer obtained earlier must be
    // looked up again after any load.
    S().sounds.push_back(rec);
    S().soundEvents.push_back("load:" + (path.empty() ? std::string("wave") : path));
    Sound sound{};
    sound.stream.buffer = Handle<rAudioBuffer>(rec.id);
    sound.stream.sampleRate = 44100;
    sound.stream.sampleSize = 16;
    sound.stream.channels = 1;
    sound.frameCount = frames;
    return sound;
}

}  // namespace

namespace fake {

void Reset() {
    // Handles and memory from before a reset must not be used after it: sound ids start again at
    // 1, so an old Sound could name a new record, and freeing an old block would take the
    // allocation count to -1.
    S() = State{};
}

void HoldKey(int key) { S().keysDown.insert(key); }
void ReleaseKey(int key) { S().keysDown.erase(key); }
// A press is both an edge and a held state: IsKeyPressed reports it until NextFrame, IsKeyDown
// until the key is released. HoldKey sets the held state alone.
void PressKey(int key) {
    S().keysDown.insert(key);
    S().keysPressed.insert(key);
}
void ReleaseAllKeys() {
    S().keysDown.clear();
    S().keysPressed.clear();
}
// While this is false both button queries answer no, but the buttons stay recorded and count again
// once the gamepad is back.
void SetGamepadAvailable(bool available) { S().gamepad = available; }
void HoldButton(int button) { S().buttonsDown.insert(button); }
void ReleaseButton(int button) { S().buttonsDown.erase(button); }
void PressButton(int button) {
    S().buttonsDown.insert(button);
    S().buttonsPressed.insert(button);
}
// Ends the pressed edges and leaves held keys and buttons down. EndDrawing does not do this, so a
// test that steps through frames has to call it itself.
void NextFrame() {
    S().keysPressed.clear();
    S().buttonsPressed.clear();
}

void SetFrameTime(float dt) { S().frameTime = dt; }
void SetTime(double seconds) { S().time = seconds; }

// Values are appended behind those still waiting, so several calls build one script that
// GetRandomValue consumes from the front.
void QueueRandom(std::initializer_list<int> values) {
    S().randomQueue.insert(S().randomQueue.end(), values.begin(), values.end());
}
void QueueRandom(const std::vector<int> &values) {
    S().randomQueue.insert(S().randomQueue.end(), values.begin(), values.end());
}
size_t QueuedRandomLeft() { return S().randomQueue.size(); }
const std::vector<RandomCall> &RandomCalls() { return S().randomCalls; }
// Forgets the log alone; values still queued and the generator's position are untouched.
void ClearRandomCalls() { S().randomCalls.clear(); }
unsigned LastSeed() { return S().lastSeed; }
int SeedCalls() { return S().seedCalls; }

void SetScreenSize(int w, int h) {
    S().screenW = w;
    S().screenH = h;
}
void SetWindowShouldClose(bool close) { S().shouldClose = close; }
void SetWindowFails(bool fails) { S().windowFails = fails; }
int BorderlessToggles() { return S().borderless; }
int Minimizes() { return S().minimizes; }
bool WindowOpen() { return S().windowOpen; }
const WindowSettings &Settings() { return S().settings; }

// This is the live log, not a snapshot: later drawing adds to it and ClearDraws empties it. Copy
// it to compare two frames.
const std::vector<DrawCall> &Draws() { return S().draws; }
std::vector<DrawCall> DrawsOf(const std::string &fn) {
    std::vector<DrawCall> out;
    for (const auto &d : S().draws)
        if (d.fn == fn) out.push_back(d);
    return out;
}
void ClearDraws() { S().draws.clear(); }
int FramesPresented() { return S().frames; }
// A simple model of text width: each byte takes three fifths of the font size. Multiplying before
// dividing keeps the fraction until the end, so "ABC" at size 20 gives 3 * 20 * 3 / 5 = 36, and
// "A" at size 8 gives 24 / 5 = 4. Characters of several UTF-8 bytes count once per byte.
int MeasuredWidth(const char *text, int fontSize) {
    if (!text || !*text) return 0;
    return static_cast<int>(std::strlen(text)) * fontSize * 3 / 5;
}

void SetTextureFile(const std::string &path, int width, int height) {
    S().missing.erase(path);
    S().textureFiles[path] = {width, height};
}
// The missing mark outranks a registered size or animation but does not erase it, so
// SetFileArrived makes the file load as registered before.
void SetMissingFile(const std::string &path) { S().missing.insert(path); }
void SetFileArrived(const std::string &path) { S().missing.erase(path); }
// Such a file exists for FileExists, yet LoadTexture returns an empty texture for it. The mark
// lasts until Reset; animations and sounds do not look at it.
void SetUndecodableFile(const std::string &path) {
    S().missing.erase(path);
    S().undecodable.insert(path);
}
// Pixels are stored as given, without a check against the dimensions. One frame of 4 by 4 needs 4
// * 4 * 4 = 64 bytes, and each further frame as many again.
void SetImageAnim(const std::string &path, int width, int height, int frames,
                  const std::vector<uint8_t> &pixels) {
    S().missing.erase(path);
    S().anims[path] = ImageAnimFile{width, height, frames, pixels};
}
int LoadedTextures() { return static_cast<int>(S().liveTextures.size()); }
int TextureUploads() { return S().uploads; }
// Null for textures that were not uploaded from an image, such as those from files. The pixels
// outlive UnloadTexture, so a test can still inspect them afterwards.
const std::vector<uint8_t> *TexturePixels(unsigned id) {
    auto it = S().texturePixels.find(id);
    return it == S().texturePixels.end() ? nullptr : &it->second;
}
// With n = 2 the next two allocations succeed and the third and later ones return null; a negative
// n switches failures off.
void FailMemAllocAfter(int n) { S().memAllocFailAfter = n; }
int LiveAllocations() { return S().liveAllocations; }
void FailTextureUploadAfter(int n) { S().uploadFailAfter = n; }
LoadFileDataCallback FileDataReader() { return S().fileDataReader; }

void SetAudioDeviceWorks(bool works) { S().audioWorks = works; }
void SetAudioDeviceOpenDelay(int milliseconds) { S().audioOpenDelayMs = milliseconds; }
bool AudioDeviceOpen() { return S().audioOpen; }
int AudioDeviceOpens() { return S().audioOpens; }
// Runs the attached processors on one silent stereo frame, in the order they were attached and on
// the same buffer, so a later one sees what an earlier one wrote. A closed device runs none.
void MixOnce() {
    if (!S().audioOpen) return;
    float frames[2] = {};
    for (AudioCallback processor : S().mixProcessors) processor(frames, 1);
}
int MixProcessors() { return static_cast<int>(S().mixProcessors.size()); }
SoundRecord *FindSound(Sound sound) { return SoundById(HandleId(sound.stream.buffer)); }
// Ids outside the table, including the 0 of a zeroed Sound, give null. The audio functions below
// rely on that to ignore sounds that failed to load.
SoundRecord *SoundById(int id) {
    if (id < 1 || id > static_cast<int>(S().sounds.size())) return nullptr;
    return &S().sounds[id - 1];
}
const std::vector<SoundRecord> &Sounds() { return S().sounds; }
void FinishSound(Sound sound) {
    if (auto *rec = FindSound(sound)) rec->playing = false;
}
void FinishAllSounds() {
    for (auto &rec : S().sounds) rec.playing = false;
}
const std::vector<std::string> &SoundEvents() { return S().soundEvents; }
void ClearSoundEvents() { S().soundEvents.clear(); }
StreamRecord *FindStream(AudioStream stream) {
    int id = HandleId(stream.buffer);
    if (id < 1 || id > static_cast<int>(S().streams.size())) return nullptr;
    return &S().streams[id - 1];
}
const std::vector<StreamRecord> &Streams() { return S().streams; }
// The flag holds until a test changes it; UpdateAudioStream does not clear it, so one setting can
// serve any number of refills.
void SetStreamProcessed(AudioStream stream, bool processed) {
    if (auto *rec = FindStream(stream)) rec->processed = processed;
}

}  // namespace fake

// ---- raylib's API ------------------------------------------------------------
extern "C" {

void SetTraceLogLevel(int level) { S().settings.traceLogLevel = level; }
// The title is recorded even when opening fails, while the screen size changes only on success. A
// size set with SetScreenSize beforehand is therefore overwritten by a window that opens.
void InitWindow(int width, int height, const char *title) {
    S().settings.title = title ? title : "";
    if (S().windowFails) return;
    S().windowOpen = true;
    S().screenW = width;
    S().screenH = height;
}
void CloseWindow(void) { S().windowOpen = false; }
bool WindowShouldClose(void) { return S().shouldClose; }
bool IsWindowReady(void) { return S().windowOpen; }
void SetExitKey(int key) { S().settings.exitKey = key; }
void SetTargetFPS(int fps) { S().settings.targetFps = fps; }
void ToggleBorderlessWindowed(void) { S().borderless++; }
void MinimizeWindow(void) { S().minimizes++; }
int GetScreenWidth(void) { return S().screenW; }
int GetScreenHeight(void) { return S().screenH; }

// Returns drawing to the screen's layer but keeps the log, which grows over the frames until
// ClearDraws.
void BeginDrawing(void) { S().activeLayer = 0; }
void EndDrawing(void) { S().frames++; }
float GetFrameTime(void) { return S().frameTime; }
double GetTime(void) { return S().time; }

// Bounds may come in either order and are logged sorted. A queued value is returned as it is, even
// outside the range, so a script must fit the order and ranges in which the code under test asks.
int GetRandomValue(int min, int max) {
    if (min > max) std::swap(min, max);
    int result;
    if (!S().randomQueue.empty()) {
        result = S().randomQueue.front();
        S().randomQueue.pop_front();
    } else {
        // Both bounds are included: 0 to 628 gives a span of 629 and remainders 0 to 628. The
        // 64-bit sum matters for the full int range, whose span of 2^32 would not fit in 32 bits.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
        result = static_cast<int>(min + static_cast<int64_t>(NextRandom() % span));
    }
    S().randomCalls.push_back({min, max, result});
    return result;
}
// Affects unscripted values only; anything still queued is returned first.
void SetRandomSeed(unsigned int seed) {
    S().lastSeed = seed;
    S().seedCalls++;
    S().rng = seed;
}

void *MemAlloc(unsigned int size) {
    if (S().memAllocFailAfter == 0) return nullptr;
    if (S().memAllocFailAfter > 0) S().memAllocFailAfter--;
    void *p = std::calloc(size, 1);
    if (p) S().liveAllocations++;
    return p;
}
void MemFree(void *ptr) {
    if (ptr) S().liveAllocations--;
    std::free(ptr);
}

// ---- Textures and images ----
RenderTexture2D LoadRenderTexture(int width, int height) {
    RenderTexture2D rt{};
    // The target and its texture get different ids, 100 and 101 for the first after a reset. Calls
    // drawn into the target carry the first as their layer, while drawing its texture logs the
    // second.
    rt.id = S().nextTextureId++;
    rt.texture.id = S().nextTextureId++;
    rt.texture.width = width;
    rt.texture.height = height;
    rt.texture.mipmaps = 1;
    S().liveTextures.insert(rt.texture.id);
    return rt;
}
void UnloadRenderTexture(RenderTexture2D target) { S().liveTextures.erase(target.texture.id); }
void BeginTextureMode(RenderTexture2D target) {
    // The layer changes before the call is logged, and EndTextureMode logs before changing it
    // back, so both bracketing calls bear the target's own layer.
    S().activeLayer = static_cast<int>(target.id);
    Log("BeginTextureMode", {static_cast<float>(target.id)});
}
void EndTextureMode(void) {
    Log("EndTextureMode", {});
    S().activeLayer = 0;
}
// Every file is there but those marked missing.
bool FileExists(const char *fileName) { return fileName != nullptr && !S().missing.count(fileName); }

// Each attempt counts as an upload, failed ones included. A path nobody registered still loads, as
// a 64 by 64 texture, so tests need to describe only the files whose size matters.
Texture2D LoadTexture(const char *fileName) {
    Texture2D tex{};
    std::string path = fileName ? fileName : "";
    S().uploads++;
    if (S().missing.count(path) || S().undecodable.count(path)) return tex;
    auto it = S().textureFiles.find(path);
    tex.id = S().nextTextureId++;
    tex.width = it == S().textureFiles.end() ? 64 : it->second.first;
    tex.height = it == S().textureFiles.end() ? 64 : it->second.second;
    tex.mipmaps = 1;
    tex.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    S().liveTextures.insert(tex.id);
    return tex;
}
void UnloadTexture(Texture2D texture) {
    if (texture.id != 0) S().liveTextures.erase(texture.id);
}
// Unlike LoadTexture, this gives an empty image and zero frames for an unregistered path. The
// height is that of one frame although the data holds all of them; the caller owns the copy and
// returns it through UnloadImage.
Image LoadImageAnim(const char *fileName, int *frames) {
    Image img{};
    if (frames) *frames = 0;
    std::string path = fileName ? fileName : "";
    auto it = S().anims.find(path);
    if (it == S().anims.end() || S().missing.count(path)) return img;
    const ImageAnimFile &f = it->second;
    if (!f.pixels.empty()) {
        img.data = std::malloc(f.pixels.size());
        S().liveAllocations++;
        std::memcpy(img.data, f.pixels.data(), f.pixels.size());
    }
    img.width = f.width;
    img.height = f.height;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    if (frames) *frames = f.frames;
    return img;
}
// The memory decoders: a 1-by-1 picture or a one-frame wave from data that
// begins with its format's signature, nothing from anything else.
namespace {
// The length is checked before the comparison, so data shorter than the signature is refused
// without reading past its end. strlen measures the signature, which therefore must not contain a
// zero byte.
bool Signed(const unsigned char *data, int size, const char *signature) {
    const size_t length = std::strlen(signature);
    return data && size >= static_cast<int>(length) && std::memcmp(data, signature, length) == 0;
}
Image OnePixelImage() {
    Image img{};
    img.data = std::calloc(4, 1);
    S().liveAllocations++;
    img.width = img.height = img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return img;
}
}  // namespace
Image LoadImageFromMemory(const char *, const unsigned char *fileData, int dataSize) {
    return Signed(fileData, dataSize, "\x89PNG") ? OnePixelImage() : Image{};
}
// Four characters suffice here because GIF87a and GIF89a both begin with them. frames is written
// unconditionally and must not be null.
Image LoadImageAnimFromMemory(const char *, const unsigned char *fileData, int dataSize, int *frames) {
    *frames = Signed(fileData, dataSize, "GIF8") ? 1 : 0;
    return *frames ? OnePixelImage() : Image{};
}
Wave LoadWaveFromMemory(const char *, const unsigned char *fileData, int dataSize) {
    Wave wave{};
    if (!Signed(fileData, dataSize, "RIFF")) return wave;
    // Taken from MemAlloc because UnloadWave gives it back through MemFree, and so it is subject
    // to FailMemAllocAfter too. Two bytes hold the single 16-bit mono frame.
    wave.data = MemAlloc(2);
    wave.frameCount = 1;
    wave.sampleRate = 22050;
    wave.sampleSize = 16;
    wave.channels = 1;
    return wave;
}
void SetLoadFileDataCallback(LoadFileDataCallback callback) { S().fileDataReader = callback; }
void UnloadImage(Image image) {
    if (image.data) S().liveAllocations--;
    std::free(image.data);
}
// Replaces exact matches only, alpha included, and assumes four bytes per pixel. The count covers
// width times height, so in an animation the first frame alone changes: 16 pixels of 48 for three
// frames of 4 by 4.
void ImageColorReplace(Image *image, Color color, Color replace) {
    if (!image || !image->data) return;
    auto *p = static_cast<uint8_t *>(image->data);
    size_t n = static_cast<size_t>(image->width) * image->height;
    for (size_t i = 0; i < n; i++, p += 4) {
        if (p[0] == color.r && p[1] == color.g && p[2] == color.b && p[3] == color.a) {
            p[0] = replace.r;
            p[1] = replace.g;
            p[2] = replace.b;
            p[3] = replace.a;
        }
    }
}
Texture2D LoadTextureFromImage(Image image) {
    Texture2D tex{};
    S().uploads++;
    // An attempt refused here has already counted as an upload, but an image without data does not
    // use up the failure countdown.
    if (S().uploadFailAfter == 0 || !image.data) return tex;
    if (S().uploadFailAfter > 0) S().uploadFailAfter--;
    tex.id = S().nextTextureId++;
    tex.width = image.width;
    tex.height = image.height;
    tex.mipmaps = 1;
    tex.format = image.format;
    const auto *p = static_cast<const uint8_t *>(image.data);
    // Copies one frame's worth of pixels, so the data must hold at least width * height * 4 bytes;
    // later frames of an animation are left out.
    S().texturePixels[tex.id].assign(p, p + static_cast<size_t>(image.width) * image.height * 4);
    S().liveTextures.insert(tex.id);
    return tex;
}
// A texture's pixels read back: those uploaded from an image, else (a file's
// pixels are not known here) opaque white.
Image LoadImageFromTexture(Texture2D texture) {
    Image img{};
    if (texture.id == 0) return img;
    const size_t bytes = static_cast<size_t>(texture.width) * texture.height * 4;
    img.data = std::malloc(bytes);
    S().liveAllocations++;
    const auto it = S().texturePixels.find(texture.id);
    // The sizes must agree because the dimensions come from the caller's struct, and a larger one
    // would read past the stored pixels. Render targets have no stored pixels and so come back
    // white as well.
    if (it != S().texturePixels.end() && it->second.size() == bytes) std::memcpy(img.data, it->second.data(), bytes);
    else std::memset(img.data, 255, bytes);
    img.width = texture.width;
    img.height = texture.height;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return img;
}
Color *LoadImageColors(Image image) {
    if (!image.data) return nullptr;
    const size_t bytes = static_cast<size_t>(image.width) * image.height * 4;
    auto *colors = static_cast<Color *>(std::malloc(bytes));
    S().liveAllocations++;
    std::memcpy(colors, image.data, bytes);
    return colors;
}
void UnloadImageColors(Color *colors) {
    if (colors) S().liveAllocations--;
    std::free(colors);
}
void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint) {
    Log("DrawTextureRec", {static_cast<float>(texture.id), source.x, source.y, source.width, source.height, position.x,
                           position.y},
        tint);
}
void DrawTexture(Texture2D texture, int posX, int posY, Color tint) {
    Log("DrawTexture", {static_cast<float>(texture.id), static_cast<float>(posX), static_cast<float>(posY)}, tint);
}
// The recorded numbers are the texture id at 0, the source at 1 to 4, the destination at 5 to 8,
// the origin at 9 and 10 and the rotation at 11. Tests read them by position, so the order must
// stay.
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    Log("DrawTexturePro", {static_cast<float>(texture.id), source.x, source.y, source.width, source.height, dest.x,
                           dest.y, dest.width, dest.height, origin.x, origin.y, rotation},
        tint);
}

// ---- Drawing state ----
void BeginScissorMode(int x, int y, int width, int height) {
    Log("BeginScissorMode", {float(x), float(y), float(width), float(height)});
}
void EndScissorMode(void) { Log("EndScissorMode", {}); }
// Batch flushes and blend switches draw nothing here, but they are logged among the shapes so that
// their place in the sequence can be checked.
void rlDrawRenderBatchActive(void) { Log("rlDrawRenderBatchActive", {}); }
void rlDisableColorBlend(void) { Log("rlDisableColorBlend", {}); }
void rlEnableColorBlend(void) { Log("rlEnableColorBlend", {}); }

// ---- Shapes and text ----
void ClearBackground(Color color) { Log("ClearBackground", {}, color); }
void DrawRectangle(int x, int y, int w, int h, Color color) {
    Log("DrawRectangle", {float(x), float(y), float(w), float(h)}, color);
}
void DrawRectangleLines(int x, int y, int w, int h, Color color) {
    Log("DrawRectangleLines", {float(x), float(y), float(w), float(h)}, color);
}
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color) {
    Log("DrawRectanglePro", {rec.x, rec.y, rec.width, rec.height, origin.x, origin.y, rotation}, color);
}
void DrawCircle(int x, int y, float radius, Color color) {
    Log("DrawCircle", {float(x), float(y), radius}, color);
}
void DrawCircleSector(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color) {
    Log("DrawCircleSector", {center.x, center.y, radius, startAngle, endAngle, float(segments)}, color);
}
void DrawCircleV(Vector2 center, float radius, Color color) {
    Log("DrawCircleV", {center.x, center.y, radius}, color);
}
void DrawCircleLines(int x, int y, float radius, Color color) {
    Log("DrawCircleLines", {float(x), float(y), radius}, color);
}
void DrawEllipse(int x, int y, float rh, float rv, Color color) {
    Log("DrawEllipse", {float(x), float(y), rh, rv}, color);
}
// Corners are logged in the order given, which preserves the winding that SignedArea2 in
// enemy_draws.h computes from these six numbers.
void DrawTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    Log("DrawTriangle", {a.x, a.y, b.x, b.y, c.x, c.y}, color);
}
void DrawTriangleLines(Vector2 a, Vector2 b, Vector2 c, Color color) {
    Log("DrawTriangleLines", {a.x, a.y, b.x, b.y, c.x, c.y}, color);
}
void DrawLine(int x1, int y1, int x2, int y2, Color color) {
    Log("DrawLine", {float(x1), float(y1), float(x2), float(y2)}, color);
}
void DrawLineEx(Vector2 a, Vector2 b, float thick, Color color) {
    Log("DrawLineEx", {a.x, a.y, b.x, b.y, thick}, color);
}
void DrawText(const char *text, int x, int y, int fontSize, Color color) {
    Log("DrawText", {float(x), float(y), float(fontSize)}, color, text);
}
int MeasureText(const char *text, int fontSize) { return fake::MeasuredWidth(text, fontSize); }
// Reads the number as 0xRRGGBBAA; each cast keeps the low eight bits, so 0x11223344 gives red
// 0x11, green 0x22, blue 0x33 and alpha 0x44.
Color GetColor(unsigned int hex) {
    return Color{static_cast<unsigned char>(hex >> 24), static_cast<unsigned char>(hex >> 16),
                 static_cast<unsigned char>(hex >> 8), static_cast<unsigned char>(hex)};
}

// ---- Input ----
bool IsKeyPressed(int key) { return S().keysPressed.count(key) > 0; }
bool IsKeyDown(int key) { return S().keysDown.count(key) > 0; }
bool IsGamepadAvailable(int gamepad) { return gamepad == 0 && S().gamepad; }
bool IsGamepadButtonPressed(int gamepad, int button) {
    return gamepad == 0 && S().gamepad && S().buttonsPressed.count(button) > 0;
}
bool IsGamepadButtonDown(int gamepad, int button) {
    return gamepad == 0 && S().gamepad && S().buttonsDown.count(button) > 0;
}

// ---- Collisions: as raylib's own, with the right and bottom edges outside ----
bool CheckCollisionPointRec(Vector2 point, Rectangle rec) {
    // A rectangle at x = 10 with width 5 contains 10 but not 15, so adjoining rectangles do not
    // both claim a point on their shared edge, and one of zero width contains none.
    return point.x >= rec.x && point.x < rec.x + rec.width && point.y >= rec.y && point.y < rec.y + rec.height;
}

// ---- Audio ----
void InitAudioDevice(void) {
    // The delay blocks the calling thread before the device changes state, so another thread's
    // work can go on while the opening is still pending.
    if (S().audioOpenDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(S().audioOpenDelayMs));
    S().audioOpens++;
    S().audioOpen = S().audioWorks;
}
void CloseAudioDevice(void) { S().audioOpen = false; }
bool IsAudioDeviceReady(void) { return S().audioOpen; }
void AttachAudioMixedProcessor(AudioCallback processor) { S().mixProcessors.push_back(processor); }
// Removes every entry of this processor, even if it was attached more than once; MixOnce would
// have called it once per entry.
void DetachAudioMixedProcessor(AudioCallback processor) { std::erase(S().mixProcessors, processor); }
Sound LoadSound(const char *fileName) {
    std::string path = fileName ? fileName : "";
    if (S().missing.count(path)) {
        S().soundEvents.push_back("load-missing:" + path);
        return Sound{};
    }
    // A file's sound has no samples, just a nominal length of 22050 frames, half a second at the
    // 44100 Hz that NewSound reports.
    return NewSound(path, nullptr, 22050);
}
Sound LoadSoundFromWave(Wave wave) {
    // A wave that is not 16-bit mono, or has no data, still gets a record and a valid handle, with
    // zero frames.
    if (wave.sampleSize != 16 || wave.channels != 1 || !wave.data) return NewSound("", nullptr, 0);
    return NewSound("", static_cast<const int16_t *>(wave.data), wave.frameCount);
}
void UnloadWave(Wave wave) { MemFree(wave.data); }
void SetSoundVolume(Sound sound, float volume) {
    if (auto *rec = fake::FindSound(sound)) rec->volume = volume;
}
void PlaySound(Sound sound) {
    auto *rec = fake::FindSound(sound);
    // Unknown or unloaded sounds leave no event and no count. Playing one that already plays
    // counts again.
    if (!rec || rec->unloaded) return;
    rec->playing = true;
    rec->plays++;
    S().soundEvents.push_back("play:" + std::to_string(rec->id));
}
void StopSound(Sound sound) {
    auto *rec = fake::FindSound(sound);
    if (!rec) return;
    rec->playing = false;
    // The stop is logged even if the sound was not playing, so events show the calls made and not
    // the changes of state.
    S().soundEvents.push_back("stop:" + std::to_string(rec->id));
}
bool IsSoundPlaying(Sound sound) {
    auto *rec = fake::FindSound(sound);
    return rec && rec->playing && !rec->unloaded;
}
void UnloadSound(Sound sound) {
    if (auto *rec = fake::FindSound(sound)) {
        rec->unloaded = true;
        rec->playing = false;
    }
}
void SetAudioStreamBufferSizeDefault(int size) { S().streamBufferDefault = static_cast<unsigned>(size); }
AudioStream LoadAudioStream(unsigned int sampleRate, unsigned int sampleSize, unsigned int channels) {
    fake::StreamRecord rec;
    rec.id = static_cast<int>(S().streams.size()) + 1;
    rec.sampleRate = sampleRate;
    rec.sampleSize = sampleSize;
    rec.channels = channels;
    // The default is copied when the stream is created, so a later SetAudioStreamBufferSizeDefault
    // does not alter existing streams.
    rec.bufferSizeDefault = S().streamBufferDefault;
    S().streams.push_back(rec);
    AudioStream stream{};
    stream.buffer = Handle<rAudioBuffer>(rec.id);
    stream.sampleRate = sampleRate;
    stream.sampleSize = sampleSize;
    stream.channels = channels;
    return stream;
}
void UnloadAudioStream(AudioStream stream) {
    if (auto *rec = fake::FindStream(stream)) {
        rec->unloaded = true;
        rec->playing = false;
    }
}
void UpdateAudioStream(AudioStream stream, const void *data, int frameCount) {
    auto *rec = fake::FindStream(stream);
    if (!rec || !data || frameCount <= 0) return;
    const auto *p = static_cast<const int16_t *>(data);
    // Each update becomes a block of its own, copied so that the caller may reuse its buffer. One
    // 16-bit sample is taken per frame, as in mono data.
    rec->blocks.emplace_back(p, p + frameCount);
}
bool IsAudioStreamProcessed(AudioStream stream) {
    auto *rec = fake::FindStream(stream);
    return rec && rec->processed;
}
void PlayAudioStream(AudioStream stream) {
    if (auto *rec = fake::FindStream(stream)) rec->playing = true;
}
void StopAudioStream(AudioStream stream) {
    if (auto *rec = fake::FindStream(stream)) rec->playing = false;
}
bool IsAudioStreamPlaying(AudioStream stream) {
    auto *rec = fake::FindStream(stream);
    return rec && rec->playing;
}
void SetAudioStreamVolume(AudioStream stream, float volume) {
    if (auto *rec = fake::FindStream(stream)) rec->volume = volume;
}

}  // extern "C"

// The game's own reader of its picture and sound files. A file that does not
// open, is empty or does not decode would otherwise leave an invisible ship or
// a silent clip without a word: it is named in one line on stderr, and raylib
// gets what the file held, so the game plays on exactly as before.
#include "shell/assetfiles.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "raylib.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr const char *kReportPrefix = "Corvane Vandrel";
// Files a run checks: its pictures and clips, each checked at its first read.
constexpr int kCheckedFileCapacity = 32;
constexpr int kFileNameCapacity = 256;  // characters, terminating zero included

// How a file that was read is decoded to see that raylib can use it.
enum class Decoder { None, Image, ImageAnimation, Wave };

struct DecoderRow {
    const char *extension;
    Decoder decoder;
};

// The kinds of file the game loads, by extension.
constexpr DecoderRow kDecoders[] = {
    {".png", Decoder::Image},
    {".gif", Decoder::ImageAnimation},
    {".wav", Decoder::Wave},
};

namespace {

//----------------------------------------------------------------------------------
// Types and file-local state
//----------------------------------------------------------------------------------
struct CheckedFile {
    char name[kFileNameCapacity];
    bool decodeChecked;  // its content was tried with its decoder once
    bool named;          // reported on stderr already
};

std::array<CheckedFile, kCheckedFileCapacity> checkedFiles{};
int checkedCount = 0;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// The record of `fileName`, made at its first read; null when the table is full.
CheckedFile *Checked(const char *fileName) {
    for (int i = 0; i < checkedCount; i++) {
        if (std::strcmp(checkedFiles[i].name, fileName) == 0) return &checkedFiles[i];
    }
    if (checkedCount == kCheckedFileCapacity) return nullptr;
    CheckedFile &entry = checkedFiles[checkedCount++];
    std::snprintf(entry.name, sizeof entry.name, "%s", fileName);
    entry.decodeChecked = false;
    entry.named = false;
    return &entry;
}

Decoder DecoderOf(const char *fileName) {
    const char *dot = std::strrchr(fileName, '.');
    if (!dot) return Decoder::None;
    for (const DecoderRow &row : kDecoders) {
        if (std::strcmp(dot, row.extension) == 0) return row.decoder;
    }
    return Decoder::None;
}

// Whether raylib's decoder for the file's kind makes something of `data`.
bool Decodes(Decoder decoder, const char *extension, const unsigned char *data, int size) {
    switch (decoder) {
        case Decoder::None:
            return true;
        case Decoder::Image: {
            Image image = LoadImageFromMemory(extension, data, size);
            const bool ok = image.data != nullptr && image.width > 0 && image.height > 0;
            UnloadImage(image);
            return ok;
        }
        case Decoder::ImageAnimation: {
            int frames = 0;
            Image image = LoadImageAnimFromMemory(extension, data, size, &frames);
            const bool ok = image.data != nullptr && frames > 0 && image.width > 0 && image.height > 0;
            UnloadImage(image);
            return ok;
        }
        case Decoder::Wave: {
            Wave wave = LoadWaveFromMemory(extension, data, size);
            const bool ok = wave.data != nullptr && wave.frameCount > 0;
            UnloadWave(wave);
            return ok;
        }
    }
    return true;
}

// The whole file in raylib's memory, or null when it does not open or is empty.
unsigned char *ReadWhole(const char *fileName, int *dataSize, const char **problem) {
    FILE *file = std::fopen(fileName, "rb");
    if (!file) {
        *problem = "is missing";
        return nullptr;
    }
    unsigned char *data = nullptr;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size <= 0 || size > 0x7fffffffL || std::fseek(file, 0, SEEK_SET) != 0) {
        *problem = size == 0 ? "is empty" : "cannot be read";
    } else if ((data = static_cast<unsigned char *>(MemAlloc(static_cast<unsigned int>(size)))) == nullptr) {
        *problem = "does not fit in memory";
    } else if (std::fread(data, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size)) {
        *problem = "cannot be read";
        MemFree(data);
        data = nullptr;
    } else {
        *dataSize = static_cast<int>(size);
    }
    std::fclose(file);
    return data;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void AssetFiles_Start() { SetLoadFileDataCallback(AssetFiles_Read); }

// NOTE: a file that reads but does not decode is still handed over: raylib's
// own loader then fails on it as it always did, and the game carries on.
unsigned char *AssetFiles_Read(const char *fileName, int *dataSize) {
    *dataSize = 0;
    const char *problem = nullptr;
    unsigned char *data = ReadWhole(fileName, dataSize, &problem);
    CheckedFile *checked = Checked(fileName);
    if (data && (checked == nullptr || !checked->decodeChecked)) {
        if (checked) checked->decodeChecked = true;
        if (!Decodes(DecoderOf(fileName), std::strrchr(fileName, '.'), data, *dataSize)) problem = "cannot be decoded";
    }
    if (problem) AssetFiles_Report(fileName, problem);
    return data;
}

bool AssetFiles_Check(const char *fileName) {
    if (!FileExists(fileName)) return false;
    CheckedFile *checked = Checked(fileName);
    if (checked == nullptr || checked->decodeChecked) return false;  // a file past the table is checked at each read
    int size = 0;
    MemFree(AssetFiles_Read(fileName, &size));
    checked->decodeChecked = true;  // tried once, also where the read failed and was named
    return true;
}

void AssetFiles_Report(const char *fileName, const char *problem) {
    CheckedFile *checked = Checked(fileName);
    if (checked && checked->named) return;
    if (checked) checked->named = true;
    // The whole path, since the game may have chosen its folder itself.
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(fileName, error);
    const std::string shown = error ? std::string(fileName) : whole.lexically_normal().string();
    std::fprintf(stderr, "%s: %s %s; playing on without it\n", kReportPrefix, shown.c_str(), problem);
}

void AssetFiles_Reset() { checkedCount = 0; }

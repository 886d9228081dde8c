// The game's files as raylib reads them: every picture and sound clip passes
// through here, so that one that is missing, empty or cannot be decoded is
// named once on stderr while the game plays on without it.
#pragma once

// Routes raylib's file reads through AssetFiles_Read.
void AssetFiles_Start();
// raylib's file reader: the whole file in memory that raylib frees, or null
// with a zero size. A file that fails is named on stderr, once a run.
unsigned char *AssetFiles_Read(const char *fileName, int *dataSize);
// Reads a file that is there and tries its decoder, as its first read would,
// so that a step of its own can take this apart from the load that follows
// (which then only reads it). A missing file is left to that load to name.
// True if it did so now; false if that was done before or the file is missing.
bool AssetFiles_Check(const char *fileName);
// Names a file on stderr with what is wrong with it, once a run for each file.
void AssetFiles_Report(const char *fileName, const char *problem);
// Forgets which files were checked and named (a new run, or a test).
void AssetFiles_Reset();

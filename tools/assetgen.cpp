// The asset generator: paints every picture and synthesizes every clip of the
// game from code, writing them under graphics/ and sounds/ of the folder given
// as the first argument (default: the working directory). Deterministic: the
// same program writes the same files.
#include <cstdio>
#include <string>

#include "tools/assetgen_common.h"

int main(int argc, char **argv) {
    SetTraceLogLevel(LOG_WARNING);
    const std::string root = argc > 1 ? argv[1] : ".";
    bool ok = true;
    ok = GenerateShellAssets(root) && ok;
    ok = GenerateSceneAssets(root) && ok;
    ok = GenerateShipAssets(root) && ok;
    ok = GenerateAudioAssets(root) && ok;
    std::puts(ok ? "assets written" : "some assets could not be written");
    return ok ? 0 : 1;
}

// Writing the pictures: raylib's PNG writer, then zopflipng (Debian's zopfli)
// for the smallest lossless file, kept only when it decodes to exactly the
// pixels painted. The pictures are most of what a player's browser downloads.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assetgen_common.h"

extern char **environ;

namespace {

// The painted pixels and those read back from `path`, both as 8-bit RGBA.
bool SamePixels(const Image &painted, const std::string &path) {
    Image expected = ImageCopy(painted);
    Image got = LoadImage(path.c_str());
    if (got.data == nullptr) {
        UnloadImage(expected);
        return false;
    }
    ImageFormat(&expected, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ImageFormat(&got, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const bool same = got.width == expected.width && got.height == expected.height &&
                      std::memcmp(got.data, expected.data, static_cast<size_t>(got.width) * got.height * 4) == 0;
    UnloadImage(expected);
    UnloadImage(got);
    return same;
}

// Runs zopflipng from `in` to `out` (no shell between: the paths are passed as they are).
bool Zopflify(const std::string &in, const std::string &out) {
    const char *argv[] = {"zopflipng", "-y", "-m", in.c_str(), out.c_str(), nullptr};
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, "zopflipng", &quiet, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool ExportPicture(const Image &image, const std::string &path) {
    if (!ExportImage(image, path.c_str())) return false;
    const std::string smaller = path + ".zopfli.png";
    if (!Zopflify(path, smaller)) {
        std::fprintf(stderr, "assetgen: zopflipng not run on %s; it stays as raylib wrote it\n", path.c_str());
        std::remove(smaller.c_str());
        return true;
    }
    if (!SamePixels(image, smaller)) {
        std::fprintf(stderr, "assetgen: zopflipng changed the pixels of %s; it stays as raylib wrote it\n", path.c_str());
        std::remove(smaller.c_str());
        return true;
    }
    return std::rename(smaller.c_str(), path.c_str()) == 0;
}

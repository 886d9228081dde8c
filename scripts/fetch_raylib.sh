#!/usr/bin/env bash
# Builds raylib as a static library from the source kept in the repository,
# third_party/raylib/raylib_VERSION.orig.tar.gz (Debian's source tarball of
# raylib 6.0), after checking it against third_party/raylib/SHA256SUMS. Nothing
# is downloaded: a clone builds the same raylib on any day.
#   fetch_raylib.sh              the SDL platform, into .deps/raylib/install
#   fetch_raylib.sh --sanitize   the same with AddressSanitizer and
#                                UndefinedBehaviorSanitizer, into install-asan
#   fetch_raylib.sh --web        the web platform with Debian's emscripten,
#                                into install-web
#   fetch_raylib.sh --windows    64-bit Windows, cross-built with mingw-w64
#                                (raylib's RGFW platform, which needs neither
#                                SDL nor GLFW), into install-windows
# A build whose source and settings have not changed is kept.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source_dir="$root/third_party/raylib"
deps="$root/.deps/raylib"
variant=plain
case "${1:-}" in
  "") ;;
  --sanitize) variant=sanitize ;;
  --web) variant=web ;;
  --windows) variant=windows ;;
  *) echo "usage: $0 [--sanitize | --web | --windows]" >&2; exit 2 ;;
esac

# Shapes are drawn as triangles rather than as textured quads: consecutive
# shapes then share one draw call, which makes every frame several times
# cheaper under software rendering. Given as a compiler definition, which
# raylib's own configuration header leaves alone; the rest stays as it ships.
cflags="-DSUPPORT_QUADS_DRAW_MODE=0"
build_type=Release
prefix="$deps/install"
if [ "$variant" = sanitize ]; then
  # Instrumented like the game, with frames that unwind for the reports.
  cflags="$cflags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
  build_type=RelWithDebInfo
  prefix="$deps/install-asan"
fi
platform=SDL
cross=() cross_stamp=""
configure=(cmake)
if [ "$variant" = web ]; then
  # emscripten's GLFW is older than raylib's web back end expects: two missing
  # functions are stood in for by a header forced into every source. F12 and
  # Ctrl+F12 would save a screenshot or a GIF, which in a browser means a
  # download (through a function the game's page does not have).
  # The header is copied beside the builds, so that every checkout (the
  # worktrees share .deps) asks for the same settings and none rebuilds
  # another's raylib; its checksum is part of the stamp.
  compat_source="$root/web/raylib_glfw_compat.h"
  mkdir -p "$deps"
  compat="$(cd "$deps" && pwd -P)/web-glfw-compat.h"
  cflags="$cflags -include $compat -DSUPPORT_SCREEN_CAPTURE=0 -DSUPPORT_GIF_RECORDING=0"
  platform=Web
  prefix="$deps/install-web"
  configure=(emcmake cmake)
  # Debian's emscripten finds its JavaScript tools (acorn) only there, and its
  # prebuilt system libraries only in its own frozen cache.
  export NODE_PATH=/usr/share/nodejs
  unset EM_CACHE
fi
# Windows: the toolchain file goes to CMake, and its checksum (not its path,
# which differs between checkouts) into the stamp, so that a change to it
# rebuilds raylib.
if [ "$variant" = windows ]; then
  # Hardened like the game it is linked into.
  cflags="$cflags -fstack-protector-strong -D_FORTIFY_SOURCE=2"
  platform=RGFW
  prefix="$deps/install-windows"
  toolchain="$root/cmake/mingw-w64-x86_64.cmake"
  cross=("-DCMAKE_TOOLCHAIN_FILE=$toolchain")
  cross_stamp=" toolchain $(sha256sum "$toolchain" | cut -d' ' -f1)"
fi
# On Linux a frame's wait sleeps to its end (nanosleep keeps well within a
# millisecond): raylib would spin on the clock for the last 5 % of every wait,
# 1.7 ms a frame at 30 frames a second, about a sixth of the game's CPU in
# play (third_party/raylib/patches/frame-wait-may-sleep.patch lets this stand).
# Windows' Sleep is coarser, and in a browser the page paces the frames.
[ "$platform" != SDL ] || cflags="$cflags -DSUPPORT_PARTIALBUSY_WAIT_LOOP=0"
config=("-DPLATFORM=$platform" "-DCMAKE_BUILD_TYPE=$build_type" "-DCMAKE_C_FLAGS=$cflags")
# The web build is for size, as the game's own part of it is (web/CMakeLists.txt).
[ "$variant" != web ] || config+=("-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG")

# The one tarball the checksums name, checked before anything is built from it.
tarball_name=$(awk 'NR == 1 {print $2}' "$source_dir/SHA256SUMS")
tarball="$source_dir/$tarball_name"
[ -f "$tarball" ] || { echo "raylib's source $tarball is missing" >&2; exit 1; }
( cd "$source_dir" && sha256sum --quiet --check SHA256SUMS ) || {
  echo "raylib's source $tarball does not match third_party/raylib/SHA256SUMS" >&2
  exit 1
}
checksum=$(awk 'NR == 1 {print $1}' "$source_dir/SHA256SUMS")

# The project's own changes to raylib, applied in name order after unpacking;
# their checksums are part of the stamp.
patches=("$source_dir"/patches/*.patch)
[ -e "${patches[0]}" ] || patches=()
patch_stamp=""
for p in ${patches[@]+"${patches[@]}"}; do patch_stamp="$patch_stamp $(sha256sum < "$p" | cut -c1-16)"; done

stamp="$prefix/.built-from"
wanted="$checksum ${config[*]}$cross_stamp$patch_stamp"
# The web build's header is part of its settings.
[ "$variant" != web ] || wanted="$wanted $(sha256sum < "$compat_source" | cut -c1-16)"
if [ -f "$prefix/lib/libraylib.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$wanted" ]; then
  echo "raylib ($tarball_name) already built in $prefix"
  exit 0
fi

[ "$variant" != web ] || cp "$compat_source" "$compat"
tree="$deps/src/tree-$variant"
rm -rf "$tree" "$prefix"; mkdir -p "$tree"
tar -xf "$tarball" -C "$tree" --strip-components=1
for p in ${patches[@]+"${patches[@]}"}; do patch -s -p1 -d "$tree" < "$p"; done

build="$deps/build-$variant"
rm -rf "$build"
# The folders it is built in are mapped out of what the compiler writes, so
# that no path of this machine ends up in the game (not part of the stamp:
# the settings are the same in every checkout).
for folder in "$deps" "$(cd "$deps" && pwd -P)"; do
  config[2]="${config[2]} -ffile-prefix-map=$folder/src/tree-$variant=raylib -ffile-prefix-map=$folder/build-$variant=raylib-build"
done
echo "building raylib ($tarball_name, $variant) into $prefix"
"${configure[@]}" -S "$tree" -B "$build" -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON "${config[@]}" ${cross[@]+"${cross[@]}"} > "$deps/cmake-$variant.log"
cmake --build "$build" -j "${JOBS:-$(nproc)}" > "$deps/build-$variant.log"
cmake --install "$build" > "$deps/install-$variant.log"
echo "$wanted" > "$stamp"
echo "raylib built in $prefix"

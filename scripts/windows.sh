#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows with Debian's mingw-w64 (raylib
# first, from the same source as on Linux: fetch_raylib.sh --windows) and packs
# corvane-vandrel-VERSION-windows-x86_64.zip into OUT_DIR (default: the
# repository root). The build folder keeps the unstripped .exe, whose symbols
# name the functions in a backtrace of the stripped one in the zip. The same
# commit gives the same zip, bit for bit (scripts/release_env.sh).
# Usage: windows.sh [BUILD_DIR] [JOBS] [OUT_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/release_env.sh"
build=${1:-build-windows}
jobs=${2:-$(nproc)}
out=${3:-$root}
cd "$root"

"$root/scripts/fetch_raylib.sh" --windows
# Release, with debugging information for the unstripped .exe only.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS=-g -DCMAKE_CXX_FLAGS=-g -DCV_TESTS=OFF \
  -DCV_REPRODUCIBLE=ON -DCV_SOURCE_TREE_FILES=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target corvane-vandrel
rm -f "$build"/corvane-vandrel-*-windows-x86_64.zip
(cd "$build" && cpack -G ZIP >cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
zip=$(ls "$build"/corvane-vandrel-*-windows-x86_64.zip)
release_rezip "$zip"
mkdir -p "$out"
rm -f "$out"/corvane-vandrel-*-windows-x86_64.zip
cp "$zip" "$out/"
echo "built $(basename "$zip") ($(stat -c %s "$zip") bytes)"

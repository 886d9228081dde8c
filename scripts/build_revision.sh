#!/usr/bin/env bash
# Builds the game of a git revision in a folder of its own, for measuring or
# comparing it beside the working tree: the revision's files are exported into
# DIR/src with a copy of this tree's raylib, so that raylib is not built again.
# Prints the path of the game built. Usage: build_revision.sh REVISION DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=$1 dir=$2
rm -rf "$dir/src"
mkdir -p "$dir/src/.deps/raylib"
git -C "$root" archive "$rev" | tar -x -C "$dir/src"
cp -a "$root/.deps/raylib/install" "$dir/src/.deps/raylib/"
cmake -S "$dir/src" -B "$dir/src/build" -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF >/dev/null
cmake --build "$dir/src/build" -j 2 --target corvane-vandrel >/dev/null
echo "$dir/src/build/corvane-vandrel"

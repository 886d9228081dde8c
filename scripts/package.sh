#!/usr/bin/env bash
# Builds the game in Release with Debian's own compiler and linker flags
# (hardening included) and packs its install into corvane-vandrel_VERSION_ARCH.deb
# in OUT_DIR (default: the repository root). The same commit gives the same
# package, bit for bit (scripts/release_env.sh). Usage: package.sh [BUILD_DIR] [JOBS] [OUT_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/release_env.sh"
build=${1:-build-package}
jobs=${2:-$(nproc)}
out=${3:-$root}
cd "$root"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCV_SOURCE_TREE_FILES=OFF -DCV_REPRODUCIBLE=ON \
  -DCMAKE_C_FLAGS="$(flags CFLAGS) $(flags CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" -j "$jobs" --target corvane-vandrel packaging-docs
rm -f "$build"/corvane-vandrel_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/corvane-vandrel_*.deb)
release_redeb "$deb"
mkdir -p "$out"
rm -f "$out"/corvane-vandrel_*.deb
cp "$deb" "$out/"
echo "built $(basename "$deb")"

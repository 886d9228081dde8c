#!/usr/bin/env bash
# Builds the game for the web with Debian's emscripten into one folder that any
# static web host serves, BUILD/corvane-vandrel-web (index.html, index.js,
# index.wasm, index.data with graphics/, sounds/ and version/, favicon.png,
# and sounds/ and graphics/ with the clips and the later milestones' pictures,
# fetched after start-up),
# and zips it as BUILD/corvane-vandrel-web.zip, index.html at its top, ready to
# upload to a game host.
#   build_web.sh [BUILD]                   default BUILD: build-web
#   build_web.sh --asyncify-loop BUILD     the desktop's loop under ASYNCIFY,
#                                          for `make bench` only: no zip
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
loop=OFF
if [ "${1:-}" = --asyncify-loop ]; then loop=ON; shift; fi
build=${1:-$root/build-web}
mkdir -p "$build"
build=$(cd "$build" && pwd)

"$root/scripts/fetch_raylib.sh" --web

# Debian's emscripten finds its JavaScript tools (acorn) only there, and its
# prebuilt system libraries only in its own frozen cache.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
emcmake cmake -S "$root/web" -B "$build/cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCV_WEB_ASYNCIFY_LOOP=$loop >/dev/null
cmake --build "$build/cmake" -j "${JOBS:-2}"

site="$build/corvane-vandrel-web"
rm -rf "$site"
mkdir -p "$site"
cp "$build/cmake/index.html" "$build/cmake/index.js" "$build/cmake/index.wasm" "$build/cmake/index.data" "$site/"
cp "$root/packaging/icons/hicolor/32x32/apps/corvane-vandrel.png" "$site/favicon.png"
# The clips and pictures the page fetches after the game has started (web/CMakeLists.txt).
[ ! -d "$build/cmake/later" ] || cp -r "$build/cmake/later/." "$site/"
# The clips also gzipped, for the hosts that send .wav as it is (the page
# fetches these where the browser can unpack them itself).
for clip in "$site"/sounds/*.wav; do
  [ ! -f "$clip" ] || gzip -9 -n -k "$clip"
done
[ "$loop" = OFF ] || { echo "the ASYNCIFY loop's build is in $site"; exit 0; }

zip_file="$build/corvane-vandrel-web.zip"
rm -f "$zip_file"
( cd "$site" && zip -q -X -r "$zip_file" . )
echo "the web version is in $site, zipped in $zip_file"

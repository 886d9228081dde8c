#!/usr/bin/env bash
# Builds the game for the web with Debian's emscripten into one folder that any
# static web host serves, BUILD/corvane-vandrel-web (index.html, index.js,
# index.wasm, index.data with graphics/, sounds/ and version/, favicon.png,
# the web app manifest with its icons, and sounds/ and graphics/ with the clips
# and the later milestones' pictures, fetched after start-up),
# and zips it as BUILD/corvane-vandrel-VERSION-web.zip, index.html at its top, ready to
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
# The web app manifest and its icons: "Add to Home Screen" opens the game like an app.
cp "$root/web/manifest.webmanifest" "$site/"
mkdir -p "$site/icons"
cp "$root"/web/icons/corvane-vandrel-*.png "$site/icons/"
# The clips and pictures the page fetches after the game has started (web/CMakeLists.txt).
[ ! -d "$build/cmake/later" ] || cp -r "$build/cmake/later/." "$site/"
# The clips also gzipped, for the hosts that send .wav as it is (the page
# fetches these where the browser can unpack them itself).
for clip in "$site"/sounds/*.wav; do
  [ ! -f "$clip" ] || gzip -9 -n -k "$clip"
done
# The page learns its files' sizes at build time, to show the download's progress (the
# data package's id set below keeps the script's size).
sizes=""
for file in index.js index.wasm index.data; do
  sizes="$sizes${sizes:+, }\"$file\": $(stat -c %s "$site/$file")"
done
sed -i "s/__CV_FILE_SIZES__/{ $sizes }/" "$site/index.html"
grep -q '"index.data": [0-9]' "$site/index.html" || { echo "index.html has no place for its files' sizes" >&2; exit 1; }
[ "$loop" = OFF ] || { echo "the ASYNCIFY loop's build is in $site"; exit 0; }

# ---- The download: complete, and the same file from every build of a commit ----
# emscripten's file packager writes a random id for the data package into the
# script (read only by its optional cache of the data): it becomes one derived
# from the data itself. The folder gets a read-me for players and the licences
# of everything the game is built from, and is zipped the release's way.
source "$root/scripts/release_env.sh"
uuid=$(sha256sum "$site/index.data" | sed -E 's/^(.{8})(.{4})(.{4})(.{4})(.{12}).*/\1-\2-\3-\4-\5/')
sed -i -E "s/\"package_uuid\":\"[0-9a-f-]+\"/\"package_uuid\":\"$uuid\"/" "$site/index.js"
grep -q "\"package_uuid\":\"$uuid\"" "$site/index.js" || { echo "index.js has no data package id to set" >&2; exit 1; }
version=$(release_version)
sed "s/@VERSION@/$version/" "$root/packaging/web/README.txt.in" | sed 's/$/\r/' >"$site/README.txt"
raylib_tree="$root/.deps/raylib/src/tree-web"
mkdir -p "$site/licences"
cp "$root/packaging/copyright" "$site/licences/corvane-vandrel.txt"
cp "$raylib_tree/LICENSE" "$site/licences/raylib.txt"
sed -n '/^This software is available as a choice of the following licenses/,/^\*\//p' \
  "$raylib_tree/src/external/miniaudio.h" | sed '$d' >"$site/licences/miniaudio.txt"
cp /usr/share/doc/emscripten/copyright "$site/licences/emscripten.txt"
cp /usr/share/emscripten/system/lib/libc/musl/COPYRIGHT "$site/licences/musl.txt"
for licence in "$site"/licences/*; do
  [ -s "$licence" ] || { echo "the licence text $licence is empty" >&2; exit 1; }
done
zip_file="$build/corvane-vandrel-$version-web.zip"
rm -f "$build"/corvane-vandrel-*web.zip
release_zip_tree "$zip_file" "$site"
echo "the web version is in $site, zipped in $zip_file"

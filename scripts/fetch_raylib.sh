#!/usr/bin/env bash
# Builds raylib (5.0 or later) as a static library with the SDL platform into
# .deps/raylib/install, from Debian's source package of the unstable suite.
# The archive address is taken from this machine's own apt sources, and apt runs
# with a private configuration so that the machine's apt setup is not touched.
# With --sanitize it builds the same source with AddressSanitizer and
# UndefinedBehaviorSanitizer into .deps/raylib/install-asan instead, for the
# sanitized game (CV_SANITIZE=ON with CV_GAME=ON).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/.deps/raylib"
variant=plain
[ "${1:-}" = "--sanitize" ] && variant=sanitize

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
config=("-DCMAKE_C_FLAGS=$cflags")
stamp="$prefix/.built-version"
config_stamp="$prefix/.built-config"

if [ -f "$stamp" ] && [ -f "$prefix/lib/libraylib.a" ] && [ "$(cat "$config_stamp" 2>/dev/null)" = "${config[*]}" ]; then
  echo "raylib $(cat "$stamp") already built in $prefix"
  exit 0
fi

# The first archive URI of the machine's deb822 sources or classic sources.list.
archive_uri() {
  local f uri
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    uri=$(awk '/^URIs:/ {print $2; exit}' "$f")
    if [ -n "$uri" ] && ! grep -q -- '-security' <<<"$uri"; then echo "$uri"; return; fi
  done
  if [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' /etc/apt/sources.list)
    [ -n "$uri" ] && { echo "$uri"; return; }
  fi
  return 1
}

uri=$(archive_uri) || { echo "no Debian archive found in the apt sources" >&2; exit 1; }

apt_dir="$deps/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/src"
cat > "$apt_dir/sources/unstable-src.sources" <<SRC
Types: deb-src
URIs: $uri
Suites: sid
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC

apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o APT::Sandbox::User=root -qq)

echo "fetching raylib's source package"
apt-get "${apt_opts[@]}" update
( cd "$deps/src" && apt-get "${apt_opts[@]}" source --download-only raylib )

dsc=$(ls "$deps/src"/raylib_*.dsc | sort -V | tail -n 1)
version=$(awk '/^Version:/ {print $2; exit}' "$dsc")
upstream=${version%%+*}; upstream=${upstream%%-*}
major=${upstream%%.*}
if [ "${major:-0}" -lt 5 ]; then
  echo "raylib $version is older than 5.0" >&2
  exit 1
fi

tarball=$(ls "$deps/src"/raylib_*.orig.tar.* | sort -V | tail -n 1)
tree="$deps/src/tree-$variant"
rm -rf "$tree"; mkdir -p "$tree"
tar -xf "$tarball" -C "$tree" --strip-components=1

build="$deps/build-$variant"
rm -rf "$build"
cmake -S "$tree" -B "$build" -DPLATFORM=SDL -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_EXAMPLES=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON "${config[@]}" > "$deps/cmake-$variant.log"
cmake --build "$build" -j "$(nproc)" > "$deps/build-$variant.log"
cmake --install "$build" > "$deps/install-$variant.log"
echo "$version" > "$stamp"
echo "${config[*]}" > "$config_stamp"
echo "raylib $version built in $prefix"

#!/usr/bin/env bash
# For a maintainer moving the game to another raylib: downloads the newest
# source tarball of raylib from Debian's unstable suite into
# third_party/raylib/ and writes its checksum into SHA256SUMS, replacing the
# tarball kept there. The build never runs this; it builds what is committed.
# The archive address is taken from this machine's own apt sources, and apt runs
# with a private configuration so that the machine's apt setup is not touched.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source_dir="$root/third_party/raylib"
work=$(mktemp -d /tmp/cv-raylib-source.XXXXXX)
trap 'rm -rf "$work"' EXIT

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

mkdir -p "$work/sources" "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
cat > "$work/sources/unstable-src.sources" <<SRC
Types: deb-src
URIs: $uri
Suites: sid
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
          -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
          -o APT::Sandbox::User=root -qq)
apt-get "${apt_opts[@]}" update
# apt checks the signed source description and the tarball against it.
( cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only raylib )

tarball=$(ls "$work/src"/raylib_*.orig.tar.* | sort -V | tail -n 1)
git -C "$root" rm -q --ignore-unmatch "$source_dir"/raylib_*.orig.tar.* || true
rm -f "$source_dir"/raylib_*.orig.tar.*
cp "$tarball" "$source_dir/"
( cd "$source_dir" && sha256sum "$(basename "$tarball")" > SHA256SUMS )
echo "raylib's source is now $(basename "$tarball"); rebuild with scripts/fetch_raylib.sh and run make test"

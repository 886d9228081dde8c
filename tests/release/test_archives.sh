#!/usr/bin/env bash
# The release's archive steps (scripts/release_env.sh) on a small tree made
# twice, under different umasks, time zones, locales, file dates and creation
# orders: the zips and the .debs come out the same to the byte, their members
# in sorted order, dated the release's date, with no execute bit in a zip but
# the .exe's and no mode in a package writable by others than root.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d /tmp/cv-archives.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {
  local what=$1; shift
  if "$@"; then echo "[archives] ok: $what"; else echo "[archives] FAILED: $what"; failures=$((failures + 1)); fi
}
export SOURCE_DATE_EPOCH=1767225600  # 2026-01-01 00:00 UTC

# A game's folder as two machines might leave it: files made in another order
# and at another time, under another umask, one with a stray execute bit.
make_tree() {
  local dir=$1 order=$2
  mkdir -p "$dir/licences" "$dir/graphics"
  local files=(README.txt index.wasm game.exe licences/raylib.txt graphics/Ship.png)
  [ "$order" = reversed ] && files=(graphics/Ship.png licences/raylib.txt game.exe index.wasm README.txt)
  for f in "${files[@]}"; do echo "content of $f" >"$dir/$f"; done
  chmod +x "$dir/index.wasm" "$dir/game.exe"
  [ "$order" = reversed ] && touch -d '2031-05-06 07:08' "$dir/README.txt"
  return 0
}
# A package's tree: the same files under usr/, a program among them.
make_package_tree() {
  local dir=$1 order=$2
  make_tree "$dir/usr/share/game" "$order"
  mkdir -p "$dir/DEBIAN" "$dir/usr/games"
  printf '#!/bin/sh\necho game\n' >"$dir/usr/games/game"
  chmod 775 "$dir/usr/games/game"
  printf 'Package: archive-test\nVersion: 1.0\nArchitecture: all\nMaintainer: Tester <t@example.org>\nDescription: test\n' \
    >"$dir/DEBIAN/control"
}

# build_both MASK ZONE LOCALE ORDER OUT: the zip, the zip remade from another
# tool's zip, and the .deb of one machine.
build_both() {
  local mask=$1 zone=$2 locale=$3 order=$4 out=$5
  mkdir -p "$out"
  ( umask "$mask"; export TZ=$zone LC_ALL=$locale
    make_tree "$out/tree" "$order"
    make_tree "$out/other" "$order"
    ( cd "$out/other" && zip -q -r "$out/other.zip" . )
    make_package_tree "$out/pkg" "$order"
    dpkg-deb --build "$out/pkg" "$out/cpack-like.deb" >/dev/null
    source "$root/scripts/release_env.sh"
    release_zip_tree "$out/game.zip" "$out/tree"
    release_rezip "$out/other.zip"
    release_redeb "$out/cpack-like.deb" )
}
build_both 022 UTC C.UTF-8 forward "$tmp/a"
sleep 1  # another second on the clock
build_both 002 Pacific/Kiritimati POSIX reversed "$tmp/b"

check "the zips of the two machines are the same to the byte" cmp "$tmp/a/game.zip" "$tmp/b/game.zip"
check "a zip made by another tool, remade, is the same on both" cmp "$tmp/a/other.zip" "$tmp/b/other.zip"
check "and the same as the release's own zip of the tree" cmp "$tmp/a/other.zip" "$tmp/a/game.zip"
check "the packages of the two machines are the same to the byte" cmp "$tmp/a/cpack-like.deb" "$tmp/b/cpack-like.deb"

listing=$(unzip -Z "$tmp/b/game.zip" | awk '/^[-d]/')
names=$(awk '{print $NF}' <<<"$listing")
check "the zip's members are in sorted order, folders included" \
  [ "$names" = "$(LC_ALL=C sort <<<"$names")" ] && grep -qx 'licences/' <<<"$names"
check "only the .exe has an execute bit in the zip" [ "$(awk '$1 ~ /x/ && /^-/ {print $NF}' <<<"$listing")" = game.exe ]
check "every zip member is dated the release's date, in UTC" \
  [ "$(awk '{print $7, $8}' <<<"$listing" | sort -u)" = "26-Jan-01 00:00" ]
check "the zip carries no owners or extended times" bash -c '! zipinfo -v "$1" | grep -q "UT\|ux\|Ux"' _ "$tmp/b/game.zip"

deb_listing=$(TZ=UTC dpkg-deb -c "$tmp/b/cpack-like.deb")
check "no member of the package is writable by group or others" \
  bash -c '! awk "{print \$1}" <<<"$1" | grep -q "^.....w\|^........w"' _ "$deb_listing"
check "the package's program keeps its execute bits" grep -q '^-rwxr-xr-x .*\./usr/games/game$' <<<"$deb_listing"
check "the package's members are root's, dated the release's date" \
  [ "$(awk '{print $2, $4, $5}' <<<"$deb_listing" | sort -u)" = "root/root 2026-01-01 00:00" ]

[ "$failures" -eq 0 ] || { echo "[archives] $failures check(s) failed"; exit 1; }
echo "[archives] all checks passed"

#!/usr/bin/env bash
# The web version's download, the zip beside SITE_DIR that `make web` leaves:
# named by the game's version; the page at its top with its script, game and
# data; a read-me for players and the licence of everything it ships (the
# game's, raylib's, miniaudio's, emscripten's runtime's and musl's); no
# execute bit; every member dated the last commit; and the data package's id
# in the script derived from the data, not drawn at random.
#   test_web_download.sh SITE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
site=$(cd "${1:?the web folder}" && pwd)
failures=0
check() {
  local what=$1; shift
  if "$@"; then echo "[test_web_download] ok: $what"; else echo "[test_web_download] FAILED: $what"; failures=$((failures + 1)); fi
}
version=$(sed -n 's/^project(CorvaneVandrel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip_file=$(dirname "$site")/corvane-vandrel-$version-web.zip
check "the zip is named by the game's version: $(basename "$zip_file")" [ -f "$zip_file" ]
[ -f "$zip_file" ] || exit 1
tmp=$(mktemp -d /tmp/cv-web-download.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
unzip -q "$zip_file" -d "$tmp"
listing=$(TZ=UTC unzip -Z "$zip_file" | awk '/^[-d]/')

holds_all() {
  local f missing=0
  for f in index.html index.js index.wasm index.data favicon.png README.txt \
      licences/corvane-vandrel.txt licences/raylib.txt licences/miniaudio.txt licences/emscripten.txt licences/musl.txt; do
    [ -s "$tmp/$f" ] || { echo "the zip lacks $f"; missing=1; }
  done
  return $missing
}
check "the zip holds the page, its files, the read-me and the five licences" holds_all
check "the read-me is for players of this version, with Windows' line ends" \
  bash -c 'grep -q "^Corvane Vandrel $1 in a browser" "$2" && grep -q $'"'"'\r$'"'"' "$2"' _ "$version" "$tmp/README.txt"
check "the licences are the ones their names say" bash -c '
  grep -q "Corvane Vandrel" "$1/corvane-vandrel.txt" && grep -q "Ramon Santamaria" "$1/raylib.txt" &&
  grep -q "MIT No Attribution" "$1/miniaudio.txt" && grep -qi "emscripten" "$1/emscripten.txt" &&
  grep -qi "musl" "$1/musl.txt"' _ "$tmp/licences"
check "no file in the zip has an execute bit" bash -c '! awk "/^-/ && \$1 ~ /x/" <<<"$1" | grep -q .' _ "$listing"
commit_date=$(TZ=UTC git -C "$root" log -1 --format=%cd --date=format-local:'%y-%b-%d %H:%M')
check "every member is dated the last commit ($commit_date UTC)" \
  [ "$(awk '{print $7, $8}' <<<"$listing" | sort -u)" = "$commit_date" ]
uuid=$(sha256sum "$tmp/index.data" | sed -E 's/^(.{8})(.{4})(.{4})(.{4})(.{12}).*/\1-\2-\3-\4-\5/')
check "the data package's id in index.js is derived from index.data" grep -q "\"package_uuid\":\"$uuid\"" "$tmp/index.js"
check "the zip's files are the web folder's" diff -r "$site" "$tmp"

[ "$failures" -eq 0 ] || { echo "[test_web_download] $failures check(s) failed"; exit 1; }
echo "[test_web_download] all checks passed"

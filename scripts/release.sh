#!/usr/bin/env bash
# `make release`: the three downloads of this commit in one folder,
# OUT/corvane-vandrel-VERSION/, with their checksums in SHA256SUMS:
#   corvane-vandrel_VERSION_amd64.deb                the Debian package
#   corvane-vandrel-VERSION-windows-x86_64.zip       the game for 64-bit Windows
#   corvane-vandrel-VERSION-web.zip                  the game for a web host
# Every file is the same, bit for bit, whoever builds the same commit
# (scripts/release_env.sh; `make reproducible` checks it). Built from the
# committed files only: uncommitted changes are refused, as they would make a
# release that no commit describes.
# Usage: release.sh [OUT] (default: release/ in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/release}
jobs=${JOBS:-$(nproc)}
cd "$root"
if [ -n "$(git status --porcelain --untracked-files=no 2>/dev/null)" ] && [ -z "${CV_RELEASE_DIRTY:-}" ]; then
  echo "the checkout has uncommitted changes: commit them first (or set CV_RELEASE_DIRTY=1 for a trial)" >&2
  exit 1
fi
source "$root/scripts/release_env.sh"
version=$(release_version)
folder="$out/corvane-vandrel-$version"
rm -rf "$folder"
mkdir -p "$folder"

"$root/scripts/package.sh" build-package "$jobs" "$folder"
"$root/scripts/windows.sh" build-windows "$jobs" "$folder"
JOBS=$jobs "$root/scripts/build_web.sh" build-web
cp "build-web/corvane-vandrel-$version-web.zip" "$folder/"

downloads=("corvane-vandrel_${version}_amd64.deb" "corvane-vandrel-$version-windows-x86_64.zip"
           "corvane-vandrel-$version-web.zip")
( cd "$folder" && sha256sum "${downloads[@]}" >SHA256SUMS )
release_normalise_tree "$folder" exe
echo "release $version ($(git log -1 --format=%h), dated $(date -u -d "@$SOURCE_DATE_EPOCH" +%F)) in $folder:"
cat "$folder/SHA256SUMS"

#!/usr/bin/env bash
# Compares the real frames of the working tree with those of a git revision
# (default 05a7c70) at window sizes 800x600, 1280x720 and 1920x1080. Both
# games run the same session frame for frame under a private Xvfb, with
# scripts/frame_probe.c preloaded (the scripted session of tests/e2e/lib.sh:
# a clock that steps 1/30 s per frame, keys pressed at fixed frames, chosen
# frames written out as they are presented). The revision is run twice at
# 800x600 first, to show that a session repeats to the pixel.
#
# For each frame it prints the pixels that differ and by how much at most,
# and keeps both frames and a picture of where they differ (white) under
# build-bench/compare-frames-REVISION/.
# Usage: compare_frames.sh [REVISION]; CV_COMPARE_SIZES="800x600" (say)
# compares at fewer sizes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:-05a7c70}
rev=$(git -C "$root" rev-parse --short "$revision^{commit}")
out="$root/build-bench/compare-frames-$rev"
rm -rf "$out"; mkdir -p "$out"

work=$(mktemp -d /tmp/cv-compare-frames.XXXXXX)
cmake --build "$root/build-bench" -j 2 --target corvane-vandrel >/dev/null
echo "building $rev" >&2
base=$("$root/scripts/build_revision.sh" "$rev" "$work")

export CV_ARTIFACTS="$out"
source "$root/tests/e2e/lib.sh" "$root/build-bench/corvane-vandrel"
probe=$(frame_probe_build "$work")
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_start_x 1920x1080 >/dev/null

# Plays the scripted session: GAME DIR SIZE OUTDIR.
session() { frame_session "$1" "$2" "$3" "$4" "$probe"; }

failures=0
report() {
  local label=$1 a=$2 b=$3 where=$4 n m
  read -r n m < <(frame_differ "$a" "$b" "$where")
  echo "$label: $n pixels differ, by at most $m of 255"
}

log "the same session twice from $rev, 800x600"
session "$base" "$work/src" 800x600 "$out/repeat-a"
session "$base" "$work/src" 800x600 "$out/repeat-b"
for f in "$out/repeat-a"/frame-*.ppm; do
  name=$(basename "$f" .ppm)
  read -r n m < <(frame_differ "$f" "$out/repeat-b/$name.ppm" "$out/repeat-$name.png")
  echo "repeat 800x600 $name: $n pixels differ"
  [ "$n" -eq 0 ] || failures=$((failures + 1))
done

for size in ${CV_COMPARE_SIZES:-$FRAME_SIZES}; do
  log "$size: $rev and this tree"
  session "$base" "$work/src" "$size" "$out/$size-$rev"
  session "$root/build-bench/corvane-vandrel" "$root" "$size" "$out/$size-tree"
  for f in "$out/$size-$rev"/frame-*.ppm; do
    name=$(basename "$f" .ppm)
    report "$size $name" "$f" "$out/$size-tree/$name.ppm" "$out/$size-$name-diff.png"
    convert "$f" "$out/$size-$name-$rev.png"
    convert "$out/$size-tree/$name.ppm" "$out/$size-$name-tree.png"
  done
done
rm -rf "$out"/*/ "$out"/*.log
mkdir -p "$E2E_ARTIFACTS"  # the library's own folder, read again at exit
[ "$failures" -eq 0 ] || { log "a session did not repeat to the pixel"; exit 1; }

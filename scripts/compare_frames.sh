#!/usr/bin/env bash
# Compares the real frames of the working tree with those of a git revision
# (default 05a7c70) at window sizes 800x600, 1280x720 and 1920x1080. Both
# games run the same session frame for frame under a private Xvfb, with
# scripts/frame_probe.c preloaded: a clock that steps 1/30 s per frame, the
# keys pressed at fixed frames (the splash, the menu, code 076000, the
# countdown, play with fire held and the ship moving, the pause) and chosen
# frames written out as they are presented. The revision is run twice at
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

# Frames written out: the studio logo fading in, the game logo, the menu, the
# countdown, four moments of play, the pause.
dumps=20,140,190,360,450,500,550,600,640
# Scancodes: Down 81, Return 40, digits 0 39, 6 35, 7 36, F 9, Left 80, Right 79, P 19.
key_script="200+81,205-81,215+40,220-40,230+39,235-39,240+36,245-36,250+35,255-35,260+39,265-39,\
270+39,275-39,280+39,285-39,290+40,295-40,420+9,430+80,470-80,471+79,550-79,551+80,590-80,620+19,625-19"
quit_frame=645

work=$(mktemp -d /tmp/cv-compare-frames.XXXXXX)
cmake --build "$root/build-bench" -j 2 --target corvane-vandrel >/dev/null
echo "building $rev" >&2
base=$("$root/scripts/build_revision.sh" "$rev" "$work")
gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$work/frame_probe.so" "$root/scripts/frame_probe.c" -ldl

export CV_ARTIFACTS="$out"
source "$root/tests/e2e/lib.sh" "$root/build-bench/corvane-vandrel"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_start_x 1920x1080 >/dev/null

# Plays the scripted session: GAME DIR SIZE OUTDIR.
session() {
  local game=$1 dir=$2 size=$3 dump=$4
  mkdir -p "$dump"
  ( cd "$dir" && CV_FIXED_CLOCK=1 CV_WINDOW_SIZE="$size" CV_KEY_SCRIPT="$key_script" CV_DUMP_FRAMES="$dumps" \
      CV_DUMP_DIR="$dump" CV_QUIT_FRAME="$quit_frame" LD_PRELOAD="$work/frame_probe.so" \
      timeout -s KILL 600 "$game" ) >"$dump.log" 2>&1 || { log "the game of $dump did not end well"; return 1; }
}

# Prints "pixels_differing max_difference" of two frames and writes where they differ.
differ() {
  local a=$1 b=$2 where=$3
  convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max "$where.tmp.png"
  local n m
  n=$(convert "$where.tmp.png" -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:)
  m=$(convert "$where.tmp.png" -format '%[fx:int(255*maxima+0.5)]' info:)
  convert "$where.tmp.png" -threshold 0 "$where" && rm -f "$where.tmp.png"
  echo "$n $m"
}

failures=0
report() {
  local label=$1 a=$2 b=$3 where=$4 n m
  read -r n m < <(differ "$a" "$b" "$where")
  echo "$label: $n pixels differ, by at most $m of 255"
}

log "the same session twice from $rev, 800x600"
session "$base" "$work/src" 800x600 "$out/repeat-a"
session "$base" "$work/src" 800x600 "$out/repeat-b"
for f in "$out/repeat-a"/frame-*.ppm; do
  name=$(basename "$f" .ppm)
  read -r n m < <(differ "$f" "$out/repeat-b/$name.ppm" "$out/repeat-$name.png")
  echo "repeat 800x600 $name: $n pixels differ"
  [ "$n" -eq 0 ] || failures=$((failures + 1))
done

for size in ${CV_COMPARE_SIZES:-800x600 1280x720 1920x1080}; do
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
[ "$failures" -eq 0 ] || { log "a session did not repeat to the pixel"; exit 1; }

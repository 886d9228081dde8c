# One scripted session of the real game, the same frame for frame on every
# run: scripts/frame_probe.c, preloaded, steps the game's clock 1/30 s per
# presented frame, presses keys at fixed frames and writes chosen frames out
# as they are presented. The frames scenario checks them against the
# committed pictures; scripts/compare_frames.sh compares two builds with it.
# Source it after lib.sh.

# Frames written out: the studio logo fading in, the game logo, the menu, the
# countdown, play with fire held and the ship moving, the pause.
FRAME_DUMPS=20,140,190,360,550,640
# Scancodes: Down 81, Return 40, digits 0 39, 6 35, 7 36, F 9, Left 80, Right 79, P 19.
# Down and Return pick "Enter Code", 076000 is typed and confirmed, fire is
# held from frame 420 while the ship runs left, right and left, then P pauses.
FRAME_KEYS="200+81,205-81,215+40,220-40,230+39,235-39,240+36,245-36,250+35,255-35,260+39,265-39,\
270+39,275-39,280+39,285-39,290+40,295-40,420+9,430+80,470-80,471+79,550-79,551+80,590-80,620+19,625-19"
FRAME_QUIT=645
# The window sizes that the frames are checked at: the game's own size, where
# it is drawn straight into the window, and two that letterbox it.
FRAME_SIZES="800x600 1280x720 1920x1080"

# Builds the probe into DIR and prints its path.
frame_probe_build() {
  gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$1/frame_probe.so" "$CV_ROOT/scripts/frame_probe.c" -ldl
  echo "$1/frame_probe.so"
}

# Plays the session: GAME DIR SIZE OUTDIR PROBE. The game runs from DIR (where
# its assets are) at window size SIZE and leaves its frames in OUTDIR as
# frame-N.ppm. Fails with the game's status if it did not close cleanly.
frame_session() {
  local game=$1 dir=$2 size=$3 dump=$4 probe=$5 preload status
  mkdir -p "$dump"
  # A sanitized game keeps its own preloads, which must come first.
  preload=$(e2e_game_env "$game")
  preload=${preload#LD_PRELOAD=}
  set +e
  ( cd "$dir" && exec env CV_FIXED_CLOCK=1 CV_WINDOW_SIZE="$size" CV_KEY_SCRIPT="$FRAME_KEYS" \
      CV_DUMP_FRAMES="$FRAME_DUMPS" CV_DUMP_DIR="$dump" CV_QUIT_FRAME="$FRAME_QUIT" \
      LD_PRELOAD="${preload:+$preload }$probe" timeout -s KILL 900 "$game" ) >"$dump.log" 2>&1
  status=$?
  set -e
  [ "$status" -eq 0 ] || { log "the game at $size ended with status $status:"; tail -n 20 "$dump.log"; }
  return "$status"
}

# Prints "pixels_differing max_difference" of two frames and writes a picture
# of where they differ (white) to WHERE.
frame_differ() {
  local a=$1 b=$2 where=$3 n m
  convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max "$where.tmp.png"
  n=$(convert "$where.tmp.png" -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:)
  m=$(convert "$where.tmp.png" -format '%[fx:int(255*maxima+0.5)]' info:)
  convert "$where.tmp.png" -threshold 0 "$where" && rm -f "$where.tmp.png"
  echo "$n $m"
}

#!/usr/bin/env bash
# The game on its own clock, as a player meets it: typed at through the X
# server (the menu, the code entry, fire held), it presents 30 frames a second
# in the title menu and in play, and no more. Frames are counted as they are
# presented (scripts/frame_probe.c, which leaves the game's clock alone here).
source "$(dirname "$0")/lib.sh"
e2e_start_env

# The frame rate must stay within these bounds: never faster than the 30 the
# game asks for, and not slower than a loaded machine was measured to allow.
FPS_MAX=30.5
FPS_MIN=${CV_FPS_MIN:-25}
MEASURE_SECONDS=3

counter="$E2E_TMP/frames"
: >"$counter"
presented() { od -An -t u8 "$counter" 2>/dev/null | tr -d ' ' || echo 0; }
# Frames a second over MEASURE_SECONDS of real time.
frame_rate() {
  local a b t0 t1
  a=$(presented); t0=$(date +%s.%N)
  sleep "$MEASURE_SECONDS"
  b=$(presented); t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f\n", (b - a) / (t1 - t0) }'
}
paced() { awk -v r="$1" -v lo="$FPS_MIN" -v hi="$FPS_MAX" 'BEGIN { exit !(r >= lo && r <= hi) }'; }

LD_PRELOAD="$(e2e_probe)" CV_FRAME_COUNT_FILE="$counter" e2e_launch
wait_out_splash
menu=$(frame_rate)
log "frames a second in the title menu: $menu"
check "the title menu is paced at 30 frames a second" paced "$menu"

play_from 076000
f=$(shot playing)
check "the round typed in runs at 076000" score_shown "$f" 076000
key_down f
play=$(frame_rate)
key_up f
log "frames a second in play from 076000 with fire held: $play"
check "play is paced at 30 frames a second" paced "$play"
close_window >/dev/null
check "the game closes with status 0" wait_exit 15
finish

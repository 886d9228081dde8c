# The end-to-end scenarios' one library: a private X server (Xvfb) and a
# PulseAudio null sink, the real game started from a folder, keys typed with
# xdotool, screenshots, recordings and the checks made on them; the title menu
# driven by what the screen shows; sessions on damaged asset files run in
# lanes side by side; a player's first session with an installed game; one
# scripted session played frame for frame with a stepped clock.
# Source it from a scenario: `source "$(dirname "$0")/lib.sh"`.
set -euo pipefail

E2E_GAME=${1:-${E2E_GAME:-}}
CV_ROOT=${CV_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_NAME=$(basename "$0" .sh)
E2E_ARTIFACTS=${CV_ARTIFACTS:-$CV_ROOT/build/artifacts}/$E2E_NAME
E2E_TMP=$(mktemp -d /tmp/cv-e2e.XXXXXX)
E2E_TOOLS=${E2E_TOOLS:-$(dirname "$E2E_GAME")}
E2E_GAME_PID=""
E2E_WINDOW=""
E2E_RECORD_PID=""
E2E_FAILURES=0
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.raw "$E2E_ARTIFACTS"/sanitizer.* "$E2E_ARTIFACTS"/crash-* 2>/dev/null || true

# A failed check is taken for a timing miss, which the scenario runner
# (run_scenario.sh) retries; a crash or a sanitizer report fails with 1 and is
# never retried.
E2E_TIMING_MISS=75

# The sanitized game (and textref) stop at the first report and write it into
# the artefacts as sanitizer.PID; a segmentation fault or an abort is reported
# the same way. Leaks are checked at exit, except those of the system's
# libraries listed in lsan.supp. The plain build ignores these variables.
export ASAN_OPTIONS="halt_on_error=1:handle_abort=1:detect_leaks=1:exitcode=86:log_path=$E2E_ARTIFACTS/sanitizer"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86:log_path=$E2E_ARTIFACTS/sanitizer"
export LSAN_OPTIONS="suppressions=$CV_ROOT/tests/e2e/lsan.supp:print_suppressions=0"

# Mesa's software driver keeps a few allocations for the process's life,
# reachable from its own globals; the driver is unloaded before the leak check
# runs, which would leave them looking leaked, with stacks that no longer name
# a library. Preloaded, it stays mapped to the end, and they stay reachable.
# Only for a game built with the sanitizers (the runtime is then preloaded
# first, as it must come first).
e2e_game_env() {
  local dri exe
  # A bare name is looked up on the PATH, as the shell will run it, never in
  # the current folder (which may hold another build's binary).
  exe=$(command -v -- "$1") || return 0
  readelf -d "$exe" 2>/dev/null | grep -q 'libasan' || return 0
  dri=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
  [ -n "$dri" ] || return 0
  echo "LD_PRELOAD=$(gcc -print-file-name=libasan.so) $dri"
}

log() { echo "[$E2E_NAME] $*"; }

# The sanitizer reports and crash records of this run, one path a line.
e2e_crashes() { find "$E2E_ARTIFACTS" -maxdepth 1 \( -name 'sanitizer.*' -o -name 'crash-*-game.log' \) | sort; }

# Fails the scenario at once, with the first lines of every report, if a game
# crashed or a sanitizer reported a fault.
e2e_crash_verdict() {
  local f found=0
  [ -z "${E2E_VERDICT_GIVEN:-}" ] || return 0
  E2E_VERDICT_GIVEN=1
  while read -r f; do
    [ -n "$f" ] || continue
    found=1
    log "CRASH: $(basename "$f"), its first lines:"
    head -n 40 "$f" | sed 's/^/    /'
  done < <(e2e_crashes)
  [ "$found" -eq 0 ] && return 0
  log "a game crashed or a sanitizer reported a fault: failed, not a timing miss"
  exit 1
}

# Ends everything this scenario started, also on failure. A game that has
# already ended by a signal is recorded as a crash first. The scenario's own
# shell also ends its lanes (run_in_lanes), should it be stopped early, and
# gives the verdict; a lane ends only what it started.
e2e_cleanup() {
  local status
  if [ -n "$E2E_GAME_PID" ] && ! game_running; then
    set +e; wait "$E2E_GAME_PID" 2>/dev/null; status=$?; set -e
    [ "$status" -gt 128 ] && [ "$status" -ne 255 ] && crash_report "$status"
    E2E_GAME_PID=""
  fi
  if [ "$BASHPID" = "$$" ] && [ -n "${E2E_LANE_PIDS:-}" ]; then
    # shellcheck disable=SC2086
    kill $E2E_LANE_PIDS 2>/dev/null || true
  fi
  [ -n "$E2E_RECORD_PID" ] && kill "$E2E_RECORD_PID" 2>/dev/null || true
  [ -n "$E2E_GAME_PID" ] && kill -9 "$E2E_GAME_PID" 2>/dev/null || true
  [ -n "${E2E_PULSE_PID:-}" ] && kill "$E2E_PULSE_PID" 2>/dev/null || true
  [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
  # Only the scenario's own shell gives the verdict, not its lanes.
  [ "$BASHPID" != "$$" ] || e2e_crash_verdict
}
trap e2e_cleanup EXIT

# A check: prints what it checked; a failed check fails the scenario at its end.
check() {
  local what=$1; shift
  if "$@"; then log "ok: $what"; else log "FAILED: $what"; E2E_FAILURES=$((E2E_FAILURES + 1)); fi
}
finish() {
  e2e_crash_verdict
  if [ "$E2E_FAILURES" -gt 0 ]; then log "$E2E_FAILURES check(s) failed; artefacts in $E2E_ARTIFACTS"; exit "$E2E_TIMING_MISS"; fi
  log "all checks passed; artefacts in $E2E_ARTIFACTS"
}

# Comparisons for checks (a check takes one command).
between() { [ "$1" != none ] && [ "$1" -gt "$2" ] && [ "$1" -lt "$3" ]; }
at_least_fraction() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v >= t) }'; }
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# ---- What the game draws where ------------------------------------------------------
# Layout numbers and colours copied from the game, in this one place.

FIELD_W=800 FIELD_H=600
# raylib's colours as the game uses them.
YELLOW="253 249 0" RED="230 41 55" ORANGE="255 161 0" SKYBLUE="102 191 255" GRAY="130 130 130" DARKGRAY="80 80 80"
# The title menu's box, its three entries (START GAME, INSERT CODE, QUIT GAME:
# the tops of their texts, size 30, centred in the box) and the highlight.
MENU_BOX_X=488 MENU_BOX_W=300
MENU_ENTRY_Y=(426 474 522) MENU_ENTRY_SIZE=30 MENU_ROW_STEP=48
MENU_HIGHLIGHT=$YELLOW
# The code entry's six slots: digit cells 38 by 26 px, 50 px apart, and the
# grey "_" of an empty slot.
CODE_SLOT_X=256 CODE_SLOT_STEP=50 CODE_SLOT_Y=342 CODE_SLOT_W=38 CODE_SLOT_H=26
# The HUD: the shield bar (its filled segments sky blue, orange or red by
# level, the empty ones dark grey) and the score, white at size 18.
SHIELD_BAR=(80 14 710 16) SHIELD_LIT=("$SKYBLUE" "$ORANGE" "$RED") SHIELD_EMPTY=$DARKGRAY
SCORE_X=90 SCORE_Y=72 HUD_SIZE=18
# The countdown's digits, white at size 80, centred at this height; the
# intro's "GET READY!" and the pause's blinking "PAUSE" (centred), size 48.
COUNTDOWN_SIZE=80 COUNTDOWN_Y=240
GET_READY_X=255 GET_READY_Y=270 PAUSE_Y=275 BANNER_SIZE=48
# The studio logo's "GAME STUDIO" line, where the game logo has nothing.
STUDIO_LINE=(280 462 260 36)

# ---- X server and audio ----------------------------------------------------------

# Xvfb picks a free display number itself and reports it when it is ready, so
# that scenarios and benchmarks running side by side never share a server. It
# must not reset when its last client leaves: a game started during the reset
# cannot reach it, and SDL then quietly renders to an offscreen surface.
# The screen is 800 by 600 unless a size WxH is given.
e2e_start_x() {
  local n="" size=${1:-${FIELD_W}x${FIELD_H}}
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq 100); do
    n=$(cat "$E2E_TMP/display" 2>/dev/null || true)
    [ -n "$n" ] && break
    sleep 0.1
  done
  [ -n "$n" ] || { log "Xvfb did not start"; cat "$E2E_TMP/xvfb.log"; return 1; }
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  log "Xvfb did not answer"; return 1
}

e2e_start_audio() {
  export XDG_RUNTIME_DIR="$E2E_TMP/xdg" HOME="$E2E_TMP/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
    --load="module-null-sink sink_name=cvsink" --load="module-native-protocol-unix" \
    >"$E2E_TMP/pulse.log" 2>&1 &
  E2E_PULSE_PID=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink cvsink
}

# Both, as most scenarios need them.
e2e_start_env() { e2e_start_x; e2e_start_audio; }

# The scenarios' Python helpers, run by the system's Python (python3-xlib).
xscreen() { /usr/bin/python3 "$E2E_LIB_DIR/xscreen.py" "$@"; }

# ---- The game ----------------------------------------------------------------------

# Starts the game from a working directory (default: the repository root).
# Core files are allowed, so that a crash leaves its stacks (crash_report).
e2e_launch() {
  local dir=${1:-$CV_ROOT}
  E2E_GAME_DIR=$dir
  local preload
  preload=$(e2e_game_env "$E2E_GAME")
  ( cd "$dir" && ulimit -c unlimited 2>/dev/null; exec env ${preload:+"$preload"} "$E2E_GAME" ) >"$E2E_TMP/game.log" 2>&1 &
  E2E_GAME_PID=$!
  for _ in $(seq 150); do
    E2E_WINDOW=$(xdotool search --name "^Corvane Vandrel$" 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_WINDOW" ] && break
    sleep 0.1
  done
  [ -n "$E2E_WINDOW" ] || { log "the game's window did not appear"; cat "$E2E_TMP/game.log"; return 1; }
  log "game started (pid $E2E_GAME_PID, window $E2E_WINDOW)"
}

game_running() { kill -0 "$E2E_GAME_PID" 2>/dev/null; }

# Keys pressed one after the other by a single xdotool: "Left" is held a
# quarter of a second, "Left:0.6" for 0.6 s, so that the game's once-a-frame
# poll sees each even when a frame runs long.
key() {
  local args=() k
  for k in "$@"; do
    [ "${k#*:}" != "$k" ] || k=$k:0.25
    args+=(keydown "${k%%:*}" sleep "${k#*:}" keyup "${k%%:*}" sleep 0.12)
  done
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool "${args[@]}" 2>/dev/null || true
}
key_down() { xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true; xdotool keydown "$1"; }
key_up() { xdotool keyup "$1"; }

# Sends the window manager's close request (WM_DELETE_WINDOW).
close_window() { xscreen close "$E2E_WINDOW"; }

# Keeps the stacks of the running game as the artefact NAME-stacks.txt.
save_stacks() {
  gdb -p "$E2E_GAME_PID" -batch -ex 'thread apply all bt' >"$E2E_ARTIFACTS/$1-stacks.txt" 2>&1 || true
  log "its stacks are in $1-stacks.txt"
}

# A game ended by a signal (STATUS above 128): its output and, where the system
# leaves core files in the game's working directory, the stacks from the core,
# are kept as artefacts crash-TIME-game.log and crash-TIME-stacks.txt.
crash_report() {
  local name core
  name="crash-$(date +%H%M%S)"
  log "the game was ended by signal $(( $1 - 128 )); its output is in $name-game.log"
  cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$name-game.log" 2>/dev/null || true
  for core in "${E2E_GAME_DIR:-$CV_ROOT}"/core "${E2E_GAME_DIR:-$CV_ROOT}"/core.[0-9]*; do
    [ -f "$core" ] || continue
    gdb -batch -ex 'thread apply all bt' "$E2E_GAME" "$core" >"$E2E_ARTIFACTS/$name-stacks.txt" 2>&1 || true
    rm -f "$core"
    log "its stacks are in $name-stacks.txt"
  done
}

# Waits up to $2 seconds (default 10) for the game to end; succeeds on status 0.
wait_exit() {
  local limit=${1:-10} status
  for _ in $(seq $((limit * 10))); do game_running || break; sleep 0.1; done
  if game_running; then
    # Its stacks kept for finding out where it stood, then killed, so that it
    # cannot outlive the scenario and hold up its end.
    log "the game did not end; killed"
    save_stacks "not-ended-$(date +%H%M%S)"
    kill -9 "$E2E_GAME_PID" 2>/dev/null || true
    wait "$E2E_GAME_PID" 2>/dev/null || true
    E2E_GAME_PID=""
    return 1
  fi
  set +e; wait "$E2E_GAME_PID"; status=$?; set -e
  E2E_GAME_PID=""
  log "game ended with status $status"
  [ "$status" -le 128 ] || crash_report "$status"
  [ "$status" -eq 0 ]
}

# Closes the window and checks that the game ends with status 0; WHAT names
# the round in the check.
end_game() { close_window; check "$1: the game closes with status 0" wait_exit 10; }

# Renders a reference text (see textref.cpp); a textref built with the
# sanitizers runs with the same preloads as the game.
textref() {
  local preload
  preload=$(e2e_game_env "$E2E_TOOLS/textref")
  env ${preload:+"$preload"} "$E2E_TOOLS/textref" "$@"
}

# ---- Scripted timing -----------------------------------------------------------------

# `mark` starts a clock, `at S` waits until S seconds after it, so that slow
# screenshots and checks do not shift what is seen when.
mark() { E2E_T0=$(date +%s.%N); }
mark  # a clock from the start, should a step that sets it fail
at() {
  local wait
  wait=$(awk -v t0="$E2E_T0" -v s="$1" -v now="$(date +%s.%N)" 'BEGIN { w = t0 + s - now; print (w > 0 ? w : 0) }')
  sleep "$wait"
}

# ---- Screenshots ---------------------------------------------------------------------

# Takes a screenshot into the artefacts (or into E2E_SHOT_DIR, for one that is
# only looked at); prints its path.
shot() {
  local f="${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$1.png"
  import -window root "$f" 2>/dev/null
  echo "$f"
}

# Moments that a busy machine may shift a little are caught by a burst of
# screenshots: `burst FROM TO NAME [STEP]` takes one every STEP seconds
# (default a fifth of a second) from FROM until TO seconds after the mark
# (NAME-1.png, NAME-2.png, ... in the artefacts or E2E_SHOT_DIR) and prints
# their paths, one a line. One process grabs them all from the X server.
# Checks come afterwards, so that slow checks do not delay the screenshots of
# the next moment.
burst() { xscreen burst "$E2E_T0" "$1" "$2" "${4:-0.2}" "${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$3"; }
# `seen_in LIST CMD ARGS...`: holds if `CMD SHOT ARGS...` holds for one of the
# screenshots named in the array LIST.
seen_in() {
  local -n seen_list=$1
  local f cmd=$2; shift 2
  for f in "${seen_list[@]}"; do "$cmd" "$f" "$@" && return 0; done
  return 1
}
# Both at once, for a single moment: `seen_between FROM TO NAME CMD ARGS...`.
seen_between() {
  local between_shots=()
  mapfile -t between_shots < <(burst "$1" "$2" "$3")
  shift 3
  seen_in between_shots "$@"
}

# Looks at the screen until `test` holds for a screenshot (up to about `limit`
# seconds, and while the game runs); with a NAME the last look is kept as that
# artefact, its path left in AWAIT_SHOT. Succeeds if the test held.
# `await_screen NAME|"" LIMIT TEST ARGS...`
await_screen() {
  local name=$1 limit=$2 until f ok=1; shift 2
  until=$(($(date +%s) + limit))
  while :; do
    f=$(E2E_SHOT_DIR=$E2E_TMP shot look)
    if "$@" "$f"; then ok=0; break; fi
    [ "$(date +%s)" -lt "$until" ] && game_running || break
    sleep 0.1
  done
  if [ -n "$name" ]; then
    AWAIT_SHOT=$E2E_ARTIFACTS/$name.png
    cp "$f" "$AWAIT_SHOT"
  fi
  return $ok
}

# Star speed on screen now, in px/s: `star_speed NAME [GAP]`. Seven frames are
# grabbed from the X server GAP seconds apart (default 0.05; slow stars need a
# longer gap to move a whole pixel), the first and last kept as artefacts
# NAME-a.png and NAME-b.png; see xscreen.py for how stars are followed. Prints
# that speed, the time covered and the stars followed in all.
star_speed() { xscreen star-speed "$E2E_ARTIFACTS/$1" "${2:-0.05}"; }

# Polls the HUD's shield bar straight from the X server, ten times a second,
# until, after having been lit, none of its segments is lit (the ship has just
# been destroyed) or TIMEOUT seconds pass; then saves a screenshot as NAME.png.
# Succeeds if the bar went dark. A ship already destroyed when the wait begins
# does not count: the wait goes on through the restart to the next destruction.
wait_shield_dark() { xscreen wait-dark "$1" "$E2E_ARTIFACTS/$2.png" 50 17 740 10 "${SHIELD_LIT[@]}"; }

# ---- Reading screenshots: each helper runs a single convert ----------------------

# Pixels of exactly any of the colours ("r g b" each) in the rectangle x y w h.
count_colours() {
  local f=$1 x=$2 y=$3 w=$4 h=$5 masks=() c; shift 5
  for c in "$@"; do masks+=( \( -clone 0 +transparent "rgb(${c// /,})" -alpha extract \) ); done
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage -alpha off "${masks[@]}" -delete 0 \
    -background black -compose lighten -flatten -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Pixels brighter than PERCENT (default 60) of full brightness in the rectangle.
count_bright() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -threshold "${6:-60}%" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Pixels between 20 and 45 percent brightness: text drawn translucent grey.
count_dim() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -fx '(u >= 0.2 && u <= 0.45) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Strongly coloured pixels (saturation over a half, lightness over a fifth):
# the logos' orange and blue, never the white or grey stars and wrecks.
count_coloured() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace HSL -separate \
    \( -clone 1 -threshold 50% \) \( -clone 2 -threshold 20% \) -delete 0-2 \
    -compose multiply -composite -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Number of pixels that differ between two screenshots in the rectangle, by
# more than `percent` of full brightness (default 8).
count_changed() {
  local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6 percent=${7:-8}
  convert "$a" "$b" -crop "${w}x${h}+${x}+${y}" +repage -compose difference -composite -colorspace Gray \
    -threshold "$percent%" -format '%[fx:int(mean*w*h+0.5)]' info: | tail -n 1
}

# Where a background picture stands in a screenshot: "y matched stars_on_top"
# (see imagepass.py).
image_pass() { /usr/bin/python3 "$E2E_LIB_DIR/imagepass.py" "$@"; }

# Width in pixels of `text` in raylib's default font at `size`.
text_width() {
  local ref="$E2E_TMP/width-$RANDOM.png"
  textref "$1" "$2" "$ref" >/dev/null 2>&1 && identify -format '%w' "$ref"
}

# Checks that `text` at `size` is drawn in white with its top-left corner at
# (x, y): the glyphs that raylib's default font gives it are all there, and
# little else is bright in its box (the game's texts are pure white; the
# light grey of the plates does not count).
text_at() {
  local f=$1 text=$2 size=$3 x=$4 y=$5
  local ref="$E2E_TMP/ref-$RANDOM.png"
  textref "$text" "$size" "$ref" >/dev/null 2>&1 || { log "textref failed"; return 1; }
  local w h
  read -r w h < <(identify -format '%w %h' "$ref")
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray ${E2E_TEXT_LEVELS:--threshold 90%} "$E2E_TMP/crop.png"
  convert "$ref" -colorspace Gray -threshold 60% "$E2E_TMP/refmask.png"
  local missing extra
  missing=$(convert "$E2E_TMP/refmask.png" "$E2E_TMP/crop.png" -compose minus_src -composite -format '%[fx:int(mean*w*h+0.5)]' info:)
  extra=$(convert "$E2E_TMP/refmask.png" "$E2E_TMP/crop.png" -compose minus_dst -composite -format '%[fx:int(mean*w*h+0.5)]' info:)
  log "text '$text' at ($x,$y): $missing glyph pixels missing, $extra extra bright pixels"
  # Stars behind the text add stray bright pixels, about one in a hundred.
  [ "$missing" -le 2 ] && [ "$extra" -le $((w * h / 100 + 16)) ]
}

# text_at for text drawn dim or translucent, such as the version line in the
# corner: glyph pixels are those at least `low` percent bright (default 20), so
# that a star behind a glyph still counts as the glyph; stars beside the
# glyphs are the stray bright pixels that text_at allows for.
text_at_dim() {
  E2E_TEXT_LEVELS="-threshold ${6:-20}%" text_at "$1" "$2" "$3" "$4" "$5"
}

# Checks that `text` is drawn centred at height y on the 800-pixel width, or
# on the span from `left` over `width` pixels.
text_centred() {
  local f=$1 text=$2 size=$3 y=$4 left=${5:-0} width=${6:-$FIELD_W} w
  w=$(text_width "$text" "$size") || return 1
  text_at "$f" "$text" "$size" $(( left + (width - w) / 2 )) "$y"
}

# ---- What the screen shows -------------------------------------------------------------

# The HUD shows the six-digit score `digits`.
score_shown() { text_at "$1" "$2" "$HUD_SIZE" "$SCORE_X" "$SCORE_Y"; }
# The countdown shows the digit `d`.
countdown_shows() { text_centred "$1" "$2" "$COUNTDOWN_SIZE" "$COUNTDOWN_Y"; }
# The intro shows GET READY!; the pause shows PAUSE (half of the time).
get_ready_shown() { text_at "$1" "GET READY!" "$BANNER_SIZE" "$GET_READY_X" "$GET_READY_Y"; }
pause_centred() { text_centred "$1" PAUSE "$BANNER_SIZE" "$PAUSE_Y"; }
# The title menu's entry ROW (0 to 2) shows `text` centred in the menu box.
menu_entry_centred() {
  text_centred "$1" "$2" "$MENU_ENTRY_SIZE" "${MENU_ENTRY_Y[$3]}" "$MENU_BOX_X" "$MENU_BOX_W"
}
# Highlight-yellow pixels on the text of the title menu's entry ROW (0 to 2).
menu_row_yellow() {
  count_colours "$1" "$MENU_BOX_X" $(( MENU_ENTRY_Y[$2] - 2 )) "$MENU_BOX_W" 34 "$MENU_HIGHLIGHT"
}
# Highlight-yellow pixels in each of the title menu's three rows, in one
# convert: three numbers.
menu_rows_yellow() {
  local top=$(( MENU_ENTRY_Y[0] - 8 ))
  convert "$1" -crop "${MENU_BOX_W}x$((3 * MENU_ROW_STEP))+$MENU_BOX_X+$top" +repage \
    -fill black +opaque "rgb(${MENU_HIGHLIGHT// /,})" -fill white -opaque "rgb(${MENU_HIGHLIGHT// /,})" \
    -crop "${MENU_BOX_W}x$MENU_ROW_STEP" +repage -format '%[fx:int(mean*w*h+0.5)] ' info:
}
# The code entry is open: its six grey "_" slots are there.
code_entry_open() { [ "$(count_colours "$1" 250 350 300 30 "$GRAY")" -gt 60 ]; }
# Whether slot `i` (0 to 5) of the code entry shows a digit.
slot_filled() {
  [ "$(count_bright "$2" $((CODE_SLOT_X + CODE_SLOT_STEP * $1)) "$CODE_SLOT_Y" "$CODE_SLOT_W" "$CODE_SLOT_H")" -gt 20 ]
}
# Digits fill the slots from the left: six typed fill the last, none typed
# leave the first empty.
six_digits() { slot_filled 5 "$1"; }
no_digits() { ! slot_filled 0 "$1"; }

# What the title menu shows: start, insert or quit (the highlighted entry),
# entry (the code entry is open) or other (the splash or a round).
menu_state() {
  local start insert quit
  read -r start insert quit < <(menu_rows_yellow "$1") || true
  if [ "$start" -gt 150 ]; then echo start
  elif [ "$insert" -gt 150 ]; then echo insert
  elif [ "$quit" -gt 150 ]; then echo quit
  elif code_entry_open "$1"; then echo entry
  else echo other
  fi
}
state_is() { [ "$(menu_state "$2")" = "$1" ]; }
state_is_not() { [ "$(menu_state "$2")" != "$1" ]; }
# The title menu is up with START GAME highlighted, as it opens.
menu_shown() { state_is start "$1"; }

# Filled segments of the HUD's shield bar.
shield_bar() { count_colours "$1" "${SHIELD_BAR[@]}" "${SHIELD_LIT[@]}"; }
# The HUD's shield bar, full, part or empty: its 30 segments, filled or grey.
shield_bar_shown() { [ "$(count_colours "$1" "${SHIELD_BAR[@]}" "${SHIELD_LIT[@]}" "$SHIELD_EMPTY")" -ge 4500 ]; }
# Yellow shot bodies in the 4-pixel column straight above the ship's start,
# where only the middle shot of each volley flies (one body fills 48 pixels).
shots_above_ship() { count_colours "$1" 398 150 4 310 "$YELLOW"; }
# Pixels of the ship's own opaque colours where it starts (it is drawn
# unscaled with its top-left corner at 377, 465).
ship_pixels() { count_colours "$1" 377 465 46 70 "16 20 30" "108 113 124" "200 209 226" "141 147 159"; }
# A round is being played with fire held: the HUD's shield bar is there and
# shots fly above the ship's start.
playing_and_firing() { [ "$(shots_above_ship "$1")" -ge 40 ] && shield_bar_shown "$1"; }
# Lit pixels of the studio logo's "GAME STUDIO" line, counting those brighter
# than PERCENT (default 5).
studio_line() { count_bright "$1" "${STUDIO_LINE[@]}" "${2:-5}"; }
# The studio logo's line is lit, also while the logo fades (a busy machine
# can put every screenshot of a burst into a fade).
studio_logo_shown() { [ "$(studio_line "$1" 20)" -gt 500 ]; }

# Colours that only one kind of enemy is drawn in.
fighter_wings() { count_colours "$1" 0 110 800 490 "$RED"; }  # mostly fighter wings
saucer_hulls() { count_colours "$1" 0 110 800 490 "45 29 100"; }
cruiser_hulls() { count_colours "$1" 0 0 800 600 "185 46 46"; }
gunship_hulls() { count_colours "$1" 0 0 800 600 "34 10 48"; }

# ---- Audio recordings ------------------------------------------------------------------

record_start() {
  E2E_RECORD_FILE="$E2E_ARTIFACTS/$1.raw"
  parec -d cvsink.monitor --format=s16le --rate=44100 --channels=2 >"$E2E_RECORD_FILE" 2>/dev/null &
  E2E_RECORD_PID=$!
  sleep 0.3
}
record_stop() {
  E2E_RECORD_STOP=$(date +%s.%N)
  kill "$E2E_RECORD_PID" 2>/dev/null || true
  wait "$E2E_RECORD_PID" 2>/dev/null || true
  E2E_RECORD_PID=""
}

# Where S seconds after the mark lie in the last recording, in seconds from
# its start. Counted back from its end, as parec may begin late on a busy machine.
record_at() {
  local bytes
  bytes=$(stat -c %s "$E2E_RECORD_FILE")
  awk -v n="$bytes" -v stop="$E2E_RECORD_STOP" -v t0="$E2E_T0" -v s="$1" \
    'BEGIN { t = n / (44100 * 4) - (stop - (t0 + s)); printf "%.2f", (t > 0 ? t : 0) }'
}

# RMS level (0..1) of a stretch of a recording: file, start s, length s.
rms_of() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
# RMS level of a recording within a frequency band (Hz), for telling the music
# and the drone apart from the engine's hum: file, start s, length s, low, high.
rms_band() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" sinc "$4-$5" stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}

# ---- Driving the title menu by what it shows --------------------------------------

# Holds `key` down until `test` holds for a look (up to about `limit` seconds),
# then lets it go. The game sees a key only if one of its frames polls while
# the key is down, and a busy machine can stretch a frame past a short press;
# a key held until the screen shows its effect is seen, and seen once (holding
# it does not press it again). Fails if the effect did not show.
hold_until() {
  local k=$1 limit=$2 status=0; shift 2
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool keydown "$k" 2>/dev/null || true
  await_screen "" "$limit" "$@" || status=1
  xdotool keyup "$k" 2>/dev/null || true
  sleep 0.15  # a frame sees the release before the same key goes down again
  return $status
}

# Waits until the splash has given way to the title menu (START GAME
# highlighted), which it does after five seconds.
wait_out_splash() { check "the splash gives way to the title menu" await_screen "" 20 menu_shown; }

# From the menu: START GAME leads through the intro and the countdown.
start_game() { key Return; }

# From the title menu into the code entry (INSERT CODE): Down and Enter typed
# in one go, as a player would; if the code entry is not open after that, the
# highlight is moved from wherever it is, one held key at a time. Returns 1 if
# the code entry did not open.
open_code_entry() {
  local f
  await_screen "" 15 state_is_not other || return 1
  if state_is start "$E2E_TMP/look.png"; then  # the look that ended the wait
    key Down Return
    await_screen "" 4 state_is entry && return 0
  fi
  for _ in 1 2 3 4 5 6; do
    f=$(E2E_SHOT_DIR=$E2E_TMP shot look)
    case $(menu_state "$f") in
      entry) return 0 ;;
      start) hold_until Down 5 state_is insert || true ;;
      quit) hold_until Up 5 state_is insert || true ;;
      insert) hold_until Return 5 state_is entry || true ;;
      *) return 1 ;;
    esac
  done
  state_is entry "$(E2E_SHOT_DIR=$E2E_TMP shot look)"
}

# From the title menu into the countdown of a round started with `code`: the
# code entry, the six digits typed in one go, then Enter held until the code
# entry closes; the mark is set as Enter goes down, when the countdown's four
# seconds begin. If a digit went missing, the slots are cleared and each
# digit held until it shows in its slot (one that did not arrive is pressed
# again). Returns 1 if the countdown was not reached.
start_code() {
  local code=$1 i arrived
  open_code_entry || return 1
  key "${code:0:1}" "${code:1:1}" "${code:2:1}" "${code:3:1}" "${code:4:1}" "${code:5:1}"
  if ! await_screen "" 5 six_digits; then
    # Backspace on an empty code entry does nothing.
    key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    await_screen "" 5 no_digits || return 1
    for i in 0 1 2 3 4 5; do
      arrived=1
      for _ in 1 2 3; do
        hold_until "${code:$i:1}" 5 slot_filled "$i" && { arrived=0; break; }
      done
      [ "$arrived" -eq 0 ] || return 1
    done
  fi
  mark
  hold_until Return 6 state_is_not entry  # Enter in the countdown does nothing
}
# The same as a check: `enter_code CODE [WHAT]`, WHAT naming it in the check.
enter_code() { check "${2:-code $1} starts the countdown" start_code "$1"; }

# A round is in play: the HUD's shield bar shows (the countdown has none).
# Waits for it up to LIMIT seconds (default 15) and then, if earlier, until
# SECONDS after the mark.
await_play() {
  check "play begins: the HUD shows" await_screen "" "${1:-15}" shield_bar_shown
  at "${2:-0}"
}
# Starts a round by code and waits out its countdown: play has begun on
# return, and at least SECONDS (default 4.85, some 0.85 s into play) have
# passed since Enter went down.
play_from() { enter_code "$1"; await_play 15 "${2:-4.85}"; }

# A new game taken to its title menu.
new_game() { e2e_launch; wait_out_splash; }

# ---- Sessions on damaged asset files ----------------------------------------------

# Copies graphics/, sounds/ and version/ of the repository into a new folder
# and prints its path.
fault_assets() {
  local dir
  dir=$(mktemp -d "$E2E_TMP/assets.XXXXXX")
  cp -r "$CV_ROOT/graphics" "$CV_ROOT/sounds" "$CV_ROOT/version" "$dir/"
  echo "$dir"
}

# Damages one file in place (see damage.py for the kinds).
damage_file() { /usr/bin/python3 "$E2E_LIB_DIR/damage.py" "$1" "$2"; }

# Ends a game that did not end by itself (after a failed check), so that the
# next case starts alone; keeps its output beside the case's screenshots.
fault_end_game() {
  local name=$1
  if [ -n "$E2E_GAME_PID" ]; then
    cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$name-game.log" 2>/dev/null || true
    kill -9 "$E2E_GAME_PID" 2>/dev/null || true
    wait "$E2E_GAME_PID" 2>/dev/null || true
    E2E_GAME_PID=""
  fi
}

# Keeps the stacks of a game that is still running but not where it should
# be (no window, or not ending), for finding out where it stands.
fault_stacks() {
  local name=$1
  [ -n "$E2E_GAME_PID" ] && game_running || return 0
  log "the game is still running"
  save_stacks "$name"
}

# Starts the game in `dir` for the case `name`; if its window does not open,
# fails the case, keeps what there is to know and returns 1.
fault_launch() {
  local name=$1 dir=$2
  e2e_launch "$dir" && return 0
  check "$name: the game opens its window" false
  fault_stacks "$name"
  fault_end_game "$name"
  return 1
}

# Closes the window and checks that the game ends with status 0.
fault_close() {
  local name=$1 failed=$E2E_FAILURES
  close_window 2>/dev/null || true
  check "$name: closing the window ends the game with status 0" wait_exit 10
  if [ "$E2E_FAILURES" -ne "$failed" ]; then
    cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$name-game.log" 2>/dev/null || true
  fi
}

# One session on the game started in `dir`: the splash, the title menu, code
# 063000 (the round's own loads: ship, coins, background pictures, enemies),
# the countdown, about two seconds of play with fire held and the ship moved,
# and closing the window. The screen is watched rather than timed where it can
# be, so that a slow start-up or a busy machine moves the steps instead of
# failing them. Leaves the screenshots FAULT_SPLASH (one at 2.5 s, or with
# FAULT_WATCH_SPLASH=1 a dozen through the splash for `studio_seen`),
# FAULT_MENU, FAULT_PLAY (fire held, the ship still at its start) and
# FAULT_MOVED.
fault_session() {
  local name=$1 dir=$2
  log "--- $name (at ${SECONDS}s)"
  FAULT_SPLASH=() FAULT_MENU="" FAULT_PLAY="" FAULT_MOVED=""
  FAULT_SPLASH_KEPT=$E2E_ARTIFACTS/$name-1-splash.png
  fault_launch "$name" "$dir" || return 0
  mark
  if [ "${FAULT_WATCH_SPLASH:-0}" = 1 ]; then
    # Screenshots only, so as not to miss the studio logo's four seconds;
    # they are looked at afterwards.
    mapfile -t FAULT_SPLASH < <(E2E_SHOT_DIR=$E2E_TMP burst 0.45 5.4 splash 0.45)
    cp "${FAULT_SPLASH[4]}" "$FAULT_SPLASH_KEPT" 2>/dev/null || true
  else
    at 2.5; FAULT_SPLASH=("$(shot "$name-1-splash")")
  fi
  at 5.0  # the splash lasts five seconds
  check "$name: the game gets through the splash to the menu (START GAME highlighted in its box)" \
    await_screen "$name-2-menu" 15 menu_shown
  FAULT_MENU=$AWAIT_SHOT
  enter_code 063000 "$name: code 063000"
  # Fire is held from the countdown on; the ship fires from the first frame
  # of play.
  key_down f
  mark
  at 3.5
  check "$name: a round is played with shots flying" await_screen "$name-3-play" 6 playing_and_firing
  FAULT_PLAY=$AWAIT_SHOT
  key Left:0.3 Up:0.2 Right:0.4 Down:0.2
  FAULT_MOVED=$(shot "$name-4-moved")
  key_up f
  check "$name: the game keeps running through the round" game_running
  fault_close "$name"
}

# The most studio-logo lettering in the session's splash screenshots; the
# screenshot that shows it is kept. A screenshot counts if it shows the splash:
# the bottom-right corner, where neither logo draws, is black (the menu has
# stars there). One convert looks at all screenshots for each measure.
studio_seen() {
  local corners=() lines=() i best=0
  read -ra corners < <(convert "${FAULT_SPLASH[@]}" -crop 200x80+600+520 +repage -colorspace Gray \
    -threshold 5% -format '%[fx:int(mean*w*h+0.5)] ' info:) || true
  read -ra lines < <(convert "${FAULT_SPLASH[@]}" \
    -crop "${STUDIO_LINE[2]}x${STUDIO_LINE[3]}+${STUDIO_LINE[0]}+${STUDIO_LINE[1]}" +repage -colorspace Gray \
    -threshold 5% -format '%[fx:int(mean*w*h+0.5)] ' info:) || true
  for i in "${!lines[@]}"; do
    [ "${corners[$i]:-1}" -eq 0 ] && [ "${lines[$i]}" -gt "$best" ] || continue
    best=${lines[$i]}
    cp "${FAULT_SPLASH[$i]}" "$FAULT_SPLASH_KEPT"
  done
  echo "$best"
}

FAULT_DAMAGES="missing empty half header random"

# The cases for some asset files: "path:damage" for each file and damage.
asset_cases() {
  local file damage
  for file in "$@"; do
    for damage in $FAULT_DAMAGES; do echo "$file:$damage"; done
  done
}

# Coloured pixels where the game logo's lettering sits.
logo_lettering() { count_coloured "$1" 150 80 500 190; }

# The undamaged files: the pictures that the damaged cases miss are on screen.
intact_case() {
  local name=intact dir
  dir=$(fault_assets)
  FAULT_WATCH_SPLASH=1 fault_session "$name" "$dir"
  rm -rf "$dir"
  check "$name: the splash shows the studio logo" [ "$(studio_seen)" -gt 500 ]
  check "$name: the menu shows the game logo's lettering" [ "$(logo_lettering "$FAULT_MENU")" -gt 3000 ]
  check "$name: the menu box holds QUIT GAME" menu_entry_centred "$FAULT_MENU" "QUIT GAME" 2
  check "$name: the ship is drawn at its start" [ "$(ship_pixels "$FAULT_PLAY")" -gt 40 ]
}

# One file with one kind of damage, given as "path:damage": a whole session,
# and where the file is a picture that the game shows, what it shows.
damaged_case() {
  local file=${1%%:*} damage=${1##*:} dir name
  name="$(basename "$file")-$damage"
  dir=$(fault_assets)
  damage_file "$dir/$file" "$damage"
  case $file in
    */CorvaneGameStudio.png) FAULT_WATCH_SPLASH=1 fault_session "$name" "$dir" ;;
    *) fault_session "$name" "$dir" ;;
  esac
  rm -rf "$dir"
  case $file in
    */GameLogo.png)
      check "$name: the menu box still holds QUIT GAME" menu_entry_centred "$FAULT_MENU" "QUIT GAME" 2 ;;
  esac
  # A file cut to its first half might still decode in part; the others leave
  # an empty picture that draws nothing.
  [ "$damage" != half ] || return 0
  case $file in
    */CorvaneGameStudio.png)
      check "$name: the splash shows no studio logo" [ "$(studio_seen)" -le 5 ] ;;
    */GameLogo.png)
      check "$name: the menu has no logo lettering" [ "$(logo_lettering "$FAULT_MENU")" -lt 50 ] ;;
    */CorvaneShip.png)
      check "$name: no ship is drawn, while the shots fly from its place" [ "$(ship_pixels "$FAULT_PLAY")" -eq 0 ] ;;
  esac
}

# Runs the given asset cases ("intact" or "path:damage") in lanes; with
# FAULT_ONLY=REGEX only those whose name matches (for a run by hand).
run_asset_cases() {
  local lanes=$1 cases; shift
  mapfile -t cases < <(printf '%s\n' "$@" | grep -E -- "${FAULT_ONLY:-.}")
  asset_case() { if [ "$1" = intact ]; then intact_case; else damaged_case "$1"; fi; }
  run_in_lanes "$lanes" asset_case "${cases[@]}"
  log "ran ${#cases[@]} sessions in ${SECONDS}s"
}

# Runs `fn case` for every case, spread over `lanes` lanes that run side by
# side, each with its own X server and sound server; the failed checks of all
# lanes count for the scenario.
run_in_lanes() {
  local lanes=$1 fn=$2; shift 2
  local cases=("$@") parent=$E2E_TMP lane pids=() failed finished
  for ((lane = 0; lane < lanes; lane++)); do
    (
      E2E_TMP=$parent/lane$lane E2E_NAME="$E2E_NAME/$((lane + 1))"
      E2E_XVFB_PID="" E2E_PULSE_PID="" E2E_GAME_PID="" E2E_RECORD_PID="" E2E_FAILURES=0
      mkdir -p "$E2E_TMP"
      FAULT_LANE_DONE=0
      trap 'echo "$E2E_FAILURES $FAULT_LANE_DONE" >"$parent/lane$lane.result"; e2e_cleanup' EXIT
      e2e_start_env
      touch "$parent/lane$lane.ready"
      for ((c = lane; c < ${#cases[@]}; c += lanes)); do "$fn" "${cases[$c]}"; done
      FAULT_LANE_DONE=1
    ) &
    pids+=($!)
    E2E_LANE_PIDS="${E2E_LANE_PIDS:-} $!"
    # The lanes start one after the other, each once the one before holds its servers.
    for _ in $(seq 200); do
      [ -e "$parent/lane$lane.ready" ] || ! kill -0 "$!" 2>/dev/null && break
      sleep 0.1
    done
  done
  wait "${pids[@]}" || true
  for ((lane = 0; lane < lanes; lane++)); do
    read -r failed finished <"$parent/lane$lane.result" 2>/dev/null || { failed=0 finished=0; }
    E2E_FAILURES=$((E2E_FAILURES + failed))
    if [ "$finished" != 1 ]; then
      log "FAILED: lane $((lane + 1)) stopped before its last case"
      E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
  done
}

# ---- An installed game ---------------------------------------------------------------

# Starts the installed game as $E2E_GAME from an empty folder, looks at the
# splash and the menu, moves the menu's highlight to hear its blips, and closes
# the window. `what` names the install in the checks and the artefacts.
installed_game_session() {
  local what=$1 elsewhere="$E2E_TMP/elsewhere-$1" menu level
  mkdir -p "$elsewhere"
  record_start "$what-audio"
  e2e_launch "$elsewhere"
  mark
  check "the $what game shows its studio logo" seen_between 0.8 3.5 "$what-01-splash" studio_logo_shown
  at 5.8; menu=$(shot "$what-02-menu")
  check "the $what game shows its menu over the game logo" [ "$(menu_row_yellow "$menu" 0)" -gt 150 ]
  mark
  for _ in 1 2 3; do key Down Up; done
  at 2.5
  record_stop
  level=$(rms_of "$E2E_RECORD_FILE" "$(record_at 0)" 2.5)
  log "recorded level while moving the menu highlight: $level"
  check "the $what game plays its sounds" louder_than "$level" 0.002
  close_window
  check "the $what game closes with status 0" wait_exit 10
}

# ---- The scripted session -------------------------------------------------------
# One scripted session of the real game, the same frame for frame on every
# run: scripts/frame_probe.c, preloaded, steps the game's clock 1/30 s per
# presented frame, presses keys at fixed frames and writes chosen frames out
# as they are presented. The frames scenario checks them against the
# committed pictures; scripts/compare_frames.sh compares two builds with it.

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

# The end-to-end scenarios' one library: a private X server (Xvfb) and a
# PulseAudio null sink, the real game played in sessions of frames (keys and
# window actions at given frames on a clock that steps with the frames, the
# frames to keep, and checks on what they show), recordings of what it plays,
# sessions on damaged asset files run in lanes side by side, a player's first
# session with an installed game, and the frames scenario's scripted session.
# Source it from a scenario: `source "$(dirname "$0")/lib.sh"`.
set -euo pipefail

E2E_GAME=${1:-${E2E_GAME:-}}
# A game given by a path is started from other folders too: the path is made
# absolute (a bare name is looked up on the PATH).
case $E2E_GAME in */*) E2E_GAME="$(cd "$(dirname "$E2E_GAME")" && pwd)/$(basename "$E2E_GAME")" ;; esac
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
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.raw "$E2E_ARTIFACTS"/*.log "$E2E_ARTIFACTS"/sanitizer.* 2>/dev/null || true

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
# first, as it must come first). Prints the preloads, space-separated.
e2e_preloads() {
  local dri exe
  # A bare name is looked up on the PATH, as the shell will run it, never in
  # the current folder (which may hold another build's binary).
  exe=$(command -v -- "$1") || return 0
  readelf -d "$exe" 2>/dev/null | grep -q 'libasan' || return 0
  dri=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
  [ -n "$dri" ] || return 0
  echo "$(gcc -print-file-name=libasan.so) $dri"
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
  log "a game crashed or a sanitizer reported a fault: failed"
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
  [ -n "${CV_KEEP_TMP:-}" ] || rm -rf "$E2E_TMP"
  # Only the scenario's own shell gives the verdict, not its lanes.
  [ "$BASHPID" != "$$" ] || e2e_crash_verdict
}
trap e2e_cleanup EXIT

# ---- Checks ----------------------------------------------------------------------

# A check: prints what it checked; a failed check fails the scenario at its
# end (nothing is ever run again). A check made on a kept frame (see at_frame)
# names the session and the frame, and keeps that frame as a screenshot.
check() {
  local what=$1; shift
  if "$@"; then log "ok: $what"; return 0; fi
  E2E_FAILURES=$((E2E_FAILURES + 1))
  if [ -n "${F:-}" ] && [ -f "$F" ]; then
    local shot="$E2E_ARTIFACTS/${SESSION_NAME:-session}-frame-$E2E_AT_FRAME.png"
    convert "$F" "$shot" 2>/dev/null || true
    log "FAILED: $what (session ${SESSION_NAME:-?}, frame $E2E_AT_FRAME; screenshot $(basename "$shot"))"
  else
    log "FAILED: $what"
  fi
}
finish() {
  e2e_crash_verdict
  if [ "$E2E_FAILURES" -gt 0 ]; then log "$E2E_FAILURES check(s) failed; artefacts in $E2E_ARTIFACTS"; exit 1; fi
  log "all checks passed; artefacts in $E2E_ARTIFACTS"
}

# Comparisons for checks (a check takes one command).
between() { [ "$1" != none ] && [ "$1" -gt "$2" ] && [ "$1" -lt "$3" ]; }
in_range() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }
at_least_fraction() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v >= t) }'; }
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
quieter_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }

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

# ---- When the game shows what, in frames ---------------------------------------------
# The game runs at 30 frames per second. A key pressed at frame N (as frame N
# is presented) is seen by the game's next frame, N + 1, which shows its effect.

FPS=30
# The splash (four seconds of the studio logo, one of the game logo fading in)
# gives way to the title menu at this frame.
MENU_FRAME=152
# START GAME chosen at frame N: "GET READY!" from N + 1 for three seconds,
# then the countdown from N + INTRO_FRAMES + 1, then play.
INTRO_FRAMES=90
# The countdown shows 4, 3, 2 and 1 for a second each; play begins after it.
COUNTDOWN_FRAMES=120
# A code entered from frame N (see code_keys) is taken at this frame after N:
# the countdown shows from the next.
CODE_FRAMES=90
# The round restarts this long after the ship has been destroyed.
RESTART_FRAMES=90
# SECONDS of play as frames.
frames_in() { awk -v s="$1" -v fps="$FPS" 'BEGIN { printf "%d", s * fps + 0.5 }'; }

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
e2e_start_env() { e2e_start_x "$@"; e2e_start_audio; }

# ---- The game ----------------------------------------------------------------------

game_running() { [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; }

# The game's own process. It is E2E_GAME_PID, the one waited on, unless a
# launcher that waits through another process (Wine's start) names it in
# E2E_GAME_OWN_PID.
game_own_pid() { echo "${E2E_GAME_OWN_PID:-$E2E_GAME_PID}"; }

# Keeps the stacks of the running game as the artefact NAME-stacks.txt.
save_stacks() {
  gdb -p "$(game_own_pid)" -batch -ex 'thread apply all bt' >"$E2E_ARTIFACTS/$1-stacks.txt" 2>&1 || true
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

# Waits up to LIMIT seconds (default 10) for the game to end; succeeds on
# status 0. A game that does not end has its stacks kept and is killed, so
# that it cannot outlive the scenario.
wait_exit() {
  local limit=${1:-10} status
  for _ in $(seq $((limit * 20))); do game_running || break; sleep 0.05; done
  if game_running; then
    log "the game did not end within $limit s; killed"
    save_stacks "not-ended-$(date +%H%M%S)"
    kill -9 ${E2E_GAME_OWN_PID:-} "$E2E_GAME_PID" 2>/dev/null || true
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

# Reference pictures of texts at SIZE (see textref.cpp), as binary PPMs:
# `textrefs SIZE TEXT...` prints their paths, one a line. Each text is rendered
# once per build folder and kept (textref-cache/ beside the artefacts); the
# missing ones are rendered by one textref, which a textref built with the
# sanitizers runs with the same preloads as the game.
textrefs() {
  local size=$1 cache key text paths=() missing=() preload i; shift
  cache="$(dirname "$E2E_ARTIFACTS")/textref-cache"
  mkdir -p "$cache"
  for text in "$@"; do
    key=$(printf '%s\n%s' "$text" "$size" | md5sum | cut -c1-16)
    paths+=("$cache/$key.ppm")
    [ -s "$cache/$key.ppm" ] || missing+=("$text" "$cache/$key.$BASHPID.ppm")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    preload=$(e2e_preloads "$E2E_TOOLS/textref")
    env ${preload:+LD_PRELOAD="$preload"} "$E2E_TOOLS/textref" "$size" "${missing[@]}" >/dev/null 2>&1 || return 1
    # Renamed into place, as scenarios side by side share the cache.
    for ((i = 1; i < ${#missing[@]}; i += 2)); do mv -f "${missing[$i]}" "${missing[$i]%.*.ppm}.ppm"; done
  fi
  printf '%s\n' "${paths[@]}"
}
textref() { textrefs "$2" "$1"; }

# ---- Sessions of frames -----------------------------------------------------------
# A session is one run of the real game with a scripted player: keys pressed
# and held from one frame to another, window actions at given frames, and the
# frames to keep. scripts/frame_probe.c, preloaded, steps the game's clock
# 1/30 s per presented frame, so that the game runs as fast as the machine
# allows and every run of a session shows the same frames; the checks come
# afterwards, on the frames kept. A session ends with the window's close
# request, and the game must end with status 0. The frames that nobody looks at
# are not rasterised (see session_start), which makes a session several times
# faster.
#
#   session NAME                 a new session
#   press KEY N [LENGTH]         KEY down at frame N, up LENGTH frames later (3)
#   hold KEY FROM TO             KEY down at frame FROM, up at frame TO
#   type_at N KEY...             the keys one after the other from frame N,
#                                six frames apart; NEXT_FRAME is the frame after
#   code_keys N CODE             INSERT CODE chosen from the menu at frame N and
#                                CODE typed and taken: the countdown shows from
#                                COUNTDOWN_AT, play from PLAY_AT
#   window_at N ACTION           close, minimise, restore or resize:WxH
#   look NAME N                  keep frame N (whole) under NAME
#   looks FROM TO STEP [X:Y:W:H] keep every STEP-th frame from FROM to TO, or
#                                only the rectangle (frame_path / crop_path)
#   play_session [DIR] [SIZE]    plays it from DIR (default the repository
#                                root) in a window of SIZE, closed at END_AT
#   at_frame N | at NAME         the frame that the checks that follow look
#                                at, in $F

# raylib's keys as xdotool names them, and their SDL scancodes.
declare -A SCANCODE=([a]=4 [b]=5 [f]=9 [p]=19 [1]=30 [2]=31 [3]=32 [4]=33 [5]=34 [6]=35 [7]=36 [8]=37 [9]=38 [0]=39
  [Return]=40 [Escape]=41 [BackSpace]=42 [F10]=67 [F11]=68 [F12]=69 [Right]=79 [Left]=80 [Down]=81 [Up]=82
  [KP_Enter]=88 [KP_1]=89 [KP_2]=90 [KP_3]=91 [KP_4]=92 [KP_5]=93 [KP_6]=94 [KP_7]=95 [KP_8]=96 [KP_9]=97
  [KP_0]=98 [Alt_L]=226 [Alt_R]=230)

session() {
  SESSION_NAME=$1 S_KEYS=() S_ACTIONS=() S_DUMPS=() S_PAD=() S_LAST=0 S_REAL_FROM="" S_SETTLE="" END_AT="" S_DRAW_ALL=""
  declare -gA S_LOOKS=()
  SESSION_DIR="$E2E_TMP/session-$1"
  F="" E2E_AT_FRAME=""
}
# Remembers the last frame that the session scripts something at.
s_reach() { [ "$1" -le "$S_LAST" ] || S_LAST=$1; }
scancode() { [ -n "${SCANCODE[$1]:-}" ] || { log "no scancode for key $1"; return 1; }; echo "${SCANCODE[$1]}"; }
hold() {
  local code
  code=$(scancode "$1")
  S_KEYS+=("$2+$code" "$3-$code"); s_reach "$3"
}
press() { hold "$1" "$2" $(( $2 + ${3:-3} )); }
type_at() {
  local n=$1 k; shift
  for k in "$@"; do press "$k" "$n"; n=$((n + 6)); done
  NEXT_FRAME=$n
}
code_keys() {
  local n=$1 code=$2 i
  press Down "$n"
  press Return $((n + 15))
  for i in 0 1 2 3 4 5; do press "${code:$i:1}" $((n + 30 + 10 * i)); done
  press Return $((n + CODE_FRAMES))
  COUNTDOWN_AT=$((n + CODE_FRAMES + 1))
  PLAY_AT=$((COUNTDOWN_AT + COUNTDOWN_FRAMES))
}
# START GAME chosen at frame N: sets INTRO_AT, COUNTDOWN_AT and PLAY_AT.
start_game_at() {
  press Return "$1"
  INTRO_AT=$(($1 + 1))
  COUNTDOWN_AT=$((INTRO_AT + INTRO_FRAMES))
  PLAY_AT=$((COUNTDOWN_AT + COUNTDOWN_FRAMES))
}
window_at() { S_ACTIONS+=("$1:$2"); s_reach "$1"; }

# ---- A gamepad in a session (tests/e2e/pad_probe.c, preloaded when used) ----
#   pad_plug N | pad_unplug N     the pad comes / goes at frame N (0: plugged
#                                 in from the start)
#   pad_press BUTTON N [LENGTH]   BUTTON down at frame N, up LENGTH frames later (3)
#   pad_hold BUTTON FROM TO       BUTTON down at frame FROM, up at frame TO
# BUTTON is a, b, start, up, down, left or right.
declare -A PAD_BUTTON=([a]=0 [b]=1 [start]=6 [up]=11 [down]=12 [left]=13 [right]=14)
pad_plug() { S_PAD+=("$1:plug"); s_reach "$1"; }
pad_unplug() { S_PAD+=("$1:unplug"); s_reach "$1"; }
pad_hold() { S_PAD+=("$2+${PAD_BUTTON[$1]}" "$3-${PAD_BUTTON[$1]}"); s_reach "$3"; }
pad_press() { pad_hold "$1" "$2" $(( $2 + ${3:-3} )); }
# The pad preload, built once per scenario, and the preloads a session adds for it.
pad_probe() {
  local probe="$E2E_TMP/pad_probe.so"
  [ -f "$probe" ] || gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$probe" \
    "$CV_ROOT/tests/e2e/pad_probe.c" -ldl $(pkg-config --libs sdl2)
  echo "$probe"
}
session_pad_preload() { [ ${#S_PAD[@]} -eq 0 ] || echo " $(pad_probe)"; }
look() { S_LOOKS[$1]=$2; S_DUMPS+=("$2"); s_reach "$2"; }
looks() { S_DUMPS+=("$1-$2/$3${4:+@$4}"); s_reach "$2"; }
# From frame N on the clock runs in real time (for what must be heard); with
# SETTLE, the game first stands still for SETTLE ms of wall time at frame N, so
# that sounds it started on the faster stepped clock have played out.
# `real_time_from N [SETTLE]`
real_time_from() { S_REAL_FROM=$1 S_SETTLE=${2:-}; }

frame_path() { echo "$SESSION_DIR/frame-$1.ppm"; }
crop_path() { echo "$SESSION_DIR/crop-$1.ppm"; }
# The kept frames FROM to TO, every STEP-th, as paths, one a line.
frame_paths() { local n; for ((n = $1; n <= $2; n += $3)); do echo "$SESSION_DIR/${4:-frame}-$n.ppm"; done; }
at_frame() { E2E_AT_FRAME=$1; F=$(frame_path "$1"); }
at() { at_frame "${S_LOOKS[$1]}"; }
# Checks that follow look at no frame.
no_frame() { F="" E2E_AT_FRAME=""; }
# Keeps a frame as a PNG artefact named SESSION-NAME.png and prints its path.
keep_frame() {
  local out="$E2E_ARTIFACTS/$SESSION_NAME-$2.png"
  convert "$(frame_path "$1")" "$out"
  echo "$out"
}

# Starts the session's game (from DIR, default the repository root; in a
# window resized to SIZE after its first frame) with the probe preloaded, and
# returns at once. Only the kept frames and those on the real clock are
# rasterised and put on the screen (the game runs and draws every frame as
# ever); a session that looks at the screen itself sets S_DRAW_ALL=1. Extra
# environment after the size, as env takes it (-u NAME, NAME=VALUE). The
# session ends with a close request END_AT frames in (by default 15 frames
# after the last scripted frame).
session_start() {
  local dir=${1:-$CV_ROOT} size=${2:-}
  if [ $# -ge 2 ]; then shift 2; else shift $#; fi
  local preloads dumps
  # END_AT=none: the session ends the game by itself (QUIT GAME).
  END_AT=${END_AT:-$((S_LAST + 15))}
  S_CLOSED=""
  if [ "$END_AT" != none ]; then window_at "$END_AT" close; S_CLOSED=1; else END_AT=$S_LAST; fi
  rm -rf "$SESSION_DIR"; mkdir -p "$SESSION_DIR"
  E2E_GAME_DIR=$dir E2E_GAME_OWN_PID=""
  preloads="$(e2e_preloads "$E2E_GAME")$(session_pad_preload) $(e2e_probe)"
  dumps=$(IFS=,; echo "${S_DUMPS[*]}")
  log "--- session $SESSION_NAME (${END_AT} frames)"
  ( cd "$dir" && ulimit -c unlimited 2>/dev/null
    exec env "$@" LD_PRELOAD="${preloads# }" CV_FIXED_CLOCK=1 ${S_REAL_FROM:+CV_REAL_CLOCK_FROM=$S_REAL_FROM} \
      ${S_SETTLE:+CV_REAL_CLOCK_SETTLE_MS=$S_SETTLE} \
      CV_DRAW_KEPT_ONLY=$([ -n "$S_DRAW_ALL" ] && echo 0 || echo 1) \
      ${size:+CV_WINDOW_SIZE=$size} CV_KEY_SCRIPT="$(IFS=,; echo "${S_KEYS[*]}")" \
      CV_WINDOW_SCRIPT="$(IFS=,; echo "${S_ACTIONS[*]}")" CV_PAD_SCRIPT="$(IFS=,; echo "${S_PAD[*]}")" \
      CV_DUMP_FRAMES="$dumps" CV_DUMP_DIR="$SESSION_DIR" \
      CV_FRAME_TIMES="$SESSION_DIR/times" CV_FRAME_COUNT_FILE="$SESSION_DIR/count" "$E2E_GAME" ) \
    >"$E2E_TMP/game.log" 2>&1 &
  E2E_GAME_PID=$!
}
# Waits for the session's game to end (its frames run at the machine's pace:
# allow a generous time for the sanitized game on a busy machine).
# With CV_KEEP_FRAMES=DIR every session's kept frames are copied to
# DIR/SCENARIO/SESSION, so that two runs can be compared file by file
# (scripts/e2e_twice.sh).
session_wait() {
  local limit=$(( 30 + END_AT / 10 )) keep
  check "$SESSION_NAME: the game ends with status 0${S_CLOSED:+ when its window is closed}" wait_exit "$limit"
  cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$SESSION_NAME-game.log" 2>/dev/null || true
  if [ -n "${CV_KEEP_FRAMES:-}" ]; then
    keep="$CV_KEEP_FRAMES/${E2E_NAME%%/*}/$SESSION_NAME"
    mkdir -p "$keep" && find "$SESSION_DIR" -maxdepth 1 -name '*.ppm' -exec cp {} "$keep/" \;
  fi
}
play_session() { session_start "$@"; session_wait; }

# The probe, built once per scenario; prints its path.
e2e_probe() {
  local probe="$E2E_TMP/frame_probe.so"
  [ -f "$probe" ] || gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$probe" \
    "$CV_ROOT/scripts/frame_probe.c" -ldl -lX11
  echo "$probe"
}

# Frames the running session's game has presented so far.
frames_presented() { od -An -t u8 "$SESSION_DIR/count" 2>/dev/null | tr -d ' ' || echo 0; }
# Waits (up to LIMIT seconds) until the running session's game has presented
# frame N; fails if it ends or the time runs out first. (The frames come at the
# machine's pace: allow for the sanitized game on a busy machine.)
await_frame() {
  local n=$1 limit=${2:-60} until
  until=$(( $(date +%s) + limit ))
  while [ "$(frames_presented)" -lt "$n" ]; do
    game_running && [ "$(date +%s)" -lt "$until" ] || return 1
    sleep 0.02
  done
}
# The wall-clock time (seconds since the epoch) at which frame N was presented.
frame_time() { awk -v n="$1" '$1 == n { print $2; exit }' "$SESSION_DIR/times"; }

# ---- The game in real time -----------------------------------------------------
# For what only real time shows (the pacing, a benchmark, a soak): the game on
# its own clock, typed at through the X server as a player types.

# Starts the game from a working directory (default: the repository root) and
# waits for its window. Core files are allowed, so that a crash leaves its
# stacks (crash_report).
e2e_launch() {
  local dir=${1:-$CV_ROOT} preloads
  E2E_GAME_DIR=$dir E2E_GAME_OWN_PID=""
  preloads=$(e2e_preloads "$E2E_GAME")
  ( cd "$dir" && ulimit -c unlimited 2>/dev/null
    exec env ${preloads:+LD_PRELOAD="$preloads${LD_PRELOAD:+ $LD_PRELOAD}"} "$E2E_GAME" ) >"$E2E_TMP/game.log" 2>&1 &
  E2E_GAME_PID=$!
  for _ in $(seq 150); do
    E2E_WINDOW=$(xdotool search --name "^Corvane Vandrel$" 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_WINDOW" ] && break
    sleep 0.1
  done
  [ -n "$E2E_WINDOW" ] || { log "the game's window did not appear"; cat "$E2E_TMP/game.log"; return 1; }
  log "game started (pid $E2E_GAME_PID, window $E2E_WINDOW)"
}

# Keys pressed one after the other by a single xdotool: "Left" is held a
# quarter of a second, "Left:0.6" for 0.6 s, so that the game's once-a-frame
# poll sees each even when a frame runs long. Each xdotool ends with a round
# trip to the X server (getmouselocation): a client that hangs up right after
# its last request can have it dropped unread.
key() {
  local args=() k
  for k in "$@"; do
    [ "${k#*:}" != "$k" ] || k=$k:0.25
    args+=(keydown "${k%%:*}" sleep "${k#*:}" keyup "${k%%:*}" sleep 0.12)
  done
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool "${args[@]}" getmouselocation >/dev/null 2>&1 || true
}
key_down() {
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool keydown "$1" getmouselocation >/dev/null
}
key_up() { xdotool keyup "$1" getmouselocation >/dev/null; }

# Sends the window manager's close request (WM_DELETE_WINDOW) from outside, as
# a window manager does; prints the moment the X server took it.
close_window() { /usr/bin/python3 "$E2E_LIB_DIR/xscreen.py" close "$E2E_WINDOW"; }

# Takes a screenshot of the whole screen into the artefacts (or into
# E2E_SHOT_DIR); prints its path.
shot() {
  local f="${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$1.png"
  import -window root "$f" 2>/dev/null
  echo "$f"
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
# The splash has given way to the title menu (START GAME highlighted).
wait_out_splash() { check "the splash gives way to the title menu" await_screen "" 20 menu_shown; }
# From the title menu, typed as a player types: INSERT CODE, the six digits of
# CODE, Enter; then waits until play has begun (the HUD's shield bar shows).
play_from() {
  local code=$1
  key Down Return
  check "INSERT CODE opens the code entry" await_screen "" 5 code_entry_open
  key "${code:0:1}" "${code:1:1}" "${code:2:1}" "${code:3:1}" "${code:4:1}" "${code:5:1}"
  check "the six digits of $code show in their slots" await_screen "" 5 six_digits
  key Return
  check "code $code starts a round: play begins after the countdown" await_screen "" 15 shield_bar_shown
}

# ---- Reading frames: each helper runs a single convert ----------------------------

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

# Number of pixels that differ between two frames in the rectangle, by more
# than `percent` of full brightness (default 8).
count_changed() {
  local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6 percent=${7:-8}
  convert "$a" "$b" -crop "${w}x${h}+${x}+${y}" +repage -compose difference -composite -colorspace Gray \
    -threshold "$percent%" -format '%[fx:int(mean*w*h+0.5)]' info: | tail -n 1
}

# Where a background picture stands in a frame: "y matched stars_on_top"
# (see imagepass.py).
image_pass() { /usr/bin/python3 "$E2E_LIB_DIR/imagepass.py" "$@"; }

# What frames.py reads from many frames at once.
frames_py() { /usr/bin/python3 "$E2E_LIB_DIR/frames.py" "$@"; }
# Star speed in px/s over kept frames FROM to TO, every STEP-th: prints
# "speed seconds followed" (see frames.py).
star_speed() {
  local paths=()
  mapfile -t paths < <(frame_paths "$1" "$2" "$3")
  frames_py star-speed "$(awk -v s="$3" -v fps="$FPS" 'BEGIN { print s / fps }')" "${paths[@]}"
}

# Width in pixels of `text` in raylib's default font at `size`.
text_width() {
  local ref
  ref=$(textref "$1" "$2") && identify -format '%w' "$ref"
}

# Checks that `text` at `size` is drawn in white with its top-left corner at
# (x, y): the glyphs that raylib's default font gives it are all there, and
# little else is bright in its box (the game's texts are pure white; the
# light grey of the plates does not count).
text_at() {
  local f=$1 text=$2 size=$3 x=$4 y=$5 ref
  ref=$(textref "$text" "$size") || { log "textref failed"; return 1; }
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
# Digits fill the slots from the left: six typed fill the last.
six_digits() { slot_filled 5 "$1"; }
# The slots that show a digit, as their numbers run together ("" for none, "01" for two).
filled_slots() { local i s=""; for i in 0 1 2 3 4 5; do ! slot_filled "$i" "$1" || s+=$i; done; echo "$s"; }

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
# The inside of the shield bar's first segment (x 85 to 104, y 18 to 25): it
# shows a shield colour while the ship has any shield left, dark grey once it
# is destroyed, and nothing of the HUD in a countdown. The HUD is drawn over
# everything, so no enemy passing under the bar can change it.
FIRST_SEGMENT="90:20:10:4"
# The ship has been destroyed: the shield bar's first segment is empty grey
# (the segments fill from the left, so every other one is empty too).
ship_destroyed() { [ "$(count_colours "$1" ${FIRST_SEGMENT//:/ } "$SHIELD_EMPTY")" -eq 40 ]; }
# The first kept first segment, from FROM to TO every STEP-th frame (kept with
# looks FROM TO STEP "$FIRST_SEGMENT"), that shows no shield colour after one
# that did: prints its frame number, or fails.
first_dark_frame() {
  local paths=() dark
  mapfile -t paths < <(frame_paths "$1" "$2" "$3" crop)
  dark=$(frames_py first-dark "${SHIELD_LIT[@]}" -- "${paths[@]}") || return 1
  dark=${dark##*/crop-}; echo "${dark%.ppm}"
}
# Yellow shot bodies in the 4-pixel column straight above the ship's start,
# where only the middle shot of each volley flies (one body fills 48 pixels).
shots_above_ship() { count_colours "$1" 398 150 4 310 "$YELLOW"; }
# Pixels of the ship's own opaque colours where it starts (it is drawn
# unscaled with its top-left corner at 377, 465).
ship_pixels() { count_colours "$1" 377 465 46 70 "16 20 30" "108 113 124" "200 209 226" "141 147 159"; }
# A round is being played with fire held: the HUD's shield bar is there and
# shots fly above the ship's start.
playing_and_firing() { [ "$(shots_above_ship "$1")" -ge 40 ] && shield_bar_shown "$1"; }

# ---- The digit pad and a ship that moves (players with a gamepad or a finger) ----
# Once a gamepad or a finger has been used, the code entry shows its digit pad
# (two rows of six keys from (164, 280), 72 by 64 px, 8 apart: 1 to 9, 0, DEL,
# OK) and its six slots stand this much higher.
PAD_SLOTS_RISE=120
# The code entry is open with its digit pad: the grey "_" of the raised slots
# and the keys' white labels.
code_entry_open_with_pad() {
  [ "$(count_colours "$1" 250 $((350 - PAD_SLOTS_RISE)) 300 30 "$GRAY")" -gt 60 ] &&
    [ "$(count_colours "$1" 164 280 480 136 "255 255 255")" -gt 300 ]
}
# The digit pad's first key ("1") is highlighted, as the pad opens.
first_pad_key_highlighted() { [ "$(count_colours "$1" 164 280 72 64 "$YELLOW")" -gt 100 ]; }
# The centre of the digit pad's key I (0 to 11), in field pixels: "X Y".
pad_key_centre() { echo "$(( 164 + $1 % 6 * 80 + 36 )) $(( 280 + $1 / 6 * 72 + 32 ))"; }
# The raised slots that show a digit (as filled_slots); all six.
filled_slots_raised() { CODE_SLOT_Y=$((CODE_SLOT_Y - PAD_SLOTS_RISE)) filled_slots "$1"; }
six_raised() { [ "$(filled_slots_raised "$1")" = 012345 ]; }
# The ship's lightest hull colour, found in the lower part of the field: its
# left edge, and its middle ("none" when it is not there).
ship_hull() {
  convert "$1" -crop 800x260+0+340 +repage -fill black +opaque "rgb(200,209,226)" -fill white -opaque "rgb(200,209,226)" \
    -trim -format "$2" info: 2>/dev/null || echo none
}
ship_left() { local x; x=$(ship_hull "$1" '%X'); echo "${x#+}"; }
ship_middle() { ship_hull "$1" '%[fx:page.x + int(w / 2)]'; }
ship_right_of() { between "$(ship_left "$2")" "$1" 800; }
ship_left_of() { between "$(ship_left "$2")" 0 "$1"; }
# Rows of the shots' yellow bodies (4 px wide, alone in their row) in the 24 px
# above the ship's middle; an enemy's yellow is wider and does not count.
straight_shot_rows() {
  convert "$1" -crop "24x340+$(( $2 - 12 ))+100" +repage txt:- | awk -F'[,:() ]+' '
    NR > 1 && $3 >= 200 && $4 >= 190 && $5 <= 90 { n[$2]++; if (!($2 in lo) || $1 < lo[$2]) lo[$2] = $1; if ($1 > hi[$2]) hi[$2] = $1 }
    END { for (y in n) if (n[y] == 4 && hi[y] - lo[y] == 3) rows++; print rows + 0 }'
}
# The ship fires: a shot's body flies above it; or none does.
ship_firing() { [ "$(straight_shot_rows "$1" "$(ship_middle "$1")")" -ge 8 ]; }
ship_not_firing() { [ "$(straight_shot_rows "$1" "$(ship_middle "$1")")" -le 3 ]; }
# The pause's veil: nothing bright below the PAUSE (the version line apart),
# while the HUD above is as ever.
veiled() { [ "$(count_bright "$1" 0 330 800 240 60)" -lt 20 ] && shield_bar_shown "$1"; }
playing_unveiled() { ! veiled "$1" && shield_bar_shown "$1"; }
# Lit pixels of the studio logo's "GAME STUDIO" line, counting those brighter
# than PERCENT (default 5).
studio_line() { count_bright "$1" "${STUDIO_LINE[@]}" "${2:-5}"; }
# The studio logo's line is lit.
studio_logo_shown() { [ "$(studio_line "$1" 20)" -gt 500 ]; }
# The game still draws: a good part of the frame is lit.
still_drawing() { [ "$(count_bright "$1" 0 0 800 600 20)" -gt 1000 ]; }

# Colours that only one kind of enemy is drawn in.
fighter_wings() { count_colours "$1" 0 110 800 490 "$RED"; }  # mostly fighter wings
saucer_hulls() { count_colours "$1" 0 110 800 490 "45 29 100"; }
cruiser_hulls() { count_colours "$1" 0 0 800 600 "185 46 46"; }
gunship_hulls() { count_colours "$1" 0 0 800 600 "34 10 48"; }

# ---- Audio recordings ------------------------------------------------------------------

# Records what the sink plays into the artefact NAME.raw until record_stop.
record_start() {
  E2E_RECORD_FILE="$E2E_ARTIFACTS/$1.raw" E2E_RECORD_START=$(date +%s.%N)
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

# Where the moment TIME (seconds since the epoch) lies in the last recording,
# in seconds from its start. Counted back from its end, as parec may begin
# late on a busy machine.
record_at_time() {
  local bytes
  bytes=$(stat -c %s "$E2E_RECORD_FILE")
  awk -v n="$bytes" -v stop="$E2E_RECORD_STOP" -v t="$1" \
    'BEGIN { r = n / (44100 * 4) - (stop - t); printf "%.2f", (r > 0 ? r : 0) }'
}
# Where frame N of the last session lies in the last recording.
record_at_frame() { record_at_time "$(frame_time "$1")"; }

# RMS level (0..1) of a stretch of a recording: file, start s, length s.
rms_of() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
# RMS level of a recording within a frequency band (Hz), for telling the music
# and the drone apart from the engine's hum: file, start s, length s, low, high.
rms_band() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" sinc "$4-$5" stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}

# ---- The states a game can be closed in -------------------------------------------

# Every state of the game in which a player may close its window.
CLOSE_STATES=(splash menu code-entry countdown play pause destroyed)

# Left idle at 063000, the ship is worn down by enemy fire within some ten
# seconds of play. Plays that once and sets DESTROYED_AT, the frame at which
# the shield bar goes dark (the sessions repeat frame for frame); fails if it
# does not.
find_destruction() {
  session find-destruction
  code_keys $((MENU_FRAME + 10)) 063000
  looks "$PLAY_AT" $((PLAY_AT + 25 * FPS)) 3 "$FIRST_SEGMENT"
  play_session "$@"
  no_frame
  DESTROYED_AT=$(first_dark_frame "$PLAY_AT" $((PLAY_AT + 25 * FPS)) 3) || return 1
  log "the idle ship is destroyed at frame $DESTROYED_AT"
}

# A new session (named STATE, or NAME) that brings the game into STATE and
# keeps that frame as "state"; sets CLOSE_AT, the frame at which the state
# shows (a second after the destruction for the state destroyed, which needs
# DESTROYED_AT). `state_session STATE [NAME]`
state_session() {
  session "${2:-$1}"
  case $1 in
    splash) CLOSE_AT=45 ;;
    menu) CLOSE_AT=$((MENU_FRAME + 20)) ;;
    code-entry)
      press Down $((MENU_FRAME + 10)); press Return $((MENU_FRAME + 25))
      type_at $((MENU_FRAME + 40)) 0 6
      CLOSE_AT=$((NEXT_FRAME + 5)) ;;
    countdown) code_keys $((MENU_FRAME + 10)) 063000; CLOSE_AT=$((COUNTDOWN_AT + 40)) ;;
    play)
      code_keys $((MENU_FRAME + 10)) 063000
      CLOSE_AT=$((PLAY_AT + 45))
      hold f "$PLAY_AT" $((CLOSE_AT + 300)); hold Left $((PLAY_AT + 20)) $((CLOSE_AT + 300)) ;;
    pause)
      code_keys $((MENU_FRAME + 10)) 063000; press p $((PLAY_AT + 30))
      # PAUSE shows in the first half of each second of the game's clock, which
      # frame N draws at (N - 1) / 30 s.
      CLOSE_AT=$((PLAY_AT + 40))
      while (( (CLOSE_AT - 1) % FPS >= FPS / 3 )); do CLOSE_AT=$((CLOSE_AT + 1)); done ;;
    destroyed) code_keys $((MENU_FRAME + 10)) 063000; CLOSE_AT=$((DESTROYED_AT + 30)) ;;
  esac
  look state "$CLOSE_AT"
}
# Brings the game into STATE on the stepped clock (a session NAME, see
# state_session), lets its clock run in real time from there and waits until
# it has presented AFTER frames more (default 15), the game left running;
# fails (with a failed check) if it does not get there.
# `state_in_real_time STATE NAME [AFTER]`
state_in_real_time() {
  local state=$1 name=$2 after=${3:-15}
  state_session "$state" "$name"
  real_time_from "$CLOSE_AT"
  END_AT=none
  session_start
  await_frame $((CLOSE_AT + after)) 600 && return 0
  check "$name: the game reaches the state $state" false
  wait_exit 1 || true
  return 1
}
# Takes the ended game's status into GAME_STATUS (a crash is recorded).
reap_game() {
  set +e; wait "$E2E_GAME_PID"; GAME_STATUS=$?; set -e
  E2E_GAME_PID=""
  [ "$GAME_STATUS" -le 128 ] || crash_report "$GAME_STATUS"
}
# What the kept frame FILE of STATE shows.
state_shown() {
  local f=$2
  case $1 in
    splash) ! menu_shown "$f" && studio_logo_shown "$f" ;;
    menu) menu_shown "$f" ;;
    code-entry) [ "$(filled_slots "$f")" = 01 ] ;;
    countdown) countdown_shows "$f" 3 ;;
    play) shield_bar_shown "$f" && [ "$(count_colours "$f" 0 110 800 400 "$YELLOW")" -gt 100 ] ;;
    pause) [ "$(count_bright "$f" 320 "$PAUSE_Y" 160 "$BANNER_SIZE")" -gt 1500 ] && pause_centred "$f" ;;
    destroyed) ship_destroyed "$f" ;;
  esac
}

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

# The session every asset case plays on the game started in DIR: the splash,
# the title menu, code 063000 (the round's own loads: ship, coins, background
# pictures, enemies), the countdown, two seconds of play with fire held, the
# ship moved, and the close request; extra environment for the game as
# NAME=VALUE after DIR. It keeps the frames splash (the studio logo at full
# strength), menu, play (fire held, the ship still at its start) and moved,
# and checks that the game gets through each stage.
FAULT_SPLASH=60
fault_session() {
  local name=$1 dir=$2 play
  shift 2
  session "$name"
  look splash "$FAULT_SPLASH"
  look menu "$MENU_FRAME"
  code_keys 170 063000
  play=$((PLAY_AT + 30))
  hold f "$COUNTDOWN_AT" $((play + 30))
  look play "$play"
  type_at $((play + 10)) Left Up Right Down
  look moved $((NEXT_FRAME + 5))
  play_session "$dir" "" "$@"
  at menu
  check "$name: the game gets through the splash to the menu (START GAME highlighted in its box)" menu_shown "$F"
  at play
  check "$name: a round is played with shots flying" playing_and_firing "$F"
  at moved
  check "$name: the game keeps running through the round" shield_bar_shown "$F"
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
  fault_session "$name" "$dir"
  rm -rf "$dir"
  at splash
  check "$name: the splash shows the studio logo" [ "$(studio_line "$F")" -gt 500 ]
  at menu
  check "$name: the menu shows the game logo's lettering" [ "$(logo_lettering "$F")" -gt 3000 ]
  check "$name: the menu box holds QUIT GAME" menu_entry_centred "$F" "QUIT GAME" 2
  at play
  check "$name: the ship is drawn at its start" [ "$(ship_pixels "$F")" -gt 40 ]
  check "$name: the game names no file on stderr" [ "$(files_named "")" -eq 0 ]
}

# How many lines of the last session's stderr name a file as failing: FILE
# (the end of its path, and what follows the path), or any file when FILE is empty.
files_named() { grep -F "Corvane Vandrel: /" "$E2E_TMP/game.log" | grep -c -F -- "/$1" || true; }

# One file with one kind of damage, given as "path:damage": a whole session,
# and where the file is a picture that the game shows, what it shows.
damaged_case() {
  local file=${1%%:*} damage=${1##*:} dir name
  name="$(basename "$file")-$damage"
  dir=$(fault_assets)
  damage_file "$dir/$file" "$damage"
  fault_session "$name" "$dir"
  rm -rf "$dir"
  case $file in
    */GameLogo.png)
      at menu
      check "$name: the menu box still holds QUIT GAME" menu_entry_centred "$F" "QUIT GAME" 2 ;;
  esac
  # A file cut to its first half might still decode in part; the others leave
  # an empty picture that draws nothing, and are named once, however often
  # the game loads them.
  if [ "$damage" = half ]; then
    check "$name: the game names the file at most once" [ "$(files_named "$file ")" -le 1 ]
    return 0
  fi
  check "$name: the game names the file in one line on stderr" [ "$(files_named "$file ")" -eq 1 ]
  check "$name: the game names no other file" [ "$(files_named "")" -eq 1 ]
  case $file in
    */CorvaneGameStudio.png)
      at splash
      check "$name: the splash shows no studio logo" [ "$(studio_line "$F")" -le 5 ] ;;
    */GameLogo.png)
      at menu
      check "$name: the menu has no logo lettering" [ "$(logo_lettering "$F")" -lt 50 ] ;;
    */CorvaneShip.png)
      at play
      check "$name: no ship is drawn, while the shots fly from its place" [ "$(ship_pixels "$F")" -eq 0 ] ;;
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
      for ((c = lane; c < ${#cases[@]}; c += lanes)); do "$fn" "${cases[$c]}"; done
      FAULT_LANE_DONE=1
    ) &
    pids+=($!)
    E2E_LANE_PIDS="${E2E_LANE_PIDS:-} $!"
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
# splash and the menu, moves the menu's highlight to hear its blips (in real
# time, from the menu on, so that they are heard as a player hears them) and
# closes the window. `what` names the install in the checks and the artefacts.
installed_game_session() {
  local what=$1 elsewhere="$E2E_TMP/elsewhere-$1" level n
  mkdir -p "$elsewhere"
  session "$what"
  look splash "$FAULT_SPLASH"
  look menu "$MENU_FRAME"
  real_time_from "$MENU_FRAME"
  n=$((MENU_FRAME + 15))
  for _ in 1 2 3; do type_at "$n" Down Up; n=$((NEXT_FRAME + 6)); done
  END_AT=$((n + 45))
  record_start "$what-audio"
  session_start "$elsewhere"
  session_wait
  record_stop
  at splash
  check "the $what game shows its studio logo" studio_logo_shown "$F"
  at menu
  check "the $what game shows its menu over the game logo" [ "$(menu_row_yellow "$F" 0)" -gt 150 ]
  no_frame
  level=$(rms_of "$E2E_RECORD_FILE" "$(record_at_frame $((MENU_FRAME + 15)))" 2.5)
  log "recorded level while moving the menu highlight: $level"
  check "the $what game plays its sounds" louder_than "$level" 0.002
}

# ---- The scripted session -------------------------------------------------------
# One scripted session of the real game, the same frame for frame on every
# run: the probe steps the game's clock 1/30 s per presented frame, presses
# keys at fixed frames and writes chosen frames out as they are presented.
# The frames scenario checks them against the committed pictures;
# scripts/compare_frames.sh compares two builds with it.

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
  gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$1/frame_probe.so" "$CV_ROOT/scripts/frame_probe.c" -ldl -lX11
  echo "$1/frame_probe.so"
}

# Plays the session: GAME DIR SIZE OUTDIR PROBE. The game runs from DIR (where
# its assets are) at window size SIZE and leaves its frames in OUTDIR as
# frame-N.ppm. Fails with the game's status if it did not close cleanly.
frame_session() {
  local game=$1 dir=$2 size=$3 dump=$4 probe=$5 preload status
  mkdir -p "$dump"
  # A sanitized game keeps its own preloads, which must come first.
  preload=$(e2e_preloads "$game")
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

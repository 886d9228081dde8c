# Shared steps of the end-to-end scenarios: a private X server (Xvfb) and a
# PulseAudio null sink, the real game started from the repository root, keys
# typed with xdotool, screenshots, recordings and the checks made on them.
# Source it from a scenario: `source "$(dirname "$0")/lib.sh"`.
set -euo pipefail

E2E_GAME=${1:-${E2E_GAME:-}}
CV_ROOT=${CV_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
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
# already ended by a signal is recorded as a crash first.
e2e_cleanup() {
  local status
  if [ -n "$E2E_GAME_PID" ] && ! game_running; then
    set +e; wait "$E2E_GAME_PID" 2>/dev/null; status=$?; set -e
    [ "$status" -gt 128 ] && [ "$status" -ne 255 ] && crash_report "$status"
    E2E_GAME_PID=""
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

# ---- X server and audio ----------------------------------------------------------

# Xvfb picks a free display number itself and reports it when it is ready, so
# that scenarios and benchmarks running side by side never share a server. It
# must not reset when its last client leaves: a game started during the reset
# cannot reach it, and SDL then quietly renders to an offscreen surface.
# The screen is 800 by 600 unless a size WxH is given.
e2e_start_x() {
  local n="" size=${1:-800x600}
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

# Holds a key for a quarter of a second so that the game's once-a-frame poll
# sees it even when a frame runs long.
key() {
  local k=$1 hold=${2:-0.25}
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool keydown "$k"; sleep "$hold"; xdotool keyup "$k"; sleep 0.12
}
key_down() { xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true; xdotool keydown "$1"; }
key_up() { xdotool keyup "$1"; }

# The splash lasts five seconds.
wait_out_splash() { sleep 5.6; }

# In the title menu: INSERT CODE, six digits, Enter; each key held 0.4 s, as
# a digit lost on a busy machine would start the wrong round. Sets the mark.
enter_code() {
  local code=$1 i
  key Down 0.4; key Return 0.4
  for i in $(seq 0 5); do key "${code:$i:1}" 0.4; done
  mark  # the round's clock starts as Enter goes down
  key Return 0.4
}

# From the menu: START GAME leads through the intro and the countdown.
start_game() { key Return; }

# After an accepted code the countdown (four seconds) leads into play.
wait_countdown() { sleep 4.4; }

# Sends the window manager's close request (WM_DELETE_WINDOW).
close_window() {
  /usr/bin/python3 - "$E2E_WINDOW" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object('window', int(sys.argv[1]))
proto = d.intern_atom('WM_PROTOCOLS'); delete = d.intern_atom('WM_DELETE_WINDOW')
ev = protocol.event.ClientMessage(window=w, client_type=proto, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
w.send_event(ev, event_mask=X.NoEventMask); d.flush()
PY
}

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

# Renders a reference text (see textref.cpp); a textref built with the
# sanitizers runs with the same preloads as the game.
textref() {
  local preload
  preload=$(e2e_game_env "$E2E_TOOLS/textref")
  env ${preload:+"$preload"} "$E2E_TOOLS/textref" "$@"
}

# ---- Screenshots ---------------------------------------------------------------------

# Takes a screenshot into the artefacts; prints its path.
shot() {
  local f="$E2E_ARTIFACTS/$1.png"
  import -window root "$f" 2>/dev/null
  echo "$f"
}

# "r g b" of one pixel.
pixel() { convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:; }

# Number of pixels in the rectangle (x y w h) whose colour is exactly r g b.
count_color() {
  local f=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage -fill black +opaque "rgb($r,$g,$b)" -fill white -opaque "rgb($r,$g,$b)" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Number of bright pixels (luma above 60 %) in the rectangle.
count_bright() {
  local f=$1 x=$2 y=$3 w=$4 h=$5
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray -threshold 60% \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Number of pixels that differ between two screenshots in the rectangle, by
# more than `percent` of full brightness (default 8).
count_changed() {
  local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6 percent=${7:-8}
  convert "$a" "$b" -crop "${w}x${h}+${x}+${y}" +repage -compose difference -composite -colorspace Gray \
    -threshold "$percent%" -format '%[fx:int(mean*w*h+0.5)]' info: | tail -n 1
}

# Mean brightness (0..255) of a rectangle.
mean_brightness() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -format '%[fx:int(255*mean)]' info:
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
# Whether a level is above a threshold.
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Checks that `text` is drawn centred at height y on the 800-pixel width, or
# on the span from `left` over `width` pixels.
text_centred() {
  local f=$1 text=$2 size=$3 y=$4 left=${5:-0} width=${6:-800} ref="$E2E_TMP/width-$RANDOM.png" w
  textref "$text" "$size" "$ref" >/dev/null 2>&1 || return 1
  w=$(identify -format '%w' "$ref")
  text_at "$f" "$text" "$size" $(( left + (width - w) / 2 )) "$y"
}

# Scripted timing: `mark` starts a clock, `at S` waits until S seconds after it,
# so that slow screenshots and checks do not shift what is seen when.
mark() { E2E_T0=$(date +%s.%N); }
at() {
  local wait
  wait=$(awk -v t0="$E2E_T0" -v s="$1" -v now="$(date +%s.%N)" 'BEGIN { w = t0 + s - now; print (w > 0 ? w : 0) }')
  sleep "$wait"
}

# Moments that a busy machine may shift a little are caught by a burst of
# screenshots: `burst FROM TO NAME [STEP]` takes one every STEP seconds
# (default a fifth of a second) from FROM until TO seconds after the mark
# (NAME-1.png, NAME-2.png, ...) and prints their paths, one a line. Checks come
# afterwards, so that slow checks do not delay the screenshots of the next moment.
burst() {
  local from=$1 to=$2 name=$3 step=${4:-0.2} k=0 next=$1 late
  at "$from"
  while :; do
    k=$((k + 1))
    shot "$name-$k"
    late=$(awk -v t0="$E2E_T0" -v s="$to" -v now="$(date +%s.%N)" 'BEGIN { print (now > t0 + s ? 1 : 0) }')
    [ "$late" = 1 ] && return 0
    next=$(awk -v n="$next" -v d="$step" 'BEGIN { print n + d }')
    at "$next"
  done
}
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

# Star speed on screen now, in px/s: `star_speed NAME [GAP]`. Seven frames are
# grabbed from the X server GAP seconds apart (default 0.05; slow stars need a
# longer gap to move a whole pixel), the first and last kept as artefacts
# NAME-a.png and NAME-b.png. Stars are opaque white squares that fall straight
# down, so between two grabs the top pixel of each star that has moved is
# followed down its own column to the next newly arrived star top; white that
# stays in place (texts, the HUD) is left out. The median distances of the
# steps are summed and divided by the whole time, so that frames arriving in
# bursts on a busy machine average out. Prints that speed, the time covered and
# the stars followed in all.
star_speed() {
  local name=$1 gap=${2:-0.05}
  /usr/bin/python3 - "$E2E_ARTIFACTS/$name" "$gap" <<'PY'
import sys, time
from Xlib import X, display

W, H = 800, 600
root = display.Display().screen().root

def grab():
    t = time.monotonic()
    raw = root.get_image(0, 0, W, H, X.ZPixmap, 0xFFFFFFFF).data
    return (t + time.monotonic()) / 2, raw

def white(raw):
    return bytearray(1 if raw[i:i + 3] == b'\xff\xff\xff' else 0 for i in range(0, W * H * 4, 4))

def save(raw, path):
    rgb = bytearray(W * H * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    with open(path, 'wb') as f:
        f.write(b'P6 %d %d 255\n' % (W, H) + bytes(rgb))

def step(a, b):
    top = lambda m, x, y: m[y * W + x] and (y == 0 or not m[(y - 1) * W + x])
    moves = []
    for x in range(W):
        arrivals = [y for y in range(H) if top(b, x, y) and not a[y * W + x]]
        for y in range(H):
            if top(a, x, y) and not b[y * W + x]:
                later = [y2 for y2 in arrivals if y2 > y]
                if later:
                    moves.append(later[0] - y)
    moves.sort()
    return (moves[len(moves) // 2] if moves else 0), len(moves)

frames = []
for i in range(7):
    frames.append(grab())
    time.sleep(float(sys.argv[2]))
save(frames[0][1], sys.argv[1] + '-a.ppm')
save(frames[-1][1], sys.argv[1] + '-b.ppm')
masks = [white(raw) for _, raw in frames]
distance, followed = 0, 0
for a, b in zip(masks, masks[1:]):
    d, n = step(a, b)
    distance += d
    followed += n
seconds = frames[-1][0] - frames[0][0]
print(int(distance / seconds), '%.3f' % seconds, followed)
PY
  local f
  for f in "$E2E_ARTIFACTS/$name"-a.ppm "$E2E_ARTIFACTS/$name"-b.ppm; do
    convert "$f" "${f%.ppm}.png" && rm -f "$f"
  done
}

# Where a background picture stands in a screenshot: "y matched stars_on_top"
# (see imagepass.py).
image_pass() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/imagepass.py" "$@"; }

# RMS level of a recording within a frequency band (Hz), for telling the music
# and the drone apart from the engine's hum: file, start s, length s, low, high.
rms_band() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" sinc "$4-$5" stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}

# Starts a round by code and waits out the countdown; play begins on return.
play_from() { enter_code "$1"; sleep 4.3; }

# Comparisons for checks (a check takes one command).
between() { [ "$1" != none ] && [ "$1" -gt "$2" ] && [ "$1" -lt "$3" ]; }
at_least_fraction() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v >= t) }'; }

# text_at for text drawn dim or translucent, such as the version line in the
# corner: glyph pixels are those at least `low` percent bright (default 20), so
# that a star behind a glyph still counts as the glyph; stars beside the
# glyphs are the stray bright pixels that text_at allows for.
text_at_dim() {
  E2E_TEXT_LEVELS="-threshold ${6:-20}%" text_at "$1" "$2" "$3" "$4" "$5"
}

# Polls the HUD's shield bar straight from the X server, ten times a second,
# until, after having been lit, none of its segments is lit (the ship has just
# been destroyed) or TIMEOUT seconds pass; then saves a screenshot as NAME.png.
# Succeeds if the bar went dark. A ship already destroyed when the wait begins
# does not count: the wait goes on through the restart to the next destruction.
wait_shield_dark() {
  local timeout=$1 name=$2
  /usr/bin/python3 - "$timeout" "$E2E_ARTIFACTS/$name.ppm" <<'PY' || return 1
import sys, time
from Xlib import X, display
root = display.Display().screen().root
lit = {(255, 191, 102), (0, 161, 255), (55, 41, 230)}  # SKYBLUE, ORANGE, RED as B, G, R
end = time.monotonic() + float(sys.argv[1])
seen_lit = False
while time.monotonic() < end:
    raw = root.get_image(50, 17, 740, 10, X.ZPixmap, 0xFFFFFFFF).data
    is_lit = any(tuple(raw[i:i + 3]) in lit for i in range(0, len(raw), 4))
    seen_lit = seen_lit or is_lit
    if seen_lit and not is_lit:
        full = root.get_image(0, 0, 800, 600, X.ZPixmap, 0xFFFFFFFF).data
        rgb = bytearray(800 * 600 * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = full[2::4], full[1::4], full[0::4]
        with open(sys.argv[2], 'wb') as f:
            f.write(b'P6 800 600 255\n' + bytes(rgb))
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
PY
  convert "$E2E_ARTIFACTS/$name.ppm" "$E2E_ARTIFACTS/$name.png" && rm -f "$E2E_ARTIFACTS/$name.ppm"
}

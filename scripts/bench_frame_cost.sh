#!/usr/bin/env bash
# What the game's drawing costs, per presented frame, against a floor.
# In the browser (headless Chromium on software rendering, as in
# scripts/bench_web.sh): the game's page in the title menu and in play from
# code 076000 with fire held and the ship running left and right, against a
# page built the same way whose frame is one 800 by 600 layer cleared and
# scaled to the canvas (bench/web_floor_page.cpp), with the CPU of the page's
# own process and of the whole browser apart. On the desktop (a private Xvfb
# and PulseAudio null sink, as in scripts/bench_real.sh): the game in the same
# two scenes against Debian's chromium-bsu, a peer shooter, in its title menu
# and in play with fire held and its ship running left and right. Frames are
# counted as those scripts count them; the two sides alternate round by round
# and the table gives medians, the ratios of the medians and each round's.
#   bench_frame_cost.sh [--build DIR] [--web-build DIR] [--seconds N] [--rounds N] [--only web|desktop]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
web_build="$root/build-web"
seconds=30
rounds=3
parts="web desktop"
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --web-build) web_build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --only) parts=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$build" "$web_build"
build=$(cd "$build" && pwd); web_build=$(cd "$web_build" && pwd)
out="$build/bench-frame-cost"
rm -rf "$out"; mkdir -p "$out"
settle=2  # s after a state is reached before measuring begins
hz=$(getconf CLK_TCK)
peer=/usr/games/chromium-bsu
loads="$out/load.txt"
load_now() { echo "$1 $(cut -d ' ' -f 1 /proc/loadavg)" >>"$loads"; }

# ---- The builds --------------------------------------------------------------------

if [[ " $parts " == *" web "* ]]; then
  "$root/scripts/build_web.sh" "$web_build" >"$out/web-build.log" 2>&1 || { cat "$out/web-build.log"; exit 1; }
  NODE_PATH=/usr/share/nodejs cmake --build "$web_build/cmake" -j "${JOBS:-2}" --target frame-floor-page \
    >>"$out/web-build.log" 2>&1 || { cat "$out/web-build.log"; exit 1; }
fi
if [[ " $parts " == *" desktop "* ]]; then
  [ -x "$peer" ] || { echo "chromium-bsu is missing: ./scripts/setup.sh --bench" >&2; exit 1; }
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target corvane-vandrel >/dev/null
  gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$out/frame_probe.so" "$root/scripts/frame_probe.c" -ldl -lX11
fi

# ---- In the browser ------------------------------------------------------------------

# Each round: the floor page, then the game's page in the menu and in play.
web_part() (
  export CV_ARTIFACTS="$out/web"
  source "$root/tests/web/weblib.sh" "$web_build/corvane-vandrel-web"
  source "$root/scripts/bench_session.sh"
  www="$E2E_TMP/www"
  mkdir -p "$www"
  ln -s "$WEB_SITE" "$www/game"
  ln -s "$web_build/cmake/floor" "$www/floor"
  web_serve "$www"
  web_start
  # The browser's first WebGL page also starts its GPU process; a player's
  # browser has it running already.
  web open "${WEB_URL}floor/"
  web first-frame 60 >/dev/null
  for round in $(seq "$rounds"); do
    web open "${WEB_URL}floor/"
    web first-frame 60 >/dev/null
    web sleep $((settle * 1000))
    echo "round $round: the floor page" >&2
    load_now web
    echo "floor floor $(web measure "$seconds" 0)" >>"$out/web.txt"

    web open "${WEB_URL}game/"
    web first-frame 60 >/dev/null
    web_bench_round game "$round" "$out/web.txt" || exit 1
    load_now web
  done
  web_stop
)

# ---- On the desktop ------------------------------------------------------------------

desktop_part() (
  export CV_ARTIFACTS="$out/desktop"
  source "$root/tests/e2e/lib.sh" "$build/corvane-vandrel"
  source "$root/scripts/bench_session.sh"
  trap e2e_cleanup EXIT
  e2e_start_env >/dev/null  # HOME too, where chromium-bsu keeps its settings
  counter="$out/frames"
  frames() { od -An -t u8 "$counter" | tr -d ' '; }
  # Every thread of the game's process, per presented frame: "fps ms percent".
  measure() {
    local f0 c0 t0 f1 c1 t1
    f0=$(frames); c0=$(awk '{print $14 + $15}' "/proc/$E2E_GAME_PID/stat"); t0=$(date +%s.%N)
    sleep "$seconds"
    f1=$(frames); c1=$(awk '{print $14 + $15}' "/proc/$E2E_GAME_PID/stat"); t1=$(date +%s.%N)
    awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
      'BEGIN { t = t1 - t0; printf "%.1f %.2f %.1f\n", f / t, (f > 0 ? 1000 * c / hz / f : 0), 100 * c / hz / t }'
  }
  # The peer's round: its title menu, then a game (Return) with fire held
  # (space) and its ship running left and right.
  peer_round() {
    local mover
    ( cd "$E2E_TMP" && exec env LD_PRELOAD="$out/frame_probe.so" CV_FRAME_COUNT_FILE="$counter" "$peer" -w -v 2 ) \
      >"$E2E_TMP/peer.log" 2>&1 &
    E2E_GAME_PID=$!
    E2E_WINDOW=""
    for _ in $(seq 150); do
      E2E_WINDOW=$(xdotool search --pid "$E2E_GAME_PID" 2>/dev/null | tail -n 1 || true)
      [ -n "$E2E_WINDOW" ] && break
      sleep 0.1
    done
    [ -n "$E2E_WINDOW" ] || { log "chromium-bsu's window did not appear"; cat "$E2E_TMP/peer.log"; return 1; }
    sleep $((settle * 2))
    echo "round $1: chromium-bsu in the menu" >&2
    echo "peer menu $(measure)" >>"$out/desktop.txt"
    shot "peer-menu-$1" >/dev/null
    key Return
    key_down space
    run_left_and_right & mover=$!
    sleep "$settle"
    echo "round $1: chromium-bsu in play" >&2
    echo "peer play $(measure)" >>"$out/desktop.txt"
    shot "peer-play-$1" >/dev/null
    kill "$mover"; wait "$mover" 2>/dev/null || true
    xdotool keyup Left keyup Right keyup space getmouselocation >/dev/null
    game_running || { log "chromium-bsu ended during the measurement"; return 1; }
    kill "$E2E_GAME_PID"; wait "$E2E_GAME_PID" 2>/dev/null || true
    E2E_GAME_PID=""
  }
  for round in $(seq "$rounds"); do
    load_now desktop
    : >"$counter"
    LD_PRELOAD="$out/frame_probe.so" CV_FRAME_COUNT_FILE="$counter" e2e_launch "$root" >/dev/null
    bench_round game "$round" "$out/desktop.txt" || exit 1
    : >"$counter"
    peer_round "$round" || exit 1
    load_now desktop
  done
)

: >"$loads"
for part in $parts; do "${part}_part"; done

# ---- The table ----------------------------------------------------------------------

/usr/bin/python3 - "$out" "$seconds" <<'PY' | tee "$out/table.md"
import json, os, sys
from statistics import median
out, seconds = sys.argv[1:3]
def rows(name):
    path = os.path.join(out, name)
    return [line.split(" ", 2) for line in open(path)] if os.path.exists(path) else []
loads = {}
for line in open(os.path.join(out, "load.txt")):
    part, load = line.split()
    loads.setdefault(part, []).append(float(load))
def load_range(part):
    l = loads.get(part, [])
    return f"load average {min(l):.1f} to {max(l):.1f}" if l else ""
ratio = lambda a, b: a / b if b else float("nan")

web = {}
for page, scene, data in rows("web.txt"):
    d = json.loads(data)
    f = max(d["frames"], 1)
    # The page's own process is the busiest renderer (a spare one idles).
    page_cpu = max((p["cpu"] for p in d["processes"] if p["type"] == "renderer"), default=0.0)
    gpu = sum(p["cpu"] for p in d["processes"] if p["type"] == "GPU")
    whole = sum(p["cpu"] for p in d["processes"])
    web.setdefault(scene, []).append((d["frames"] / d["seconds"], 1000 * page_cpu / f, 1000 * gpu / f, 1000 * whole / f))
if web:
    floor = web["floor"]
    fm = [median(x[i] for x in floor) for i in range(4)]
    print(f"In the browser, {seconds} s each, {len(floor)} rounds ({load_range('web')}); CPU per shown frame, medians:")
    print()
    print("| Scene | Frames per second | Page's process | GPU process | Whole browser | Page's process / floor | Whole browser / floor |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    print(f"| Floor page | {fm[0]:.1f} | {fm[1]:.2f} ms | {fm[2]:.2f} ms | {fm[3]:.2f} ms | 1 | 1 |")
    for scene, label in (("menu", "Game, title menu"), ("play", "Game, play from 076000")):
        r = web[scene]
        m = [median(x[i] for x in r) for i in range(4)]
        per_round = ", ".join(f"{ratio(a[1], b[1]):.2f}/{ratio(a[3], b[3]):.2f}" for a, b in zip(r, floor))
        print(f"| {label} | {m[0]:.1f} | {m[1]:.2f} ms | {m[2]:.2f} ms | {m[3]:.2f} ms | {ratio(m[1], fm[1]):.2f} | {ratio(m[3], fm[3]):.2f} |")
        web[scene + "-rounds"] = per_round
    print()
    for scene in ("menu", "play"):
        print(f"Round by round, {scene} (page's process / whole browser, against the same round's floor): {web[scene + '-rounds']}  ")
    print()

desktop = {}
for name, scene, data in rows("desktop.txt"):
    fps, ms, pct = map(float, data.split())
    desktop.setdefault((name, scene), []).append((fps, ms, pct))
if desktop:
    n = len(desktop[("game", "menu")])
    print(f"On the desktop, {seconds} s each, {n} rounds ({load_range('desktop')}); CPU per presented frame, medians:")
    print()
    print("| Scene | Game | Frames per second | CPU per presented frame | CPU (one core) | Game / chromium-bsu | Rounds' ratios |")
    print("|---|---|---:|---:|---:|---:|---|")
    for scene, label in (("menu", "Title menu"), ("play", "Play")):
        g, p = desktop[("game", scene)], desktop[("peer", scene)]
        gm, pm = [median(x[i] for x in g) for i in range(3)], [median(x[i] for x in p) for i in range(3)]
        per_round = ", ".join(f"{ratio(a[1], b[1]):.2f}" for a, b in zip(g, p))
        print(f"| {label} | this game | {gm[0]:.1f} | {gm[1]:.2f} ms | {gm[2]:.0f} % | {ratio(gm[1], pm[1]):.2f} | {per_round} |")
        print(f"| {label} | chromium-bsu | {pm[0]:.1f} | {pm[1]:.2f} ms | {pm[2]:.0f} % | | |")
PY

#!/usr/bin/env bash
# The Windows game under Wine beside the Linux game, in one run: each under
# the same private Xvfb and PulseAudio null sink, SECONDS (default 30) in the
# title menu and again in play from code 076000 with fire held and the ship
# running left and right, the two alternating round by round, since the
# machine's speed varies from minute to minute. For each it prints the
# presented frames per second and the CPU the game's process used per
# presented frame (every thread, from /proc); under Wine also what Wine's
# server used meanwhile, per presented frame.
#
# Frames are counted where each game presents them: on Linux at SDL's buffer
# swap (scripts/frame_probe.c, preloaded); on Windows at raylib's EndDrawing by
# the test build's hook (tests/windows/frame_hook.c, which does nothing else
# here), as nothing can be preloaded into a Windows program.
#
# Usage: bench_windows.sh [--build DIR] [--windows-build DIR] [--seconds N] [--rounds N]
# DIR holds the Linux game (build-bench); the Windows build (build-windows) is
# made first, as `make windows` makes it, with what it needs installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_build="$root/build-bench"
build="$root/build-windows"
seconds=30
rounds=1
while [ $# -gt 0 ]; do
  case $1 in
    --build) linux_build=$2; shift 2 ;;
    --windows-build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$build"; build=$(cd "$build" && pwd)
linux_build=$(cd "$linux_build" && pwd)
out="$build/bench-windows"
mkdir -p "$out"

settle=2  # s after a state is reached before measuring begins
hz=$(getconf CLK_TCK)

# ---- The builds ---------------------------------------------------------------------

"$root/scripts/setup.sh" --test --windows >&2
"$root/scripts/windows.sh" "$build" 2 >&2
cmake --build "$build" -j 2 --target corvane-vandrel-frames >/dev/null
cmake --build "$linux_build" -j 2 --target corvane-vandrel >/dev/null

export CV_ROOT=$root CV_ARTIFACTS=$out
source "$root/tests/e2e/lib.sh" ""
source "$root/tests/windows/wine.sh"
source "$root/scripts/bench_session.sh"

work=$E2E_TMP/bench
mkdir -p "$work"
windows_dir=$(unpack_zip "$(ls "$build"/corvane-vandrel-*-windows-x86_64.zip)" "$work/unpacked")
cp "$build/corvane-vandrel-frames.exe" "$windows_dir/"
gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$work/frame_probe.so" "$root/scripts/frame_probe.c" -ldl

e2e_start_x 1024x768 >/dev/null  # room for Wine's window with its frame
e2e_start_audio >/dev/null
wine_prefix >/dev/null

# ---- The measurement -----------------------------------------------------------------

counter=$work/frames
frames() { od -An -t u8 "$counter" | tr -d ' '; }
ticks_of() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
server_ticks() { local pid; pid=$(wine_server_pid) && ticks_of "$pid" || echo 0; }

# Prints "fps cpu_ms_per_frame cpu_percent_of_one_core server_ms_per_frame"
# over the next SECONDS.
measure() {
  local f0 c0 s0 t0 f1 c1 s1 t1
  local game; game=$(game_own_pid)
  f0=$(frames); c0=$(ticks_of "$game"); s0=$(server_ticks); t0=$(date +%s.%N)
  sleep "$seconds"
  f1=$(frames); c1=$(ticks_of "$game"); s1=$(server_ticks); t1=$(date +%s.%N)
  awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    'BEGIN { t = t1 - t0; ms = (f > 0 ? 1000 / hz / f : 0)
             printf "%.1f %.2f %.1f %.2f\n", f / t, c * ms, 100 * c / hz / t, s * ms }'
}

# Starts one of the two games with its frame counter.
launch() {
  : >"$counter"
  if [ "$1" = linux ]; then
    E2E_GAME=$linux_build/corvane-vandrel
    LD_PRELOAD="$work/frame_probe.so" CV_FRAME_COUNT_FILE="$counter" e2e_launch "$root" >/dev/null
  else
    CV_FRAME_COUNT_FILE="$(winepath -w "$counter")" wine_launch "$windows_dir/corvane-vandrel-frames.exe" "$work" >/dev/null
  fi
}

results="$out/results.txt"; : >"$results"
for round in $(seq "$rounds"); do
  for name in linux windows; do
    launch "$name"
    bench_round "$name" "$round" "$results" || exit 1
  done
done

# ---- The table -------------------------------------------------------------------------

/usr/bin/python3 - "$results" "$seconds" <<'PY' | tee "$out/table.md"
import sys
from statistics import median
path, seconds = sys.argv[1], sys.argv[2]
runs = {}
for line in open(path):
    name, scene, fps, ms, pct, server = line.split()
    runs.setdefault((name, scene), []).append((float(fps), float(ms), float(pct), float(server)))
print(f"| Real play ({seconds} s each) | Game | Frames per second | CPU per presented frame | CPU (one core) | Wine's server per frame | Rounds |")
print("|---|---|---:|---:|---:|---:|---:|")
for scene, label in (("menu", "Title menu"), ("play", "Play from 076000, fire held, moving")):
    for name, game in (("linux", "Linux, native"), ("windows", "Windows, under Wine")):
        r = runs[(name, scene)]
        server = f"{median(x[3] for x in r):.2f} ms" if name == "windows" else "–"
        print(f"| {label} | {game} | {median(x[0] for x in r):.1f} | {median(x[1] for x in r):.2f} ms | "
              f"{median(x[2] for x in r):.0f} % | {server} | {len(r)} |")
PY

#!/usr/bin/env bash
# What a player's machine feels: the real game under a private Xvfb and
# PulseAudio null sink, measured for SECONDS (default 30) in the title menu and
# again in play from code 076000 with fire held and the ship running left and
# right. For each it prints the presented frames per second (counted at SDL's
# buffer swap by scripts/frame_probe.c, loaded with LD_PRELOAD) and the CPU
# the whole process used per presented frame (every thread, from /proc).
#
# Usage: bench_real.sh [--build DIR] [--seconds N] [--rounds N] [REVISION]
# With a git REVISION, that revision is exported into a temporary folder,
# built there (with a copy of this tree's raylib) and measured beside the
# working tree in the same run, the two alternating round by round, since the
# machine's speed varies from minute to minute; the ratios come last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
seconds=30
rounds=1
revision=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) revision=$1; shift ;;
  esac
done
mkdir -p "$build"; build=$(cd "$build" && pwd)
out="$build/bench-real"
mkdir -p "$out"

settle=2  # s after a state is reached before measuring begins
hz=$(getconf CLK_TCK)

# ---- The builds --------------------------------------------------------------------

cmake --build "$build" -j 2 --target corvane-vandrel >/dev/null
names=(tree); games=("$build/corvane-vandrel"); dirs=("$root")

work=$(mktemp -d /tmp/cv-bench-real.XXXXXX)
if [ -n "$revision" ]; then
  rev=$(git -C "$root" rev-parse --short "$revision^{commit}")
  echo "building $rev in $work/src" >&2
  game=$("$root/scripts/build_revision.sh" "$rev" "$work")
  names+=("$rev"); games+=("$game"); dirs+=("$work/src")
fi
gcc -O2 -shared -fPIC $(pkg-config --cflags sdl2) -o "$work/frame_probe.so" "$root/scripts/frame_probe.c" -ldl -lX11

# ---- The measurement ---------------------------------------------------------------

export CV_ARTIFACTS="$out"
source "$root/tests/e2e/lib.sh" "${games[0]}"
source "$root/scripts/bench_session.sh"
# The scenarios' own clean-up, then the temporary builds.
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_start_env >/dev/null

counter="$work/frames"
frames() { od -An -t u8 "$counter" | tr -d ' '; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$E2E_GAME_PID/stat"; }

# Prints "fps cpu_ms_per_frame cpu_percent_of_one_core" over the next SECONDS.
measure() {
  local f0 c0 t0 f1 c1 t1
  f0=$(frames); c0=$(cpu_ticks); t0=$(date +%s.%N)
  sleep "$seconds"
  f1=$(frames); c1=$(cpu_ticks); t1=$(date +%s.%N)
  awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    'BEGIN { t = t1 - t0; printf "%.1f %.2f %.1f\n", f / t, (f > 0 ? 1000 * c / hz / f : 0), 100 * c / hz / t }'
}

results="$out/results.txt"; : >"$results"
for round in $(seq "$rounds"); do
  for i in "${!names[@]}"; do
    E2E_GAME=${games[$i]}
    : >"$counter"
    export LD_PRELOAD="$work/frame_probe.so" CV_FRAME_COUNT_FILE="$counter"
    e2e_launch "${dirs[$i]}" >/dev/null
    unset LD_PRELOAD CV_FRAME_COUNT_FILE
    bench_round "${names[$i]}" "$round" "$results" || exit 1
  done
done

# ---- The table ----------------------------------------------------------------------

/usr/bin/python3 - "$results" "$seconds" "${names[@]}" <<'PY' | tee "$out/table.md"
import sys
from statistics import median
path, seconds, names = sys.argv[1], sys.argv[2], sys.argv[3:]
runs = {}
for line in open(path):
    name, scene, fps, ms, pct = line.split()
    runs.setdefault((name, scene), []).append((float(fps), float(ms), float(pct)))
print(f"| Real play ({seconds} s each) | Build | Frames per second | CPU per presented frame | CPU (one core) | Rounds |")
print("|---|---|---:|---:|---:|---:|")
for scene, label in (("menu", "Title menu"), ("play", "Play from 076000, fire held, moving")):
    for name in names:
        r = runs[(name, scene)]
        print(f"| {label} | {'this tree' if name == 'tree' else name} | {median(x[0] for x in r):.1f} | "
              f"{median(x[1] for x in r):.2f} ms | {median(x[2] for x in r):.0f} % | {len(r)} |")
if len(names) > 1:
    print()
    for scene, label in (("menu", "title menu"), ("play", "play")):
        tree = median(x[1] for x in runs[("tree", scene)])
        base = median(x[1] for x in runs[(names[1], scene)])
        print(f"CPU per presented frame, {label}: this tree / {names[1]} = {tree / base:.2f}  ")
PY

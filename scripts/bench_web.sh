#!/usr/bin/env bash
# The web version as a player's machine feels it: the game in headless
# Chromium on software rendering (SwiftShader), SECONDS (default 30) in the
# title menu and again in play from code 076000 with fire held and the ship
# running left and right. For each it gives the frames the page shows per
# second and the CPU of every browser process per shown frame: the page's own
# process (its renderer), the GPU process (which rasterises) and the rest;
# and the time from opening the page to its first picture (the browser
# already running, as a player's is).
# Beside it, in the same run and alternating round by round, the same game
# built with the desktop's own frame loop under ASYNCIFY (which spins between
# frames), built for this measurement only; and with --desktop, the desktop
# build's figures that scripts/bench_real.sh wrote in the same `make bench` run.
# With --against, another built web folder takes the ASYNCIFY build's place
# (for instance the same game built another way), named by LABEL.
#   bench_web.sh [--build DIR] [--web SITE_DIR] [--seconds N] [--rounds N] [--desktop RESULTS]
#                [--against SITE_DIR LABEL]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
site="$root/build-web/corvane-vandrel-web"
seconds=30
rounds=1
desktop=""
against="" against_label=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --web) site=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --desktop) desktop=$2; shift 2 ;;
    --against) against=$(cd "$2" && pwd); against_label=$3; shift 3 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$build"; build=$(cd "$build" && pwd)
out="$build/bench-web"
mkdir -p "$out"
settle=2  # s after a state is reached before measuring begins

if [ -z "$against" ]; then
  "$root/scripts/build_web.sh" --asyncify-loop "$build/web-asyncify" >"$out/asyncify-build.log" 2>&1 ||
    { cat "$out/asyncify-build.log"; exit 1; }
  against="$build/web-asyncify/corvane-vandrel-web"
fi

export CV_ARTIFACTS="$out"
source "$root/tests/web/weblib.sh" "$site"
source "$root/scripts/bench_session.sh"
www="$E2E_TMP/www"
mkdir -p "$www"
ln -s "$WEB_SITE" "$www/page-loop"
ln -s "$against" "$www/asyncify-loop"
web_serve "$www"
web_start

# The browser's first WebGL page also starts its GPU process; a player's
# browser has it running already.
web open "${WEB_URL}page-loop/"
web first-frame 60 >/dev/null

results="$out/results.txt"; : >"$results"
for round in $(seq "$rounds"); do
  for loop in page-loop asyncify-loop; do
    web open "$WEB_URL$loop/"
    echo "$loop first $(web first-frame 60)" >>"$results"
    web_bench_round "$loop" "$round" "$results" || exit 1
  done
done
web_stop

# ---- The table ----------------------------------------------------------------------

/usr/bin/python3 - "$results" "$seconds" "$desktop" "$against_label" <<'PY' | tee "$out/table.md"
import json, os, sys
from statistics import median
path, seconds, desktop_path, against_label = sys.argv[1:5]
runs = {}
first = {}
for line in open(path):
    loop, scene, data = line.split(" ", 2)
    if scene == "first":
        first.setdefault(loop, []).append(float(data))
        continue
    d = json.loads(data)
    cpu = {"renderer": 0.0, "GPU": 0.0, "other": 0.0}
    # The page's own process is the busiest renderer (a spare one idles).
    renderers = sorted((p["cpu"] for p in d["processes"] if p["type"] == "renderer"), reverse=True)
    cpu["renderer"] = renderers[0] if renderers else 0.0
    cpu["other"] += sum(renderers[1:])
    for p in d["processes"]:
        if p["type"] == "GPU":
            cpu["GPU"] += p["cpu"]
        elif p["type"] != "renderer":
            cpu["other"] += p["cpu"]
    f = max(d["frames"], 1)
    runs.setdefault((loop, scene), []).append((d["frames"] / d["seconds"], *(1000 * cpu[k] / f for k in ("renderer", "GPU", "other")),
                                               100 * cpu["renderer"] / d["seconds"]))
desktop = {}
if desktop_path:
    for line in open(desktop_path):
        name, scene, fps, ms, pct = line.split()
        if name == "tree":
            desktop.setdefault(scene, []).append((float(fps), float(ms), float(pct)))
names = {"page-loop": "web, the page's loop",
         "asyncify-loop": f"web, {against_label}" if against_label else "web, ASYNCIFY loop (comparison only)"}
print(f"| In the browser ({seconds} s each) | Build | Frames per second | CPU per frame: page's process | GPU process | other browser processes | Page's process (one core) | Rounds |")
print("|---|---|---:|---:|---:|---:|---:|---:|")
for scene, label in (("menu", "Title menu"), ("play", "Play from 076000, fire held, moving")):
    for loop in ("page-loop", "asyncify-loop"):
        r = runs[(loop, scene)]
        m = [median(x[i] for x in r) for i in range(5)]
        print(f"| {label} | {names[loop]} | {m[0]:.1f} | {m[1]:.2f} ms | {m[2]:.2f} ms | {m[3]:.2f} ms | {m[4]:.0f} % | {len(r)} |")
    if scene in desktop:
        r = desktop[scene]
        print(f"| {label} | desktop (same run) | {median(x[0] for x in r):.1f} | {median(x[1] for x in r):.2f} ms (whole process) | | | {median(x[2] for x in r):.0f} % | {len(r)} |")
print()
for loop in ("page-loop", "asyncify-loop"):
    print(f"First picture after opening the page, {names[loop]}: {median(first[loop]):.0f} ms (median of {len(first[loop])})  ")
for scene, label in (("menu", "title menu"), ("play", "play")):
    page = median(x[1] for x in runs[("page-loop", scene)])
    spin = median(x[1] for x in runs[("asyncify-loop", scene)])
    print(f"Page's process, CPU per shown frame, {label}: {names['page-loop']} / {names['asyncify-loop']} = {page / spin:.2f}  ")
PY

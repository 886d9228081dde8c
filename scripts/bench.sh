#!/usr/bin/env bash
# Runs every benchmark of the project and prints one table. The whole-frame
# benchmarks need a real X server and an audio device: they get the private
# Xvfb and PulseAudio null sink of the end-to-end tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
out="$build/bench-results"
rm -rf "$out"; mkdir -p "$out"

export CV_ARTIFACTS="$out"
source "$root/tests/e2e/lib.sh" "$build/corvane-vandrel"
e2e_start_env >/dev/null

cd "$root"  # the game's assets are read from here
for b in "$build"/*_bench "$build"/*_realbench; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "running $name" >&2
  "$b" --benchmark_format=console --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.txt" 2>/dev/null
done
/usr/bin/python3 "$root/scripts/bench_table.py" "$out"/*.json | tee "$out/table.md"

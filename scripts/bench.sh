#!/usr/bin/env bash
# Runs every benchmark of the project and prints one table. The whole-frame
# benchmarks need a real X server and an audio device: they get a private Xvfb
# and PulseAudio null sink, as the end-to-end tests do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
out="$build/bench-results"
rm -rf "$out"; mkdir -p "$out"
tmp=$(mktemp -d /tmp/cv-bench.XXXXXX)
cleanup() { kill "${xvfb:-}" "${pulse:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT

# Xvfb chooses a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")" XDG_RUNTIME_DIR="$tmp/xdg" HOME="$tmp/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
  --load="module-null-sink sink_name=benchsink" --load="module-native-protocol-unix" >/dev/null 2>&1 & pulse=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink benchsink >/dev/null 2>&1 || true

cd "$root"  # the game's assets are read from here
for b in "$build"/*_bench "$build"/*_realbench; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "running $name" >&2
  "$b" --benchmark_format=console --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.txt" 2>/dev/null
done
/usr/bin/python3 "$root/scripts/bench_table.py" "$out"/*.json | tee "$out/table.md"

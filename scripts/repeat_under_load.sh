#!/usr/bin/env bash
# Runs one scenario again and again while both cores are kept busy by two
# other processes, and counts its failures: the proof that the margins of a
# scenario that rests on real time hold on a loaded machine.
# Usage: repeat_under_load.sh BUILD SCENARIO [TIMES (20)]
# LOAD_PROCS=N keeps N busy processes instead of one per core (for a machine
# already loaded by other work, such as make mutants).
# e.g. scripts/repeat_under_load.sh build-asan test_audio 20
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd) scenario=$2 times=${3:-20}
out="$build/under-load/$scenario"
rm -rf "$out"; mkdir -p "$out"
# The load: one busy process per core, at the same priority as the scenario.
load=()
for _ in $(seq "${LOAD_PROCS:-$(nproc)}"); do (while :; do :; done) & load+=($!); done
trap 'kill "${load[@]}" 2>/dev/null' EXIT
failed=0
for i in $(seq "$times"); do
  start=$(date +%s)
  if CV_ROOT=$root CV_BUILD=$build CV_ARTIFACTS="$out/run-$i" \
      bash "$root/tests/e2e/$scenario.sh" "$build/corvane-vandrel" >"$out/run-$i.log" 2>&1; then
    result=passed
  else
    result=FAILED failed=$((failed + 1))
  fi
  echo "run $i: $result in $(( $(date +%s) - start )) s, load average $(cut -d' ' -f1 /proc/loadavg)"
  grep -h -E 'FAILED|frames a second|slowest|paused at|54 Hz band' "$out/run-$i.log" | sed 's/^/    /'
done
echo "$scenario: $failed of $times runs failed under load"
[ "$failed" -eq 0 ]

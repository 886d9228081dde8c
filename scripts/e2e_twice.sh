#!/usr/bin/env bash
# Shows that the scenarios on the stepped clock see the same frames on every
# run: plays the given scenarios (default: all but those labelled plain or
# realtime) of a build folder twice, keeping every session's frames, and
# compares the two runs file by file. (A session whose clock turns to real
# time keeps no frame after that point: real time does not repeat.)
# Usage: e2e_twice.sh BUILD [CTEST -R REGEX]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
regex=${2:-.}
out="$build/e2e-twice"
rm -rf "$out"; mkdir -p "$out"
for run in a b; do
  echo "run $run"
  ( cd "$build" && CV_KEEP_FRAMES="$out/$run" ctest -L e2e -LE 'plain|realtime' -R "$regex" -j "$(nproc)" --output-on-failure ) >"$out/$run.log" 2>&1 ||
    { echo "run $run failed: see $out/$run.log"; exit 1; }
done
( cd "$out/a" && find . -name '*.ppm' | sort ) >"$out/a.list"
( cd "$out/b" && find . -name '*.ppm' | sort ) >"$out/b.list"
diff -q "$out/a.list" "$out/b.list" >/dev/null || { echo "the two runs kept different frames"; diff "$out/a.list" "$out/b.list" | head; exit 1; }
differ=0
while read -r f; do
  cmp -s "$out/a/$f" "$out/b/$f" || { echo "differs: $f"; differ=$((differ + 1)); }
done <"$out/a.list"
echo "$(wc -l <"$out/a.list") frames kept in each run, in $(find "$out/a" -mindepth 2 -maxdepth 2 -type d | wc -l) sessions of $(find "$out/a" -mindepth 1 -maxdepth 1 -type d | wc -l) scenarios; $differ differ"
[ "$differ" -eq 0 ]

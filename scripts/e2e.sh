#!/usr/bin/env bash
# Runs the end-to-end scenarios: those of the sanitized build folder and, side
# by side with them, those labelled plain in the plain build folder
# (e2e.sh SANITIZED_BUILD PLAIN_BUILD). Each scenario holds its own X server
# and sound server. Then, alone on the machine, the sanitized build's
# scenarios that listen to the game or time its frames on the real clock
# (label realtime): the machine's speed is then theirs. A scenario that fails,
# fails: nothing is run again, and its log names the check, the frame and the
# screenshot. Prints each scenario's time at the end; fails if any failed.
set -uo pipefail
sanitized=$1 plain=$2
jobs=${JOBS:-$(nproc)}
log_dir=$(mktemp -d /tmp/cv-e2e-run.XXXXXX)
trap 'rm -rf "$log_dir"' EXIT

# One ctest job of the two folders at a time each keeps both cores busy
# without starving the scenarios that listen in real time.
( cd "$sanitized" && ctest --output-on-failure -L e2e -LE 'plain|realtime' -j "$jobs" ) >"$log_dir/sanitized.log" 2>&1 &
a=$!
( cd "$plain" && ctest --output-on-failure -L plain -j 1 ) >"$log_dir/plain.log" 2>&1 &
b=$!
wait "$a"; status_a=$?
wait "$b"; status_b=$?
( cd "$sanitized" && ctest --output-on-failure -L realtime -j 1 ) >"$log_dir/realtime.log" 2>&1
status_c=$?
cat "$log_dir/sanitized.log" "$log_dir/plain.log" "$log_dir/realtime.log"
echo "---- scenario times:"
grep -h -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log_dir/sanitized.log" "$log_dir/plain.log" "$log_dir/realtime.log" |
  sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) [. ]*([A-Za-z*]+[^0-9]*) +([0-9.]+) sec/\1 \3 s \2/' | sort -k2 -g -r
[ "$status_a" -eq 0 ] && [ "$status_b" -eq 0 ] && [ "$status_c" -eq 0 ]

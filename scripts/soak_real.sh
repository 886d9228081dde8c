#!/usr/bin/env bash
# Plays the real game for a while (default ten minutes) with random held keys
# under a private Xvfb and PulseAudio null sink, sampling the process's
# resident memory every ten seconds; fails if it grows beyond what it held
# after start-up (the first round). Usage: soak_real.sh GAME [SECONDS]
set -euo pipefail
game=$(readlink -f "$1")
seconds=${2:-600}
export CV_ARTIFACTS=${CV_ARTIFACTS:-$(dirname "$game")/artifacts}
source "$(dirname "$0")/../tests/e2e/lib.sh" "$game"
e2e_start_env
e2e_launch
wait_out_splash
play_from 000000

rss() { awk '/VmRSS/ {print $2}' "/proc/$E2E_GAME_PID/status"; }
keys=(Left Right Up Down f p)
RANDOM=20261215
samples="$E2E_ARTIFACTS/rss.txt"; : >"$samples"
start=$(date +%s); next=$start; baseline=""
while [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
  game_running || { log "the game ended during the soak"; exit 1; }
  # Hold two random keys (pause only now and then) for a moment.
  k1=${keys[$((RANDOM % 5))]}; k2=${keys[$((RANDOM % 5))]}
  [ $((RANDOM % 30)) -eq 0 ] && k2=p
  key_down "$k1"; key_down "$k2"; sleep 0.$((RANDOM % 9 + 1)); key_up "$k2"; key_up "$k1"
  if [ "$(date +%s)" -ge "$next" ]; then
    now=$(( $(date +%s) - start )); kb=$(rss)
    echo "$now $kb" >>"$samples"
    [ -z "$baseline" ] && [ "$now" -ge 30 ] && baseline=$kb
    next=$(( next + 10 ))
  fi
done
peak=$(awk '$1 >= 30 {if ($2 > m) m = $2} END {print m}' "$samples")
last=$(tail -n 1 "$samples" | awk '{print $2}')
log "resident memory: $baseline kB after start-up, peak $peak kB, last $last kB over $seconds s ($(wc -l <"$samples") samples)"
check "resident memory does not grow beyond start-up (within 2 MB)" [ "$peak" -le $((baseline + 2048)) ]
close_window
check "the game closes with status 0 after the soak" wait_exit 10
finish

#!/usr/bin/env bash
# Plays the real game for a while with random held keys under a private Xvfb
# and PulseAudio null sink. Usage: soak_real.sh GAME [SECONDS] [SESSION_SECONDS]
#
# The plain game (default ten minutes) plays one round from 000000, and its
# resident memory is sampled every ten seconds: the soak fails if it grows
# beyond what it held after start-up (the first round).
#
# The game built with the sanitizers (default thirty minutes) is played in
# sessions of SESSION_SECONDS (default five minutes), each started anew with
# the next start code across the level, with long runs to both edges with
# fire held, pause toggled and F11 pressed among the random keys. Each session
# is closed and must end with status 0 and no report, LeakSanitizer's check of
# the game's allocations at exit included. Its memory is not compared, as the
# sanitizers' quarantine grows on purpose.
set -euo pipefail
game=$(readlink -f "$1")
export CV_ARTIFACTS=${CV_ARTIFACTS:-$(dirname "$game")/artifacts}
source "$(dirname "$0")/../tests/e2e/lib.sh" "$game"
sanitized=""
[ -z "$(e2e_preloads "$game")" ] || sanitized=1
if [ -n "$sanitized" ]; then seconds=${2:-1800}; else seconds=${2:-600}; fi
session_seconds=${3:-300}
e2e_start_env
RANDOM=20261215

# Two random keys (pause only now and then) held for a moment.
random_keys() {
  local keys=(Left Right Up Down f p) k1 k2
  k1=${keys[$((RANDOM % 5))]}; k2=${keys[$((RANDOM % 5))]}
  [ $((RANDOM % 30)) -eq 0 ] && k2=p
  key_down "$k1"; key_down "$k2"; sleep 0.$((RANDOM % 9 + 1)); key_up "$k2"; key_up "$k1"
}

# A run to one edge with fire held, long enough to stay there a while.
edge_run() {
  local side=$1
  key_down f; key_down "$side"; sleep $((RANDOM % 3 + 2)); key_up "$side"; key_up f
}

rss() { awk '/VmRSS/ {print $2}' "/proc/$E2E_GAME_PID/status"; }

if [ -z "$sanitized" ]; then
  e2e_launch
  wait_out_splash
  play_from 000000
  samples="$E2E_ARTIFACTS/rss.txt"; : >"$samples"
  start=$(date +%s); next=$start; baseline=""
  while [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
    game_running || { log "the game ended during the soak"; exit 1; }
    random_keys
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
  close_window >/dev/null
  check "the game closes with status 0 after the soak" wait_exit 10
  finish
  exit 0
fi

codes=(000000 040000 076000 120000 026000 063000 100000 150000)
start=$(date +%s); session=0 pauses=0 f11s=0 edges=0
while [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
  code=${codes[$((session % ${#codes[@]}))]}
  session=$((session + 1))
  log "--- session $session from $code (at $(( $(date +%s) - start )) s)"
  e2e_launch
  wait_out_splash
  play_from "$code"
  session_end=$(( $(date +%s) + session_seconds ))
  paused=0
  while [ "$(date +%s)" -lt "$session_end" ] && [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
    game_running || { log "the game ended during session $session"; break; }
    case $((RANDOM % 20)) in
      0) edge_run Left; edges=$((edges + 1)) ;;
      1) edge_run Right; edges=$((edges + 1)) ;;
      2) key F11; f11s=$((f11s + 1)) ;;
      3) key p; paused=$((1 - paused)); pauses=$((pauses + 1)) ;;
      *) random_keys ;;
    esac
    # A pause is lifted again soon, so that the session plays on.
    if [ "$paused" = 1 ] && [ $((RANDOM % 3)) -eq 0 ]; then key p; paused=0; pauses=$((pauses + 1)); fi
  done
  check "session $session from $code: the game ran to the end of its session" game_running
  close_window 2>/dev/null || true
  # The leak check at exit takes a while on the sanitizers' heap.
  check "session $session from $code: the game closes with status 0 and no report" wait_exit 60
  [ -z "$(e2e_crashes)" ] || break
done
log "sanitized play: $session session(s) in $(( $(date +%s) - start )) s; $edges edge runs, $pauses pause toggles, $f11s F11 presses"
finish

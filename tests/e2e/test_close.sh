#!/usr/bin/env bash
# The window's close button, as a player uses it, in every state of the game:
# the splash, the title menu, the code entry, the countdown, play with fire
# held, the pause, and the three seconds after the ship was destroyed. Each
# state is reached on the stepped clock, the clock then runs in real time, and
# the close request is sent from outside as a window manager sends it; the
# game must end with status 0 within CLOSE_LIMIT seconds, every time.
source "$(dirname "$0")/lib.sh"

LANES=2
ROUNDS=${CV_CLOSE_ROUNDS:-15}  # closes per state
# What a player accepts between clicking the close button and the window
# going away.
CLOSE_LIMIT=2.0

# Seconds from the moment the X server has taken the close request to the
# end of the game, or "none" if it did not end within ten seconds.
close_and_time() {
  local sent ended
  sent=$(close_window)
  for _ in $(seq 1000); do game_running || break; sleep 0.01; done
  ended=$(date +%s.%N)
  if game_running; then echo none; else awk -v a="$sent" -v b="$ended" 'BEGIN { printf "%.2f\n", b - a }'; fi
}

# Closes the game in STATE ROUNDS times; the first round keeps its frame.
close_state() {
  local state=$1 round took slowest=0 late=0 failed=0
  for round in $(seq "$ROUNDS"); do
    state_session "$state"
    [ "$round" -eq 1 ] || S_DUMPS=()
    real_time_from "$CLOSE_AT"
    END_AT=none
    session_start
    if ! await_frame "$CLOSE_AT" 600; then
      check "close in $state, round $round: the game reaches the state" false
      wait_exit 1 || true
      continue
    fi
    E2E_WINDOW=$(xdotool search --name "^Corvane Vandrel$" 2>/dev/null | head -n 1)
    took=$(close_and_time)
    if [ "$took" = none ]; then
      check "close in $state, round $round: the game ends after the close request" false
      wait_exit 1 || true
      continue
    fi
    set +e; wait "$E2E_GAME_PID"; status=$?; set -e
    E2E_GAME_PID=""
    [ "$status" -le 128 ] || crash_report "$status"
    [ "$status" -eq 0 ] || { failed=$((failed + 1)); log "close in $state, round $round: status $status"; }
    awk -v t="$took" -v l="$CLOSE_LIMIT" 'BEGIN { exit !(t > l) }' && { late=$((late + 1)); log "close in $state, round $round: $took s"; }
    slowest=$(awk -v a="$took" -v b="$slowest" 'BEGIN { print (a > b ? a : b) }')
    if [ "$round" -eq 1 ]; then
      at state
      check "close in $state: the game is in that state when the request is sent" state_shown "$state" "$F"
      no_frame
    fi
  done
  log "close in $state: $ROUNDS requests, the slowest honoured in $slowest s"
  check "close in $state: every one of $ROUNDS close requests ends the game with status 0" [ "$failed" -eq 0 ]
  check "close in $state: every one within $CLOSE_LIMIT s" [ "$late" -eq 0 ]
}

e2e_start_env
check "the idle ship is destroyed (for closing the game then)" find_destruction
run_in_lanes "$LANES" close_state "${CLOSE_STATES[@]}"
log "sent $(( ROUNDS * ${#CLOSE_STATES[@]} )) close requests in ${SECONDS}s"
finish

#!/usr/bin/env bash
# The X server ends under the game (a remote session dropped, a desktop that
# crashed) in the title menu, in play with fire held and in the pause: each
# state is reached on the stepped clock, the clock then runs in real time and
# the scenario's own X server is killed. Nothing is saved, so the game must
# end at once, with status 1 and one line of its own, never hang or be left
# running with no display.
source "$(dirname "$0")/lib.sh"

LOST_STATES=(menu play pause)
# How soon the game must have ended after its X server went away.
END_LIMIT=2.0
DISPLAY_LOST_STATUS=1

# The X server dies in STATE.
display_lost_in() {
  local state=$1 killed ended took
  state_in_real_time "$state" "lost-in-$state" || return 0
  killed=$(date +%s.%N)
  kill "$E2E_XVFB_PID"
  for _ in $(seq 1000); do game_running || break; sleep 0.01; done
  ended=$(date +%s.%N)
  wait "$E2E_XVFB_PID" 2>/dev/null || true
  E2E_XVFB_PID=""
  took=$(awk -v a="$killed" -v b="$ended" 'BEGIN { printf "%.2f", b - a }')
  if game_running; then
    check "$state: the game ends when its X server goes away" false
    wait_exit 1 || true
  else
    reap_game
    log "$state: the game ended $took s after its X server, with status $GAME_STATUS"
    check "$state: the game ends with status $DISPLAY_LOST_STATUS" [ "$GAME_STATUS" -eq "$DISPLAY_LOST_STATUS" ]
    check "$state: within $END_LIMIT s" awk -v t="$took" -v l="$END_LIMIT" 'BEGIN { exit !(t <= l) }'
  fi
  cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/lost-in-$state-game.log" 2>/dev/null || true
  log "$state: the game printed: $(head -c 300 "$E2E_TMP/game.log")"
  check "$state: the game says so in one line of its own" \
    eval '[ "$(wc -l <"$E2E_TMP/game.log")" -eq 1 ] && grep -q "^Corvane Vandrel: the display went away" "$E2E_TMP/game.log"'
  # A new X server first: reading the kept frame may render reference texts.
  e2e_start_x
  at state
  check "$state: the game was in that state when the X server ended" state_shown "$state" "$F"
  no_frame
}

e2e_start_env
for state in "${LOST_STATES[@]}"; do display_lost_in "$state"; done
log "the X server killed under the game in ${#LOST_STATES[@]} states, in ${SECONDS}s"
finish

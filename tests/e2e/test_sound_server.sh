#!/usr/bin/env bash
# The sound server dies under the game and a new one starts, as when a sound
# server restarts after an update or headphones drop: in the splash, the title
# menu, the code entry, play and the pause. Each state is reached on the
# stepped clock, the clock then runs in real time and the scenario's own
# PulseAudio server is killed. The game must go on drawing without a stall,
# play into the new server by itself (heard in play, recorded from its sink),
# and end with status 0 within CLOSE_LIMIT seconds of the close request. Then
# the close request right after the server died, before the game can notice,
# and last a server that hangs instead of dying.
source "$(dirname "$0")/lib.sh"

LANES=2
LOSS_STATES=(splash menu code-entry play pause)
CLOSE_LIMIT=2.0
# Real seconds the server stays dead before a new one starts.
DEAD_SECONDS=2.5
# The longest wait between two frames while the server is gone or comes back
# (30 frames a second is 0.033 s; the sanitized game on a busy machine runs
# some frames long).
STALL_LIMIT=0.5
# How soon the game must be playing into the new server (it tries twice a second).
BACK_LIMIT=3

# Seconds (as "%.2f") from the epoch time A to B.
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# The longest wait between two frames presented from epoch time FROM to TO.
longest_gap() {
  awk -v from="$1" -v to="$2" '$2 >= from && $2 <= to { if (seen) { g = $2 - last; if (g > gap) gap = g } last = $2; seen = 1 }
    END { printf "%.3f", gap + 0 }' "$SESSION_DIR/times"
}

# Kills the scenario's sound server and waits until it has gone.
kill_sound_server() {
  kill "$E2E_PULSE_PID"
  wait "$E2E_PULSE_PID" 2>/dev/null || true
  E2E_PULSE_PID=""
}

# Seconds until the running game plays into the sound server (a stream of its
# own on the sink), or "none" within BACK_LIMIT.
await_game_stream() {
  local from
  from=$(date +%s.%N)
  for _ in $(seq $((BACK_LIMIT * 20))); do
    if [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; then seconds_between "$from" "$(date +%s.%N)"; return; fi
    sleep 0.05
  done
  echo none
}

# Sends the close request and checks that the game ends in time with status 0.
close_in_time() {
  local what=$1 sent ended
  E2E_WINDOW=$(xdotool search --name "^Corvane Vandrel$" 2>/dev/null | head -n 1)
  sent=$(close_window)
  for _ in $(seq 1000); do game_running || break; sleep 0.01; done
  ended=$(date +%s.%N)
  if game_running; then
    check "$what: the game ends after the close request" false
    wait_exit 1 || true
    return
  fi
  reap_game
  log "$what: closed with status $GAME_STATUS in $(seconds_between "$sent" "$ended") s"
  check "$what: the close request ends the game with status 0" [ "$GAME_STATUS" -eq 0 ]
  check "$what: within $CLOSE_LIMIT s" awk -v t="$(seconds_between "$sent" "$ended")" -v l="$CLOSE_LIMIT" 'BEGIN { exit !(t <= l) }'
}

# The server dies in STATE and a new one starts.
server_lost_in() {
  local state=$1 killed took gap level recorded
  # A second and a half in real time: the sound device has begun to ask for sound.
  state_in_real_time "$state" "lost-in-$state" 45 || return 0
  killed=$(date +%s.%N)
  kill_sound_server
  sleep "$DEAD_SECONDS"
  e2e_start_audio
  took=$(await_game_stream)
  log "$state: the game played into the new server after $took s"
  check "$state: sound returns by itself, within $BACK_LIMIT s of a new server" [ "$took" != none ]
  if [ "$state" = play ]; then
    # A second and a half of recording (parec may begin late on a busy
    # machine, and a new server is busy), of which the last second is heard.
    record_start "play-after-loss"
    for _ in $(seq 80); do
      [ "$(stat -c %s "$E2E_RECORD_FILE")" -lt $((44100 * 4 * 3 / 2)) ] || break
      sleep 0.1
    done
    record_stop
    recorded=$(awk -v n="$(stat -c %s "$E2E_RECORD_FILE")" 'BEGIN { printf "%.2f", n / (44100 * 4) }')
    check "play: a second or more is recorded from the new server" at_least_fraction "$recorded" 1.0
    level=$(rms_of "$E2E_RECORD_FILE" "$(plus "$recorded" -1.0)" 1.0)
    log "play: the new server hears RMS $level in the last second of $recorded s recorded"
    check "play: the hum and the music are heard again" louder_than "$level" 0.005
  fi
  gap=$(longest_gap "$killed" "$(date +%s.%N)")
  log "$state: the longest wait between frames from the loss on: $gap s"
  check "$state: the game draws on, no wait between frames over $STALL_LIMIT s" \
    awk -v g="$gap" -v l="$STALL_LIMIT" 'BEGIN { exit !(g > 0 && g <= l) }'
  at state
  check "$state: the game was in that state when the server died" state_shown "$state" "$F"
  no_frame
  close_in_time "$state"
  cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/lost-in-$state-game.log" 2>/dev/null || true
  check "$state: the game says in one line that sound went and in one that it is back" \
    eval '[ "$(grep -c "audio device was lost" "$E2E_TMP/game.log")" -eq 1 ] && [ "$(grep -c "sound is on" "$E2E_TMP/game.log")" -eq 1 ]'
}

# The close request comes a moment after the server died, while the device
# still looks open: the close itself meets the dead server.
close_after_loss() {
  state_in_real_time play close-after-loss || return 0
  kill_sound_server
  sleep 0.3
  close_in_time "close at once after the loss"
  e2e_start_audio
}

# A server that stops answering without going away (hung): the game notices
# the silence, and every wait on the server is bounded, so that the game goes
# on (held up for at most HUNG_STALL_LIMIT seconds at a time) and closes in
# time; the server then wakes and is ended.
HUNG_STALL_LIMIT=2.0
server_hangs_in_play() {
  local stopped gap
  state_in_real_time play hung-in-play 45 || return 0
  stopped=$(date +%s.%N)
  kill -STOP "$E2E_PULSE_PID"
  sleep 3
  gap=$(longest_gap "$stopped" "$(date +%s.%N)")
  log "hung server: the longest wait between frames: $gap s"
  check "hung server: the game draws on, held up $HUNG_STALL_LIMIT s at most" \
    awk -v g="$gap" -v l="$HUNG_STALL_LIMIT" 'BEGIN { exit !(g > 0 && g <= l) }'
  close_in_time "hung server"
  cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/hung-in-play-game.log" 2>/dev/null || true
  log "hung server: the game printed: $(tr '\n' ' ' <"$E2E_TMP/game.log" | head -c 400)"
  kill -CONT "$E2E_PULSE_PID"
  kill_sound_server
  e2e_start_audio
}

e2e_start_env
run_in_lanes "$LANES" server_lost_in "${LOSS_STATES[@]}"
close_after_loss
server_hangs_in_play
log "the sound server killed in ${#LOSS_STATES[@]} states and once before a close, and hung once, in ${SECONDS}s"
finish

#!/usr/bin/env bash
# The game without any sound server, closed at every stage, and under a burst
# of window keys. Without a sound server the game runs silently through the
# menu and a round, and says so in one line. Closing the window in the splash,
# the menu, the code entry, the countdown, play, the pause, and in the three
# seconds after the ship has been destroyed ends the game with status 0 each
# time (with no leak, on the sanitized game).
# After F11 pressed twenty times and Alt+Enter four times the game still draws
# and a round can be played; after F12 it still draws and closes with status 0.
source "$(dirname "$0")/lib.sh"

LANES=2

no_audio_case() {
  local name=no-sound-server quiet=$E2E_TMP/no-sound dir
  # An empty runtime folder and home: no socket, no client configuration.
  rm -rf "$quiet"; mkdir -p "$quiet/run" "$quiet/home"; chmod 700 "$quiet/run"
  check "$name: no sound server can be reached" \
    eval '! env -u PULSE_SERVER XDG_RUNTIME_DIR="$quiet/run" HOME="$quiet/home" pactl info >/dev/null 2>&1'
  dir=$(fault_assets)
  fault_session "$name" "$dir" -u PULSE_SERVER XDG_RUNTIME_DIR="$quiet/run" HOME="$quiet/home"
  rm -rf "$dir"
  no_frame
  # A sound client leaves an empty pulse/ folder there; a server, its socket.
  check "$name: the game started no sound server of its own" [ -z "$(find "$quiet/run" -type s)" ]
  # The player is told in one line that sound is off, and nothing more.
  log "$name: the game printed $(wc -l <"$E2E_TMP/game.log") line(s): $(head -c 300 "$E2E_TMP/game.log")"
  check "$name: the game prints one line, saying that sound is off" \
    eval '[ "$(wc -l <"$E2E_TMP/game.log")" -eq 1 ] && grep -q "sound is off" "$E2E_TMP/game.log"'
}

# A session on undamaged files that brings the game into STATE and closes its
# window there, a frame later.
close_in() {
  local state=$1 dir
  dir=$(fault_assets)
  state_session "$state" "close-in-$state"
  END_AT=$((CLOSE_AT + 1))
  play_session "$dir"
  at state
  check "close-in-$state: the game is in that state when its window is closed" state_shown "$state" "$F"
  rm -rf "$dir"
}

window_keys_burst() {
  local dir n k f; dir=$(fault_assets)
  session window-keys-burst
  n=$((MENU_FRAME + 10))
  for _ in $(seq 20); do press F11 "$n"; n=$((n + 6)); done
  for _ in 1 2 3 4; do hold Alt_L "$n" $((n + 8)); press Return $((n + 2)); n=$((n + 12)); done
  look after-toggles $((n + 15))
  code_keys $((n + 20)) 063000
  hold f $((COUNTDOWN_AT + 100)) $((PLAY_AT + 60))
  look play $((PLAY_AT + 40))
  # Minimised, the game waits for the window to come back before it draws
  # again: without a window manager it never does, so the close request is
  # sent from outside once frames have stopped coming.
  press F12 $((PLAY_AT + 70))
  # The screen is read after the last frame, so every frame is put on it.
  S_DRAW_ALL=1
  END_AT=none
  session_start "$dir"
  check "window-keys-burst: the game plays on to F12" await_frame $((PLAY_AT + 71)) 600
  sleep 1
  E2E_WINDOW=$(xdotool search --name "^Corvane Vandrel$" 2>/dev/null | head -n 1 || true)
  f="$E2E_ARTIFACTS/window-keys-burst-after-minimise.png"
  import -window root "$f" 2>/dev/null || true
  no_frame
  check "window-keys-burst: the game keeps running after F12" game_running
  check "window-keys-burst: the game still shows its picture after F12" still_drawing "$f"
  [ -z "$E2E_WINDOW" ] || close_window >/dev/null
  S_CLOSED=1
  session_wait
  at after-toggles
  check "window-keys-burst: the game still draws after the toggles" still_drawing "$F"
  check "window-keys-burst: Alt+Enter did not choose START GAME" menu_shown "$F"
  at play
  check "window-keys-burst: code 063000 still starts a round, played with shots flying" playing_and_firing "$F"
  rm -rf "$dir"
}

e2e_start_env
check "the idle ship is destroyed (for closing the game then)" find_destruction
cases=(no_audio_case window_keys_burst)
for state in "${CLOSE_STATES[@]}"; do cases+=("close_in $state"); done
run_case() { $1; }
run_in_lanes "$LANES" run_case "${cases[@]}"
log "ran ${#cases[@]} cases in ${SECONDS}s"
finish

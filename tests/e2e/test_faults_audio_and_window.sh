#!/usr/bin/env bash
# The game without any sound server, closed at every stage, and under a burst
# of window keys. Without a sound server the game runs silently through the
# menu and a round, and says so in one line. Closing the window in the splash, the menu, the code entry,
# the countdown, the pause, and in the three seconds after the ship has been
# destroyed ends the game with status 0 each time. After F11 pressed twenty
# times and Alt+Enter four times the game still draws and a round can be
# played; after F12 it still draws and closes with status 0.
source "$(dirname "$0")/lib.sh"

LANES=2

# A new session on undamaged files; fails the case if the window never opens.
open_game() {
  local name=$1
  FAULT_DIR=$(fault_assets)
  fault_launch "$name" "$FAULT_DIR"
}
close_game() { fault_close "$1"; rm -rf "$FAULT_DIR"; }

# The countdown shows one of its digits, white at size 80 in the middle.
countdown_digit() {
  local d
  for d in 4 3 2 1; do countdown_shows "$1" "$d" >/dev/null && return 0; done
  return 1
}
# The ship has been destroyed: every segment of the shield bar is empty grey.
ship_destroyed() {
  [ "$(shield_bar "$1")" -eq 0 ] && [ "$(count_colours "$1" "${SHIELD_BAR[@]}" "$SHIELD_EMPTY")" -ge 4800 ]
}
# The code entry shows two digits.
two_digits() { slot_filled 1 "$1" && ! slot_filled 2 "$1"; }
# The pause shows its blinking "PAUSE" in the middle (half of the time): its
# 2300 white glyph pixels, where the veil leaves nothing else as bright.
pause_shown() { [ "$(count_bright "$1" 320 "$PAUSE_Y" 160 "$BANNER_SIZE")" -gt 1500 ]; }

no_audio_case() {
  local name=no-sound-server quiet=$E2E_TMP/no-sound
  unset PULSE_SERVER
  # An empty runtime folder and home: no socket, no client configuration.
  rm -rf "$quiet"; mkdir -p "$quiet/run" "$quiet/home"; chmod 700 "$quiet/run"
  check "$name: no sound server can be reached" \
    eval '! XDG_RUNTIME_DIR="$quiet/run" HOME="$quiet/home" pactl info >/dev/null 2>&1'
  FAULT_DIR=$(fault_assets)
  XDG_RUNTIME_DIR="$quiet/run" HOME="$quiet/home" fault_session "$name" "$FAULT_DIR"
  # A sound client leaves an empty pulse/ folder there; a server, its socket.
  check "$name: the game started no sound server of its own" [ -z "$(find "$quiet/run" -type s)" ]
  # The player is told in one line that sound is off, and nothing more.
  cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$name-game.log"
  log "$name: the game printed $(wc -l <"$E2E_TMP/game.log") line(s): $(head -c 300 "$E2E_TMP/game.log")"
  check "$name: the game prints one line, saying that sound is off" \
    eval '[ "$(wc -l <"$E2E_TMP/game.log")" -eq 1 ] && grep -q "sound is off" "$E2E_TMP/game.log"'
  rm -rf "$FAULT_DIR"
}

close_in_splash() {
  local name=close-in-splash
  open_game "$name" || return 0
  mark
  at 1.5
  check "$name: the splash is still on" eval '! menu_shown "$(shot "$name-1-splash")"'
  close_game "$name"
}

close_in_menu() {
  local name=close-in-menu
  open_game "$name" || return 0
  check "$name: the menu shows" await_screen "$name-1-menu" 20 menu_shown
  close_game "$name"
}

close_in_code_entry() {
  local name=close-in-code-entry
  open_game "$name" || return 0
  check "$name: the code entry opens" open_code_entry
  key 0 6
  check "$name: two digits are typed" await_screen "$name-1-code-entry" 3 two_digits
  close_game "$name"
}

close_in_countdown() {
  local name=close-in-countdown
  open_game "$name" || return 0
  enter_code 063000 "$name: code 063000"
  # Screenshots through the first seconds of the countdown first, checked after.
  mark
  local shots=()
  mapfile -t shots < <(burst 0 1.6 "$name-1-countdown")
  check "$name: the countdown shows a digit" seen_in shots countdown_digit
  close_game "$name"
}

close_in_pause() {
  local name=close-in-pause
  open_game "$name" || return 0
  enter_code 063000 "$name: code 063000"
  mark
  at 5.0; key p
  check "$name: the round is paused" await_screen "$name-1-paused" 5 pause_shown
  close_game "$name"
}

close_with_ship_destroyed() {
  local name=close-with-ship-destroyed
  open_game "$name" || return 0
  enter_code 063000 "$name: code 063000"
  # Left idle, the ship is worn down by enemy fire within some ten seconds of
  # play; the round restarts three seconds after it blows up.
  check "$name: enemy fire destroys the idle ship" await_screen "$name-1-destroyed" 45 ship_destroyed
  close_game "$name"
}

window_keys_burst() {
  local name=window-keys-burst i f
  open_game "$name" || return 0
  check "$name: the menu shows" await_screen "$name-1-menu" 20 menu_shown
  key $(printf 'F11 %.0s' $(seq 20))
  for i in 1 2 3 4; do key_down Alt_L; key Return; key_up Alt_L; done
  sleep 0.5
  f=$(shot "$name-2-after-toggles")
  check "$name: the game still draws after the toggles" [ "$(count_bright "$f" 0 0 800 600 20)" -gt 1000 ]
  check "$name: Alt+Enter did not choose START GAME" menu_shown "$f"
  enter_code 063000 "$name: code 063000 still"
  mark
  at 3.8; key_down f
  check "$name: a round is played with shots flying" await_screen "$name-3-play" 5 playing_and_firing
  key_up f
  # Minimising: without a window manager the window stays where it is.
  key F12
  sleep 0.5
  f=$(shot "$name-4-after-minimise")
  check "$name: the game still draws after F12" [ "$(count_bright "$f" 0 0 800 600 20)" -gt 1000 ]
  check "$name: the game keeps running after F12" game_running
  close_game "$name"
}

cases=(close_with_ship_destroyed no_audio_case close_in_pause window_keys_burst
  close_in_countdown close_in_code_entry close_in_menu close_in_splash)
run_case() { "$1"; }
run_in_lanes "$LANES" run_case "${cases[@]}"
log "ran ${#cases[@]} sessions in ${SECONDS}s"
finish

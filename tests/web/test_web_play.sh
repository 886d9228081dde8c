#!/usr/bin/env bash
# A player's session in Chromium, keys typed as a player types them: the page
# shows its first picture promptly, the splash gives way to the menu, the sound starts
# with the first key and not before, code entry with Backspace and Escape, a
# round from 001000 with fire held (sound in play, silence while paused), a
# hidden tab that pauses the round, F12 doing nothing, F11 taking the canvas
# to fullscreen and back, a resized window letterboxing the game, and QUIT
# GAME ending the game with a way to play again. The console holds no error
# throughout. No retries: a check that fails says at which frame of the page,
# with a screenshot.
#   test_web_play.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"

# Sound levels (RMS of what the page sends to the speakers, full scale 1): in
# play with fire held the hum, the music and the shots lie well above the
# first; paused, the page sends nothing at all.
PLAY_LEVEL=0.01
SILENT_LEVEL=0.0005

sound_hint_shown() { [ "$(web eval 'document.getElementById("sound-hint").hidden')" = false ]; }
quieter_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= 0 && a < b) }'; }
# The countdown's digit: bright pixels where it is drawn, and no HUD yet.
countdown_shown() { state_is other "$1" && [ "$(count_bright "$1" 340 240 120 80)" -gt 300 ] && ! shield_bar_shown "$1"; }
# Backspace took the second digit back: the first slot filled, the second empty.
one_digit() { slot_filled 0 "$1" && ! slot_filled 1 "$1"; }
# The pause's veil darkens the field, the ship with it (it stays at its start,
# as nothing steers it), while the HUD above stays as it is. (PAUSE itself
# blinks, which screenshots on a busy machine can miss.)
paused_veil() { [ "$(ship_pixels "$1")" -lt 20 ] && shield_bar_shown "$1"; }
unveiled() { [ "$(ship_pixels "$1")" -ge 60 ] && shield_bar_shown "$1"; }
# The round moves: two looks half a second apart differ in thousands of
# pixels below the HUD (stars, shots, enemies); paused, only a few sparks.
moving() {
  local b n
  sleep 0.5
  b=$(E2E_SHOT_DIR=$E2E_TMP shot look-again)
  n=$(count_changed "$1" "$b" 0 130 800 470)
  log "pixels changed in half a second: $n"
  [ "$n" -ge 3000 ]
}
# The letterbox's bars at the sides of a 1280x720 page: the window's pattern.
PATTERN=("32 20 12" "38 24 14" "48 29 17" "43 26 15")
side_bars_shown() {
  [ "$(count_colours "$1" 0 0 150 720 "${PATTERN[@]}")" -ge 100000 ] &&
    [ "$(count_colours "$1" 1130 0 150 720 "${PATTERN[@]}")" -ge 100000 ]
}
canvas_is() { [ "$(web eval "[canvas.width, canvas.height].join('x')")" = "\"$1\"" ]; }
fullscreen_is() { [ "$(web eval "document.fullscreenElement === canvas")" = "$1" ]; }

web_serve
web_start
check "the page opens" web open "$WEB_URL"
# The browser's first WebGL page also starts its GPU process (software
# rendering: seconds on a busy machine); a player's browser has it running.
first=$(web first-frame 30 || echo none)
log "first picture $first ms after the page began to load (the browser's first WebGL page)"
# The window opens (and may clear the canvas) early in the game's start-up,
# which goes on in short steps behind the loading screen.
check "the loading screen goes once the game has started" eventually 30 gone loading
check "before any key the sound waits, and the page says so" shown sound-hint
check "the splash gives way to the title menu" await_screen menu 20 menu_shown
check "no sound before the first key" sound_is suspended

# Each key is held until its effect shows, as a player would hold it on a
# slow machine.
check "Down moves the highlight to INSERT CODE" hold_until ArrowDown 5 state_is insert
check "the first key starts the sound" sound_is running
check "the sound hint goes once the sound runs" gone sound-hint

check "Enter on INSERT CODE opens the code entry" hold_until Enter 5 state_is entry
check "a digit fills the first slot" hold_until Digit1 5 slot_filled 0
check "a second digit the second" hold_until Digit2 5 slot_filled 1
check "Backspace takes the last digit back" hold_until Backspace 5 one_digit
check "Escape closes the code entry" hold_until Escape 5 state_is insert
check "the code entry opens again" hold_until Enter 5 state_is entry
# 001000: early in the level, where a ship left idle for a minute survives.
type_code 001000
check "six digits fill the six slots" await_screen code-typed 3 six_digits
check "Enter on the code starts the countdown" hold_until Enter 5 countdown_shown
check "play begins after the countdown: the HUD shows" await_screen play 8 shield_bar_shown

web down KeyF
check "shots fly while fire is held" await_screen firing 2 playing_and_firing
level=$(web_level 2)
log "level in play with fire held: $level"
check "the game sounds in play" louder_than "$level" "$PLAY_LEVEL"
web up KeyF

check "P pauses the round" hold_until KeyP 6 paused_veil
web sleep 1500  # what was sounding when the pause came runs out
level=$(web_level 1.5)
log "level while paused: $level"
check "the paused game is silent" quieter_than "$level" "$SILENT_LEVEL"
check "P again resumes the round" hold_until KeyP 5 unveiled

check "F11 takes the canvas to fullscreen" hold_until_page F11 10 fullscreen_is true
check "F11 again leaves fullscreen" hold_until_page F11 10 fullscreen_is false

web hide
check "another tab in front hides the game's" eventually 5 page_hidden true
web show
check "the game's tab in front again shows it" eventually 5 page_hidden false
check "a hidden tab paused the round" await_screen hidden-paused 6 paused_veil
check "P resumes it" hold_until KeyP 5 unveiled

# The gamepad, through the browser's Gamepad API: its start button
# (MIDDLE_RIGHT) pauses and resumes, its right face button fires.
pad_button() { web eval "window.__cvProbe.gamepadButton($1, $2)" >/dev/null; }
# `pad_hold_until BUTTON LIMIT TEST ARGS...`: hold_until for a gamepad button.
pad_hold_until() {
  local b=$1 ok=0; shift
  pad_button "$b" true
  await_screen "" "$@" || ok=1
  pad_button "$b" false
  web frames-pass 2
  return $ok
}
web eval "window.__cvProbe.connectGamepad()" >/dev/null
check "the gamepad's start button pauses" pad_hold_until 9 6 paused_veil
check "and resumes" pad_hold_until 9 5 unveiled
pad_button 1 true
check "the gamepad's right face button fires" await_screen pad-firing 8 playing_and_firing
pad_button 1 false

key F12
check "F12 does nothing: the round goes on" await_screen "" 3 moving

web viewport 1280 720
check "the canvas follows the window's size" await_screen "" 3 canvas_is 1280x720
check "the game is letterboxed in the wider window" await_screen letterboxed 3 side_bars_shown
web viewport 800 600
check "the page logged no error in play" no_problems

# QUIT GAME is in the menu, which a run shows once: a new page load.
check "the page opens again" web open "$WEB_URL"
first=$(web first-frame 30 || echo none)
log "first picture $first ms after the page began to load"
# Within 3 s on an idle machine (measured by `make bench`); here only that it
# comes promptly on a machine as busy as a test run makes it.
check "the first picture shows within 10 s of opening the page" between "$first" -1 10000
check "the splash gives way to the title menu" await_screen "" 20 menu_shown
check "Up from START GAME moves the highlight to QUIT GAME" hold_until ArrowUp 5 state_is quit
check "QUIT GAME ends the game: the page says so" hold_until_page Enter 5 page_says "The game has ended."
check "and offers to play again" shown play-again
check "the canvas is gone" gone canvas
web click "#play-again"
check "Play again starts anew with the splash" await_screen replay 10 studio_logo_shown
check "the page logged no error" no_problems
finish

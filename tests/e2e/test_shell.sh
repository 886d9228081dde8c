#!/usr/bin/env bash
# A player's first minutes: splash, title menu, START GAME through "GET READY!"
# and the countdown into play, pause and resume, closing the window; then a run
# started with code 040000, one ended by QUIT GAME, and a start with no display.
source "$(dirname "$0")/lib.sh"
e2e_start_env

session start-game
look splash 60
look menu $((MENU_FRAME + 20))
press Down $((MENU_FRAME + 30))
look menu-down $((MENU_FRAME + 40))
press Up $((MENU_FRAME + 50))
press Escape $((MENU_FRAME + 60))
look menu-escape $((MENU_FRAME + 70))
start_game_at $((MENU_FRAME + 80))
look get-ready $((INTRO_AT + 45))
look countdown-4 $((COUNTDOWN_AT + 15))
look countdown-3 $((COUNTDOWN_AT + 45))
look playing $((PLAY_AT + 18))
# Paused at once: left idle longer, the ship could be shot down meanwhile.
pause=$((PLAY_AT + 20))
press p "$pause"
looks $((pause + 10)) $((pause + 40)) 5
look paused-a $((pause + 15))
look still-paused $((pause + 90))
press p $((pause + 100))
look resumed $((pause + 130))
play_session

at splash
check "the studio logo shows during the splash" [ "$(count_bright "$F" 150 100 500 400)" -gt 2000 ]
at menu
check "START GAME is highlighted in yellow" [ "$(menu_row_yellow "$F" 0)" -gt 150 ]
check "INSERT CODE is white" [ "$(menu_row_yellow "$F" 1)" -eq 0 ]
check "QUIT GAME sits centred in the menu box" menu_entry_centred "$F" "QUIT GAME" 2
at menu-down
check "Down moves the highlight to INSERT CODE" [ "$(menu_row_yellow "$F" 1)" -gt 150 ]
at menu-escape
check "Escape in the menu changes nothing" [ "$(menu_row_yellow "$F" 0)" -gt 150 ]
at get-ready
check "GET READY! is shown" get_ready_shown "$F"
at countdown-4
check "the countdown starts at 4" countdown_shows "$F" 4
at countdown-3
check "then 3" countdown_shows "$F" 3
at playing
check "the HUD shows SCORE" text_at "$F" "SCORE" 18 20 72
check "the HUD shows COINS" text_at "$F" "COINS" 18 20 94
check "the round starts at score 000000" score_shown "$F" 000000
# Half a second on, half off: of the frames over a second, some show it and
# some do not.
pause_seen() {
  local on=0 off=0 f
  for f in $(frame_paths $((pause + 10)) $((pause + 40)) 5); do
    if pause_centred "$f" >/dev/null; then on=$((on + 1)); else off=$((off + 1)); fi
  done
  log "PAUSE shown in $on of $((on + off)) frames over a second"
  [ "$on" -ge 2 ] && [ "$off" -ge 2 ]
}
at_frame $((pause + 10))
check "PAUSE blinks in the middle" pause_seen
at paused-a
check "the HUD is not dimmed by the pause" text_at "$F" "SCORE" 18 20 72
a=$F
at still-paused
# The spots on one kind of steel plate flicker even in a pause; they differ
# from the plate by less than half of full brightness, while a star that moves
# (white on black) or an enemy differs by far more.
check "nothing moves while paused" [ $(( $(count_changed "$a" "$F" 0 110 800 160 50) + $(count_changed "$a" "$F" 0 330 800 270 50) )) -lt 20 ]
c=$F
at resumed
check "play resumes after the second P" [ "$(count_changed "$c" "$F" 0 330 800 270 50)" -gt 20 ]

session code-040000
code_keys $((MENU_FRAME + 10)) 040000
look countdown $((COUNTDOWN_AT + 5))
look playing $((PLAY_AT + 18))
play_session
at countdown
check "an accepted code skips the intro: the countdown shows 4" countdown_shows "$F" 4
at playing
check "the HUD shows 040000" score_shown "$F" 040000

session quit-game
press Up $((MENU_FRAME + 10))
press Return $((MENU_FRAME + 20))
look quit-highlighted $((MENU_FRAME + 18))
END_AT=none
play_session
at quit-highlighted
check "Up from START GAME highlights QUIT GAME" [ "$(menu_row_yellow "$F" 2)" -gt 150 ]
no_frame
check "QUIT GAME ends the game at once: the frame that chose it is not drawn" [ "$(frames_presented)" -eq $((MENU_FRAME + 20)) ]

log "--- no display"
no_display_run() {
  local status=0
  ( cd "$CV_ROOT" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$E2E_GAME" ) >"$E2E_ARTIFACTS/no-display.log" 2>&1 || status=$?
  log "the game ended with status $status: $(tail -n 1 "$E2E_ARTIFACTS/no-display.log")"
  [ "$status" -eq 1 ] && grep -q "the window could not be opened" "$E2E_ARTIFACTS/no-display.log"
}
check "with no display the game says so and ends with status 1" no_display_run

finish

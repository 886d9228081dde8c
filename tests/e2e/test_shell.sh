#!/usr/bin/env bash
# A player's first minutes: splash, title menu, START GAME through "GET READY!"
# and the countdown into play, pause and resume, closing the window; then a run
# started with code 040000, one ended by QUIT GAME, and a start with no display.
source "$(dirname "$0")/lib.sh"
e2e_start_env

log "--- START GAME, pause, close"
e2e_launch
mark
at 2.0; splash=$(shot 01-splash-studio)
at 5.8; menu=$(shot 02-menu)
check "the studio logo shows during the splash" [ "$(count_bright "$splash" 150 100 500 400)" -gt 2000 ]
check "START GAME is highlighted in yellow" [ "$(menu_row_yellow "$menu" 0)" -gt 150 ]
check "INSERT CODE is white" [ "$(menu_row_yellow "$menu" 1)" -eq 0 ]
check "QUIT GAME sits centred in the menu box" menu_entry_centred "$menu" "QUIT GAME" 2
key Down
f=$(shot 03-menu-down)
check "Down moves the highlight to INSERT CODE" [ "$(menu_row_yellow "$f" 1)" -gt 150 ]
key Up
key Escape
f=$(shot 04-menu-escape)
check "Escape in the menu changes nothing" [ "$(menu_row_yellow "$f" 0)" -gt 150 ]
mark  # the intro begins as Enter goes down: three seconds of GET READY!, then 4, 3, 2, 1
start_game
mapfile -t ready < <(burst 1.0 2.6 05-get-ready)
mapfile -t fours < <(burst 3.1 3.9 06-countdown-4)
mapfile -t threes < <(burst 4.1 4.9 07-countdown-3)
at 7.6; playing=$(shot 08-playing)
# Paused at once: left idle longer, the ship could be shot down meanwhile.
key p
mark
at 0.5; a=$(shot 09-paused-a)
# Half a second on, half off: of the screenshots over a second and a half, at
# least one shows it.
mapfile -t paused < <(burst 0.6 2.1 09-paused)
at 3.0; c=$(shot 10-still-paused)
check "GET READY! is shown" seen_in ready get_ready_shown
check "the countdown starts at 4" seen_in fours countdown_shows 4
check "then 3" seen_in threes countdown_shows 3
check "the HUD shows SCORE" text_at "$playing" "SCORE" 18 20 72
check "the HUD shows COINS" text_at "$playing" "COINS" 18 20 94
check "the round starts at score 000000" score_shown "$playing" 000000
check "PAUSE blinks in the middle" seen_in paused pause_centred
check "the HUD is not dimmed by the pause" text_at "$a" "SCORE" 18 20 72
# The spots on one kind of steel plate flicker even in a pause; they differ
# from the plate by less than half of full brightness, while a star that moves
# (white on black) or an enemy differs by far more.
check "nothing moves while paused" [ $(( $(count_changed "$a" "$c" 0 110 800 160 50) + $(count_changed "$a" "$c" 0 330 800 270 50) )) -lt 20 ]
key p
sleep 1
d=$(shot 11-resumed)
check "play resumes after the second P" [ "$(count_changed "$c" "$d" 0 330 800 270 50)" -gt 20 ]
close_window
check "closing the window ends the game with status 0" wait_exit 10

log "--- code 040000"
e2e_launch
wait_out_splash
enter_code 040000
check "an accepted code skips the intro: the countdown shows 4" seen_between 0 0.9 12-code-countdown countdown_shows 4
at 4.6; g=$(shot 13-code-playing)
check "the HUD shows 040000" score_shown "$g" 040000
close_window
check "closing the window in play ends with status 0" wait_exit 10

log "--- QUIT GAME"
e2e_launch
wait_out_splash
key Up
key Return
check "QUIT GAME ends the game with status 0" wait_exit 10

log "--- no display"
no_display_run() {
  local status=0
  ( cd "$CV_ROOT" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$E2E_GAME" ) >"$E2E_ARTIFACTS/no-display.log" 2>&1 || status=$?
  log "the game ended with status $status: $(tail -n 1 "$E2E_ARTIFACTS/no-display.log")"
  [ "$status" -eq 1 ] && grep -q "the window could not be opened" "$E2E_ARTIFACTS/no-display.log"
}
check "with no display the game says so and ends with status 1" no_display_run

finish

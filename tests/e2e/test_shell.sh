#!/usr/bin/env bash
# A player's first minutes: splash, title menu, START GAME through "GET READY!"
# and the countdown into play, pause and resume, closing the window; then a run
# started with code 040000, and one ended by QUIT GAME.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# Yellow (the highlight) pixels in a menu row.
yellow_in_row() { count_color "$1" 488 "$2" 300 34 253 249 0; }

log "--- START GAME, pause, close"
e2e_launch
mark
at 2.0; splash=$(shot 01-splash-studio)
at 5.8; menu=$(shot 02-menu)
check "the studio logo shows during the splash" [ "$(count_bright "$splash" 150 100 500 400)" -gt 2000 ]
check "START GAME is highlighted in yellow" [ "$(yellow_in_row "$menu" 424)" -gt 150 ]
check "INSERT CODE is white" [ "$(yellow_in_row "$menu" 472)" -eq 0 ]
check "QUIT GAME sits centred in the menu box" text_centred "$menu" "QUIT GAME" 30 522 488 300
key Down
f=$(shot 03-menu-down)
check "Down moves the highlight to INSERT CODE" [ "$(yellow_in_row "$f" 472)" -gt 150 ]
key Up
key Escape
f=$(shot 04-menu-escape)
check "Escape in the menu changes nothing" [ "$(yellow_in_row "$f" 424)" -gt 150 ]
start_game
mark  # about 0.4 s after the intro began with the Enter key
at 1.5; intro=$(shot 05-get-ready)
at 3.1; four=$(shot 06-countdown-4)
at 4.1; three=$(shot 07-countdown-3)
at 7.4; playing=$(shot 08-playing)
check "GET READY! is shown" text_at "$intro" "GET READY!" 48 255 270
check "the countdown starts at 4" text_centred "$four" "4" 80 240
check "then 3" text_centred "$three" "3" 80 240
check "the HUD shows SCORE" text_at "$playing" "SCORE" 18 20 72
check "the HUD shows COINS" text_at "$playing" "COINS" 18 20 94
check "the round starts at score 000000" text_at "$playing" "000000" 18 90 72
key p
mark
at 0.2; a=$(shot 09-paused-a)
at 0.7; b=$(shot 09-paused-b)
at 2.0; c=$(shot 10-still-paused)
check "PAUSE blinks in the middle" eval 'text_centred "$a" PAUSE 48 275 || text_centred "$b" PAUSE 48 275'
check "the HUD is not dimmed by the pause" text_at "$a" "SCORE" 18 20 72
check "nothing moves while paused" [ $(( $(count_changed "$a" "$c" 0 110 800 160) + $(count_changed "$a" "$c" 0 330 800 270) )) -lt 20 ]
key p
sleep 1
d=$(shot 11-resumed)
check "play resumes after the second P" [ "$(count_changed "$c" "$d" 0 330 800 270)" -gt 20 ]
close_window
check "closing the window ends the game with status 0" wait_exit 10

log "--- code 040000"
e2e_launch
wait_out_splash
enter_code 040000
mark
at 0.5; f=$(shot 12-code-countdown)
at 4.6; g=$(shot 13-code-playing)
check "an accepted code skips the intro: the countdown shows 4" text_centred "$f" "4" 80 240
check "the HUD shows 040000" text_at "$g" "040000" 18 90 72
close_window
check "closing the window in play ends with status 0" wait_exit 10

log "--- QUIT GAME"
e2e_launch
wait_out_splash
key Up
key Return
check "QUIT GAME ends the game with status 0" wait_exit 10

finish

#!/usr/bin/env bash
# A player with nothing but a gamepad: the title menu by D-pad and A, the code
# 040000 entered on the digit pad, play with the D-pad and B, the pause with
# Start; and the pad unplugged and plugged back in the menu, the code entry,
# play and the pause: nothing stays held, the game goes on, and the pad that
# comes back works at once. The pad is SDL's virtual game controller, put in
# by a preload of the scenarios (tests/e2e/pad_probe.c).
source "$(dirname "$0")/lib.sh"
e2e_start_env

session gamepad
pad_plug 0
# The menu: the pad goes and comes back, then moves the highlight at once.
pad_unplug $((MENU_FRAME + 8))
pad_plug $((MENU_FRAME + 18))
pad_press down $((MENU_FRAME + 28))
look menu-insert $((MENU_FRAME + 38))
# INSERT CODE with A: the code entry opens with its digit pad, "1" highlighted.
pad_press a $((MENU_FRAME + 48))
look digit-pad $((MENU_FRAME + 58))
# 0 (down to 7, right three times), 4 (up), then down to 0 again.
n=$((MENU_FRAME + 64))
for step in down right right right a up a down; do pad_press "$step" "$n"; n=$((n + 6)); done
look two-digits "$n"
# The pad goes and comes back in the code entry; the digits stay, the next come.
pad_unplug $((n + 2))
pad_plug $((n + 12))
n=$((n + 22))
for step in a a a a; do pad_press "$step" "$n"; n=$((n + 6)); done
look six-digits "$n"
pad_press start $((n + 4))
COUNTDOWN_AT=$((n + 5))
PLAY_AT=$((COUNTDOWN_AT + COUNTDOWN_FRAMES))
look countdown $((COUNTDOWN_AT + 15))
# Play: B held, then the D-pad's right too, then the pad pulled out while
# both are held.
go=$((PLAY_AT + 10))
look before-move $((go - 1))
pad_hold b "$go" $((go + 90))
look firing $((go + 12))
pad_hold right $((go + 15)) $((go + 90))
look moving $((go + 30))
pad_unplug $((go + 40))
look unplugged-a $((go + 44))
look unplugged-b $((go + 70))
# Back, reporting nothing held: the ship stays and does not fire; the D-pad's
# left then steers it at once.
pad_plug $((go + 76))
look returned-a $((go + 82))
look returned-b $((go + 100))
pad_hold left $((go + 102)) $((go + 112))
look steered $((go + 115))
# The pause with Start; the pad goes and comes back meanwhile; Start again goes on.
pause=$((go + 120))
pad_press start "$pause"
pad_unplug $((pause + 10))
pad_plug $((pause + 20))
pad_hold left $((pause + 26)) $((pause + 34))
look paused $((pause + 38))
pad_press start $((pause + 44))
look resumed-still $((pause + 48))
pad_hold left $((pause + 50)) $((pause + 60))
look resumed $((pause + 64))
play_session

at menu-insert
check "after the pad came back, its D-pad moves the highlight to INSERT CODE" state_is insert "$F"
at digit-pad
check "A on INSERT CODE opens the code entry with its digit pad" code_entry_open_with_pad "$F"
check "the digit pad opens with its first key highlighted" first_pad_key_highlighted "$F"
at two-digits
check "A on the digit pad types 0 and 4" [ "$(filled_slots_raised "$F")" = 01 ]
at six-digits
check "after the pad came back, the code reads six digits" [ "$(filled_slots_raised "$F")" = 012345 ]
at countdown
check "Start accepts the code: the countdown runs" countdown_shows "$F" 4
at before-move
start_x=$(ship_left "$F")
check "play begins at the code's score, 040000" score_shown "$F" 040000
at firing
check "B fires" ship_firing "$F"
at moving
check "the D-pad's right moves the ship" ship_right_of "$start_x" "$F"
at unplugged-a
unplugged_x=$(ship_left "$F")
at unplugged-b
check "unplugged with right held, the ship stays where it was" [ "$(ship_left "$F")" = "$unplugged_x" ]
check "unplugged with B held, no shot flies" ship_not_firing "$F"
check "the game goes on without the pad" [ "$(count_changed "$(frame_path "${S_LOOKS[unplugged-a]}")" "$F" 0 0 800 600)" -gt 50 ]
at returned-b
check "the pad that came back holds no button: the ship stays" [ "$(ship_left "$F")" = "$unplugged_x" ]
check "the pad that came back holds no button: nothing fires" ship_not_firing "$F"
at steered
check "the pad that came back steers at once" between "$(ship_left "$F")" 0 "$unplugged_x"
steered_x=$(ship_left "$F")
at paused
check "the pause veil darkens the field below the PAUSE" veiled "$F"
at resumed-still
check "paused, the D-pad held did not move the ship" [ "$(ship_left "$F")" = "$steered_x" ]
at resumed
check "after the pad came back in the pause, Start goes on and the D-pad steers" \
  between "$(ship_left "$F")" 0 "$steered_x"
finish

#!/usr/bin/env bash
# A player with nothing but a gamepad: the title menu by D-pad and A, the code
# 040000 entered on the digit pad, play with the D-pad and B, the pause with
# Start; and the pad unplugged and plugged back in the menu, the code entry,
# play and the pause: nothing stays held, the game goes on, and the pad that
# comes back works at once. The pad is SDL's virtual game controller, put in
# by a preload of the scenarios (tests/e2e/pad_probe.c).
source "$(dirname "$0")/lib.sh"
e2e_start_env

# The left edge of the ship, found by its lightest hull colour in the lower
# part of the field; "none" when it is not there.
ship_left() {
  local x
  x=$(convert "$1" -crop 800x260+0+340 +repage -fill black +opaque "rgb(200,209,226)" -fill white -opaque "rgb(200,209,226)" \
    -trim -format '%X' info: 2>/dev/null) || x=none
  echo "${x#+}"
}
# With the digit pad the code entry's slots stand this much higher.
PAD_SLOTS_RISE=120
# The code entry is open with its digit pad: the grey "_" of the raised slots,
# and the first key ("1") highlighted in yellow.
code_entry_open_with_pad() {
  [ "$(count_colours "$1" 250 $((350 - PAD_SLOTS_RISE)) 300 30 "$GRAY")" -gt 60 ] &&
    [ "$(count_colours "$1" 164 280 72 64 "$YELLOW")" -gt 100 ]
}
# The raised slots that show a digit (as filled_slots).
filled_slots_raised() { CODE_SLOT_Y=$((CODE_SLOT_Y - PAD_SLOTS_RISE)) filled_slots "$1"; }
# Shot bodies (yellow) in a band 60 px wide above the ship whose left edge is X.
shots_above() { count_colours "$1" $(( $2 - 7 )) 60 60 380 "$YELLOW"; }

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
# Play: B and the D-pad's right held, then the pad pulled out while they are.
go=$((PLAY_AT + 10))
look before-move $((go - 1))
pad_hold b "$go" $((go + 70))
pad_hold right "$go" $((go + 70))
look moving $((go + 12))
pad_unplug $((go + 20))
look unplugged-a $((go + 24))
look unplugged-b $((go + 50))
# Back, reporting nothing held: the ship stays and does not fire; the D-pad's
# left then steers it at once.
pad_plug $((go + 56))
look returned-a $((go + 62))
look returned-b $((go + 80))
pad_hold left $((go + 82)) $((go + 92))
look steered $((go + 95))
# The pause with Start; the pad goes and comes back meanwhile; Start again goes on.
pause=$((go + 100))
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
check "A on INSERT CODE opens the code entry" code_entry_open_with_pad "$F"
at two-digits
check "A on the digit pad types 0 and 4" [ "$(filled_slots_raised "$F")" = 01 ]
at six-digits
check "after the pad came back, the code reads six digits" [ "$(filled_slots_raised "$F")" = 012345 ]
at countdown
check "Start accepts the code: the countdown runs" countdown_shows "$F" 4
at before-move
start_x=$(ship_left "$F")
check "play begins at the code's score, 040000" score_shown "$F" 040000
at moving
moving_x=$(ship_left "$F")
check "the D-pad's right moves the ship" between "$moving_x" "$start_x" 800
check "B fires" [ "$(shots_above "$F" "$moving_x")" -ge 40 ]
at unplugged-a
unplugged_x=$(ship_left "$F")
at unplugged-b
check "unplugged with right held, the ship stays where it was" [ "$(ship_left "$F")" = "$unplugged_x" ]
check "unplugged with B held, no shot flies" [ "$(shots_above "$F" "$unplugged_x")" -eq 0 ]
check "the game goes on without the pad" [ "$(count_changed "$(frame_path "${S_LOOKS[unplugged-a]}")" "$F" 0 0 800 600)" -gt 50 ]
at returned-b
check "the pad that came back holds no button: the ship stays" [ "$(ship_left "$F")" = "$unplugged_x" ]
check "the pad that came back holds no button: nothing fires" [ "$(shots_above "$F" "$unplugged_x")" -eq 0 ]
at steered
check "the pad that came back steers at once" between "$(ship_left "$F")" 0 "$unplugged_x"
steered_x=$(ship_left "$F")
at paused
check "the pause veil darkens the field below the PAUSE" [ "$(count_bright "$F" 0 330 800 270 60)" -lt 20 ]
at resumed-still
check "paused, the D-pad held did not move the ship" [ "$(ship_left "$F")" = "$steered_x" ]
at resumed
check "after the pad came back in the pause, Start goes on and the D-pad steers" \
  between "$(ship_left "$F")" 0 "$steered_x"
finish

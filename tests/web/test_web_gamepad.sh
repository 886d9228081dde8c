#!/usr/bin/env bash
# A player with a gamepad in Chromium (the page probe's navigator.getGamepads,
# as the browser reports a standard pad): the title menu by D-pad and A, the code
# 040000 on the digit pad, play with the D-pad and B, the pause with Start;
# and the pad unplugged and plugged back in the menu, the code entry, play and
# the pause: nothing stays held, the game goes on, and the pad that comes back
# works at once.
#   test_web_gamepad.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"

# The standard mapping's buttons.
A=0 B=1 START=9 UP=12 DOWN=13 LEFT=14 RIGHT=15
press() { local b; for b in "$@"; do web pad press "$b" >/dev/null; done; }
unplug_and_back() { web pad unplug && web frames-pass 3 && web pad plug && web frames-pass 3; }

two_raised() { [ "$(filled_slots_raised "$1")" = 01 ]; }
# The round went on between the two looks of the unplugged pad: stars, shots
# and enemies moved.
moving_on() {
  [ "$(count_changed "$E2E_ARTIFACTS/unplugged-a.png" "$E2E_ARTIFACTS/unplugged-b.png" 0 130 800 470)" -ge 1000 ]
}

web_serve
web_start
check "the page opens" web open "$WEB_URL"
check "the splash gives way to the title menu" await_screen "" 60 menu_shown
web pad plug
web frames-pass 3
press "$DOWN"
check "the D-pad moves the highlight to INSERT CODE" await_screen "" 10 state_is insert
unplug_and_back
press "$DOWN"
check "after the pad came back in the menu, its D-pad moves the highlight at once" await_screen "" 10 state_is quit
press "$UP" "$A"
check "A on INSERT CODE opens the code entry with its digit pad" await_screen "" 10 code_entry_open_with_pad
# 0 (down to 7, right three times), 4 (up), then down to 0 again.
press "$DOWN" "$RIGHT" "$RIGHT" "$RIGHT" "$A" "$UP" "$A" "$DOWN"
check "A on the digit pad types 0 and 4" await_screen "" 10 two_raised
unplug_and_back
press "$A" "$A" "$A" "$A"
check "after the pad came back in the code entry, the code reads six digits" await_screen "" 10 six_raised
press "$START"
check "Start accepts the code and play begins" await_screen "" 15 shield_bar_shown
check "the text reader is at hand" web_textref
check "play begins at the code's score, 040000" score_shown "$(shot at-play)" 040000

# B held: the ship fires; the D-pad's right held too: it moves.
start_x=$(ship_left "$(shot still)")
web pad down "$B"
check "B fires" await_screen "" 10 ship_firing
web pad down "$RIGHT"
check "the D-pad's right moves the ship" await_screen "" 10 ship_right_of $((start_x + 30))
# Unplugged with both held: the ship stands, nothing fires, the game goes on.
web pad unplug
web frames-pass 3
read -r a b < <(ship_then_later unplugged)
check "unplugged with right held, the ship stays where it was" [ "$a" = "$b" ]
check "unplugged with B held, nothing fires" ship_not_firing "$(shot unplugged-b)"
check "the game goes on without the pad" moving_on
# Let go of while it was away, the pad comes back with nothing held, and its
# D-pad's left steers at once.
web pad up "$B"
web pad up "$RIGHT"
web pad plug
web frames-pass 3
read -r a b < <(ship_then_later returned)
check "the pad that came back holds nothing: the ship stays" [ "$a" = "$b" ]
check "the pad that came back holds nothing: nothing fires" ship_not_firing "$(shot returned-b)"
web pad down "$LEFT"
check "the pad that came back steers at once" await_screen "" 10 ship_left_of $((b - 30))
web pad up "$LEFT"

# The pause with Start, the pad going and coming back meanwhile.
press "$START"
check "Start pauses" await_screen "" 10 veiled
unplug_and_back
press "$START"
check "after the pad came back in the pause, Start goes on" await_screen "" 10 playing_unveiled
check "the console holds no error" no_problems
finish

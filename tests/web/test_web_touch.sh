#!/usr/bin/env bash
# A player with nothing but a finger, on a phone in Chromium's emulation (844
# by 390 points at 3 pixels a point, touch, the browser's own touch events):
# the canvas holds a pixel for each of the screen's, the menu answers a tap,
# the code 003000 goes in on the digit pad and starts play at that score, a
# held finger steers the ship both ways and fires, the pause button pauses
# and goes on, two fingers, a finger that leaves the screen and a cancelled
# touch leave nothing held, the page never scrolls; turned upright the whole
# picture stays with a hint to turn the phone; the web app manifest and its
# icons are served; and the canvas's pixels follow the desktop's 1x and 2x.
#   test_web_touch.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"

# ---- The picture on a screen of several pixels a point ----
# The canvas in its own pixels, "W H", and its pixels per point of the page.
canvas_pixels() { web eval "canvas.width + ' ' + canvas.height" | tr -d '"'; }
canvas_holds() { [ "$(canvas_pixels)" = "$1 $2" ]; }
pixel_ratio() { web eval "canvas.width / canvas.clientWidth" | tr -d '"'; }
# The field's letterbox in the canvas's pixels, "X Y W H", as the game fits it.
field_box() {
  local w h
  read -r w h < <(canvas_pixels)
  awk -v w="$w" -v h="$h" 'BEGIN { s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d %d %d\n", (w - 800 * s) / 2 + 0.5, (h - 600 * s) / 2 + 0.5, 800 * s + 0.5, 600 * s + 0.5 }'
}
# A screenshot of the whole screen (its own pixels): `screen_shot NAME` prints the path.
screen_shot() {
  local f="${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$1-screen.png"
  web shot "$f" >/dev/null
  echo "$f"
}
# The screen readers of lib.sh read the field at 800 by 600: the shot is the
# field's letterbox taken back to the field's pixels, one screen pixel each
# (the game scales its layers without blending, so the colours stay exact).
shot() {
  local screen out="${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$1.png" x y w h
  screen=$(screen_shot "$1")
  read -r x y w h < <(field_box)
  convert "$screen" -crop "${w}x${h}+${x}+${y}" +repage -sample '800x600!' "$out"
  echo "$out"
}
# The point of the page over field pixel (X, Y): "X Y".
field_point() {
  local bx by bw bh r
  read -r bx by bw bh < <(field_box)
  r=$(pixel_ratio)
  awk -v bx="$bx" -v by="$by" -v bw="$bw" -v x="$1" -v y="$2" -v r="$r" \
    'BEGIN { s = bw / 800; printf "%.1f %.1f\n", (bx + x * s) / r, (by + y * s) / r }'
}

# ---- A finger ----
settle() { web frames-pass 3 >/dev/null; }
# A tap on field pixel (X, Y).
tap_field() {
  local x y
  read -r x y < <(field_point "$1" "$2")
  web touch touchStart "1:$x:$y" && settle && web touch touchEnd && settle
}
# A tap on the point (X, Y) of the page.
tap_page() { web touch touchStart "1:$1:$2" && settle && web touch touchEnd && settle; }
tap_key() { local x y; read -r x y < <(pad_key_centre "$1"); tap_field "$x" "$y"; }
# A finger put down at the page's point (X, Y) and moved by DX points, sideways,
# in steps, then held there.
drag_by() {
  local x=$1 y=$2 dx=$3 i
  web touch touchStart "1:$x:$y"
  for i in 1 2 3 4 5 6; do web touch touchMove "1:$(awk -v x="$x" -v d="$dx" -v i="$i" 'BEGIN { print x + d * i / 6 }'):$y"; done
}

# ---- What the screen shows ----
no_pause_button() { ! pause_button_shown "$1"; }
# The pause button's symbol: light pixels at the screen's top-right corner,
# 40 points from each edge (the screen shot, in its own pixels).
pause_button_shown() {
  local w r
  read -r w _ < <(canvas_pixels)
  r=$(pixel_ratio)
  [ "$(count_bright "$1" "$(awk -v w="$w" -v r="$r" 'BEGIN { printf "%d", w - 52 * r }')" \
    "$(awk -v r="$r" 'BEGIN { printf "%d", 28 * r }')" \
    "$(awk -v r="$r" 'BEGIN { printf "%d", 24 * r }')" "$(awk -v r="$r" 'BEGIN { printf "%d", 24 * r }')" 70)" -gt 100 ]
}
no_scroll() {
  [ "$(web eval "window.scrollX === 0 && window.scrollY === 0 && document.scrollingElement.scrollHeight <= innerHeight && document.scrollingElement.scrollWidth <= innerWidth")" = true ]
}
turn_hint_is() { [ "$(web eval "getComputedStyle(document.getElementById('turn-hint')).display")" = "\"$1\"" ]; }

web_serve
web_start
web emulate 844 390 3 mobile
check "the page opens on the phone" web open "$WEB_URL"
check "the splash gives way to the title menu" await_screen "" 60 menu_shown
check "the canvas holds 3 pixels a point: 2532 by 1170" eventually 10 canvas_holds 2532 1170
check "no pause button before the first touch" no_pause_button "$(screen_shot menu)"

# The menu and the code entry by touch.
tap_field 640 490
check "a tap on INSERT CODE opens the code entry with its digit pad" await_screen "" 10 code_entry_open_with_pad
check "the first touch asks for fullscreen" eventually 5 [ "$(web eval "document.fullscreenElement === document.documentElement")" = true ]
# 003000: the saucers alone, whose fire a ship standing mid-field survives
# for the whole scenario (with the cruiser's orbs too it may not).
for key in 9 9 2 9 9 9; do tap_key "$key"; done
check "the digits tapped show in the six slots" await_screen "" 10 six_raised
screen_shot code-entry >/dev/null  # kept for a look at the digit pad on a phone
tap_key 11
check "OK starts the countdown and play begins" await_screen "" 15 shield_bar_shown
F=$(shot at-play)
check "the text reader is at hand" web_textref
check "play begins at the code's score, 003000" score_shown "$F" 003000
check "the pause button shows in the screen's top-right corner" pause_button_shown "$(screen_shot at-play)"

# Steering and fire with a held finger, right and then left; let go, nothing is held.
start_x=$(ship_left "$(shot steer-start)")
drag_by 422 300 60
check "a finger moved right steers the ship right" await_screen "" 10 ship_right_of $((start_x + 60))
F=$(shot firing)
check "a held finger fires" ship_firing "$F"
web touch touchEnd
settle; sleep 0.4
read -r a b < <(ship_then_later released)
check "let go, the ship stays where it is" [ "$a" = "$b" ]
check "let go, nothing fires" ship_not_firing "$(shot released-b)"
right_x=$b
drag_by 422 300 -60
check "a finger moved left steers the ship left" await_screen "" 10 ship_left_of $((right_x - 60))
web touch touchEnd

# Two fingers, one lifted, then the browser cancelling the other.
web touch touchStart "1:422:300"
web touch touchStart "1:422:300" "2:600:200"
web touch touchMove "1:362:300" "2:600:200"
web touch touchEnd "2:600:200"
web touch touchMove "2:660:200"
settle
web touch touchCancel
settle; sleep 0.4
read -r a b < <(ship_then_later cancelled)
check "after two fingers and a cancelled touch, the ship stays" [ "$a" = "$b" ]
check "after two fingers and a cancelled touch, nothing fires" ship_not_firing "$(shot cancelled-b)"
# A finger that slides off the screen's edge and ends there.
web touch touchStart "1:422:300"
web touch touchMove "1:700:300"
web touch touchMove "1:900:300"
settle
web touch touchEnd
settle; sleep 0.4
read -r a b < <(ship_then_later off-edge)
check "after a finger left the screen, the ship stays" [ "$a" = "$b" ]
check "after a finger left the screen, nothing fires" ship_not_firing "$(shot off-edge-b)"
check "the page has not scrolled" no_scroll

# The pause button: a tap pauses, the next goes on.
tap_page 804 40
check "a tap on the pause button pauses" await_screen "" 10 veiled
tap_page 804 40
check "the next tap goes on" await_screen "" 10 playing_unveiled

# Upright: the canvas follows, the whole picture stays, the hint shows.
web emulate 390 844 3 mobile
check "turned upright, the canvas holds 1170 by 2532 pixels" eventually 10 canvas_holds 1170 2532
check "upright, the whole field is shown" await_screen "" 10 shield_bar_shown
check "upright, a hint says to turn the phone" turn_hint_is block
check "upright, the page does not scroll" no_scroll
web emulate 844 390 3 mobile
check "on its side again, the canvas holds 2532 by 1170 pixels" eventually 10 canvas_holds 2532 1170
check "on its side, no hint" turn_hint_is none

# The web app manifest and its icons.
manifest=$(web eval "fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json()).then(m => [m.name, m.display, m.orientation].join('|'))")
check "the manifest names the game, fullscreen and landscape" [ "$manifest" = '"Corvane Vandrel|fullscreen|landscape"' ]
icons=$(web eval "fetch('manifest.webmanifest').then(r => r.json()).then(m => Promise.all(m.icons.map(i => fetch(i.src).then(r => r.status + ':' + r.headers.get('content-type'))))).then(s => s.join(' '))")
check "the manifest's icons are served" [ "$icons" = '"200:image/png 200:image/png"' ]

# A desktop's screen at 1 and 2 pixels a point.
web emulate 800 600 1
check "at 1 pixel a point the canvas holds 800 by 600" eventually 10 canvas_holds 800 600
web emulate 800 600 2
check "at 2 pixels a point the canvas holds 1600 by 1200" eventually 10 canvas_holds 1600 1200
check "the console holds no error" no_problems
finish

#!/usr/bin/env bash
# The level as a player meets it, milestone by milestone: for each start code a
# fresh game, a few seconds of play with scripted input, and the frames checked
# against what that stretch of the level must show. (The music of the level is
# listened to in test_audio.sh; the racing stars and the gunship's drone have
# their own closer checks in test_scene_backdrop.sh and test_audio.sh.)
source "$(dirname "$0")/lib.sh"
e2e_start_env

root=$CV_ROOT
planet01_h=$(identify -format %h "$root/graphics/Planet01.png")
planet02_h=$(identify -format %h "$root/graphics/Planet02.png")
galaxy01_h=$(identify -format %h "$root/graphics/Galaxy01.png")

plates() { count_colours "$1" 0 110 800 490 "$DARKGRAY"; }  # the plates' dark body at full opacity

# A new session that plays from CODE: the code is entered from the menu, and
# P0 is a frame some 0.8 s into play.
round_from() {
  session "$1"
  code_keys $((MENU_FRAME + 10)) "$1"
  P0=$((PLAY_AT + 25))
}
# Keys held one after the other from frame N, each for its seconds ("Left:0.8"),
# a few frames apart; NEXT_FRAME is the frame after the last.
weave_at() {
  local n=$1 k; shift
  for k in "$@"; do hold "${k%%:*}" "$n" $((n + $(frames_in "${k#*:}"))); n=$((n + $(frames_in "${k#*:}") + 4)); done
  NEXT_FRAME=$n
}
# Fires and weaves for about S seconds from frame N so that the ship lives on,
# then lets go of fire for a second so that no bullet is left on screen.
fight_then_hold() {
  local n=$1 until=$(( $1 + $(frames_in "$2") ))
  while [ "$n" -lt "$until" ]; do weave_at "$n" Left:0.7 Right:0.7; n=$NEXT_FRAME; done
  hold f "$1" "$n"
  NEXT_FRAME=$((n + FPS))
}

# A round from CODE in which the picture NAME (HEIGHT px tall) passes behind
# the stars: found where its pass has brought it, at least FRACTION of it
# showing unchanged, and stars drawn over it. Plates and enemies may cover much
# of it at any one moment, so of four frames 1.5 s apart the one that shows
# most of it is judged.
picture_behind_stars() {
  local code=$1 name=$2 height=$3 fraction=$4 k y matched stars
  local best_y=none best_matched=-1 best_stars=0 best_k=0
  round_from "$code"
  fight_then_hold "$P0" 8
  for k in 0 1 2 3; do look "$name-$k" $((NEXT_FRAME + k * 45)); done
  play_session
  for k in 0 1 2 3; do
    at "$name-$k"
    read -r y matched stars < <(image_pass "$F" "$root/graphics/$name.png" $((-height)) 200)
    log "frame $E2E_AT_FRAME: $name found at y $y, $matched of it unchanged, $stars star pixels on top"
    if awk -v a="$matched" -v b="$best_matched" 'BEGIN { exit !(a > b) }'; then
      best_y=$y best_matched=$matched best_stars=$stars best_k=$k
    fi
  done
  at "$name-$best_k"
  check "$code: $name passes" between "$best_y" $((-height + 100)) 200
  check "$code: $name shows where it should be" at_least_fraction "$best_matched" "$fraction"
  check "$code: $name is behind the stars" [ "$best_stars" -ge 1 ]
}

session 000000
start_game_at $((MENU_FRAME + 10))
look get-ready-a $((INTRO_AT + 24))
look get-ready-b $((INTRO_AT + 48))
look countdown $((COUNTDOWN_AT + 10))
look play-early $((PLAY_AT + $(frames_in 1.9)))
# Weave left and right without firing (bullet tips are white, like stars).
weave_at $((PLAY_AT + $(frames_in 1.9))) Left:0.8 Right:1.6 Left:1.0
look play-later $((PLAY_AT + $(frames_in 7.0)))
play_session
at get-ready-a
check "000000: GET READY! comes first" get_ready_shown "$F"
at get-ready-b
check "000000: GET READY! stays for the intro" get_ready_shown "$F"
at countdown
check "000000: then the countdown" countdown_shows "$F" 4
at play-early
check "000000: the HUD shows 000000 (nothing shot down)" score_shown "$F" 000000
at play-later
check "000000: a formation of fighters arrives" [ "$(fighter_wings "$F")" -gt 500 ]
check "000000: saucers sweep in after five seconds" [ "$(saucer_hulls "$F")" -gt 30 ]
check "000000: the steel plates have faded in" [ "$(plates "$F")" -gt 2000 ]
read -r y matched stars < <(image_pass "$F" "$root/graphics/Planet02.png" $((-planet02_h)) 300)
log "Planet02 found at y $y, $matched of it unchanged, $stars white pixels on top"
check "000000: Planet02 enters from the top" between "$y" $((-planet02_h + 60)) $((-planet02_h + 200))
check "000000: Planet02 is drawn whole" at_least_fraction "$matched" 0.6
check "000000: Planet02 passes in front of the stars" [ "$stars" -le 5 ]

# Seven frames 0.3 s apart give the stars' speed (slow stars need the time
# to move a whole pixel).
round_from 002200
looks "$P0" $((P0 + 54)) 9
looks $((P0 + $(frames_in 5))) $((P0 + $(frames_in 5) + 54)) 9
play_session
at_frame "$P0"
read -r early _ _ < <(star_speed "$P0" $((P0 + 54)) 9)
read -r late _ _ < <(star_speed $((P0 + $(frames_in 5))) $((P0 + $(frames_in 5) + 54)) 9)
log "stars fall at $early px/s as play begins, at $late px/s five seconds later"
check "002200: the stars slow down" [ $((late * 3)) -lt $((early * 2)) ]

picture_behind_stars 026000 Planet01 "$planet01_h" 0.3

round_from 040000
hold f "$P0" $((P0 + $(frames_in 3)))
look volley $((P0 + $(frames_in 0.6)))
look cruiser $((P0 + $(frames_in 2.8)))
play_session
at volley
columns=$(convert "$F" -crop 800x120+0+330 +repage -fill black +opaque "rgb(${YELLOW// /,})" -fill white -opaque "rgb(${YELLOW// /,})" \
  -scale 800x1! -threshold 1% -format '%c' histogram:info: | awk '/white/ {print $1+0}')
log "yellow bullet columns just above the ship: $columns"
check "040000: the guns fire three-shot volleys in a fan" [ "${columns:-0}" -ge 12 ]
at cruiser
check "040000: the cruiser appears within about two seconds" [ "$(cruiser_hulls "$F")" -gt 100 ]

# The galaxy is translucent and its bright core passes under the HUD, the
# ruins and the plates: much less of it shows unchanged than of a planet.
picture_behind_stars 063000 Galaxy01 "$galaxy01_h" 0.1

# Fight on while the gunship comes in (it enters 1.8 s into play).
round_from 076000
weave_at "$P0" Left:0.5 Right:1.0 Left:0.5
hold f "$P0" $((NEXT_FRAME + $(frames_in 0.8)))
look gunship-a "$NEXT_FRAME"
look gunship-b $((NEXT_FRAME + $(frames_in 0.8)))
play_session
at gunship-a
a=$F
at gunship-b
check "076000: the gunship has entered" [ $(( $(gunship_hulls "$a") + $(gunship_hulls "$F") )) -gt 300 ]

round_from 135000
look no-fighters $((P0 + $(frames_in 3)))
play_session
at no-fighters
check "135000: no formation comes" [ "$(fighter_wings "$F")" -lt 400 ]

for code in 147900 148000; do
  round_from "$code"
  weave_at "$P0" Left:1.0 Right:2.0 Left:1.0
  look stretch $((NEXT_FRAME + $(frames_in 2.5)))
  play_session
  at stretch
  if [ "$code" = 147900 ]; then
    check "147900: the steel plates are there" [ "$(plates "$F")" -gt 1000 ]
    check "147900: saucers still come" [ "$(saucer_hulls "$F")" -gt 30 ]
  else
    check "148000: no steel plates any more" [ "$(plates "$F")" -eq 0 ]
    check "148000: no saucers any more" [ "$(saucer_hulls "$F")" -eq 0 ]
  fi
done

round_from 150000
look empty $((PLAY_AT + $(frames_in 7.5)))
play_session
at empty
check "150000: no enemy of any kind" [ $(( $(fighter_wings "$F") + $(saucer_hulls "$F") + $(cruiser_hulls "$F") + $(gunship_hulls "$F") )) -eq 0 ]

finish

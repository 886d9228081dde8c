#!/usr/bin/env bash
# The level as a player meets it, milestone by milestone: for each start code a
# fresh game, a few seconds of play with scripted input, screenshots and the
# recorded sound checked against what that stretch of the level must show.
# (The racing stars and the gunship's drone have their own closer checks in
# test_scene_backdrop.sh and test_enemies.sh.)
source "$(dirname "$0")/lib.sh"
e2e_start_env

root=$CV_ROOT
planet01_h=$(identify -format %h "$root/graphics/Planet01.png")
planet02_h=$(identify -format %h "$root/graphics/Planet02.png")
galaxy01_h=$(identify -format %h "$root/graphics/Galaxy01.png")

plates() { count_colours "$1" 0 110 800 490 "$DARKGRAY"; }  # the plates' dark body at full opacity
music_level() { rms_band "$1" "$2" "$3" 300 4000; }             # melody and lead; the hum is far below

# A round from CODE in which the picture NAME (HEIGHT px tall) passes behind
# the stars: found where its pass has brought it, at least FRACTION of it
# showing unchanged, and stars drawn over it. Plates and enemies may cover much
# of it at any one moment, so of four screenshots 1.5 s apart (SHOTNAME-1 to
# -4) the one that shows most of it is judged.
picture_behind_stars() {
  local code=$1 name=$2 height=$3 shotname=$4 fraction=$5 f y matched stars
  local best_y=none best_matched=-1 best_stars=0 shots=()
  new_game
  play_from "$code"
  fight_then_hold 8
  mark
  mapfile -t shots < <(burst 0 4.5 "$shotname" 1.5)
  for f in "${shots[@]}"; do
    read -r y matched stars < <(image_pass "$f" "$root/graphics/$name.png" $((-height)) 200)
    log "$(basename "$f"): $name found at y $y, $matched of it unchanged, $stars star pixels on top"
    if awk -v a="$matched" -v b="$best_matched" 'BEGIN { exit !(a > b) }'; then
      best_y=$y best_matched=$matched best_stars=$stars
    fi
  done
  y=$best_y matched=$best_matched stars=$best_stars
  check "$code: $name passes" between "$y" $((-height + 100)) 200
  check "$code: $name shows where it should be" at_least_fraction "$matched" "$fraction"
  check "$code: $name is behind the stars" [ "$stars" -ge 1 ]
  end_game "$code"
}
# Fires and weaves for about S seconds so that the ship lives on, then holds
# fire for a second so that no bullet is left on screen.
fight_then_hold() {
  local until=$(( $(date +%s) + $1 ))
  key_down f
  while [ "$(date +%s)" -lt "$until" ]; do key Left:0.7 Right:0.7; done
  key_up f
  sleep 1
}

log "--- 000000: intro, countdown, fighters and saucers, Planet02, plates, music"
new_game
start_game
mark  # about 0.4 s after the intro began
at 0.8; intro1=$(shot 00-get-ready-a)
at 1.6; intro2=$(shot 00-get-ready-b)
at 2.9; count1=$(shot 00-countdown-a)
at 3.3; count2=$(shot 00-countdown-b)
await_play 15 7.4  # play begins about 7.0 s after the mark
record_start 000000-audio
mark
at 1.5; early=$(shot 00-play-early)
# Weave left and right without firing (bullet tips are white, like stars).
key Left:0.8 Right:1.6 Left:1.0
at 6.6; later=$(shot 00-play-later)
record_stop
check "000000: GET READY! comes first" eval 'get_ready_shown "$intro1" || get_ready_shown "$intro2"'
check "000000: then the countdown" eval 'countdown_shows "$count1" 4 || countdown_shows "$count2" 4'
check "000000: the HUD shows 000000 (nothing shot down)" eval 'score_shown "$early" 000000 || score_shown "$later" 000000'
check "000000: a formation of fighters arrives" [ "$(fighter_wings "$later")" -gt 500 ]
check "000000: saucers sweep in after five seconds" [ "$(saucer_hulls "$later")" -gt 30 ]
check "000000: the steel plates have faded in" [ "$(plates "$later")" -gt 2000 ]
read -r y matched stars < <(image_pass "$later" "$root/graphics/Planet02.png" $((-planet02_h)) 300)
log "Planet02 found at y $y, $matched of it unchanged, $stars white pixels on top"
check "000000: Planet02 enters from the top" between "$y" $((-planet02_h + 60)) $((-planet02_h + 200))
check "000000: Planet02 is drawn whole" at_least_fraction "$matched" 0.6
check "000000: Planet02 passes in front of the stars" [ "$stars" -le 5 ]
level=$(music_level "$E2E_RECORD_FILE" 0.5 5)
log "music band level during play: $level"
check "000000: the music plays" louder_than "$level" 0.01
end_game 000000

log "--- 002200: the stars slow down"
new_game
play_from 002200
read -r early dt n < <(star_speed 01-stars-early 0.3)
sleep 5
read -r late dt n < <(star_speed 01-stars-late 0.3)
log "stars fall at $early px/s as play begins, at $late px/s five seconds later"
check "002200: the stars slow down" [ $((late * 3)) -lt $((early * 2)) ]
end_game 002200

log "--- 026000: Planet01 behind the stars"
picture_behind_stars 026000 Planet01 "$planet01_h" 02-planet01 0.3

log "--- 040000: three-shot volleys and the cruiser"
new_game
play_from 040000
key_down f
sleep 0.6
volley=$(shot 03-volley)
sleep 2.2
cruiser=$(shot 03-cruiser)
key_up f
columns=$(convert "$volley" -crop 800x120+0+330 +repage -fill black +opaque "rgb(${YELLOW// /,})" -fill white -opaque "rgb(${YELLOW// /,})" \
  -scale 800x1! -threshold 1% -format '%c' histogram:info: | awk '/white/ {print $1+0}')
log "yellow bullet columns just above the ship: $columns"
check "040000: the guns fire three-shot volleys in a fan" [ "${columns:-0}" -ge 12 ]
check "040000: the cruiser appears within about two seconds" [ "$(cruiser_hulls "$cruiser")" -gt 100 ]
end_game 040000

log "--- 063000: Galaxy01 behind the stars"
# The galaxy is translucent and its bright core passes under the HUD, the
# ruins and the plates: much less of it shows unchanged than of a planet.
picture_behind_stars 063000 Galaxy01 "$galaxy01_h" 04-galaxy01 0.1

log "--- 076000: the gunship"
new_game
play_from 076000
# Fight on while the gunship comes in (it enters 1.8 s into play).
key_down f
key Left:0.5 Right:1.0 Left:0.5
gunship1=$(shot 05-gunship-a)
sleep 0.8
gunship2=$(shot 05-gunship-b)
key_up f
check "076000: the gunship has entered" [ $(( $(gunship_hulls "$gunship1") + $(gunship_hulls "$gunship2") )) -gt 300 ]
end_game 076000

log "--- 135000: no more fighters"
new_game
play_from 135000
sleep 3
f=$(shot 06-no-fighters)
check "135000: no formation comes" [ "$(fighter_wings "$f")" -lt 400 ]
end_game 135000

log "--- 147900 and 148000: the last saucers and plates"
new_game
play_from 147900
key Left:1.0 Right:2.0 Left:1.0
sleep 2.5
f=$(shot 07-below-148000)
check "147900: the steel plates are there" [ "$(plates "$f")" -gt 1000 ]
check "147900: saucers still come" [ "$(saucer_hulls "$f")" -gt 30 ]
end_game 147900
new_game
play_from 148000
key Left:1.0 Right:2.0 Left:1.0
sleep 2.5
f=$(shot 07-at-148000)
check "148000: no steel plates any more" [ "$(plates "$f")" -eq 0 ]
check "148000: no saucers any more" [ "$(saucer_hulls "$f")" -eq 0 ]
end_game 148000

log "--- 150000: no enemies, no music"
new_game
record_start 150000-audio
mark
play_from 150000
at 12.0; f=$(shot 08-empty)
record_stop
level=$(music_level "$E2E_RECORD_FILE" 6 6)
log "music band level at 150000: $level"
check "150000: no enemy of any kind" [ $(( $(fighter_wings "$f") + $(saucer_hulls "$f") + $(cruiser_hulls "$f") + $(gunship_hulls "$f") )) -eq 0 ]
check "150000: no music" [ "$(awk -v l="$level" 'BEGIN { print (l < 0.003) }')" -eq 1 ]
end_game 150000

finish

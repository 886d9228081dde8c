#!/usr/bin/env bash
# The level as a player meets it, milestone by milestone: for each start code a
# fresh game, a few seconds of play with scripted input, screenshots and the
# recorded sound checked against what that stretch of the level must show.
source "$(dirname "$0")/lib.sh"
e2e_start_env

root=$CV_ROOT
planet01_h=$(identify -format %h "$root/graphics/Planet01.png")
planet02_h=$(identify -format %h "$root/graphics/Planet02.png")
galaxy01_h=$(identify -format %h "$root/graphics/Galaxy01.png")

# Colours that only one kind of object is drawn in.
fighter_wings() { count_color "$1" 0 110 800 490 230 41 55; }   # RED, mostly fighter wings
saucer_hulls() { count_color "$1" 0 110 800 490 45 29 100; }
cruiser_hulls() { count_color "$1" 0 110 800 490 185 46 46; }
gunship_hulls() { count_color "$1" 0 0 800 600 34 10 48; }
plates() { count_color "$1" 0 110 800 490 80 80 80; }          # the plates' dark body at full opacity
music_level() { rms_band "$1" "$2" "$3" 300 4000; }             # melody and lead; the hum is far below
drone_level() { rms_band "$1" "$2" "$3" 100 116; }              # the drone's octave at 108 Hz

new_game() { e2e_launch; wait_out_splash; }
end_game() { close_window; check "$1: the game closes with status 0" wait_exit 10; }

log "--- 000000: intro, countdown, fighters and saucers, Planet02, plates, music"
new_game
start_game
mark
at 1.5; intro=$(shot 00-get-ready)
at 3.1; count=$(shot 00-countdown)
at 7.4  # play began about 7.0 s after the mark
record_start 000000-audio
mark
at 1.5; early=$(shot 00-play-early)
at 7.0; later=$(shot 00-play-later)
at 12.0; late=$(shot 00-play-late)
record_stop
check "000000: GET READY! comes first" text_at "$intro" "GET READY!" 48 255 270
check "000000: then the countdown" text_centred "$count" "4" 80 240
check "000000: the HUD starts at 000000" text_at "$early" "000000" 18 90 72
check "000000: a formation of fighters arrives" [ "$(fighter_wings "$later")" -gt 500 ]
check "000000: saucers sweep in after five seconds" [ "$(saucer_hulls "$late")" -gt 30 ]
check "000000: the steel plates have faded in" [ "$(plates "$late")" -gt 2000 ]
read -r y matched stars < <(image_pass "$late" "$root/graphics/Planet02.png" $((-planet02_h)) 300)
log "Planet02 found at y $y, $matched of it unchanged, $stars star pixels on top"
check "000000: Planet02 enters from the top" between "$y" $((-planet02_h + 100)) $((-planet02_h + 320))
check "000000: Planet02 is drawn whole" at_least_fraction "$matched" 0.6
check "000000: Planet02 passes in front of the stars" [ "$stars" -eq 0 ]
level=$(music_level "$E2E_RECORD_FILE" 1 10)
log "music band level during play: $level"
check "000000: the music plays" louder_than "$level" 0.01
end_game 000000

log "--- 002200: the stars slow down"
new_game
play_from 002200
mark
at 0.3; a=$(shot 01-stars-early-a)
at 0.6; b=$(shot 01-stars-early-b)
at 6.0; c=$(shot 01-stars-late-a)
at 6.3; d=$(shot 01-stars-late-b)
early=$(star_shift "$a" "$b" 0 330 800 270); late=$(star_shift "$c" "$d" 0 330 800 270)
log "star fall over about 0.3 s: $early px at the start, $late px six seconds later"
check "002200: the stars slow to a crawl" between $((late * 3)) -1 "$early"
end_game 002200

log "--- 026000: Planet01 behind the stars"
new_game
play_from 026000
sleep 9
f=$(shot 02-planet01)
read -r y matched stars < <(image_pass "$f" "$root/graphics/Planet01.png" $((-planet01_h)) 200)
log "Planet01 found at y $y, $matched of it unchanged, $stars star pixels on top"
check "026000: Planet01 passes" between "$y" $((-planet01_h + 100)) 200
check "026000: Planet01 is drawn whole where no star covers it" at_least_fraction "$matched" 0.6
check "026000: Planet01 is behind the stars" [ "$stars" -gt 0 ]
end_game 026000

log "--- 040000: three-shot volleys and the cruiser"
new_game
play_from 040000
key_down f
sleep 0.6
volley=$(shot 03-volley)
sleep 1.6
cruiser=$(shot 03-cruiser)
key_up f
columns=$(convert "$volley" -crop 800x120+0+330 +repage -fill black +opaque "rgb(253,249,0)" -fill white -opaque "rgb(253,249,0)" \
  -scale 800x1! -threshold 1% -format '%c' histogram:info: | awk '/white/ {print $1+0}')
log "yellow bullet columns just above the ship: $columns"
check "040000: the guns fire three-shot volleys in a fan" [ "${columns:-0}" -ge 12 ]
check "040000: the cruiser appears within about two seconds" [ "$(cruiser_hulls "$cruiser")" -gt 100 ]
end_game 040000

log "--- 063000: Galaxy01 behind the stars"
new_game
play_from 063000
sleep 9
f=$(shot 04-galaxy01)
read -r y matched stars < <(image_pass "$f" "$root/graphics/Galaxy01.png" $((-galaxy01_h)) 200)
log "Galaxy01 found at y $y, $matched of it unchanged, $stars star pixels on top"
check "063000: Galaxy01 passes" between "$y" $((-galaxy01_h + 100)) 200
check "063000: Galaxy01 is drawn whole where no star covers it" at_least_fraction "$matched" 0.6
check "063000: Galaxy01 is behind the stars" [ "$stars" -gt 0 ]
end_game 063000

log "--- 076000: the gunship with its drone, the stars racing"
new_game
record_start 076000-audio
mark
play_from 076000
at 6.0; a=$(shot 05-stars-a)
at 6.3; b=$(shot 05-stars-b)
at 10.5; gunship=$(shot 05-gunship)
at 13.0; c=$(shot 05-stars-c)
at 13.3; d=$(shot 05-stars-d)
record_stop
early=$(star_shift "$a" "$b" 0 330 800 270); late=$(star_shift "$c" "$d" 0 330 800 270)
log "star fall over about 0.3 s: $early px at the start, $late px six seconds later"
check "076000: the stars race" [ "$late" -gt $((early * 2)) ]
check "076000: the gunship has entered" [ "$(gunship_hulls "$gunship")" -gt 300 ]
quiet=$(drone_level "$E2E_RECORD_FILE" 2 4); drone=$(drone_level "$E2E_RECORD_FILE" 11 4)
log "108 Hz band before the gunship: $quiet, with it: $drone"
check "076000: the drone is heard" louder_than "$drone" "$(awk -v q="$quiet" 'BEGIN { print q * 1.8 + 0.0005 }')"
end_game 076000

log "--- 135000: no more fighters"
new_game
play_from 135000
sleep 3
f=$(shot 06-no-fighters)
check "135000: no formation comes" [ "$(fighter_wings "$f")" -lt 400 ]
end_game 135000

log "--- 148000: no more saucers, the plates fade out"
new_game
play_from 148000
sleep 1.0
early=$(shot 07-plates-early)
sleep 6.5
late=$(shot 07-plates-late)
check "148000: no saucers come" [ "$(saucer_hulls "$late")" -eq 0 ]
check "148000: the plates are there at first" [ "$(plates "$early")" -gt 1000 ]
check "148000: and have faded out later" [ "$(plates "$late")" -eq 0 ]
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

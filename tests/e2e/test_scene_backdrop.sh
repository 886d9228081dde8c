#!/usr/bin/env bash
# The backdrop on the real game: the stars drift behind the title menu; a round
# started from the menu has the ocean planet sliding in from the top in front of
# the stars; a round started at 076000 makes the stars race within seconds.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# Two tests that must both hold: both TEST1... -- TEST2...
both() {
  local first=()
  while [ "$1" != "--" ]; do first+=("$1"); shift; done
  shift
  "${first[@]}" && "$@"
}

# Pixels of the ocean planet's blue (blue well above red) in a rectangle.
count_ocean_blue() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fx '(b > r + 0.12 && b > 0.25) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Stars followed over seven frames a tenth of a second apart from frame N:
# "speed seconds followed".
stars_from() { star_speed "$1" $(($1 + 18)) 3; }

session menu-then-start-game
stars=$((MENU_FRAME + 10))
looks "$stars" $((stars + 18)) 3
start_game_at $((stars + 30))
# Play begins seven seconds after START GAME (three of GET READY!, four of countdown).
look planet-entering $((INTRO_AT + 300))
look planet-lower $((INTRO_AT + 450))
play_session

at_frame "$stars"
read -r speed dt followed < <(stars_from "$stars")
log "stars in the menu: $speed px/s ($followed stars followed over $dt s)"
check "the stars drift down behind the menu at their normal pace" in_range "$speed" 10 150
# The ocean planet is centred at x 585 of its canvas, which enters with its lower
# edge on the window's top: after about 3 s of play only a sliver of the sphere
# shows at the top; 5 s later it reaches well down.
at planet-entering
early_top=$(count_ocean_blue "$F" 440 0 300 20)
early_low=$(count_ocean_blue "$F" 440 60 300 40)
check "the planet enters from the top" both [ "$early_top" -gt 300 ] -- [ "$early_low" -lt 100 ]
at planet-lower
later_low=$(count_ocean_blue "$F" 440 60 300 40)
log "planet blue: early top $early_top, early lower band $early_low, later lower band $later_low"
check "and drifts down" [ "$later_low" -gt 1000 ]
# In front of the stars: no white star square shows on the planet's disc, while
# the same rows beside it are full of stars.
on_disc=$(count_colours "$F" 520 10 130 50 "255 255 255")
beside=$(count_colours "$F" 0 10 420 50 "255 255 255")
log "white star pixels: $on_disc on the planet, $beside beside it"
check "the planet covers the stars" both [ "$on_disc" -le 3 ] -- [ "$beside" -gt 15 ]

session 076000
code_keys $((MENU_FRAME + 10)) 076000
countdown=$((COUNTDOWN_AT + 15))
looks "$countdown" $((countdown + 18)) 3
look play-hud $((PLAY_AT + 20))
racing=$((COUNTDOWN_AT + 300))
looks "$racing" $((racing + 18)) 3
play_session
at_frame "$countdown"
read -r slow dt followed < <(stars_from "$countdown")
log "stars in the countdown: $slow px/s ($followed stars followed over $dt s)"
check "the stars keep their normal pace in the countdown" in_range "$slow" 10 150
at play-hud
check "the round runs at 076000 (the code was taken)" score_shown "$F" 076000
at_frame "$racing"
read -r fast dt followed < <(stars_from "$racing")
log "stars after about 6 s of play: $fast px/s ($followed stars followed over $dt s)"
check "the stars race after a few seconds of play at 076000" [ $((fast * 2)) -gt $((slow * 5)) ]

finish

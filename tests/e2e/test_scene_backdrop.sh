#!/usr/bin/env bash
# The backdrop on the real game: the stars drift behind the title menu; a round
# started from the menu has the ocean planet sliding in from the top in front of
# the stars; a round started at 076000 makes the stars race within seconds.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# Whether a number lies within [low, high].
in_range() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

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

log "--- the menu"
e2e_launch
wait_out_splash
read -r speed dt stars < <(star_speed 01-menu-stars)
log "stars in the menu: $speed px/s ($stars stars followed over $dt s)"
check "the stars drift down behind the menu at their normal pace" in_range "$speed" 10 150

log "--- a round from START GAME"
start_game
mark  # the intro begins; play after 3 s of GET READY! and 4 s of countdown
at 10.0; early=$(shot 02-planet-entering)
at 15.0; later=$(shot 03-planet-lower)
# The ocean planet is centred at x 585 of its canvas, which enters with its lower
# edge on the window's top: after about 3 s of play only a sliver of the sphere
# shows at the top; 5 s later it reaches well down.
early_top=$(count_ocean_blue "$early" 440 0 300 20)
early_low=$(count_ocean_blue "$early" 440 60 300 40)
later_low=$(count_ocean_blue "$later" 440 60 300 40)
log "planet blue: early top $early_top, early lower band $early_low, later lower band $later_low"
check "the planet enters from the top" both [ "$early_top" -gt 300 ] -- [ "$early_low" -lt 100 ]
check "and drifts down" [ "$later_low" -gt 1000 ]
# In front of the stars: no white star square shows on the planet's disc, while
# the same rows beside it are full of stars.
on_disc=$(count_colours "$later" 520 10 130 50 "255 255 255")
beside=$(count_colours "$later" 0 10 420 50 "255 255 255")
log "white star pixels: $on_disc on the planet, $beside beside it"
check "the planet covers the stars" both [ "$on_disc" -le 3 ] -- [ "$beside" -gt 15 ]
close_window
check "the game ends when the window is closed" wait_exit 10

log "--- a round started at 076000"
e2e_launch
wait_out_splash
enter_code 076000
mark  # the countdown begins (about 0.5 s ago); no fade advances before play
at 1.0; read -r slow dt stars < <(star_speed 04-countdown-stars)
log "stars in the countdown: $slow px/s ($stars stars followed over $dt s)"
# Enemies may fly across the HUD, so a few screenshots early in play.
mapfile -t huds < <(burst 4.6 6.0 06-play-hud)
at 10.0; read -r fast dt stars < <(star_speed 05-racing-stars)
log "stars after about 6 s of play: $fast px/s ($stars stars followed over $dt s)"
check "the round runs at 076000 (the code was taken)" seen_in huds score_shown 076000
check "the stars keep their normal pace in the countdown" in_range "$slow" 10 150
check "the stars race after a few seconds of play at 076000" [ $((fast * 2)) -gt $((slow * 5)) ]
close_window
check "the game ends when the window is closed" wait_exit 10

finish

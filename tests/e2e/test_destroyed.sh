#!/usr/bin/env bash
# A round in which the ship scores, is then left idle under fire and destroyed:
# the explosion, the countdown three seconds later, and the score back at the
# round's start score.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# Fireball pixels around a point: strongly orange-red.
fireball_at() {
  convert "$1" -crop "140x140+$(($2 - 70))+$(($3 - 70))" +repage -fx '(r > 0.6 && g < 0.6 && b < 0.25) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

e2e_launch
wait_out_splash
play_from 063000
start_hud=$(shot 01-start)
check "the round starts at 063000" score_shown "$start_hud" 063000

# Score a little first: fire while weaving until the HUD leaves 063000.
key_down f
scored=""
for i in $(seq 1 10); do
  key Left:0.6 Right:0.6
  f=$(shot 02-scoring-$i)
  if ! score_shown "$f" 063000 >/dev/null; then scored=$f; break; fi
done
key_up f
check "shooting enemies raises the score above 063000" [ -n "$scored" ]

# Then sit still under fire until the shield bar is dark.
destroyed=""
if wait_shield_dark 90 04-destroyed; then destroyed="$E2E_ARTIFACTS/04-destroyed.png"; fi
mark  # within a tenth of a second of the destruction
check "left idle under fire, the ship is destroyed (the shield bar goes dark)" [ -n "$destroyed" ]
if [ -n "$destroyed" ]; then
  # The ship explodes where it sat, at (400, 500), and is no longer drawn.
  read -r sx sy < <(echo 400 500)
  check "the ship's explosion shows where it was" [ "$(fireball_at "$destroyed" "$sx" "$sy")" -gt 40 ]
  at 0.8; still=$(shot 05-still-destroyed)
  shots=()
  for t in 2.2 2.6 3.0 3.4; do at "$t"; shots+=("$(shot "06-countdown-$t")"); done
  # Plates and enemies may pass behind the digit's place, so the check is that
  # neither of the countdown's first digits is drawn there.
  no_countdown() { ! countdown_shows "$1" 4 && ! countdown_shows "$1" 3; }
  check "no countdown yet right after" no_countdown "$still"
  found=""
  for f in "${shots[@]}"; do
    if countdown_shows "$f" 4 >/dev/null; then found=$f; break; fi
  done
  check "three seconds later the countdown starts again" [ -n "$found" ]
  # Enemies may cross the HUD: a few screenshots early in the new round.
  mapfile -t again < <(burst 8.6 10.0 07-play-again)
  check "the new round is back at the start score 063000" seen_in again score_shown 063000
fi
close_window
check "the game closes with status 0" wait_exit 10
finish

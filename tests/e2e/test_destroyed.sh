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
# The first of the kept frames FROM to TO (every STEP-th) on which the HUD no
# longer shows the score CODE; prints its number.
score_left() {
  local n
  for ((n = $1; n <= $2; n += $3)); do
    score_shown "$(frame_path "$n")" "$4" >/dev/null || { echo "$n"; return 0; }
  done
  return 1
}

# Score a little first: fire while weaving for ten seconds. Then sit still
# under fire: the shield bar's first segment is kept every third frame (a
# tenth of a second) for twenty seconds, and whole frames every 6th until
# twelve seconds after, so that the moment of destruction and what follows it
# can be found among them. (The ship lasts some four seconds.)
session 063000
code_keys $((MENU_FRAME + 10)) 063000
start=$((PLAY_AT + 20))
look start "$start"
n=$start
for _ in 1 2 3 4 5 6 7; do hold Left "$n" $((n + 18)); hold Right $((n + 22)) $((n + 40)); n=$((n + 44)); done
hold f "$start" "$n"
scoring_end=$n
looks "$start" "$scoring_end" 22
idle_end=$((scoring_end + 20 * FPS))
looks "$scoring_end" "$idle_end" 3 "$FIRST_SEGMENT"
looks "$scoring_end" $((idle_end + 12 * FPS)) 6
play_session

at start
check "the round starts at 063000" score_shown "$F" 063000
scored=$(score_left $((start + 22)) "$scoring_end" 22 063000 || true)
[ -z "$scored" ] || at_frame "$scored"
check "shooting enemies raises the score above 063000" [ -n "$scored" ]

no_frame
destroyed=$(first_dark_frame "$scoring_end" "$idle_end" 3 || true)
check "left idle under fire, the ship is destroyed (the shield bar goes dark)" [ -n "$destroyed" ]
if [ -n "$destroyed" ]; then
  log "the shield bar went dark at frame $destroyed"
  # The whole frames are kept every 6th frame from the end of the scoring.
  d=$(( scoring_end + ( (destroyed - scoring_end + 5) / 6 ) * 6 ))
  at_frame "$d"
  keep_frame "$d" destroyed >/dev/null
  # The ship explodes where it sat, at (400, 500), and is no longer drawn.
  check "the ship's explosion shows where it was" [ "$(fireball_at "$F" 400 500)" -gt 40 ]
  # Plates and enemies may pass behind the digit's place, so the check is that
  # neither of the countdown's first digits is drawn there.
  no_countdown() { ! countdown_shows "$1" 4 && ! countdown_shows "$1" 3; }
  at_frame $((d + 24))
  check "no countdown yet right after" no_countdown "$F"
  at_frame $((d + RESTART_FRAMES + 6))
  check "three seconds later the countdown starts again" countdown_shows "$F" 4
  at_frame $((d + RESTART_FRAMES + COUNTDOWN_FRAMES + 12))
  check "the new round is back at the start score 063000" score_shown "$F" 063000
fi
finish

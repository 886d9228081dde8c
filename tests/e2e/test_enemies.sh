#!/usr/bin/env bash
# The four enemy kinds as a player meets them: from 000000, firing while the
# ship sweeps from side to side, formations of fighters and a wave of saucers
# come and the score climbs in hundreds; from 040000 the cruiser sinks into
# view within about two seconds; from 076000 the gunship enters within about
# two seconds and its drone is heard.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# Colours that only one kind of object is drawn in.
fighter_wings() { count_color "$1" 0 110 800 490 230 41 55; }  # RED, mostly fighter wings
saucer_hulls() { count_color "$1" 0 110 800 490 45 29 100; }
cruiser_hulls() { count_color "$1" 0 0 800 600 185 46 46; }
gunship_hulls() { count_color "$1" 0 0 800 600 34 10 48; }
drone_level() { rms_band "$1" "$2" "$3" 100 116; }  # the drone's octave at 108 Hz

new_game() { e2e_launch; wait_out_splash; }
end_game() { close_window; check "$1: the game closes with status 0" wait_exit 10; }

# The six-digit score of the HUD (drawn at (90, 72), size 18) in a screenshot
# taken with the HUD at rest, digit by digit: the digit whose glyphs are all
# there with the fewest other bright pixels in its box (an enemy flying under
# the HUD adds some to every candidate). "none" when no score is shown (the
# countdown of a restart shows no HUD).
read_score() {
  local f=$1 prefix="" d best bestDigit miss extra
  for _ in 1 2 3 4 5 6; do
    best=99999 bestDigit=""
    for d in 0 1 2 3 4 5 6 7 8 9; do
      read -r miss extra < <(text_at "$f" "$prefix$d" 18 90 72 2>/dev/null |
        sed -n 's/.*: \([0-9]*\) glyph pixels missing, \([0-9]*\) extra.*/\1 \2/p')
      if [ "${miss:-99}" -le 2 ] && [ "$extra" -lt "$best" ]; then best=$extra bestDigit=$d; fi
    done
    [ -n "$bestDigit" ] || { echo none; return; }
    prefix=$prefix$bestDigit
  done
  echo $((10#$prefix))
}

# Fire held, the ship sweeping right and back left for about three seconds;
# then every key up and a pause until the HUD has come to rest.
sweep_and_fire() {
  key_down f
  key_down Right; sleep 1.2; key_up Right
  key_down Left; sleep 1.2; key_up Left
  key_up f
  sleep 1.8
}

log "--- 000000: formations and saucers, the score in hundreds"
new_game
start_game
sleep 7.2  # GET READY! and the countdown
mark
at 0.3; begin=$(shot 00-start)          # before any enemy reaches the HUD
at 3.0; formation=$(shot 00-formation)  # the first formation came at 0.5 s
at 6.6; saucers=$(shot 00-saucers)      # the first wave came at 5 s
scores=()
for i in 1 2 3 4; do
  sweep_and_fire
  scores+=("$(shot "00-score-$i")")
done
end_game 000000
check "000000: a formation of fighters flies in" [ "$(fighter_wings "$formation")" -gt 300 ]
check "000000: a wave of saucers sweeps in" [ "$(saucer_hulls "$saucers")" -gt 30 ]
readings=()
for f in "${scores[@]}"; do readings+=("$(read_score "$f")"); done
log "the score after each sweep: ${readings[*]} (none: a restart's countdown)"
# Fighters and saucers bring 100 each; a destroyed ship starts the round again from 000000.
in_hundreds() { local r; for r in "${readings[@]}"; do [ "$r" = none ] || [ $((r % 100)) -eq 0 ] || return 1; done; }
risen() { local r; for r in "${readings[@]}"; do [ "$r" = none ] || [ "$r" -eq 0 ] || return 0; done; return 1; }
check "000000: the round starts at 000000" text_at "$begin" "000000" 18 90 72
check "000000: the score rises above 000000" risen
check "000000: and stands in whole hundreds" in_hundreds

log "--- 040000: the cruiser"
new_game
play_from 040000
mark
begin=$(shot 03-start)
seen=""
for t in 0.5 1.0 1.5 2.0 2.5 3.0 3.5; do
  at "$t"
  f=$(shot "03-cruiser-$t")
  if [ "$(cruiser_hulls "$f")" -gt 100 ]; then seen=$t; break; fi
done
log "the cruiser's hull first shows ${seen:-never} s into play"
check "040000: the round starts at 040000" text_at "$begin" "040000" 18 90 72
check "040000: the cruiser appears within about two seconds" [ -n "$seen" ]
end_game 040000

log "--- 076000: the gunship and its drone"
new_game
record_start 076000-audio
recordT0=$(date +%s.%N)
play_from 076000
mark
playAt=$(awk -v a="$recordT0" -v b="$E2E_T0" 'BEGIN { printf "%.2f", b - a }')
begin=$(shot 05-start)
seen=""
for t in 1.0 1.5 2.0 2.5 3.0 3.5 4.0; do
  at "$t"
  f=$(shot "05-gunship-$t")
  if [ "$(gunship_hulls "$f")" -gt 300 ]; then seen=$t; break; fi
done
at 7.5
record_stop
log "the gunship's hull first shows ${seen:-never} s into play"
check "076000: the round starts at 076000" text_at "$begin" "076000" 18 90 72
check "076000: the gunship enters within about two seconds" [ -n "$seen" ]
quiet=$(drone_level "$E2E_RECORD_FILE" "$(awk -v p="$playAt" 'BEGIN { print p + 0.2 }')" 1.4)
drone=$(drone_level "$E2E_RECORD_FILE" "$(awk -v p="$playAt" 'BEGIN { print p + 4.0 }')" 3.0)
log "108 Hz band in play before the gunship: $quiet, with it: $drone"
check "076000: the drone is heard" louder_than "$drone" "$(awk -v q="$quiet" 'BEGIN { print q * 1.8 + 0.0005 }')"
end_game 076000

finish

#!/usr/bin/env bash
# The four enemy kinds as a player meets them: from 000000, firing while the
# ship sweeps from side to side, formations of fighters and a wave of saucers
# come and the score climbs in hundreds; from 040000 the cruiser sinks into
# view within about two seconds; from 076000 the gunship enters within about
# two seconds and its drone is heard.
source "$(dirname "$0")/lib.sh"
e2e_start_env

drone_level() { rms_band "$1" "$2" "$3" 100 116; }  # the drone's octave at 108 Hz

# Seconds after the mark of the first screenshot, taken every half second up
# to `last`, in which `counter` finds more than `least` pixels; "" for none.
first_seen() {
  local name=$1 counter=$2 least=$3 last=$4 t f
  for t in $(seq 0.5 0.5 "$last"); do
    at "$t"
    f=$(shot "$name-$t")
    if [ "$("$counter" "$f")" -gt "$least" ]; then echo "$t"; return; fi
  done
}

# How much of `text`, drawn white at size 18 from (90, 72) as the HUD draws
# the score, a screenshot shows: "lit total", its glyph pixels that are pure
# white in the screenshot and all its glyph pixels.
glyph_fit() {
  local f=$1 text=$2 ref="$E2E_TMP/fit-ref.png" w h total lit
  textref "$text" "$HUD_SIZE" "$ref" >/dev/null 2>&1 || { echo "0 1"; return; }
  read -r w h < <(identify -format '%w %h\n' "$ref")
  convert "$ref" -colorspace Gray -threshold 60% "$E2E_TMP/fit-mask.png"
  convert "$f" -crop "${w}x${h}+$SCORE_X+$SCORE_Y" +repage -fill black +opaque white "$E2E_TMP/fit-crop.png"
  total=$(convert "$E2E_TMP/fit-mask.png" -format '%[fx:int(mean*w*h+0.5)]' info:)
  lit=$(convert "$E2E_TMP/fit-mask.png" "$E2E_TMP/fit-crop.png" -colorspace Gray -compose multiply -composite \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
  echo "$lit $total"
}

# The six-digit score of the HUD in a screenshot taken with the HUD at rest,
# digit by digit: of the digits whose glyphs are all there, the one with the
# most ink (a "1" or a "7" also fits inside a "0"). "none" when no score is
# shown, as in the countdown of a restart.
read_score() {
  local f=$1 prefix="" d most bestDigit lit total
  for _ in 1 2 3 4 5 6; do
    most=0 bestDigit=""
    for d in 0 1 2 3 4 5 6 7 8 9; do
      read -r lit total < <(glyph_fit "$f" "$prefix$d")
      if [ $((total - lit)) -le 2 ] && [ "$total" -gt "$most" ]; then most=$total bestDigit=$d; fi
    done
    [ -n "$bestDigit" ] || { echo none; return; }
    prefix=$prefix$bestDigit
  done
  echo $((10#$prefix))
}

# The ship sweeps right and back left, then holds still until the HUD, kicked
# by the arrow keys, has come to rest (fire stays held throughout).
sweep() {
  key_down Right; sleep 0.7; key_up Right
  key_down Left; sleep 0.7; key_up Left
  sleep 2.5
}

log "--- 000000: formations and saucers, the score in hundreds"
new_game
mark
start_game
await_play 15 7.6  # GET READY! and the countdown, then about 0.6 s of play
mark
at 0.3; begin=$(shot 00-start)          # before any enemy reaches the HUD
at 3.0; formation=$(shot 00-formation)  # the first formation came at 0.5 s
key_down f                              # its point flies straight at the ship
at 6.6; saucers=$(shot 00-saucers)      # the first wave came at 5 s
scores=()
for i in 1 2 3 4 5; do
  sweep
  scores+=("$(shot "00-score-$i")")
done
key_up f
end_game 000000
check "000000: a formation of fighters flies in" [ "$(fighter_wings "$formation")" -gt 300 ]
check "000000: a wave of saucers sweeps in" [ "$(saucer_hulls "$saucers")" -gt 30 ]
readings=()
for f in "${scores[@]}"; do readings+=("$(read_score "$f")"); done
log "the score after each sweep: ${readings[*]} (none: a restart's countdown)"
# Fighters and saucers bring 100 each; a destroyed ship starts the round again from 000000.
in_hundreds() { local r; for r in "${readings[@]}"; do [ "$r" = none ] || [ $((r % 100)) -eq 0 ] || return 1; done; }
risen() { local r; for r in "${readings[@]}"; do [ "$r" = none ] || [ "$r" -eq 0 ] || return 0; done; return 1; }
check "000000: the round starts at 000000" score_shown "$begin" 000000
check "000000: the score rises above 000000" risen
check "000000: and stands in whole hundreds" in_hundreds

log "--- 040000: the cruiser"
new_game
play_from 040000
mark
begin=$(shot 03-start)
seen=$(first_seen 03-cruiser cruiser_hulls 100 3.5)
log "the cruiser's hull first shows ${seen:-never} s into play"
check "040000: the round starts at 040000" score_shown "$begin" 040000
check "040000: the cruiser appears within about two seconds" [ -n "$seen" ]
end_game 040000

log "--- 076000: the gunship and its drone"
new_game
record_start 076000-audio
play_from 076000
mark
begin=$(shot 05-start)
seen=$(first_seen 05-gunship gunship_hulls 300 4.0)
at 7.5
record_stop
log "the gunship's hull first shows ${seen:-never} s into play"
check "076000: the round starts at 076000" score_shown "$begin" 076000
check "076000: the gunship enters within about two seconds" [ -n "$seen" ]
quiet=$(drone_level "$E2E_RECORD_FILE" "$(record_at 0.2)" 1.4)
drone=$(drone_level "$E2E_RECORD_FILE" "$(record_at 4.0)" 3.0)
log "108 Hz band in play before the gunship: $quiet, with it: $drone"
check "076000: the drone is heard" louder_than "$drone" "$(awk -v q="$quiet" 'BEGIN { print q * 1.8 + 0.0005 }')"
end_game 076000

finish

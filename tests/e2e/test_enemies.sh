#!/usr/bin/env bash
# The four enemy kinds as a player meets them: from 000000, firing while the
# ship sweeps from side to side, formations of fighters and a wave of saucers
# come and the score climbs in hundreds; from 040000 the cruiser sinks into
# view within about two seconds; from 076000 the gunship enters within about
# two seconds (its drone is listened to in test_audio.sh).
source "$(dirname "$0")/lib.sh"
e2e_start_env

# The six-digit score of the HUD in a frame taken with the HUD at rest, digit
# by digit: of the digits whose glyphs are all there, the one with the most
# ink (a "1" or a "7" also fits inside a "0"). "none" when no score is shown,
# as in the countdown of a restart.
read_score() {
  local f=$1 prefix="" d refs=() best
  for _ in 1 2 3 4 5 6; do
    mapfile -t refs < <(textrefs "$HUD_SIZE" "$prefix"{0,1,2,3,4,5,6,7,8,9})
    best=$(frames_py best-text "$f" "$SCORE_X" "$SCORE_Y" "${refs[@]}") || { echo none; return; }
    prefix=$prefix$best
  done
  echo $((10#$prefix))
}

# The first of the frames kept every half second after N, up to LOOKS of them,
# in which `counter` finds more than `least` pixels: prints the seconds after
# N, or nothing.
first_seen() {
  local n=$1 looks=$2 counter=$3 least=$4 k
  for ((k = 1; k <= looks; k++)); do
    if [ "$("$counter" "$(frame_path $((n + 15 * k)))")" -gt "$least" ]; then
      awk -v k="$k" 'BEGIN { print k / 2 }'; return
    fi
  done
}

session 000000
start_game_at $((MENU_FRAME + 10))
begin=$((PLAY_AT + $(frames_in 0.9)))  # before any enemy reaches the HUD
look start "$begin"
look formation $((begin + $(frames_in 2.7)))  # the first formation came at 0.5 s
fire=$((begin + $(frames_in 2.7)))            # its point flies straight at the ship
look saucers $((begin + $(frames_in 6.3)))    # the first wave came at 5 s
# Five sweeps: the ship runs right and back left, then holds still until the
# HUD, kicked by the arrow keys, has come to rest (fire stays held throughout).
n=$((begin + $(frames_in 6.3)))
for i in 1 2 3 4 5; do
  hold Right "$n" $((n + $(frames_in 0.7)))
  hold Left $((n + $(frames_in 0.8))) $((n + $(frames_in 1.5)))
  n=$((n + $(frames_in 4.1)))
  look "score-$i" "$n"
done
hold f "$fire" "$n"
play_session
at formation
check "000000: a formation of fighters flies in" [ "$(fighter_wings "$F")" -gt 300 ]
at saucers
check "000000: a wave of saucers sweeps in" [ "$(saucer_hulls "$F")" -gt 30 ]
readings=()
for i in 1 2 3 4 5; do at "score-$i"; readings+=("$(read_score "$F")"); done
log "the score after each sweep: ${readings[*]} (none: a restart's countdown)"
# Fighters and saucers bring 100 each; a destroyed ship starts the round again from 000000.
in_hundreds() { local r; for r in "${readings[@]}"; do [ "$r" = none ] || [ $((r % 100)) -eq 0 ] || return 1; done; }
risen() { local r; for r in "${readings[@]}"; do [ "$r" = none ] || [ "$r" -eq 0 ] || return 0; done; return 1; }
check "000000: the score rises above 000000" risen
check "000000: and stands in whole hundreds" in_hundreds
at start
check "000000: the round starts at 000000" score_shown "$F" 000000

# A kind that must come into view within about two seconds of play from
# CODE: frames are kept every half second over SECONDS (LOOKS of them), and
# COUNTER must find more than LEAST of its pixels in one of them.
arrives() {
  local code=$1 what=$2 looks=$3 counter=$4 least=$5 begin seen
  session "$code"
  code_keys $((MENU_FRAME + 10)) "$code"
  begin=$((PLAY_AT + 28))
  look start "$begin"
  looks $((begin + 15)) $((begin + 15 * looks)) 15
  play_session
  seen=$(first_seen "$begin" "$looks" "$counter" "$least")
  log "the $what first shows ${seen:-never} s into play"
  at start
  check "$code: the round starts at $code" score_shown "$F" "$code"
  at_frame $((begin + 15 * looks))
  check "$code: the $what appears within about two seconds" [ -n "$seen" ]
}
arrives 040000 cruiser 7 cruiser_hulls 100
arrives 076000 gunship 8 gunship_hulls 300

finish

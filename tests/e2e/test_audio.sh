#!/usr/bin/env bash
# What a player hears: in play the level music and the ship's engine hum; within
# about a second of pausing, silence; and in a round started at 150000, where
# the level has already faded its music out, the hum alone.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# RMS levels of a stretch of a recording (file, start s, length s) in two bands.
# The music's melody and lead (notes from about 290 Hz to 1.8 kHz, with their
# harmonics) fill the band above 250 Hz, where the hum has nothing; the hum (75
# and 150 Hz) lives in the low band, which the music's bass line shares, so the
# hum is heard alone in the round that has no music.
band_level() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" sinc -t "$4" "$5" stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}'
}
music_level() { band_level "$1" "$2" "$3" 50 250-6000; }
low_level() { band_level "$1" "$2" "$3" 20 60-170; }
# Levels of a recording in 0.1 s windows ("start rms" lines); the optional
# band (low-high Hz) is picked out first.
window_levels() {
  local file=$1 band=${2:-} levels="$E2E_TMP/levels.raw"
  if [ -n "$band" ]; then
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$file" -t raw "$levels" sinc -t 50 "$band"
  else
    cp "$file" "$levels"
  fi
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/levels.py" "$levels" 0.1
}
# Start (s) of the first window louder than a level (file, level, band), or -1.
first_sound() { window_levels "$1" "${3:-}" | awk -v level="$2" '$2 > level { print $1; found = 1; exit } END { if (!found) print -1 }'; }
# End (s) of the last window louder than a level (file, level, band), or 0.
last_sound() { window_levels "$1" "${3:-}" | awk -v level="$2" '$2 > level { end = $1 + 0.1 } END { printf "%.1f\n", end + 0 }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }
length_of() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n stat 2>&1 | awk '/Length/ {print $3}'; }
quieter_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

log "--- START GAME: play, then pause"
e2e_launch
wait_out_splash
start_game
mark  # the intro and the countdown take about seven seconds
at 6.0; record_start 01-play-then-pause
at 13.0; key p
at 17.0; record_stop
rec=$E2E_RECORD_FILE
# Play begins about a second into the recording (later on a busy machine) and
# the pause key goes down about 6.7 s into it. Once paused, the music stream
# plays out what it holds (two blocks at most, 0.37 s) and the hum the rest of
# its one-second loop.
start=$(first_sound "$rec" 0.0003)
music=$(music_level "$rec" "$(plus "$start" 0.3)" 3.0); low=$(low_level "$rec" "$(plus "$start" 0.3)" 3.0)
music_end=$(last_sound "$rec" 0.001 250-6000)
sound_end=$(last_sound "$rec" 0.0003)
total=$(length_of "$rec")
log "play sounds from ${start} s; RMS above 250 Hz $music, from 60 to 170 Hz $low"
log "paused: the music ends at ${music_end} s, the last sound at ${sound_end} s of ${total} s recorded"
check "play begins with sound" louder_than "$start" 0
check "the music is heard in play" louder_than "$music" 0.004
check "bass line and hum are heard in play" louder_than "$low" 0.005
check "the music plays on until the pause" louder_than "$music_end" "$(plus "$start" 3.3)"
check "the music stops at the pause" quieter_than "$music_end" "$(plus "$total" -2.5)"
check "within about a second of the music the game falls silent" \
  quieter_than "$(plus "$sound_end" "-$music_end")" 1.15
check "and stays silent" quieter_than "$sound_end" "$(plus "$total" -1.5)"
close_window
check "the game ends with status 0" wait_exit 10

log "--- code 150000: no music"
e2e_launch
wait_out_splash
enter_code 150000
mark  # the countdown takes four seconds
at 3.0; record_start 02-play-at-150000
at 10.0; record_stop
rec=$E2E_RECORD_FILE
start=$(first_sound "$rec" 0.0003)
total=$(length_of "$rec")
from=$(plus "$start" 0.2)
music=$(music_level "$rec" "$from" 2.0); low=$(low_level "$rec" "$from" 2.0); all=$(rms_of "$rec" "$from" 2.0)
log "play sounds from ${start} s of ${total} s; RMS above 250 Hz $music, from 60 to 170 Hz $low, in all $all"
check "play begins with sound, two seconds of it recorded" \
  eval 'louder_than "$start" 0 && louder_than "$total" "$(plus "$start" 2.3)"'
check "no music plays" quieter_than "$music" 0.001
check "the engine hum is heard" louder_than "$low" 0.002
check "the hum is about all there is to hear" louder_than "$low" "$(awk -v a="$all" 'BEGIN { print 0.9 * a }')"
close_window
check "the game ends with status 0" wait_exit 10

finish

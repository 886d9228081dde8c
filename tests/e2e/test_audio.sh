#!/usr/bin/env bash
# What a player hears, recorded from the sound server as it plays: in play the
# level music and the ship's engine hum; within about a second of pausing,
# silence; in a round started at 150000, where the level has already faded its
# music out, the hum alone; and at 076000 the gunship's drone once it has come
# in. Each round is reached on the stepped clock; from a second before play
# the clock runs in real time, as sound does.
source "$(dirname "$0")/lib.sh"
# How long the game stands still before its clock turns real: the menu's
# blips last well under a second.
BLIPS_DIE_AWAY_MS=1500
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
melody_level() { rms_band "$1" "$2" "$3" 300 4000; }  # melody and lead; the hum is far below
# The band of the drone's deep tone (54 Hz, the strongest of its two): the
# median level of its half seconds over a stretch (file, start s, length s), so
# that the odd explosion does not count. The music's bass line plays there
# too, so a round with the drone is compared with a round without it.
drone_level() {
  local band="$E2E_TMP/drone-band.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -t raw "$band" trim "$2" "$3" sinc -t 2 50-58
  /usr/bin/python3 "$E2E_LIB_DIR/levels.py" "$band" 0.5 | sort -k2 -g | awk '{ v[NR] = $2 } END { print v[int((NR + 1) / 2)] }'
}
# Levels of a recording in 0.1 s windows ("start rms" lines); the optional
# band (low-high Hz) is picked out first.
window_levels() {
  local file=$1 band=${2:-} levels="$E2E_TMP/levels.raw"
  if [ -n "$band" ]; then
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$file" -t raw "$levels" sinc -t 50 "$band"
  else
    cp "$file" "$levels"
  fi
  /usr/bin/python3 "$E2E_LIB_DIR/levels.py" "$levels" 0.1
}
# End (s) of the last window before UNTIL s louder than a level (file, level,
# until, band), or 0.
last_sound() {
  window_levels "$1" "${4:-}" | awk -v level="$2" -v until="$3" '$1 + 0.1 <= until && $2 > level { end = $1 + 0.1 } END { printf "%.1f\n", end + 0 }'
}

# Start (s) of the first window louder than a level (file, level) that follows
# a quiet one, or -1: the tail of a sound that was fading as the recording
# began is not where play begins.
first_sound() {
  window_levels "$1" | awk -v level="$2" '$2 <= level { quiet = 1 } $2 > level && quiet { print $1; found = 1; exit }
    END { if (!found) print -1 }'
}

# Plays a round that SESSION_NAME's keys start. From a second before play the
# clock runs in real time, and what the game plays is recorded from then on;
# the game stands still a moment before, so that the menu's blips, which the
# faster stepped frames started close together, have died away.
# PLAY is where play begins in the recording: its first sound (the countdown
# is silent), so that every moment is placed behind the same output delay as
# the sound itself; seconds_in N is where frame N lies, by the frames' own
# wall-clock times.
play_and_record() {
  real_time_from $((PLAY_AT - FPS)) "$BLIPS_DIE_AWAY_MS"
  session_start
  check "$SESSION_NAME: the round comes a second before play" await_frame $((PLAY_AT - FPS)) 600
  record_start "$SESSION_NAME-audio"
  session_wait
  record_stop
  no_frame
  REC=$E2E_RECORD_FILE
  PLAY=$(first_sound "$REC" 0.0003)
  log "play begins ${PLAY} s into the recording of $(awk -v n="$(stat -c %s "$REC")" 'BEGIN { printf "%.1f", n / 176400 }') s;" \
    "the real-time clock began $(awk -v a="$(frame_time $((PLAY_AT - FPS)))" -v b="$E2E_RECORD_START" 'BEGIN { printf "%.2f", b - a }') s before the recording"
  check "$SESSION_NAME: play begins with sound" louder_than "$PLAY" 0
}
seconds_in() { awk -v p="$PLAY" -v a="$(frame_time "$PLAY_AT")" -v b="$(frame_time "$1")" 'BEGIN { printf "%.2f", p + b - a }'; }

session play-then-pause
start_game_at $((MENU_FRAME + 10))
pause=$((PLAY_AT + 6 * FPS))
press p "$pause"
END_AT=$((pause + 4 * FPS))
play_and_record
paused=$(seconds_in "$pause")
music=$(music_level "$REC" "$(plus "$PLAY" 0.3)" 3.0); low=$(low_level "$REC" "$(plus "$PLAY" 0.3)" 3.0)
melody=$(melody_level "$REC" "$(plus "$PLAY" 0.5)" 5)
# Up to the close request: a game shutting down may click as it closes its
# audio device.
closed=$(seconds_in "$END_AT")
music_end=$(last_sound "$REC" 0.001 "$closed" 250-6000)
sound_end=$(last_sound "$REC" 0.0003 "$closed")
log "play from ${PLAY} s of the recording: RMS above 250 Hz $music, from 60 to 170 Hz $low, from 300 Hz to 4 kHz $melody"
log "paused at ${paused} s: the music ends at ${music_end} s, the last sound at ${sound_end} s (closed at ${closed} s)"
check "the music is heard in play" louder_than "$music" 0.004
check "the level's melody plays from the start of the level" louder_than "$melody" 0.01
check "bass line and hum are heard in play" louder_than "$low" 0.005
# Once paused, the music stream plays out what it holds (two blocks at most,
# 0.37 s) and the hum the rest of its one-second loop.
check "the music plays on until the pause" louder_than "$music_end" "$(plus "$paused" -0.3)"
check "the music stops at the pause" quieter_than "$music_end" "$(plus "$paused" 1.0)"
check "within about a second of the music the game falls silent" \
  quieter_than "$(plus "$sound_end" "-$music_end")" 1.15
check "and stays silent" quieter_than "$sound_end" "$(plus "$paused" 2.2)"

session play-at-150000
code_keys $((MENU_FRAME + 10)) 150000
END_AT=$((PLAY_AT + 7 * FPS))
play_and_record
music=$(music_level "$REC" "$(plus "$PLAY" 0.2)" 2.0); low=$(low_level "$REC" "$(plus "$PLAY" 0.2)" 2.0)
all=$(rms_of "$REC" "$(plus "$PLAY" 0.2)" 2.0); melody=$(melody_level "$REC" "$(plus "$PLAY" 0.5)" 6)
log "play from ${PLAY} s: RMS above 250 Hz $music, from 60 to 170 Hz $low, in all $all; from 300 Hz to 4 kHz $melody"
check "150000: no music plays" quieter_than "$music" 0.001
check "150000: nor any melody" quieter_than "$melody" 0.003
check "150000: the engine hum is heard" louder_than "$low" 0.002
check "150000: the hum is about all there is to hear" louder_than "$low" "$(awk -v a="$all" 'BEGIN { print 0.9 * a }')"

# The gunship sets out 1.8 s into play at 076000 (it comes into view about a
# second later), and its drone with it; at 075000 no gunship comes, and the
# music plays the same notes at the same time into play.
for code in 075000 076000; do
  session "round-at-$code"
  code_keys $((MENU_FRAME + 10)) "$code"
  END_AT=$((PLAY_AT + 8 * FPS))
  play_and_record
  level=$(drone_level "$REC" "$(plus "$PLAY" 2.5)" 5)
  log "$code: the 54 Hz band from 2.5 s into play: $level"
  eval "drone_$code=$level"
done
check "076000: the gunship's drone is heard" louder_than "$drone_076000" "$(awk -v q="$drone_075000" 'BEGIN { print q * 1.8 + 0.001 }')"

finish

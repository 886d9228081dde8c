# Shared steps of the fault scenarios, sourced after lib.sh: a private copy of
# the game's asset folders that a case may damage, the kinds of damage, a short
# session through splash, menu, a round started by code and a little play, and
# lanes that run independent cases side by side, each on its own X server and
# sound server, so that many short sessions fit in a few minutes.

# Copies graphics/, sounds/ and version/ of the repository into a new folder
# and prints its path.
fault_assets() {
  local dir
  dir=$(mktemp -d "$E2E_TMP/assets.XXXXXX")
  cp -r "$CV_ROOT/graphics" "$CV_ROOT/sounds" "$CV_ROOT/version" "$dir/"
  echo "$dir"
}

# Damages one file in place. Kinds: missing (removed), empty (0 bytes), half
# (its first half), header (cut inside the format's header), random (as many
# bytes as before, from a generator seeded with the file's name, so every run
# sees the same bytes).
damage_file() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import os, random, sys, zlib
path, kind = sys.argv[1], sys.argv[2]
data = open(path, 'rb').read()
# PNG: 8-byte signature, then the 25-byte IHDR chunk; GIF: 13 bytes of header
# and screen descriptor; WAV: 12 bytes of RIFF header, then the fmt chunk.
inside_header = {'.png': 20, '.gif': 10, '.wav': 30}
if kind == 'missing':
    os.remove(path)
    sys.exit(0)
if kind == 'empty':
    out = b''
elif kind == 'half':
    out = data[:len(data) // 2]
elif kind == 'header':
    out = data[:inside_header[os.path.splitext(path)[1]]]
elif kind == 'random':
    out = random.Random(zlib.crc32(os.path.basename(path).encode())).randbytes(len(data))
else:
    sys.exit('unknown damage: ' + kind)
with open(path, 'wb') as f:
    f.write(out)
PY
}

# Ends a game that did not end by itself (after a failed check), so that the
# next case starts alone; keeps its output beside the case's screenshots.
fault_end_game() {
  local name=$1
  if [ -n "$E2E_GAME_PID" ]; then
    cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$name-game.log" 2>/dev/null || true
    kill -9 "$E2E_GAME_PID" 2>/dev/null || true
    wait "$E2E_GAME_PID" 2>/dev/null || true
    E2E_GAME_PID=""
  fi
}

# Keeps the stacks of a game that is still running but not where it should
# be (no window, or not ending), for finding out where it stands.
fault_stacks() {
  local name=$1
  [ -n "$E2E_GAME_PID" ] && game_running || return 0
  log "the game is still running"
  save_stacks "$name"
}

# Closes the window and checks that the game ends with status 0.
fault_close() {
  local name=$1 failed=$E2E_FAILURES
  close_window 2>/dev/null || true
  check "$name: closing the window ends the game with status 0" wait_exit 10
  if [ "$E2E_FAILURES" -ne "$failed" ]; then
    cp "$E2E_TMP/game.log" "$E2E_ARTIFACTS/$name-game.log" 2>/dev/null || true
  fi
}

# A screenshot for looking only, not kept; prints its path.
look() { import -window root "$E2E_TMP/look.png" 2>/dev/null; echo "$E2E_TMP/look.png"; }

# `count` screenshots `gap` seconds apart, straight from the X server by one
# process (faster than a screenshot tool started for each), as PREFIX-NN.ppm.
grab_burst() {
  /usr/bin/python3 - "$1" "$2" "$3" <<'PY'
import sys, time
from Xlib import X, display
prefix, count, gap = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
root = display.Display().screen().root
start = time.monotonic()
for i in range(1, count + 1):
    time.sleep(max(0.0, start + gap * i - time.monotonic()))
    raw = root.get_image(0, 0, 800, 600, X.ZPixmap, 0xFFFFFFFF).data
    rgb = bytearray(800 * 600 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    with open('%s-%02d.ppm' % (prefix, i), 'wb') as f:
        f.write(b'P6 800 600 255\n' + bytes(rgb))
PY
}

# Keys pressed one after the other by a single xdotool, each held long enough
# for a frame to see it: "Left" for 0.2 s, "Left:0.4" for 0.4 s.
type_keys() {
  local args=() k
  for k in "$@"; do
    [ "${k#*:}" != "$k" ] || k=$k:0.2
    args+=(keydown "${k%%:*}" sleep "${k#*:}" keyup "${k%%:*}" sleep 0.1)
  done
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool "${args[@]}" 2>/dev/null || true
}

# ---- Looking at the screen: each helper runs a single convert -------------------

# Pixels of any of the colours ("r g b" each) in the rectangle x y w h.
count_colours() {
  local f=$1 x=$2 y=$3 w=$4 h=$5 expr="" r g b c; shift 5
  for c in "$@"; do
    read -r r g b <<<"$c"
    expr+="${expr:+ || }(abs(r*255-$r)<0.5 && abs(g*255-$g)<0.5 && abs(b*255-$b)<0.5)"
  done
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage -fx "($expr) ? 1 : 0" \
    -format '%[fx:int(mean.r*w*h+0.5)]' info:
}

# Pixels brighter than `pct` percent in the rectangle x y w h.
count_lit() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -threshold "$6%" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Pixels between 20 and 45 percent brightness: text drawn translucent grey.
count_dim() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -fx '(u >= 0.2 && u <= 0.45) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Strongly coloured pixels (saturation over a half, lightness over a fifth):
# the logos' orange and blue, never the white or grey stars and wrecks.
count_coloured() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace HSL -separate \
    \( -clone 1 -threshold 50% \) \( -clone 2 -threshold 20% \) -delete 0-2 \
    -compose multiply -composite -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Width in pixels of `text` in raylib's default font at `size`.
text_width() {
  textref "$1" "$2" "$E2E_TMP/width.png" >/dev/null 2>&1 && identify -format '%w' "$E2E_TMP/width.png"
}

# Yellow (highlight) pixels in the title menu's three rows, START GAME,
# INSERT CODE and QUIT GAME: three numbers.
menu_rows_yellow() {
  convert "$1" -crop 300x144+488+418 +repage -fill black +opaque 'rgb(253,249,0)' \
    -fill white -opaque 'rgb(253,249,0)' -crop 300x48 +repage -format '%[fx:int(mean*w*h+0.5)] ' info:
}
# The code entry is open: its six grey "_" slots are there.
code_entry_open() { [ "$(count_colours "$1" 250 350 300 30 "130 130 130")" -gt 60 ]; }
# Whether slot `i` (0 to 5) of the code entry shows a digit.
slot_filled() { [ "$(count_bright "$2" $((256 + 50 * $1)) 342 38 26)" -gt 20 ]; }
# Digits fill the slots from the left: six typed fill the last, none typed
# leave the first empty.
six_digits() { slot_filled 5 "$1"; }
no_digits() { ! slot_filled 0 "$1"; }

# What the title menu shows: start, insert or quit (the highlighted entry),
# entry (the code entry is open) or other (the splash or a round).
menu_state() {
  local start insert quit
  read -r start insert quit < <(menu_rows_yellow "$1") || true
  if [ "$start" -gt 150 ]; then echo start
  elif [ "$insert" -gt 150 ]; then echo insert
  elif [ "$quit" -gt 150 ]; then echo quit
  elif code_entry_open "$1"; then echo entry
  else echo other
  fi
}
state_is() { [ "$(menu_state "$2")" = "$1" ]; }
state_is_not() { [ "$(menu_state "$2")" != "$1" ]; }
# The title menu is up with START GAME highlighted, as it opens.
menu_shown() { state_is start "$1"; }

# Yellow shot bodies in the 4-pixel column straight above the ship's start,
# where only the middle shot of each volley flies (one body fills 48 pixels).
shots_above_ship() { count_color "$1" 398 150 4 310 253 249 0; }
# Filled segments of the HUD's shield bar (sky blue, orange or red by level).
shield_bar() { count_colours "$1" 80 14 710 16 "102 191 255" "255 161 0" "230 41 55"; }
# Pixels of the ship's own opaque colours where it starts (it is drawn
# unscaled with its top-left corner at 377, 465).
ship_pixels() { count_colours "$1" 377 465 46 70 "16 20 30" "108 113 124" "200 209 226" "141 147 159"; }
# The HUD's shield bar, full, part or empty: its 30 segments, filled or grey.
shield_bar_shown() { [ "$(count_colours "$1" 80 14 710 16 "102 191 255" "255 161 0" "230 41 55" "80 80 80")" -ge 4500 ]; }
# A round is being played with fire held: the HUD's shield bar is there and
# shots fly above the ship's start.
playing_and_firing() { [ "$(shots_above_ship "$1")" -ge 40 ] && shield_bar_shown "$1"; }
# Lettering of the studio logo: its "GAME STUDIO" line, where the game logo
# has nothing.
studio_line() { count_lit "$1" 280 462 260 36 5; }

# Looks at the screen until `test` holds (up to about `limit` seconds).
await_look() {
  local limit=$1 until; shift
  until=$(($(date +%s) + limit))
  while ! "$@" "$(look)"; do
    [ "$(date +%s)" -lt "$until" ] && game_running || return 1
    sleep 0.1
  done
}

# The same, keeping the last look as the artefact `name`; leaves its path in
# AWAIT_SHOT and succeeds if the test held.
await_screen() {
  local name=$1 limit=$2; shift 2
  local until f ok=1
  until=$(($(date +%s) + limit))
  while :; do
    f=$(look)
    if "$@" "$f"; then ok=0; break; fi
    [ "$(date +%s)" -lt "$until" ] && game_running || break
    sleep 0.2
  done
  AWAIT_SHOT=$E2E_ARTIFACTS/$name.png
  cp "$f" "$AWAIT_SHOT"
  return $ok
}

# ---- Driving the title menu ------------------------------------------------------

# Holds `key` down until `test` holds for a look (up to about `limit` seconds),
# then lets it go. The game sees a key only if one of its frames polls while
# the key is down, and a busy machine can stretch a frame past a short press;
# a key held until the screen shows its effect is seen, and seen once (holding
# it does not press it again). Fails if the effect did not show.
hold_until() {
  local k=$1 limit=$2 status=0; shift 2
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool keydown "$k" 2>/dev/null || true
  await_look "$limit" "$@" || status=1
  xdotool keyup "$k" 2>/dev/null || true
  sleep 0.15  # a frame sees the release before the same key goes down again
  return $status
}

# From the title menu into the code entry (INSERT CODE): Down and Enter typed
# in one go, as a player would; if the code entry is not open after that, the
# highlight is moved from wherever it is, one held key at a time. Returns 1 if
# the code entry did not open.
fault_open_code_entry() {
  await_look 15 state_is_not other || return 1
  if state_is start "$E2E_TMP/look.png"; then  # the look that ended the wait
    type_keys Down Return
    await_look 4 state_is entry && return 0
  fi
  for _ in 1 2 3 4 5 6; do
    case $(menu_state "$(look)") in
      entry) return 0 ;;
      start) hold_until Down 5 state_is insert || true ;;
      quit) hold_until Up 5 state_is insert || true ;;
      insert) hold_until Return 5 state_is entry || true ;;
      *) return 1 ;;
    esac
  done
  state_is entry "$(look)"
}

# From the title menu into the countdown of a round started with `code`: the
# code entry, the six digits typed in one go, then Enter held until the code
# entry closes. If a digit went missing, the slots are cleared and each digit
# held until it shows in its slot (one that did not arrive is pressed again).
# Returns 1 if the countdown was not reached.
fault_start_code() {
  local code=$1 i arrived
  fault_open_code_entry || return 1
  type_keys "${code:0:1}" "${code:1:1}" "${code:2:1}" "${code:3:1}" "${code:4:1}" "${code:5:1}"
  if ! await_look 5 six_digits; then
    # Backspace on an empty code entry does nothing.
    type_keys BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    await_look 5 no_digits || return 1
    for i in 0 1 2 3 4 5; do
      arrived=1
      for _ in 1 2 3; do
        hold_until "${code:$i:1}" 5 slot_filled "$i" && { arrived=0; break; }
      done
      [ "$arrived" -eq 0 ] || return 1
    done
  fi
  hold_until Return 6 state_is_not entry  # Enter in the countdown does nothing
}

# ---- A whole session -------------------------------------------------------------

# One session on the game started in `dir`: the splash, the title menu, code
# 063000 (the round's own loads: ship, coins, background pictures, enemies),
# the countdown, about two seconds of play with fire held and the ship moved,
# and closing the window. The screen is watched rather than timed where it can
# be, so that a slow start-up or a busy machine moves the steps instead of
# failing them. Leaves the screenshots FAULT_SPLASH (one at 2.5 s, or with
# FAULT_WATCH_SPLASH=1 a dozen through the splash for `studio_seen`),
# FAULT_MENU, FAULT_PLAY (fire held, the ship still at its start) and
# FAULT_MOVED.
fault_session() {
  local name=$1 dir=$2 i
  log "--- $name (at ${SECONDS}s)"
  FAULT_SPLASH=() FAULT_MENU="" FAULT_PLAY="" FAULT_MOVED=""
  FAULT_SPLASH_KEPT=$E2E_ARTIFACTS/$name-1-splash.png
  if ! e2e_launch "$dir"; then
    check "$name: the game opens its window" false
    fault_stacks "$name"
    fault_end_game "$name"
    return 0
  fi
  mark
  if [ "${FAULT_WATCH_SPLASH:-0}" = 1 ]; then
    # Screenshots only, so as not to miss the studio logo's four seconds;
    # they are looked at afterwards.
    grab_burst "$E2E_TMP/splash" 12 0.45
    FAULT_SPLASH=("$E2E_TMP"/splash-*.ppm)
    convert "${FAULT_SPLASH[4]}" "$FAULT_SPLASH_KEPT" 2>/dev/null || true
  else
    at 2.5; FAULT_SPLASH=("$(shot "$name-1-splash")")
  fi
  at 5.0  # the splash lasts five seconds
  check "$name: the game gets through the splash to the menu (START GAME highlighted in its box)" \
    await_screen "$name-2-menu" 15 menu_shown
  FAULT_MENU=$AWAIT_SHOT
  check "$name: code 063000 starts the countdown" fault_start_code 063000
  # Fire is held from the countdown on; the ship fires from the first frame
  # of play.
  key_down f
  mark
  at 3.5
  check "$name: a round is played with shots flying" await_screen "$name-3-play" 6 playing_and_firing
  FAULT_PLAY=$AWAIT_SHOT
  type_keys Left:0.3 Up:0.2 Right:0.4 Down:0.2
  FAULT_MOVED=$(shot "$name-4-moved")
  key_up f
  check "$name: the game keeps running through the round" game_running
  fault_close "$name"
}

# The most studio-logo lettering in the session's splash screenshots; the
# screenshot that shows it is kept. A screenshot counts if it shows the splash:
# the bottom-right corner, where neither logo draws, is black (the menu has
# stars there). One convert looks at all screenshots for each measure.
studio_seen() {
  local corners=() lines=() i best=0
  read -ra corners < <(convert "${FAULT_SPLASH[@]}" -crop 200x80+600+520 +repage -colorspace Gray \
    -threshold 5% -format '%[fx:int(mean*w*h+0.5)] ' info:) || true
  read -ra lines < <(convert "${FAULT_SPLASH[@]}" -crop 260x36+280+462 +repage -colorspace Gray \
    -threshold 5% -format '%[fx:int(mean*w*h+0.5)] ' info:) || true
  for i in "${!lines[@]}"; do
    [ "${corners[$i]:-1}" -eq 0 ] && [ "${lines[$i]}" -gt "$best" ] || continue
    best=${lines[$i]}
    convert "${FAULT_SPLASH[$i]}" "$FAULT_SPLASH_KEPT"
  done
  echo "$best"
}

# ---- Damaged asset files -----------------------------------------------------------

FAULT_DAMAGES="missing empty half header random"

# The cases for some asset files: "path:damage" for each file and damage.
asset_cases() {
  local file damage
  for file in "$@"; do
    for damage in $FAULT_DAMAGES; do echo "$file:$damage"; done
  done
}

# Coloured pixels where the game logo's lettering sits.
logo_lettering() { count_coloured "$1" 150 80 500 190; }

# The undamaged files: the pictures that the damaged cases miss are on screen.
intact_case() {
  local name=intact dir
  dir=$(fault_assets)
  FAULT_WATCH_SPLASH=1 fault_session "$name" "$dir"
  rm -rf "$dir"
  check "$name: the splash shows the studio logo" [ "$(studio_seen)" -gt 500 ]
  check "$name: the menu shows the game logo's lettering" [ "$(logo_lettering "$FAULT_MENU")" -gt 3000 ]
  check "$name: the menu box holds QUIT GAME" text_centred "$FAULT_MENU" "QUIT GAME" 30 522 488 300
  check "$name: the ship is drawn at its start" [ "$(ship_pixels "$FAULT_PLAY")" -gt 40 ]
}

# One file with one kind of damage, given as "path:damage": a whole session,
# and where the file is a picture that the game shows, what it shows.
damaged_case() {
  local file=${1%%:*} damage=${1##*:} dir name
  name="$(basename "$file")-$damage"
  dir=$(fault_assets)
  damage_file "$dir/$file" "$damage"
  case $file in
    */CorvaneGameStudio.png) FAULT_WATCH_SPLASH=1 fault_session "$name" "$dir" ;;
    *) fault_session "$name" "$dir" ;;
  esac
  rm -rf "$dir"
  case $file in
    */GameLogo.png)
      check "$name: the menu box still holds QUIT GAME" text_centred "$FAULT_MENU" "QUIT GAME" 30 522 488 300 ;;
  esac
  # A file cut to its first half might still decode in part; the others leave
  # an empty picture that draws nothing.
  [ "$damage" != half ] || return 0
  case $file in
    */CorvaneGameStudio.png)
      check "$name: the splash shows no studio logo" [ "$(studio_seen)" -le 5 ] ;;
    */GameLogo.png)
      check "$name: the menu has no logo lettering" [ "$(logo_lettering "$FAULT_MENU")" -lt 50 ] ;;
    */CorvaneShip.png)
      check "$name: no ship is drawn, while the shots fly from its place" [ "$(ship_pixels "$FAULT_PLAY")" -eq 0 ] ;;
  esac
}

# Runs the given asset cases ("intact" or "path:damage") in lanes; with
# FAULT_ONLY=REGEX only those whose name matches (for a run by hand).
run_asset_cases() {
  local lanes=$1 cases; shift
  mapfile -t cases < <(printf '%s\n' "$@" | grep -E -- "${FAULT_ONLY:-.}")
  asset_case() { if [ "$1" = intact ]; then intact_case; else damaged_case "$1"; fi; }
  run_in_lanes "$lanes" asset_case "${cases[@]}"
  log "ran ${#cases[@]} sessions in ${SECONDS}s"
}

# Runs `fn case` for every case, spread over `lanes` lanes that run side by
# side, each with its own X server and sound server; the failed checks of all
# lanes count for the scenario.
run_in_lanes() {
  local lanes=$1 fn=$2; shift 2
  local cases=("$@") parent=$E2E_TMP lane pids=() failed finished
  for ((lane = 0; lane < lanes; lane++)); do
    (
      E2E_TMP=$parent/lane$lane E2E_NAME="$E2E_NAME/$((lane + 1))"
      E2E_XVFB_PID="" E2E_PULSE_PID="" E2E_GAME_PID="" E2E_RECORD_PID="" E2E_FAILURES=0
      mkdir -p "$E2E_TMP"
      FAULT_LANE_DONE=0
      trap 'echo "$E2E_FAILURES $FAULT_LANE_DONE" >"$parent/lane$lane.result"; e2e_cleanup' EXIT
      e2e_start_env
      touch "$parent/lane$lane.ready"
      for ((c = lane; c < ${#cases[@]}; c += lanes)); do "$fn" "${cases[$c]}"; done
      FAULT_LANE_DONE=1
    ) &
    pids+=($!)
    FAULT_LANE_PIDS="${FAULT_LANE_PIDS:-} $!"
    # The lanes start one after the other, each once the one before holds its servers.
    for _ in $(seq 200); do
      [ -e "$parent/lane$lane.ready" ] || ! kill -0 "$!" 2>/dev/null && break
      sleep 0.1
    done
  done
  wait "${pids[@]}" || true
  for ((lane = 0; lane < lanes; lane++)); do
    read -r failed finished <"$parent/lane$lane.result" 2>/dev/null || { failed=0 finished=0; }
    E2E_FAILURES=$((E2E_FAILURES + failed))
    if [ "$finished" != 1 ]; then
      log "FAILED: lane $((lane + 1)) stopped before its last case"
      E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
  done
}
# Ends the lanes too if the scenario is stopped early.
trap 'kill ${FAULT_LANE_PIDS:-} 2>/dev/null || true; e2e_cleanup' EXIT

#!/usr/bin/env bash
# Damaged asset files: every picture, the coin GIF and every sound clip, each
# missing, empty, cut to its first half, cut inside its header, or replaced by
# random bytes, one session per file and damage. In each the game must get
# through the splash, the menu, a round started with code 063000 and a little
# play with fire held, and end with status 0 when its window is closed. A
# picture that cannot be read draws nothing: the splash stays black without
# the studio logo, the menu shows its box without the game logo, and without
# the ship's image the shots still fly from where the ship would be. A first
# session on undamaged files shows that these checks see the pictures.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/faults_lib.sh"

LANES=2
FILES="graphics/CorvaneGameStudio.png graphics/GameLogo.png graphics/CorvaneShip.png
graphics/CoinAni.gif graphics/Planet01.png graphics/Planet02.png graphics/Galaxy01.png
sounds/ShieldUp.wav sounds/WeaponUp.wav sounds/WeaponDestroyed.wav sounds/Attention.wav
sounds/CoinSound.wav"
DAMAGES="missing empty half header random"

# Coloured pixels where the game logo's lettering sits.
logo_lettering() { count_coloured "$1" 150 80 500 190; }

# The undamaged files: the pictures that the damaged cases miss are on screen.
intact_case() {
  local name=intact dir
  dir=$(fault_assets)
  FAULT_WATCH_SPLASH=1 fault_session "$name" "$dir"
  check "$name: the splash shows the studio logo" [ "$(studio_seen)" -gt 500 ]
  check "$name: the menu shows the game logo's lettering" [ "$(logo_lettering "$FAULT_MENU")" -gt 3000 ]
  check "$name: the menu box holds QUIT GAME" text_centred "$FAULT_MENU" "QUIT GAME" 30 522 488 300
  check "$name: the ship is drawn at its start" [ "$(ship_pixels "$FAULT_PLAY")" -gt 40 ]
  rm -rf "$dir"
}

# One file with one kind of damage, given as "path:damage".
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

cases=(intact)
for file in $FILES; do
  for damage in $DAMAGES; do cases+=("$file:$damage"); done
done

# FAULT_ONLY=REGEX picks cases by name (e.g. "intact|GameLogo") for a run by hand.
if [ -n "${FAULT_ONLY:-}" ]; then
  mapfile -t cases < <(printf '%s\n' "${cases[@]}" | grep -E -- "$FAULT_ONLY")
fi

run_case() { if [ "$1" = intact ]; then intact_case; else damaged_case "$1"; fi; }
run_in_lanes "$LANES" run_case "${cases[@]}"
log "ran ${#cases[@]} sessions in ${SECONDS}s"
finish

#!/usr/bin/env bash
# The game finds its pictures, sounds and version file wherever it is started
# from: in its build folder (`cd build && ./corvane-vandrel`), from an empty
# folder, and unpacked with its files into a folder of its own and started
# from elsewhere. In each the splash shows the studio logo, the menu the game
# logo, play the ship, the corner the version line, and nothing is named on
# stderr as missing.
source "$(dirname "$0")/lib.sh"

e2e_start_env

# The splash, the menu and a little play from code 063000, started in DIR.
found_session() {
  local name=$1 dir=$2
  session "$name"
  look splash "$FAULT_SPLASH"
  look menu "$MENU_FRAME"
  code_keys 170 063000
  look corner 200  # the code entry leaves the corner free of the menu box's outline
  look play $((PLAY_AT + 30))
  play_session "$dir"
  at splash
  check "$name: the splash shows the studio logo" studio_logo_shown "$F"
  at menu
  check "$name: the menu shows the game logo's lettering" [ "$(logo_lettering "$F")" -gt 3000 ]
  at corner
  check "$name: the corner shows the version line" corner_has_version "$F"
  at play
  check "$name: the ship is drawn at its start" [ "$(ship_pixels "$F")" -gt 40 ]
  check "$name: the game names no file on stderr" [ "$(files_named "")" -eq 0 ]
}

# The version file's line drawn dim, its right end 8 pixels from the right edge.
VERSION_LINE=$(head -n 1 "$CV_ROOT/version/Version.txt" | tr -d '\r')
corner_has_version() {
  local w
  w=$(text_width "$VERSION_LINE" 14) || return 1
  text_at_dim "$1" "$VERSION_LINE" 14 $((792 - w)) 578
}

empty=$(mktemp -d "$E2E_TMP/empty.XXXXXX")
unpacked=$(mktemp -d "$E2E_TMP/unpacked.XXXXXX")
cp "$E2E_GAME" "$unpacked/"
cp -r "$CV_ROOT/graphics" "$CV_ROOT/sounds" "$CV_ROOT/version" "$unpacked/"

found_session build-folder "$(dirname "$E2E_GAME")"
found_session empty-folder "$empty"
E2E_GAME="$unpacked/$(basename "$E2E_GAME")" found_session unpacked "$empty"
finish

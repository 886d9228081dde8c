#!/usr/bin/env bash
# The version file in every shape it may come in: missing, empty, ending in
# CR LF, in LF, without a line end, with a first line of 300 characters, with
# binary bytes, and with an empty first line. The bottom-right corner shows
# "Version unbekannt" when the file is missing or empty, otherwise the first
# line without its line end, cut to 255 characters, ending 8 pixels from the
# right edge; an empty first line shows nothing. The game always keeps running
# and ends with status 0 when its window is closed.
source "$(dirname "$0")/lib.sh"

LANES=2
VERSION_FILE=version/Version.txt
# A long line of letters that the default font draws 8 pixels apart at size
# 14, so that its last 12 shown characters can be looked for on their own.
LONG_LINE=$(/usr/bin/python3 -c "print(('abcdeghkmnopqrsuvwxyz' * 15)[:300], end='')")

# Writes the version file of a case into the folder `dir`.
write_version() {
  local dir=$1 kind=$2 file=$1/$VERSION_FILE
  case $kind in
    missing) rm -f "$file" ;;
    empty) : >"$file" ;;
    crlf) printf 'Version 2.4.1\r\nzweite Zeile\r\n' >"$file" ;;
    lf) printf 'Version 3.0.2\nzweite Zeile\n' >"$file" ;;
    no-line-end) printf 'Version 5.1' >"$file" ;;
    long-line) printf '%s\nzweite Zeile\n' "$LONG_LINE" >"$file" ;;
    binary) /usr/bin/python3 -c "import random, sys; sys.stdout.buffer.write(random.Random(7).randbytes(600))" >"$file" ;;
    empty-first-line) printf '\nVersion 9.9\n' >"$file" ;;
  esac
}

# The text that the corner must end with, as a case expects it.
expected_text() {
  case $1 in
    missing | empty) echo "Version unbekannt" ;;
    crlf) echo "Version 2.4.1" ;;
    lf) echo "Version 3.0.2" ;;
    no-line-end) echo "Version 5.1" ;;
    long-line) echo "${LONG_LINE:243:12}" ;;  # characters 244 to 255
  esac
}

# `text` drawn dim with its right end 8 pixels from the window's right edge.
corner_shows() {
  local text=$1 f=$2 w
  w=$(text_width "$text" 14) || return 1
  text_at_dim "$f" "$text" 14 $((792 - w)) 578
}
# Nothing dim in the corner where a version line would be.
corner_empty() { [ "$(count_dim "$1" 500 578 292 14)" -le 10 ]; }

version_case() {
  local kind=$1 name dir text
  name="version-$kind"
  dir=$(fault_assets)
  write_version "$dir" "$kind"
  session "$name"
  look menu "$MENU_FRAME"
  # The code entry leaves the corner free of the menu box's outline.
  press Down $((MENU_FRAME + 10))
  press Return $((MENU_FRAME + 25))
  look corner $((MENU_FRAME + 40))
  play_session "$dir"
  rm -rf "$dir"
  at menu
  check "$name: the game gets through the splash to the menu" menu_shown "$F"
  at corner
  check "$name: the code entry opens" code_entry_open "$F"
  text=$(expected_text "$kind")
  case $kind in
    binary) keep_frame "${S_LOOKS[corner]}" corner >/dev/null ;;
    empty-first-line) check "$name: the corner shows no version text" corner_empty "$F" ;;
    *) check "$name: the corner shows \"$text\"" corner_shows "$text" "$F" ;;
  esac
  if [ "$kind" = missing ]; then
    check "$name: the game says on stderr that the version file is missing" \
      [ "$(files_named "$VERSION_FILE is missing")" -eq 1 ]
  else
    check "$name: the game names no file on stderr" [ "$(files_named "")" -eq 0 ]
  fi
}

cases=(missing empty crlf lf no-line-end long-line binary empty-first-line)
run_in_lanes "$LANES" version_case "${cases[@]}"
log "ran ${#cases[@]} sessions in ${SECONDS}s"
finish

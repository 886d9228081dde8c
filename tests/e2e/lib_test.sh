#!/usr/bin/env bash
# Checks of the library's screen readers on small made-up screenshots: exact
# colour counts (black and several colours at once included), brightness
# thresholds, the title menu's states and the code entry's slots.
source "$(dirname "$0")/lib.sh"

failed=0
expect() {
  local what=$1 want=$2 got=$3
  if [ "$got" = "$want" ]; then log "ok: $what"; else log "FAILED: $what: $got, not $want"; failed=1; fi
}
# A black screen with rectangles drawn on it: NAME "COLOUR x0,y0 x1,y1"...
screen() {
  local f="$E2E_TMP/$1.png" draws=() rect; shift
  for rect in "$@"; do draws+=(-fill "rgb(${rect%% *})" -draw "rectangle ${rect#* }"); done
  convert -size 800x600 xc:black "${draws[@]}" -depth 8 "$f"
  echo "$f"
}

f=$(screen colours "230,41,55 10,10 19,19" "102,191,255 30,10 34,14" "250,41,55 40,10 49,19" "255,255,255 0,0 99,4")
expect "one colour, exactly" 100 "$(count_colours "$f" 0 5 100 95 "$RED")"
expect "two colours at once" 125 "$(count_colours "$f" 0 5 100 95 "$RED" "$SKYBLUE")"
expect "black counts like any colour" $((100 * 95 - 100 - 25 - 100)) "$(count_colours "$f" 0 5 100 95 "0 0 0")"
expect "only within the rectangle" 50 "$(count_colours "$f" 15 0 100 100 "$RED")"

f=$(screen bright "255,255,255 0,0 9,9" "128,128,128 20,0 29,9")
expect "bright: above 60 percent by default" 100 "$(count_bright "$f" 0 0 40 10)"
expect "bright: above a given percent" 200 "$(count_bright "$f" 0 0 40 10 40)"

row() { echo "253,249,0 500,$(( MENU_ENTRY_Y[$1] + 4 )) 700,$(( MENU_ENTRY_Y[$1] + 24 ))"; }
expect "menu: START GAME highlighted" start "$(menu_state "$(screen start "$(row 0)")")"
expect "menu: INSERT CODE highlighted" insert "$(menu_state "$(screen insert "$(row 1)")")"
expect "menu: QUIT GAME highlighted" quit "$(menu_state "$(screen quit "$(row 2)")")"
f=$(screen entry "130,130,130 260,352 520,356" "255,255,255 360,345 380,365")
expect "menu: the code entry" entry "$(menu_state "$f")"
expect "menu: nothing of it" other "$(menu_state "$(screen other "255,255,255 0,0 799,100")")"
expect "the yellow on START GAME's text" $((201 * 21)) "$(menu_row_yellow "$(screen start "$(row 0)")" 0)"

filled=""
for i in 0 1 2 3 4 5; do slot_filled "$i" "$f" && filled+=$i; done
expect "code entry: the one slot with a digit" 2 "$filled"

[ "$failed" -eq 0 ] || exit 1
log "all checks passed"

#!/usr/bin/env bash
# A round started with code 040000 (weapon level 3): holding F fires fans of
# three shots, and the arrow keys fly the ship to each edge of its area and no
# further.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# The ship's image over the black of space, and the mask of its fully opaque
# pixels: where the ship is, those pixels of a screenshot are exactly the
# image's, whatever lies behind it (only shots and explosions are drawn over
# the ship). Its top-left corner is 23 px left of and 35 px above its centre.
SHIP_IMAGE="$E2E_TMP/ship.png" SHIP_MASK="$E2E_TMP/ship-mask.png"
convert "$CV_ROOT/graphics/CorvaneShip.png" -background black -flatten "$SHIP_IMAGE"
convert "$CV_ROOT/graphics/CorvaneShip.png" -alpha extract -threshold 99% "$SHIP_MASK"
SHIP_MASK_SHARE=$(convert "$SHIP_MASK" -format '%[fx:mean]' info:)

# Mean difference (0..1) over the opaque pixels between the ship's image and
# a screenshot with the ship centred at (x, y): 0 when it is there, above 0.05
# when it is one pixel off.
ship_error() {
  convert "$1" -crop "46x70+$(( $2 - 23 ))+$(( $3 - 35 ))" +repage "$SHIP_IMAGE" -compose difference -composite \
    "$SHIP_MASK" -compose multiply -composite -colorspace gray -format "%[fx:mean/$SHIP_MASK_SHARE]" info:
}
ship_exactly_at() { awk -v e="$(ship_error "$1" "$2" "$3")" 'BEGIN { exit !(e < 0.02) }'; }

# The ship is centred at (x, y) in the screenshot; otherwise says where
# nearby (within 4 px) it fits best.
ship_at() {
  local f=$1 x=$2 y=$3 dx dy e best="" bestError=1
  ship_exactly_at "$f" "$x" "$y" && return 0
  for dy in $(seq -4 4); do
    for dx in $(seq -4 4); do
      e=$(ship_error "$f" $(( x + dx )) $(( y + dy )))
      if awk -v e="$e" -v b="$bestError" 'BEGIN { exit !(e < b) }'; then best="$(( x + dx )) $(( y + dy ))" bestError=$e; fi
    done
  done
  log "the ship is not at ($x, $y); nearby it fits best at ($best) with a difference of $bestError"
  return 1
}

# The shots in flight above the ship at (400, 500), found by their yellow
# bodies (4 px wide; the white tip covers the middle of the top two rows, so
# ten full rows; a fading explosion drawn over them may tint them a little),
# sorted by the line from the muzzle at (400, 475) that they lie on, within
# 2 px: "left centre right elsewhere" for -18, 0 and +18 degrees.
fan_of_shots() {
  convert "$1" -crop 800x470+0+0 +repage txt:- | awk -F'[,:() ]+' '
    $3 >= 200 && $4 >= 190 && $5 <= 90 { yellow[$1 "," $2] = 1 }
    END {
      t = 0.32492  # tan(18 degrees)
      for (p in yellow) {
        split(p, xy, ","); x = xy[1] + 0; y = xy[2] + 0
        if ((x + 1) "," (y - 1) in yellow) continue
        full = 1
        for (dy = 0; dy < 10 && full; dy++)
          for (dx = 0; dx < 4; dx++)
            if (!(((x + dx) "," (y + dy)) in yellow)) { full = 0; break }
        if (!full || ((x - 1) "," (y + 5)) in yellow || ((x + 4) "," (y + 5)) in yellow) continue
        off = x + 2 - 400; h = 475 - (y + 4)
        if (off + t * h >= -2 && off + t * h <= 2) l++
        else if (off >= -2 && off <= 2) c++
        else if (off - t * h >= -2 && off - t * h <= 2) r++
        else o++
      }
      printf "%d %d %d %d\n", l, c, r, o
    }'
}

# The first segment of the shield bar shows a shield colour: the round is in
# play and the ship intact.
ship_intact() { [ "$(count_colours "$1" ${FIRST_SEGMENT//:/ } "${SHIELD_LIT[@]}")" -ge 30 ]; }

session 040000
code_keys $((MENU_FRAME + 10)) 040000
start=$((PLAY_AT + 28))
look playing "$start"
hold f $((start + 2)) $((start + 34))
for k in 1 2 3 4; do look "firing-$k" $((start + 2 + 8 * k)); done
# The ship flies to each edge in turn: the key is held half a second longer
# than the ship needs from where it is (300 px/s), with fire held to clear the
# way; three frames a fifth of a second apart are kept at the end of each
# flight, as an explosion drawn over the ship can hide it for a moment.
flights=("Left 25 500 left" "Right 775 500 right" "Down 775 555 down" "Up 775 60 up")
n=$((start + 60)) x=400 y=500
for flight in "${flights[@]}"; do
  read -r k ex ey name <<<"$flight"
  hold=$(frames_in "$(awk -v d=$(( (ex > x ? ex - x : x - ex) + (ey > y ? ey - y : y - ey) )) 'BEGIN { print d / 300 + 0.5 }')")
  hold f "$n" $((n + hold))
  hold "$k" "$n" $((n + hold))
  for j in 0 1 2; do look "$name-$j" $((n + hold + 6 * j)); done
  n=$((n + hold + 20)) x=$ex y=$ey
done
play_session

at playing
check "the ship starts at (400, 500)" ship_at "$F" 400 500
# The most shots seen on each line in one frame.
left=0 centre=0 right=0 first=""
for k in 1 2 3 4; do
  at "firing-$k"
  read -r l c r o < <(fan_of_shots "$F")
  log "frame $E2E_AT_FRAME: $l shots on the -18 degree line, $c straight up, $r on the +18 degree line, $o elsewhere"
  left=$((l > left ? l : left)) centre=$((c > centre ? c : centre)) right=$((r > right ? r : right))
  [ -n "$first" ] || first=$o
done
# A volley leaves every 0.167 s and a shot needs 0.8 s to cross the field, so
# several volleys are in flight at once (shots that hit enemies are gone).
check "shots fly straight up, volley after volley" [ "$centre" -ge 2 ]
check "and fan out at -18 degrees, volley after volley" [ "$left" -ge 2 ]
check "and at +18 degrees, volley after volley" [ "$right" -ge 2 ]
# Later in the round a weapon power-up from a destroyed saucer may raise the
# level, or a hit may lower it; the first volleys are surely of level 3.
check "the first volleys have three shots: none on other lines" [ "$first" -eq 0 ]

# The ship at (x, y) in one of the three frames kept at the end of a flight.
ship_reached() {
  local name=$1 x=$2 y=$3 j
  for j in 0 1 2; do
    at "$name-$j"
    ship_exactly_at "$F" "$x" "$y" && return 0
  done
  at "$name-0"
  ship_at "$F" "$x" "$y"
}
for flight in "${flights[@]}"; do
  read -r k ex ey name <<<"$flight"
  at "$name-0"
  check "the ship is still in play after flying $name" ship_intact "$F"
  case $name in
    left | right) what="$k stops the ship at x $ex" ;;
    *) what="$k stops the ship at y $ey" ;;
  esac
  check "$what" ship_reached "$name" "$ex" "$ey"
done

finish

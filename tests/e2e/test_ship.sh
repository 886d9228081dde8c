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

# The first segment of the shield bar (at x 85 to 104, y 18 to 25; the HUD is
# drawn over everything) shows a shield colour: the round is in play and the
# ship intact. A destroyed ship's bar is all DARKGRAY, and the countdown of a
# restart shows no bar.
ship_intact() { [ "$(count_colours "$1" 90 20 10 4 "${SHIELD_LIT[@]}")" -ge 30 ]; }

log "--- a round from code 040000"
e2e_launch
wait_out_splash
play_from 040000 4.95
start=$(shot 01-playing)
check "the ship starts at (400, 500)" ship_at "$start" 400 500

key_down f
firing=()
for name in 02-firing-a 02-firing-b 02-firing-c 02-firing-d; do
  sleep 0.25
  firing+=("$(shot "$name")")
done
key_up f
# The most shots seen on each line in one screenshot.
left=0 centre=0 right=0 first=""
for f in "${firing[@]}"; do
  read -r l c r o < <(fan_of_shots "$f")
  log "$(basename "$f" .png): $l shots on the -18 degree line, $c straight up, $r on the +18 degree line, $o elsewhere"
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

# Waits (up to 40 s) for the round to restart after the ship was destroyed:
# three seconds, then the countdown, then the ship shows again at (400, 500).
wait_restart() {
  local i
  for i in $(seq 60); do
    sleep 0.2
    ship_exactly_at "$(shot restart)" 400 500 && return 0
  done
  return 1
}

# The ship flies to one edge: the key is held half a second longer than the
# ship needs from where it is, with fire held to clear the way. The enemies
# of this part of the level can destroy the ship; then the flight is tried
# again from (400, 500) as soon as the round has restarted.
sx=400 sy=500
to_edge() {
  local k=$1 name=$2 what=$5 ex ey f attempt hold
  for attempt in 1 2 3; do
    f=$(shot "$name-before-$attempt")
    if ! ship_intact "$f" || ! ship_exactly_at "$f" "$sx" "$sy"; then
      log "the ship is not in play at ($sx, $sy); waiting for the round to restart"
      wait_restart || break
      sx=400 sy=500
    fi
    ex=$3 ey=$4
    [ "$ex" = x ] && ex=$sx
    [ "$ey" = y ] && ey=$sy
    hold=$(awk -v x="$ex" -v sx="$sx" -v y="$ey" -v sy="$sy" \
      'BEGIN { d = (x > sx ? x - sx : sx - x) + (y > sy ? y - sy : sy - y); print d / 300 + 0.5 }')
    key_down f; key_down "$k"; sleep "$hold"
    f=$(shot "$name-$attempt"); key_up "$k"; key_up f
    if ship_intact "$f"; then
      # An explosion drawn over the ship can hide it for a moment: the ship
      # stays where it is, so two more looks are allowed.
      ship_exactly_at "$f" "$ex" "$ey" || { sleep 0.2; f=$(shot "$name-$attempt-again"); }
      ship_exactly_at "$f" "$ex" "$ey" || { sleep 0.2; f=$(shot "$name-$attempt-again"); }
      check "$what" ship_at "$f" "$ex" "$ey"
      sx=$ex sy=$ey
      return 0
    fi
    log "the ship was destroyed on the way"
  done
  check "$what (the ship survives the flight)" false
}
to_edge Left 03-left 25 y "Left stops the ship at x 25"
to_edge Right 04-right 775 y "Right stops the ship at x 775"
to_edge Down 05-down x 555 "Down stops the ship at y 555"
to_edge Up 06-up x 60 "Up stops the ship at y 60"

close_window
check "the game ends with status 0" wait_exit 10
finish

#!/usr/bin/env bash
# The backdrop on the real game: the stars drift behind the title menu; a round
# started from the menu has the ocean planet sliding in from the top in front of
# the stars; a round started at 076000 makes the stars race within seconds.
source "$(dirname "$0")/lib.sh"
e2e_start_env

# Whether a number lies within [low, high].
in_range() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

# Two tests that must both hold: both TEST1... -- TEST2...
both() {
  local first=()
  while [ "$1" != "--" ]; do first+=("$1"); shift; done
  shift
  "${first[@]}" && "$@"
}

# Star speed on screen now, in px/s. Seven frames are grabbed from the X server
# about 0.1 s apart (the first and last kept as artefacts NAME-a.png, NAME-b.png).
# Stars are opaque white squares that fall straight down, so between two grabs
# the top pixel of each star that has moved is followed down its own column to
# the next newly arrived star top; white that stays in place (texts, the HUD) is
# left out. The median distances of the steps are summed and divided by the
# whole time, so that frames arriving in bursts on a busy machine average out.
# Prints that speed, the time covered and the stars followed in all.
star_speed() {
  local name=$1
  /usr/bin/python3 - "$E2E_ARTIFACTS/$name" <<'PY'
import sys, time
from Xlib import X, display

W, H = 800, 600
root = display.Display().screen().root

def grab():
    t = time.monotonic()
    raw = root.get_image(0, 0, W, H, X.ZPixmap, 0xFFFFFFFF).data
    return (t + time.monotonic()) / 2, raw

def white(raw):
    return bytearray(1 if raw[i:i + 3] == b'\xff\xff\xff' else 0 for i in range(0, W * H * 4, 4))

def save(raw, path):
    rgb = bytearray(W * H * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    with open(path, 'wb') as f:
        f.write(b'P6 %d %d 255\n' % (W, H) + bytes(rgb))

def step(a, b):
    top = lambda m, x, y: m[y * W + x] and (y == 0 or not m[(y - 1) * W + x])
    moves = []
    for x in range(W):
        arrivals = [y for y in range(H) if top(b, x, y) and not a[y * W + x]]
        for y in range(H):
            if top(a, x, y) and not b[y * W + x]:
                later = [y2 for y2 in arrivals if y2 > y]
                if later:
                    moves.append(later[0] - y)
    moves.sort()
    return (moves[len(moves) // 2] if moves else 0), len(moves)

frames = []
for i in range(7):
    frames.append(grab())
    time.sleep(0.05)
save(frames[0][1], sys.argv[1] + '-a.ppm')
save(frames[-1][1], sys.argv[1] + '-b.ppm')
masks = [white(raw) for _, raw in frames]
distance, followed = 0, 0
for a, b in zip(masks, masks[1:]):
    d, n = step(a, b)
    distance += d
    followed += n
seconds = frames[-1][0] - frames[0][0]
print(int(distance / seconds), '%.3f' % seconds, followed)
PY
  local f
  for f in "$E2E_ARTIFACTS/$name"-a.ppm "$E2E_ARTIFACTS/$name"-b.ppm; do
    convert "$f" "${f%.ppm}.png" && rm -f "$f"
  done
}

# INSERT CODE and six digits, each key held 0.4 s: on a busy machine a frame
# can outlast the usual hold, and a key released before the game polls is lost.
enter_code_held() {
  local code=$1 i
  key Down 0.4; key Return 0.4
  for i in $(seq 0 5); do key "${code:$i:1}" 0.4; done
  key Return 0.4
}

# Pixels of the ocean planet's blue (blue well above red) in a rectangle.
count_ocean_blue() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fx '(b > r + 0.12 && b > 0.25) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

log "--- the menu"
e2e_launch
wait_out_splash
read -r speed dt stars < <(star_speed 01-menu-stars)
log "stars in the menu: $speed px/s ($stars stars followed over $dt s)"
check "the stars drift down behind the menu at their normal pace" in_range "$speed" 10 150

log "--- a round from START GAME"
start_game
mark  # the intro begins; play after 3 s of GET READY! and 4 s of countdown
at 10.0; early=$(shot 02-planet-entering)
at 15.0; later=$(shot 03-planet-lower)
# The ocean planet is centred at x 585 of its canvas, which enters with its lower
# edge on the window's top: after about 3 s of play only a sliver of the sphere
# shows at the top; 5 s later it reaches well down.
early_top=$(count_ocean_blue "$early" 440 0 300 20)
early_low=$(count_ocean_blue "$early" 440 60 300 40)
later_low=$(count_ocean_blue "$later" 440 60 300 40)
log "planet blue: early top $early_top, early lower band $early_low, later lower band $later_low"
check "the planet enters from the top" both [ "$early_top" -gt 300 ] -- [ "$early_low" -lt 100 ]
check "and drifts down" [ "$later_low" -gt 1000 ]
# In front of the stars: no white star square shows on the planet's disc, while
# the same rows beside it are full of stars.
on_disc=$(count_color "$later" 520 10 130 50 255 255 255)
beside=$(count_color "$later" 0 10 420 50 255 255 255)
log "white star pixels: $on_disc on the planet, $beside beside it"
check "the planet covers the stars" both [ "$on_disc" -le 3 ] -- [ "$beside" -gt 15 ]
close_window
check "the game ends when the window is closed" wait_exit 10

log "--- a round started at 076000"
e2e_launch
wait_out_splash
enter_code_held 076000
mark  # the countdown begins (about 0.5 s ago); no fade advances before play
at 1.0; read -r slow dt stars < <(star_speed 04-countdown-stars)
log "stars in the countdown: $slow px/s ($stars stars followed over $dt s)"
at 10.0; read -r fast dt stars < <(star_speed 05-racing-stars)
log "stars after about 6 s of play: $fast px/s ($stars stars followed over $dt s)"
hud=$(shot 06-racing-hud)
check "the round runs at 076000 (the code was taken)" text_at "$hud" "076000" 18 90 72
check "the stars keep their normal pace in the countdown" in_range "$slow" 10 150
check "the stars race after a few seconds of play at 076000" [ $((fast * 2)) -gt $((slow * 5)) ]
close_window
check "the game ends when the window is closed" wait_exit 10

finish

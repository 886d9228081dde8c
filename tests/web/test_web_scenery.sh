#!/usr/bin/env bash
# The clips and the pictures of later milestones come to the page after the
# game has started. Here their downloads are held back, as on a slow
# connection (and the data's, behind the loading bar): the menu waits for the clips with the page's sign and takes no
# key until they have come; then a player starts a round at 026000, where
# Planet01 passes at once, while Planet01 is still held back: the round waits
# for it, standing still under the sign, and once the picture has come the
# sign goes and Planet01 enters from the top as it always does. No retries.
#   test_web_scenery.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"
planet01="$CV_ROOT/graphics/Planet01.png"
planet01_h=$(identify -format %h "$planet01")

shown() { [ "$(web eval "document.getElementById('$1').hidden")" = false ]; }
sign_says() { [ "$(web eval 'document.getElementById("wait-sign").textContent')" = "\"$1\"" ]; }
gone() { [ "$(web eval "document.getElementById('$1').hidden")" = true ]; }
on_its_way() { [ "$(web eval "Module.laterFilesPending.graphics")" -ge 1 ]; }
# Nothing of the field changes over a second (stars, ship, HUD).
standing_still() {
  local b n
  sleep 1
  b=$(E2E_SHOT_DIR=$E2E_TMP shot look-again)
  n=$(count_changed "$1" "$b" 0 0 800 600 1)
  log "pixels changed in a second: $n"
  [ "$n" -eq 0 ]
}

web_serve
web_start
web hold index.data
web hold sounds/
web hold graphics/Planet01.png
check "the page opens, the data's, the clips' and Planet01's downloads held back" web open "$WEB_URL"
check "while the data is on its way the page shows its loading bar" shown loading
check "the bar starts empty" [ "$(web eval 'document.getElementById("loading-bar").getAttribute("aria-valuenow")')" = '"0"' ]
web release index.data
check "the loading screen goes once the game has started" eventually 30 gone loading
check "the splash gives way to the title menu" await_screen menu 30 menu_shown
check "the menu waits for the clips, and the page says so" eventually 5 sign_says "Loading the sounds…"
web down ArrowDown; web sleep 500; web up ArrowDown
check "meanwhile the menu takes no key" await_screen "" 1 state_is start
web release sounds/
check "the sign goes once the clips have come" eventually 10 gone wait-sign
check "Planet01 is still on its way in the menu" on_its_way

check "Down moves the highlight to INSERT CODE" hold_until ArrowDown 5 state_is insert
check "Enter on INSERT CODE opens the code entry" hold_until Enter 5 state_is entry
type_code 026000
check "Enter on the code starts the countdown" hold_until Enter 5 state_is other
check "as play begins, the round waits for Planet01 and the page says so" eventually 15 sign_says "Loading the scenery…"
check "the sign shows" shown wait-sign
check "the first frame of play stays on screen" await_screen waiting 3 shield_bar_shown
check "the round stands still while it waits" standing_still "$AWAIT_SHOT"

web release
check "the sign goes once Planet01 has come" eventually 10 gone wait-sign
# The planet lies in the lower part of its picture: it shows some eight
# seconds into the pass, while the ship fires and runs left and right. Enemies
# cross the picture, and may shoot the ship down (its round then starts
# again, without the planet): the field is looked at 8, 10 and 12 s into the
# pass, and the planet must be found, whole and where its pass has brought it,
# in one of them.
web down KeyF
found=no waited=0
for at in 8 10 12; do
  web measure $(( at - waited )) 1 >/dev/null
  waited=$at
  f=$(shot "planet01-${at}s")
  read -r y matched stars < <(image_pass "$f" "$planet01" $((-planet01_h)) 200)
  log "at ${at} s Planet01 found at y $y, $matched of it unchanged, $stars star pixels on top"
  # 18 px a second from its start above the window, give or take 40 px.
  if between "$y" $((-planet01_h + 18 * at - 40)) $((-planet01_h + 18 * at + 40)) &&
     at_least_fraction "$matched" 0.3; then
    found=yes
    break
  fi
done
web up KeyF
check "Planet01 enters from the top, as if it had been there from the start, and is drawn whole" [ "$found" = yes ]
check "the page logged no error" no_problems
finish

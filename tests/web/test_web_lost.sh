#!/usr/bin/env bash
# What the browser takes from the page and gives back: the sound suspended
# (it comes back with the next key), the tab hidden and shown again (the game
# goes on at 30 frames a second, with no burst of frames to catch up), and the
# WebGL context lost (the page says what happened and offers a restart, the
# loss accepted so that the browser may give a context back; no uncaught
# error; the restart plays again). No retries.
#   test_web_lost.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"

# Frames a second the game must keep to after the tab is shown again, and the
# most it may show in the first quarter second (30 a second is 7 or 8).
FPS_LOW=25 FPS_HIGH=33
FIRST_QUARTER_MAX=11

frames_shown() { web frames; }
# Frames shown over SECONDS.
frames_over() {
  local before
  before=$(frames_shown)
  sleep "$1"
  echo $(( $(frames_shown) - before ))
}
lose_context() { web eval "window.__cvLostContext.loseContext()" >/dev/null; }
restore_context() { web eval "window.__cvLostContext.restoreContext()" >/dev/null; }
context_restored() { [ "$(web eval "window.__cvRestored === true")" = true ]; }

web_serve
web_start
check "the page opens" web open "$WEB_URL"
check "the splash gives way to the title menu" await_screen "" 30 menu_shown
check "the first key starts the sound" hold_until_page ArrowDown 5 sound_is running

# The sound suspended by the browser (a call on a phone) comes back with the
# next key, and the page's hint says so meanwhile.
web eval "window.miniaudio.devices.forEach(function (d) { if (d && d.webaudio) d.webaudio.suspend(); })" >/dev/null
check "the browser suspends the sound" eventually 5 sound_is suspended
check "the page asks for a key to turn the sound on again" eventually 5 shown sound-hint
check "the next key brings the sound back" hold_until_page ArrowUp 5 sound_is running
check "and the hint goes" eventually 5 gone sound-hint

# The tab hidden for three seconds and shown again.
web hide
check "another tab in front hides the game's" eventually 5 page_hidden true
sleep 3
web show
check "the game's tab in front again shows it" eventually 5 page_hidden false
first=$(frames_over 0.25)
rate=$(frames_over 2)
log "after the tab was shown: $first frames in the first quarter second, then $rate in 2 s"
check "no burst of frames to catch up (at most $FIRST_QUARTER_MAX in the first quarter second)" \
  [ "$first" -le "$FIRST_QUARTER_MAX" ]
check "the game goes on at 30 frames a second ($FPS_LOW to $FPS_HIGH)" \
  in_range "$rate" $((2 * FPS_LOW)) $((2 * FPS_HIGH))

# The WebGL context lost, as a phone reclaims a background page's.
web eval "window.__cvRestored = false; window.__cvLostContext = Module.ctx.getExtension('WEBGL_lose_context');" \
  "canvas.addEventListener('webglcontextrestored', function () { window.__cvRestored = true; })" >/dev/null
lose_context
check "the page says that the graphics were lost and how to go on" eventually 5 page_says \
  "The browser took the game's graphics away (a phone may do this to a page left in the background). Restart the game to play on."
check "it offers a restart" eventually 2 shown play-again
shot graphics-lost >/dev/null  # what the player sees, kept with the artefacts
check "the black canvas is not left on show" [ "$(web eval "canvas.hidden")" = true ]
check "the game has stopped: no more frames" [ "$(frames_over 1)" -le 1 ]
check "and is silent" eventually 5 sound_is suspended
restore_context
check "the loss was accepted, so the browser gives a context back" eventually 5 context_restored
check "no uncaught error and no console error" no_problems
check "the restart reloads the page" web click "#play-again"
check "the restarted game shows its splash and then the title menu" await_screen restarted 40 menu_shown
finish

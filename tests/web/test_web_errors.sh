#!/usr/bin/env bash
# What the page says when the game cannot run: a browser without WebGL, and a
# game whose data does not download. Each time the page shows one clear
# message in place of the game. No retries.
#   test_web_errors.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"

nothing_else_shown() {
  [ "$(web eval '[canvas.hidden, document.getElementById("loading").hidden, document.getElementById("sound-hint").hidden].join()')" = '"true,true,true"' ]
}

# The web folder without its data package, beside the whole one.
www="$E2E_TMP/www"
mkdir -p "$www/no-data"
ln -s "$WEB_SITE" "$www/game"
for f in "$WEB_SITE"/*; do [ "$(basename "$f")" = index.data ] || ln -s "$f" "$www/no-data/"; done
web_serve "$www"

web_start --disable-webgl --disable-3d-apis
check "the page opens in a browser without WebGL" web open "${WEB_URL}game/"
check "the page says that the game needs WebGL" eventually 20 page_says \
  "Corvane Vandrel needs WebGL, which this browser does not offer or has turned off."
check "and shows nothing else" nothing_else_shown
web_stop

web_start
check "the page opens without its data" web open "${WEB_URL}no-data/"
check "the page says that the game could not be loaded" eventually 20 page_says \
  "Corvane Vandrel could not be loaded. Check the connection and reload the page."
check "and shows nothing else" nothing_else_shown
finish

#!/usr/bin/env bash
# What the page says when the game cannot run: a browser without WebGL, one
# without WebAssembly, JavaScript turned off, and each file the page loads
# missing or damaged (the data package missing or cut short, the game's wasm
# missing or replaced by other bytes, the page's script missing). Each time the
# page shows one message in place of the game that names the file and what is
# wrong with it; it never reloads itself and throws no uncaught error. No retries.
#   test_web_errors.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"

nothing_else_shown() {
  [ "$(web eval '[canvas.hidden, document.getElementById("loading").hidden, document.getElementById("sound-hint").hidden].join()')" = '"true,true,true"' ]
}
# No uncaught error reached the browser (HTTP errors of the missing files are expected).
no_uncaught_error() { ! web_problems | grep -q '^page error'; }
# The page was loaded once: it did not reload itself.
loaded_once() { [ "$(web eval 'performance.getEntriesByType("navigation").length + ":" + performance.navigation.type')" = '"1:0"' ]; }

# Web folders with one file missing or damaged, beside the whole one.
www="$E2E_TMP/www"
mkdir -p "$www"
ln -s "$WEB_SITE" "$www/game"
# variant NAME FILE DAMAGE: a copy of the folder with FILE missing, cut to half its size or random.
variant() {
  local dir="$www/$1" f
  mkdir -p "$dir"
  for f in "$WEB_SITE"/*; do [ "$(basename "$f")" = "$2" ] || ln -s "$f" "$dir/"; done
  case $3 in
    missing) ;;
    short) head -c $(( $(stat -c %s "$WEB_SITE/$2") / 2 )) "$WEB_SITE/$2" >"$dir/$2" ;;
    random) /usr/bin/python3 -c "import random, sys; sys.stdout.buffer.write(random.Random(5).randbytes($(stat -c %s "$WEB_SITE/$2")))" >"$dir/$2" ;;
  esac
}
variant no-data index.data missing
variant short-data index.data short
variant no-wasm index.wasm missing
variant random-wasm index.wasm random
variant no-script index.js missing
web_serve "$www"
data_size=$(stat -c %s "$WEB_SITE/index.data")

web_start --disable-webgl --disable-3d-apis
check "the page opens in a browser without WebGL" web open "${WEB_URL}game/"
check "the page says that the game needs WebGL" eventually 20 page_says \
  "Corvane Vandrel needs WebGL, which this browser does not offer or has turned off."
check "and shows nothing else" nothing_else_shown
web_stop

web_start
check "the page opens in a browser without WebAssembly" web open-without-wasm "${WEB_URL}game/"
check "the page says that the game needs WebAssembly" eventually 20 page_says \
  "Corvane Vandrel needs WebAssembly, which this browser does not offer or has turned off."
check "and shows nothing else" nothing_else_shown
web_stop

web_start
# case NAME WHAT TEXT: the folder NAME, and what the page must say of it.
file_case() {
  local name=$1 what=$2 text=$3
  check "$what: the page opens" web open "${WEB_URL}$name/"
  check "$what: the page says \"$text\"" eventually 20 page_says_start "$text"
  log "the page says: $(message)"
  check "$what: and shows nothing else" nothing_else_shown
  check "$what: no uncaught error" no_uncaught_error
  sleep 1
  check "$what: the page did not reload itself" loaded_once
}
file_case no-data "index.data missing" \
  "Corvane Vandrel could not be loaded: index.data is missing on the server (HTTP 404)."
file_case short-data "index.data cut short" \
  "Corvane Vandrel could not be loaded: index.data is damaged ($(( data_size / 2 )) of $data_size bytes)."
file_case no-wasm "index.wasm missing" \
  "Corvane Vandrel could not be loaded: index.wasm is missing on the server (HTTP 404)."
file_case random-wasm "index.wasm damaged" "Corvane Vandrel could not be loaded: index.wasm is damaged."
file_case no-script "index.js missing" \
  "Corvane Vandrel could not be loaded: index.js is missing on the server (HTTP 404)."

check "with JavaScript off the page opens" web open-without-script "${WEB_URL}game/"
check "with JavaScript off the page shows its message that the game needs JavaScript" \
  [ "$(web display '#no-script')" = block ]
check "with JavaScript off the page shows no loading panel" [ "$(web display '#loading')" = none ]
check "with JavaScript on the page has no such message" web open "${WEB_URL}game/"
check "with JavaScript on the message is not there" [ "$(web display '#no-script')" = absent ]
finish

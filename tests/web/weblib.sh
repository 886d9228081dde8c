# The web scenarios' library, on top of the end-to-end one (tests/e2e/lib.sh:
# checks, the scripted session, the screen readers): the web folder served on
# the loopback address, and Debian's Chromium driven headless by driver.mjs.
# Source it from a scenario: `source "$(dirname "$0")/weblib.sh" SITE_DIR`.
WEB_SITE=$(cd "${1:?the web folder to serve}" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" ""
WEB_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The text reader (lib.sh's text_at) draws its reference glyphs with raylib's
# own font through tests/e2e/textref.cpp, which opens a small window: the
# desktop build's, or one built here against the desktop's raylib, on a
# private X server of its own.
web_textref() {
  [ -n "${DISPLAY:-}" ] || e2e_start_x || return 1
  [ -x "$E2E_TOOLS/textref" ] && return 0
  if [ -x "$CV_ROOT/build/textref" ]; then E2E_TOOLS=$CV_ROOT/build; return 0; fi
  local prefix=$CV_ROOT/.deps/raylib/install
  [ -f "$prefix/lib/libraylib.a" ] || return 1
  g++ -O1 -std=c++20 -I"$prefix/include" -o "$E2E_TMP/textref" "$CV_ROOT/tests/e2e/textref.cpp" "$prefix/lib/libraylib.a" \
    $(pkg-config --libs sdl2) -lGL -lm -lpthread -ldl && E2E_TOOLS=$E2E_TMP
}
WEB_SERVER_PID=""

# Ends the browser: asked to quit, it closes Chromium; stopped, it would
# leave Chromium running.
web_stop() {
  [ -n "${WEB_PID:-}" ] || return 0
  echo quit >&"$WEB_IN" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$WEB_PID" 2>/dev/null || break; sleep 0.1; done
  kill "$WEB_PID" 2>/dev/null || true
  exec {WEB_IN}>&- {WEB_OUT}<&-
  WEB_PID=""
  E2E_GAME_PID=""
  rm -rf "$E2E_TMP/to-driver" "$E2E_TMP/from-driver" "$E2E_TMP/profile"
}

# Ends the browser and the server with everything else the scenario started.
web_cleanup() {
  web_stop
  [ -z "$WEB_SERVER_PID" ] || kill "$WEB_SERVER_PID" 2>/dev/null || true
  e2e_cleanup
}
trap web_cleanup EXIT

# Serves DIR (default: the web folder) on a free port of the loopback address
# only; sets WEB_URL.
web_serve() {
  local dir=${1:-$WEB_SITE} port=""
  /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$dir" >"$E2E_TMP/server.log" 2>&1 &
  WEB_SERVER_PID=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$E2E_TMP/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { log "the web server did not start"; cat "$E2E_TMP/server.log"; return 1; }
  WEB_URL="http://127.0.0.1:$port/"
}

# Starts the browser (extra Chromium flags may follow), in a profile of its
# own. It talks through two named pipes, open in this shell as WEB_IN and
# WEB_OUT, so that subshells (a command substitution) can use it too.
web_start() {
  mkfifo "$E2E_TMP/to-driver" "$E2E_TMP/from-driver"
  ( cd "$WEB_LIB_DIR" && exec node driver.mjs "$E2E_TMP/profile" "$@" ) \
    <"$E2E_TMP/to-driver" >"$E2E_TMP/from-driver" 2>"$E2E_TMP/driver.log" &
  WEB_PID=$!
  exec {WEB_IN}>"$E2E_TMP/to-driver" {WEB_OUT}<"$E2E_TMP/from-driver"
  E2E_GAME_PID=$WEB_PID  # what the screen waits of lib.sh ask about
}

# One command to the browser: `web COMMAND ARGS...`. Prints what it answered;
# fails, printing why, if it failed.
WEB_ANSWER=""
web() {
  local answer
  echo "$*" >&"$WEB_IN"
  if ! read -r answer <&"$WEB_OUT"; then
    log "the browser driver ended:"; cat "$E2E_TMP/driver.log" >&2; return 1
  fi
  WEB_ANSWER=${answer#ok}
  WEB_ANSWER=${WEB_ANSWER# }
  [ "${answer%% *}" = ok ] || { log "browser: $answer" >&2; return 1; }
  [ -z "$WEB_ANSWER" ] || printf '%s\n' "$WEB_ANSWER"
}

# Screenshots of the page for lib.sh's screen readers (800 by 600, as the
# desktop's window): `shot NAME` prints the path.
shot() {
  local f="${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$1.png"
  web shot "$f" >/dev/null
  echo "$f"
}
# A key pressed as a player presses it, each held a little: `key NAME...`,
# with the browser's names (ArrowDown, Enter, Digit0, Backspace, Escape, KeyP).
key() { local k; for k in "$@"; do web key "$k" >/dev/null; done; }
# `hold_until KEY LIMIT TEST ARGS...`: KEY held until the screen passes TEST,
# then let go (as lib.sh's, for the same reason: a busy machine can stretch a
# frame past a short press). Fails if the effect did not show.
hold_until() {
  local k=$1 ok=0; shift
  web down "$k"
  await_screen "" "$@" || ok=1
  web up "$k"
  web frames-pass 2  # a frame sees the release before the same key goes down again
  return $ok
}
# `type_code CODE`: the six digits typed into the open code entry, each held
# until its slot fills; a digit that does not show fails a check and stops.
type_code() {
  local code=$1 i
  for i in 0 1 2 3 4 5; do
    hold_until "Digit${code:$i:1}" 5 slot_filled "$i" || { check "digit $((i + 1)) of $code shows" false; return 1; }
  done
}
# The same for an effect on the page rather than on the screen:
# `hold_until_page KEY SECONDS CMD ARGS...`.
hold_until_page() {
  local k=$1 ok=0; shift
  web down "$k"
  eventually "$@" || ok=1
  web up "$k"
  web frames-pass 2
  return $ok
}

# The console's errors, failed requests and uncaught exceptions since the
# page opened, one a line; none prints nothing.
web_problems() { web problems | /usr/bin/python3 -c 'import json, sys; print("\n".join(json.load(sys.stdin)))'; }
no_problems() {
  local p
  p=$(web_problems)
  [ -z "$p" ] || { printf '%s\n' "$p" | sed 's/^/    /'; return 1; }
}

# The state of the page's sound ("running", "suspended") as the probe reads
# it, and whether it is STATE.
audio_state() { web eval "JSON.stringify(window.__cvProbe.audioState())"; }
sound_is() { [ "$(audio_state)" = "\"[\\\"$1\\\"]\"" ]; }
# The page's message (decoded, so that it may hold any character), whether it
# is TEXT or starts with it; one of its panels shown or hidden; the tab hidden.
message() { web eval 'document.getElementById("message-text").textContent' | /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin))'; }
page_says() { [ "$(message)" = "$1" ]; }
page_says_start() { case $(message) in "$1"*) return 0 ;; *) return 1 ;; esac; }
shown() { [ "$(web eval "document.getElementById('$1').hidden")" = false ]; }
gone() { [ "$(web eval "document.getElementById('$1').hidden")" = true ]; }
page_hidden() { [ "$(web eval "document.hidden")" = "$1" ]; }

# RMS level of what the page sends to the speakers over SECONDS.
web_level() { web level "$1"; }

# A check, as lib.sh's, that on failure also says at which frame of the page
# it failed and keeps a screenshot of that moment.
check() {
  local what=$1 f frame; shift
  if "$@"; then log "ok: $what"; return 0; fi
  E2E_FAILURES=$((E2E_FAILURES + 1))
  frame=$(web frames 2>/dev/null || echo "?")
  f=$(shot "failed-$E2E_FAILURES" 2>/dev/null || echo "none")
  log "FAILED: $what (at frame $frame of the page; screenshot $f)"
}

# `eventually SECONDS CMD ARGS...`: CMD holds within SECONDS (polled).
eventually() {
  local until=$(( $(date +%s) + $1 )); shift
  until "$@"; do
    [ "$(date +%s)" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# The ship's left edge (lib.sh's ship_left) in a look now and again 0.6 s
# later, the looks kept as NAME-a and NAME-b: "A B".
ship_then_later() {
  local a b
  a=$(ship_left "$(shot "$1-a")")
  sleep 0.6
  b=$(ship_left "$(shot "$1-b")")
  echo "$a $b"
}

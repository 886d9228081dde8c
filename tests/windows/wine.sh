# The scenarios' helpers for the Windows game under Wine, sourced after
# tests/e2e/lib.sh: a fresh private prefix whose crashes leave Wine's
# backtrace in the artefacts, the game started from a folder, and its window
# looked at wherever Wine placed it. The prefix is wine-prefix-SCENARIO in the
# Windows build folder, `build`, which the sourcing script sets.

export WINEPREFIX=$build/wine-prefix-$E2E_NAME WINEDEBUG=fixme-all
wine_cleanup() {
  [ -z "${WINE_READY:-}" ] || wineserver -k 2>/dev/null || true
}
trap 'wine_cleanup; e2e_cleanup' EXIT

# A fresh prefix for this run: no dialog offering Mono or Gecko, and no crash
# dialog. A crash runs winedbg instead, which writes the backtrace of the
# crashed thread into the artefacts.
wine_prefix() {
  local started=$SECONDS bat
  rm -rf "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >"$E2E_TMP/wineboot.log" 2>&1
  wineserver -w
  WINE_READY=1
  wineserver -p  # one server for all the runs below, ended by wine_cleanup
  bat="$WINEPREFIX/drive_c/crash-backtrace.bat"
  printf '@C:\\windows\\system32\\winedbg.exe --auto %%1 %%2 > %s\\crash-wine-%%1-game.log\r\n' "$(winepath -w "$E2E_ARTIFACTS")" >"$bat"
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ \
    /d 'cmd /c C:\crash-backtrace.bat %ld %ld' /f >/dev/null 2>&1
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1 /f >/dev/null 2>&1
  log "Wine prefix made in $((SECONDS - started)) s"
}

# Runs the Windows program EXE with the folder DIR as its working folder and
# ends with the program's exit code, as Windows gives it: Wine's start waits
# for the program and passes its code on. (The program's own process may end
# by SIGKILL after its code has been given: Wine's server sends one to a
# process whose exit takes it over a second, as on a very busy machine.)
# With LIMIT (seconds), the wait is killed after that long.
wine_run() {
  local dir=$1 exe=$2 limit=${3:-0}
  cd "$dir" && exec timeout -s KILL "$limit" wine start /wait /d "$(winepath -w "$dir")" /unix "$exe"
}

# Starts `exe` under Wine from the folder `dir` and waits for its window to
# be shown (Wine may make and drop an X window or two before that).
# E2E_GAME_PID is the waiting start, which ends with the game's exit code;
# E2E_GAME_OWN_PID the game's own process (Wine names it on the window).
wine_launch() {
  local exe=$1 dir=$2 t0
  t0=$(date +%s.%N)
  E2E_GAME_DIR=$dir E2E_WINDOW="" E2E_GAME_OWN_PID=""
  ( wine_run "$dir" "$exe" ) >"$E2E_TMP/game.log" 2>&1 &
  E2E_GAME_PID=$!
  for _ in $(seq 600); do
    E2E_WINDOW=$(xdotool search --onlyvisible --name "^Corvane Vandrel$" 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_WINDOW" ] && xwininfo -id "$E2E_WINDOW" >/dev/null 2>&1 && break
    E2E_WINDOW=""
    game_running || break
    sleep 0.1
  done
  [ -n "$E2E_WINDOW" ] || { log "the game's window did not appear"; cat "$E2E_TMP/game.log"; return 1; }
  E2E_GAME_OWN_PID=$(xprop -id "$E2E_WINDOW" _NET_WM_PID 2>/dev/null | awk '{print $3}')
  log "game started (pid $E2E_GAME_PID, window $E2E_WINDOW) in $(awk -v t0="$t0" -v t1="$(date +%s.%N)" 'BEGIN { printf "%.1f", t1 - t0 }') s"
}

# Screenshots of the game's window alone, wherever Wine placed it, so that the
# library's screen readers see the game's 800 by 600 at their coordinates.
shot() {
  local f="${E2E_SHOT_DIR:-$E2E_ARTIFACTS}/$1.png"
  timeout 20 import -window "$E2E_WINDOW" "$f" 2>/dev/null || log "no screenshot of window $E2E_WINDOW"
  echo "$f"
}

# The window's geometry: "X Y W H".
window_geometry() {
  xwininfo -id "$E2E_WINDOW" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
# Waits up to LIMIT seconds (default 10) for the window's geometry to match a
# pattern ("X Y W H", where * stands for any number).
await_geometry() {
  local until=$(($(date +%s) + ${2:-10}))
  while :; do
    # shellcheck disable=SC2053
    [[ "$(window_geometry)" == $1 ]] && return 0
    [ "$(date +%s)" -lt "$until" ] || break
    sleep 0.1
  done
  log "the window is at $(window_geometry), not $1"; return 1
}
# Holds KEY down until the window's geometry matches the pattern, then lets
# it go: a press shorter than a frame, which a busy machine can stretch, would
# not be seen; a held key is seen once. A key that has shown no effect after
# ten seconds goes down again, the window focused afresh (three times at most).
hold_until_geometry() {
  local press
  for press in 1 2 3; do
    [ "$press" -eq 1 ] || log "  $1 pressed again, the window focused afresh"
    key_down "$1"
    if await_geometry "$2" 10 >/dev/null; then
      key_up "$1"
      sleep 0.15  # a frame sees the release before the same key goes down again
      return 0
    fi
    key_up "$1"
    sleep 0.3
  done
  log "the window is at $(window_geometry), not $2"
  return 1
}

# Holds KEY down until TEST holds for a look at the screen (up to about LIMIT
# seconds), then lets it go, as a frame on a busy machine can outlast a short
# press; a held key is seen once. Fails if the effect did not show.
# `hold_until KEY LIMIT TEST ARGS...`
hold_until() {
  local k=$1 limit=$2 status=0; shift 2
  key_down "$k"
  await_screen "" "$limit" "$@" || status=1
  key_up "$k"
  sleep 0.15  # a frame sees the release before the same key goes down again
  return $status
}

# Unpacks the zip into the empty folder DIR and prints the game's folder.
unpack_zip() {
  local zip=$1 dir=$2
  mkdir -p "$dir"
  cmake -E chdir "$dir" cmake -E tar xf "$zip"
  echo "$dir/$(basename "$zip" .zip)"
}

# The process id of this prefix's Wine server.
wine_server_pid() {
  local pid
  for pid in $(pgrep -f wineserver); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && { echo "$pid"; return 0; }
  done
  return 1
}

# Runs a command and logs how long it took: the real-time waits' margins are
# read from these lines.
timed() {
  local t0 status=0
  t0=$(date +%s.%N)
  "$@" || status=$?
  log "  ($(awk -v t0="$t0" -v t1="$(date +%s.%N)" 'BEGIN { printf "%.1f", t1 - t0 }') s: $1)"
  return $status
}

# Moves the Wine prefix to a new X server of SIZE: Wine's processes and its
# server are ended, then the old X server.
wine_new_screen() {
  wineserver -k 2>/dev/null || true
  wineserver -w
  kill "$E2E_XVFB_PID" 2>/dev/null || true
  wait "$E2E_XVFB_PID" 2>/dev/null || true
  e2e_start_x "$1"
  wineserver -p
}

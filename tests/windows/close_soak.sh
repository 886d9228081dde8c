#!/usr/bin/env bash
# Starts the zip's game under Wine again and again and closes it, to catch a
# crash that comes once in many runs: each run waits out the splash, starts a
# round, and after a random 0 to 5 seconds (the intro, the countdown or play)
# closes the window, as its close button does. A crash leaves Wine's backtrace
# in the artefacts (crash-wine-PID-game.log). Not part of `make test`.
# Usage: close_soak.sh [WINDOWS_BUILD_DIR] [RUNS] [EXE]
# EXE, another build of the game, is played from a copy of the zip's folder in
# place of the zip's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
runs=${2:-50}
other_exe=${3:-}
export CV_ROOT=$root CV_ARTIFACTS=$build/artifacts
source "$root/tests/e2e/lib.sh" ""
source "$root/tests/windows/wine.sh"

game_dir=$(unpack_zip "$(ls "$build"/corvane-vandrel-*-windows-x86_64.zip)" "$E2E_TMP/unpacked")
exe=$game_dir/corvane-vandrel.exe
if [ -n "$other_exe" ]; then
  exe=$game_dir/$(basename "$other_exe")
  cp "$other_exe" "$exe"
fi
elsewhere=$E2E_TMP/elsewhere
mkdir -p "$elsewhere"
e2e_start_x 1024x768
e2e_start_audio
wine_prefix

crashed=0 unclean=0
for ((run = 1; run <= runs; run++)); do
  wine_launch "$exe" "$elsewhere" >/dev/null || { unclean=$((unclean + 1)); continue; }
  sleep 6.5
  key Return
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", r % 500 / 100 }')"
  close_window >/dev/null
  if ! wait_exit 15 >/dev/null; then unclean=$((unclean + 1)); fi
  crashed=$(find "$E2E_ARTIFACTS" -maxdepth 1 -name 'crash-wine-*-game.log' | wc -l)
  log "run $run: $crashed crash(es), $unclean unclean end(s) so far"
done
xinput=$(grep -l '<== wine_xinput_hid_update' "$E2E_ARTIFACTS"/crash-wine-*-game.log 2>/dev/null | wc -l)
log "$runs runs of $(basename "$exe"): $crashed crash(es) with Wine's backtrace ($xinput of them in XInput's thread)," \
  "$unclean run(s) that did not end with status 0"
[ "$crashed" -eq 0 ] && [ "$unclean" -eq 0 ]

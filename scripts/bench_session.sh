# One game's round of the real-play measurement, shared by bench_real.sh and
# bench_windows.sh; sourced after tests/e2e/lib.sh. The game has been started;
# the caller's `measure` prints what one measurement gives, over SECONDS.

# Runs left and right until killed, fire held by the caller.
run_left_and_right() {
  while :; do
    for k in Left Right; do key_down "$k"; sleep 1.5; key_up "$k"; done
  done
}

# `bench_round NAME ROUND RESULTS`: the title menu, then play from code 076000
# with fire held and the ship running left and right, each measured SETTLE
# seconds after it is reached and appended to RESULTS as "NAME SCENE ...";
# then the window is closed. Fails if the game ends early or not cleanly.
bench_round() {
  local name=$1 round=$2 results=$3 mover
  wait_out_splash >/dev/null
  sleep "$settle"
  echo "round $round: $name in the menu" >&2
  echo "$name menu $(measure)" >>"$results"
  shot "$name-menu-$round" >/dev/null

  play_from 076000 >/dev/null
  key_down f
  run_left_and_right & mover=$!
  sleep "$settle"
  echo "round $round: $name in play" >&2
  echo "$name play $(measure)" >>"$results"
  shot "$name-play-$round" >/dev/null
  kill "$mover"; wait "$mover" 2>/dev/null || true
  xdotool keyup Left keyup Right keyup f getmouselocation >/dev/null
  game_running || { log "$name ended during the measurement"; return 1; }
  close_window >/dev/null
  wait_exit 10 >/dev/null || { log "$name did not close cleanly"; return 1; }
}

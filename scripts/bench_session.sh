# One game's round of the real-play measurement, shared by bench_real.sh,
# bench_windows.sh and bench_frame_cost.sh (sourced after tests/e2e/lib.sh;
# the game has been started; the caller's `measure` prints what one
# measurement gives, over SECONDS), and its browser round, shared by
# bench_web.sh and bench_frame_cost.sh (sourced after tests/web/weblib.sh).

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

# `web_bench_round NAME ROUND RESULTS`: the page just opened, as bench_round
# in a browser: the title menu, then play from code 076000 with fire held and
# the ship running left and right (the driver's `measure SECONDS 1`), each
# measured SETTLE seconds after it is reached and appended to RESULTS as
# "NAME SCENE JSON".
web_bench_round() {
  local name=$1 round=$2 results=$3
  await_screen "" 60 menu_shown || { log "$name: the menu did not show"; return 1; }
  web sleep $((settle * 1000))
  echo "round $round: $name in the menu" >&2
  echo "$name menu $(web measure "$seconds" 0)" >>"$results"
  shot "$name-menu-$round" >/dev/null

  key ArrowDown Enter Digit0 Digit7 Digit6 Digit0 Digit0 Digit0 Enter
  await_screen "" 30 shield_bar_shown || { log "$name: play did not begin"; return 1; }
  web down KeyF
  web sleep $((settle * 1000))
  echo "round $round: $name in play" >&2
  echo "$name play $(web measure "$seconds" 1)" >>"$results"
  shot "$name-play-$round" >/dev/null
  web up KeyF
}

# Shared steps of the scenarios that install the game: a player's first
# session with the installed game, started from a folder of their own.
# Source it after lib.sh.

# The studio logo's "GAME STUDIO" line is lit, also while the logo fades (a
# busy machine can put every screenshot of the burst into a fade).
studio_logo_shown() {
  [ "$(convert "$1" -crop 260x36+280+462 +repage -colorspace Gray -threshold 20% \
       -format '%[fx:int(mean*w*h+0.5)]' info:)" -gt 500 ]
}

# Starts the installed game as $E2E_GAME from an empty folder, looks at the
# splash and the menu, moves the menu's highlight to hear its blips, and closes
# the window. `what` names the install in the checks and the artefacts.
installed_game_session() {
  local what=$1 elsewhere="$E2E_TMP/elsewhere-$1" menu level
  mkdir -p "$elsewhere"
  record_start "$what-audio"
  e2e_launch "$elsewhere"
  mark
  check "the $what game shows its studio logo" seen_between 0.8 3.5 "$what-01-splash" studio_logo_shown
  at 5.8; menu=$(shot "$what-02-menu")
  check "the $what game shows its menu over the game logo" [ "$(count_color "$menu" 488 424 300 34 253 249 0)" -gt 150 ]
  mark
  for _ in 1 2 3; do key Down; key Up; done
  at 2.5
  record_stop
  level=$(rms_of "$E2E_RECORD_FILE" "$(record_at 0)" 2.5)
  log "recorded level while moving the menu highlight: $level"
  check "the $what game plays its sounds" louder_than "$level" 0.002
  close_window
  check "the $what game closes with status 0" wait_exit 10
}

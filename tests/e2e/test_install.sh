#!/usr/bin/env bash
# Installs the game into a temporary prefix and starts the installed launcher
# from an unrelated folder: it must find its logo and its sounds.
source "$(dirname "$0")/lib.sh"
build=${CV_BUILD:-$(dirname "$E2E_GAME")}
prefix="$E2E_TMP/prefix"

cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log"
check "the launcher is installed and executable" [ -x "$prefix/bin/corvane-vandrel" ]
check "the game binary is installed" [ -x "$prefix/libexec/corvane-vandrel/corvane-vandrel" ]
for f in graphics/GameLogo.png graphics/CorvaneShip.png graphics/CoinAni.gif sounds/CoinSound.wav version/Version.txt; do
  check "asset $f is installed under the data folder" [ -s "$prefix/share/corvane-vandrel/$f" ]
done
desktop="$prefix/share/applications/corvane-vandrel.desktop"
check "the desktop entry starts the installed launcher" grep -qx "Exec=$prefix/bin/corvane-vandrel" "$desktop"
check "the desktop entry names its icon" grep -qx "Icon=corvane-vandrel" "$desktop"
check "the icon is installed" [ -s "$prefix/share/icons/hicolor/128x128/apps/corvane-vandrel.png" ]

e2e_start_env
E2E_TOOLS=$build
E2E_GAME="$prefix/bin/corvane-vandrel"
elsewhere="$E2E_TMP/elsewhere"; mkdir -p "$elsewhere"
record_start install-audio
e2e_launch "$elsewhere"
mark
at 2.0; logo=$(shot 01-installed-splash)
at 5.8; menu=$(shot 02-installed-menu)
check "the installed game shows its studio logo" [ "$(count_bright "$logo" 150 100 500 400)" -gt 2000 ]
check "the installed game shows its menu over the game logo" [ "$(count_color "$menu" 488 424 300 34 253 249 0)" -gt 150 ]
mark
for _ in 1 2 3; do key Down; key Up; done
at 2.5
record_stop
level=$(rms_of "$E2E_RECORD_FILE" 0 9)
log "recorded level while moving the menu highlight: $level"
check "the installed game plays its sounds" louder_than "$level" 0.002
close_window
check "the installed game closes with status 0" wait_exit 10
finish

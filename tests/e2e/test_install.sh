#!/usr/bin/env bash
# Installs the game into a temporary prefix and starts the installed launcher
# from an unrelated folder: it must find its logo and its sounds.
source "$(dirname "$0")/lib.sh"
build=${CV_BUILD:-$(dirname "$E2E_GAME")}
prefix="$E2E_TMP/prefix"

cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log"
check "the launcher is installed in games/ and executable" [ -x "$prefix/games/corvane-vandrel" ]
check "the game binary is installed in lib/games/" [ -x "$prefix/lib/games/corvane-vandrel/corvane-vandrel" ]
for f in graphics/GameLogo.png graphics/CorvaneShip.png graphics/CoinAni.gif sounds/CoinSound.wav version/Version.txt; do
  check "asset $f is installed under the data folder" [ -s "$prefix/share/games/corvane-vandrel/$f" ]
done
desktop="$prefix/share/applications/corvane-vandrel.desktop"
check "the desktop entry starts the installed launcher" grep -qx "Exec=$prefix/games/corvane-vandrel" "$desktop"
check "the desktop entry names its icon" grep -qx "Icon=corvane-vandrel" "$desktop"
for size in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/corvane-vandrel.png"
  check "the ${size}-pixel icon is installed at its size" [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ]
done
check "the manual page is installed in section 6" [ -s "$prefix/share/man/man6/corvane-vandrel.6.gz" ]
check "the metadata is installed" compgen -G "$prefix/share/metainfo/*.metainfo.xml"
check "the copyright file is installed" [ -s "$prefix/share/doc/corvane-vandrel/copyright" ]

e2e_start_env
E2E_TOOLS=$build
E2E_GAME="$prefix/games/corvane-vandrel"
installed_game_session installed
finish

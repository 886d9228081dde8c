#!/usr/bin/env bash
# Installs the game without a package exactly as docs/building.md says, in a fresh
# copy of the sources (the commands are read from that page itself), with a
# home folder of its own for the prefix ~/.local; then starts the installed
# launcher from an unrelated folder: it must find its logo and its sounds.
source "$(dirname "$0")/lib.sh"

# The commands of the build notes' block that follows "Without a package".
install_commands() {
  awk '/^Without a package, the same layout goes under any prefix:/ { found = 1; next }
       found && /^```sh/ { inside = 1; next }
       inside && /^```/ { exit }
       inside { print }' "$CV_ROOT/docs/building.md"
}

src="$E2E_TMP/src" home="$E2E_TMP/home"
mkdir -p "$src" "$home"
# The tracked files as they are in the working tree, and raylib as set-up built it.
( cd "$CV_ROOT" && git ls-files -z | tar --null -T - -cf - ) | tar -xf - -C "$src"
ln -s "$CV_ROOT/.deps" "$src/.deps"
commands=$(install_commands)
log "the build notes' commands:"; printf '    %s\n' "$commands"
check "the build notes say how to install without a package" [ -n "$commands" ]
run_install_commands() { ( cd "$src" && HOME="$home" bash -euo pipefail -c "$commands" ) >"$E2E_ARTIFACTS/install.log" 2>&1; }
check "the build notes' commands run as written" run_install_commands || tail -n 20 "$E2E_ARTIFACTS/install.log"

prefix="$home/.local"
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
check "the metadata is installed" eval 'ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null 2>&1'
check "the copyright file is installed" [ -s "$prefix/share/doc/corvane-vandrel/copyright" ]
check "the changelog is installed" [ -s "$prefix/share/doc/corvane-vandrel/changelog.gz" ]

e2e_start_env
E2E_TOOLS=${CV_BUILD:-$(dirname "$E2E_GAME")}
E2E_GAME="$prefix/games/corvane-vandrel"
installed_game_session installed
finish

#!/usr/bin/env bash
# Damaged pictures: the two logos, the ship, the coin GIF and the three
# background pictures, each missing, empty, cut to its first half, cut inside
# its header, or replaced by random bytes, one session per file and damage. In
# each the game must get through the splash, the menu, a round started with
# code 063000 and a little play with fire held, and end with status 0 when its
# window is closed. A picture that cannot be read draws nothing: the splash
# shows no studio logo, the menu shows its box without the game logo, and
# without the ship's image the shots still fly from where the ship would be. A
# first session on undamaged files shows that these checks see the pictures.
source "$(dirname "$0")/lib.sh"

LANES=2
PICTURES="graphics/CorvaneGameStudio.png graphics/GameLogo.png graphics/CorvaneShip.png
graphics/CoinAni.gif graphics/Planet01.png graphics/Planet02.png graphics/Galaxy01.png"

# shellcheck disable=SC2086
run_asset_cases "$LANES" intact $(asset_cases $PICTURES)
finish

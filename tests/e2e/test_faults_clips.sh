#!/usr/bin/env bash
# Damaged sound clips: each of the five clips missing, empty, cut to its first
# half, cut inside its header, or replaced by random bytes, one session per
# clip and damage. The clips are loaded at start-up and again at every round
# start; in each session the game must get through the splash, the menu, a
# round started with code 063000 and a little play with fire held, and end
# with status 0 when its window is closed.
source "$(dirname "$0")/lib.sh"

LANES=2
CLIPS="sounds/ShieldUp.wav sounds/WeaponUp.wav sounds/WeaponDestroyed.wav sounds/Attention.wav
sounds/CoinSound.wav"

# shellcheck disable=SC2086
run_asset_cases "$LANES" $(asset_cases $CLIPS)
finish

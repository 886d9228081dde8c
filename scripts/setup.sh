#!/usr/bin/env bash
# Installs what the game needs on a Debian 12 machine and builds raylib when no
# system raylib of 5.0 or later is installed. With --test it also installs what
# the tests need. Idempotent: with everything present it finishes in seconds.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

packages=(build-essential cmake pkg-config libsdl2-dev libgl-dev libgif-dev ca-certificates)
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils imagemagick
             libgtest-dev libgmock-dev libbenchmark-dev python3 python3-xlib sox gdb
             desktop-file-utils appstream lintian man-db)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A system raylib of 5.0 or later is used as it is.
if pkg-config --exists raylib 2>/dev/null && pkg-config --atleast-version=5.0 raylib 2>/dev/null \
   && [ "$(pkg-config --variable=prefix raylib)" != "$root/.deps/raylib/install" ]; then
  echo "using the system's raylib $(pkg-config --modversion raylib)"
  exit 0
fi
"$root/scripts/fetch_raylib.sh"

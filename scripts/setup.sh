#!/usr/bin/env bash
# Installs what the game needs on a Debian 12 machine and builds raylib from the
# source kept in third_party/raylib. With --test it also installs what the
# tests need, with --windows what the Windows build and its tests under Wine
# need (both may be given). Idempotent: with everything present it finishes in
# seconds.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

packages=(build-essential cmake pkg-config libsdl2-dev libgl-dev libgif-dev ca-certificates)
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils imagemagick
             libgtest-dev libgmock-dev libbenchmark-dev python3 python3-xlib sox gdb
             desktop-file-utils appstream lintian man-db)
fi
# The Windows build: Debian's mingw-w64 compilers (their POSIX-threads
# flavour), Python for packing the icon, and Wine for running the game here.
for arg in "$@"; do
  [ "$arg" != --windows ] || packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix python3 wine)
done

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

# The game is built and tested with the raylib kept in the repository; a
# system raylib is used only when asked for (CV_SYSTEM_RAYLIB=1, which the
# build's CMake option of the same name must match).
if [ "${CV_SYSTEM_RAYLIB:-0}" = 1 ]; then
  echo "using the system's raylib, as asked"
  exit 0
fi
"$root/scripts/fetch_raylib.sh"

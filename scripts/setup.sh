#!/usr/bin/env bash
# Installs what the game needs on a Debian 12 machine and builds raylib from the
# source kept in third_party/raylib. With --test it also installs what the
# tests need; with --web what the web version's build needs (emscripten), and
# with --web-test also what its tests need (Chromium, and puppeteer-core and
# Lighthouse from npm into tests/web, pinned by its lock file); with --windows
# what the Windows build and its tests under Wine need; with --assets what the
# asset generator needs (zopfli); with --bench what the frame-cost benchmark
# needs besides the tests' tools (chromium-bsu); with --release what `make release` and
# `make reproducible` need. Several may be given. Idempotent: with
# everything present it finishes in seconds.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

packages=(build-essential cmake patch pkg-config libsdl2-dev libgl-dev libgif-dev ca-certificates)
web=""
case " $* " in
  *" --web-test "*) web=test; packages+=(emscripten zip chromium) ;;
  *" --web "*) web=build; packages+=(emscripten zip) ;;
esac
# The asset generator writes its pictures through zopflipng (`make assets`).
[[ " $* " != *" --assets "* ]] || packages+=(zopfli)
# Node.js and npm for the browser tests: any Node.js from 18 on serves (a
# machine may have another than Debian's, with its own npm).
if [ "$web" = test ] && ! command -v npm >/dev/null; then packages+=(nodejs npm); fi
if [[ " $* " == *" --test "* ]]; then
  packages+=(xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils imagemagick
             libgtest-dev libgmock-dev libbenchmark-dev python3 python3-xlib sox gdb
             desktop-file-utils appstream lintian man-db)
fi
# The Windows build: Debian's mingw-w64 compilers (their POSIX-threads
# flavour), Python for packing the icon, and Wine for running the game here.
for arg in "$@"; do
  [ "$arg" != --windows ] || packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix python3 wine)
done
# The frame-cost benchmark measures the desktop game against a peer shooter
# from Debian (`make bench-frame-cost`).
[[ " $* " != *" --bench "* ]] || packages+=(chromium-bsu)
# The release and its checks: zip and unzip for the zips, Debian's
# hardening-check (devscripts) and diffoscope to name what differs.
case " $* " in
  *" --release "* | *" --test "*) packages+=(zip unzip devscripts diffoscope-minimal) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "installing: ${missing[*]}"
  # Another install on the machine holds apt's lock for a while: wait for it.
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# puppeteer-core and Lighthouse for the browser tests and `make web-bench`, as
# the lock file pins them; its own
# browser is never downloaded (the tests drive Debian's Chromium).
if [ "$web" = test ]; then
  web_tests="$root/tests/web"
  stamp="$web_tests/node_modules/.installed-lock.json"
  if ! cmp -s "$web_tests/package-lock.json" "$stamp" 2>/dev/null; then
    echo "installing the browser tests' npm packages"
    ( cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error )
    cp "$web_tests/package-lock.json" "$stamp"
  fi
fi

# The game is built and tested with the raylib kept in the repository; a
# system raylib is used only when asked for (CV_SYSTEM_RAYLIB=1, which the
# build's CMake option of the same name must match).
if [ "${CV_SYSTEM_RAYLIB:-0}" = 1 ]; then
  echo "using the system's raylib, as asked"
  exit 0
fi
"$root/scripts/fetch_raylib.sh"

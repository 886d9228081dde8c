#!/usr/bin/env bash
# Serves the web version's folder on the loopback address only, for playing
# it in a browser on this machine: serve_web.sh SITE_DIR [PORT] (default 8030).
# Ctrl+C stops it.
set -euo pipefail
site=$(cd "${1:?the web folder to serve}" && pwd)
port=${2:-8030}
[ -f "$site/index.html" ] || { echo "no web version in $site: run make web" >&2; exit 1; }
echo "Corvane Vandrel in a browser: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"

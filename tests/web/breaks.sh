#!/usr/bin/env bash
# Shows that the web frames scenario's tolerance still sees what a player
# would: each break below is made in a private copy of the tree, built for the
# web, and played through test_web_frames.sh, which must fail on it. Not part
# of `make test` (two web builds); run by hand after changing the tolerance.
#   breaks.sh [WORK_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-/tmp/cv-web-breaks}
# FILE|TEXT|REPLACEMENT|what a player would see
breaks=(
  "shell/game3.cpp|constexpr int kHudBandHeight = 128;|constexpr int kHudBandHeight = 70;|the HUD cut off below 70 px: no score, no coins"
  "shell/game3.cpp|DrawText(\"SCORE\"|DrawText(\"SCORF\"|one letter of the HUD changed: SCORF"
)
status=0
for i in "${!breaks[@]}"; do
  IFS='|' read -r file text replacement what <<<"${breaks[$i]}"
  tree="$work/tree-$i"
  rm -rf "$tree"
  mkdir -p "$tree"
  tar -C "$root" --exclude='./build*' --exclude=./tests/web/node_modules --exclude=./.git -cf - . | tar -C "$tree" -xf -
  /usr/bin/python3 - "$tree/$file" "$text" "$replacement" <<'PY'
import sys
path, text, replacement = sys.argv[1:]
source = open(path).read()
if source.count(text) != 1:
    sys.exit(f"{path}: expected {text!r} once")
open(path, "w").write(source.replace(text, replacement))
PY
  ln -sfn "$root/tests/web/node_modules" "$tree/tests/web/node_modules"
  "$tree/scripts/build_web.sh" "$tree/build-web" >"$work/build-$i.log" 2>&1
  if CV_ARTIFACTS="$work/artifacts-$i" bash "$tree/tests/web/test_web_frames.sh" "$tree/build-web/corvane-vandrel-web" \
      >"$work/frames-$i.log" 2>&1; then
    echo "SURVIVED: $what"; status=1
  else
    echo "caught: $what"
  fi
  grep -E 'pixels differ' "$work/frames-$i.log" | sed 's/^/    /'
done
exit $status

#!/usr/bin/env bash
# The frames the browser shows, against the desktop's: the scripted session
# of tests/e2e/lib.sh (splash, menu, code 076000, countdown, play with fire
# held and the ship moving, pause) played in Chromium on a clock that steps
# 1/30 s per frame, with the keys at the same frames, and its frames compared
# with the pictures the desktop's frames scenario checks at 800x600. The two
# rasterisers differ at shapes' edges and in blends' rounding; a frame fails
# when two neighbouring pixels differ in a way that neither picture explains
# from the pixels beside them (see frame_compare.mjs). No retries.
#   test_web_frames.sh SITE_DIR
source "$(dirname "$0")/weblib.sh" "$1"
references="$CV_ROOT/tests/e2e/frames/800x600"

web_serve
web_start
log "the scripted session, stepped, to frame $FRAME_QUIT"
check "the page opens on the stepped clock" web stepped "$WEB_URL" "$FRAME_KEYS" "$FRAME_DUMPS" "$FRAME_QUIT"
check "the session runs to frame $FRAME_QUIT" web finish "$E2E_TMP/frames" 600 >/dev/null

for frame in ${FRAME_DUMPS//,/ }; do
  got="$E2E_TMP/frames/frame-$frame.ppm"
  if [ ! -f "$got" ]; then
    check "frame $frame was read back" false
    continue
  fi
  read -r counted differing max < <(node "$WEB_LIB_DIR/frame_compare.mjs" "$references/frame-$frame.png" "$got" \
    "$E2E_ARTIFACTS/frame-$frame-where.png")
  convert "$got" "$E2E_ARTIFACTS/frame-$frame.png"
  log "frame $frame: $differing pixels differ (by at most $max of 255), $counted of them unexplained"
  check "frame $frame looks as on the desktop (see frame-$frame.png, frame-$frame-where.png)" [ "$counted" -eq 0 ]
done
check "the page logged no error" no_problems
finish

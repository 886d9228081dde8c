#!/usr/bin/env bash
# The frames the player sees, checked to the pixel at three window sizes: the
# scripted session of lib.sh (splash, menu, code 076000, countdown,
# play with fire held and the ship moving, pause) against the pictures
# committed in tests/e2e/frames/SIZE/. Whatever a frame skips drawing must
# leave every pixel as it was. The clock steps with the frames, so the session
# has no timing to miss: a difference fails at once and is not retried.
#
# With CV_WRITE_FRAMES=1 it writes the pictures anew instead of checking them
# (after a change meant to alter what is drawn; look at them before committing).
source "$(dirname "$0")/lib.sh"
references="$CV_ROOT/tests/e2e/frames"
probe=$(frame_probe_build "$E2E_TMP")
e2e_start_x 1920x1080

differences=0
for size in $FRAME_SIZES; do
  dump="$E2E_TMP/$size"
  frame_session "$E2E_GAME" "$CV_ROOT" "$size" "$dump" "$probe" || { e2e_crash_verdict; exit 1; }
  for frame in ${FRAME_DUMPS//,/ }; do
    got="$dump/frame-$frame.ppm"
    want="$references/$size/frame-$frame.png"
    if [ "${CV_WRITE_FRAMES:-}" = 1 ]; then
      mkdir -p "$references/$size"
      convert "$got" "$want"
      log "wrote $want"
      continue
    fi
    [ -f "$got" ] || { log "FAILED: $size frame $frame was not written"; differences=$((differences + 1)); continue; }
    [ -f "$want" ] || { log "FAILED: no picture $want to check against"; differences=$((differences + 1)); continue; }
    read -r n m < <(frame_differ "$want" "$got" "$E2E_ARTIFACTS/$size-frame-$frame-where.png")
    if [ "$n" -eq 0 ]; then
      log "ok: $size frame $frame is the same to the pixel"
      rm -f "$E2E_ARTIFACTS/$size-frame-$frame-where.png"
    else
      log "FAILED: $size frame $frame: $n pixels differ, by at most $m of 255 (where: $size-frame-$frame-where.png)"
      convert "$got" "$E2E_ARTIFACTS/$size-frame-$frame.png"
      differences=$((differences + 1))
    fi
  done
done

e2e_crash_verdict
[ "${CV_WRITE_FRAMES:-}" != 1 ] || { log "pictures written to $references"; exit 0; }
[ "$differences" -eq 0 ] || { log "$differences frame(s) differ; artefacts in $E2E_ARTIFACTS"; exit 1; }
log "all frames the same; artefacts in $E2E_ARTIFACTS"

#!/usr/bin/env bash
# The web version's tests, one after the other: the frame comparison's own
# test, then the scenarios in headless Chromium on the folder SITE_DIR. Each
# scenario runs once: a failed check fails it. Artefacts go to
# CV_ARTIFACTS (default: SITE_DIR/../artifacts).
#   run.sh SITE_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "${1:?the web folder}" && pwd)
export CV_ARTIFACTS=${CV_ARTIFACTS:-$(dirname "$site")/artifacts}
failed=()
node --test "$here/frame_compare_test.mjs" || failed+=(frame_compare_test)
for scenario in test_web_download test_web_frames test_web_play test_web_errors test_web_lost test_web_touch test_web_gamepad test_web_scenery; do
  start=$(date +%s)
  bash "$here/$scenario.sh" "$site" || failed+=("$scenario")
  echo "[$scenario] $(( $(date +%s) - start )) s"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "web tests failed: ${failed[*]} (artefacts in $CV_ARTIFACTS)"
  exit 1
fi
echo "web tests passed"

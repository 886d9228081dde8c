#!/usr/bin/env bash
# Runs one end-to-end scenario: SCRIPT GAME. A scenario that ends with a
# timing miss (status 75: a check failed, but no game crashed and no sanitizer
# reported anything) runs again, up to three times in all, and every retry is
# noted with its reason in retries.log of the artefacts, which the run's
# summary prints. Anything else stands at once: a pass, a crash, a sanitizer
# report or any other failure.
set -uo pipefail
script=$1; shift
name=$(basename "$script" .sh)
artifacts=${CV_ARTIFACTS:-$(cd "$(dirname "$0")/../.." && pwd)/build/artifacts}
mkdir -p "$artifacts"
attempts=3
out=$(mktemp /tmp/cv-scenario.XXXXXX)
trap 'rm -f "$out"' EXIT
for ((attempt = 1; attempt <= attempts; attempt++)); do
  bash "$script" "$@" 2>&1 | tee "$out"
  status=${PIPESTATUS[0]}
  [ "$status" -eq 75 ] || exit "$status"
  reason=$(grep -o 'FAILED: .*' "$out" | sed 's/^FAILED: //' | paste -sd ';' -)
  if [ "$attempt" -lt "$attempts" ]; then
    echo "$name: attempt $attempt missed its timing ($reason); retried" | tee -a "$artifacts/retries.log"
  else
    echo "$name: attempt $attempt missed its timing ($reason); failed" | tee -a "$artifacts/retries.log"
  fi
done
exit 1

#!/usr/bin/env bash
# Runs the end-to-end scenarios of a build folder one after the other:
# e2e.sh BUILD [CTEST ARGUMENTS...], then prints every retry of the run with
# its reason. Fails if a scenario failed.
set -uo pipefail
build=$1; shift
retries="$build/artifacts/retries.log"
mkdir -p "$build/artifacts"; : >"$retries"
( cd "$build" && ctest --output-on-failure "$@" )
status=$?
echo "---- retries in this run of the scenarios in $build:"
if [ -s "$retries" ]; then cat "$retries"; else echo "none"; fi
exit "$status"

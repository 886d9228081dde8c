#!/usr/bin/env bash
# How the web page loads on a phone: Lighthouse's mobile audit (slow 4G and a
# CPU slowed four times, simulated) of SITE_DIR served on the loopback address
# as a typical static host serves it (html, js and wasm gzipped, the rest as
# it is; tests/web/gzip_server.py), ROUNDS times, with the medians of each
# figure and every round's figures. Reports go to OUT (default
# SITE_DIR/../lighthouse).
#   bench_web_load.sh SITE_DIR [ROUNDS] [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$(cd "${1:?the web folder}" && pwd)
rounds=${2:-3}
out=${3:-$(dirname "$site")/lighthouse}
mkdir -p "$out"
web="$root/tests/web"

server_log="$out/server.log"
/usr/bin/python3 -u "$web/gzip_server.py" "$site" >"$server_log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$server_log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the gzip server did not start" >&2; cat "$server_log" >&2; exit 1; }

: >"$out/rounds.jsonl"
for r in $(seq "$rounds"); do
  ( cd "$web" && node lighthouse.mjs "http://127.0.0.1:$port/" "$out/report-$r.json" ) >>"$out/rounds.jsonl"
done
/usr/bin/python3 - "$out/rounds.jsonl" <<'PY'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
med = lambda key: statistics.median(r[key] for r in rows)
print(f"Lighthouse, mobile profile, {len(rows)} rounds (medians; each round in brackets)")
figures = [("performance", "performance", "{:.2f}"), ("accessibility", "accessibility", "{:.2f}"),
           ("best practices", "bestPractices", "{:.2f}"),
           ("first contentful paint", "firstContentfulPaintMs", "{:.0f} ms"),
           ("largest contentful paint", "largestContentfulPaintMs", "{:.0f} ms"),
           ("time to interactive", "interactiveMs", "{:.0f} ms"),
           ("total blocking time", "totalBlockingTimeMs", "{:.0f} ms"),
           ("main-thread work", "mainThreadMs", "{:.0f} ms"),
           ("bytes sent", "totalKiB", "{:.0f} KiB")]
for label, key, fmt in figures:
    each = ", ".join(fmt.format(r[key]) for r in rows)
    print(f"  {label:26s} {fmt.format(med(key)):>10s}   ({each})")
longest = [max(r["longTasksMs"] or [0]) for r in rows]
print(f"  {'longest main-thread task':26s} {statistics.median(longest):>7.0f} ms   ({', '.join(str(x) for x in longest)})")
print("  bytes sent by file (first round):", ", ".join(f"{k} {v['sent']:,} of {v['size']:,}" for k, v in rows[0]["bytes"].items()))
PY

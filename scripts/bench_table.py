#!/usr/bin/python3
"""Prints the results of the project's benchmarks as one Markdown table.

Each argument is a Google Benchmark JSON file.
"""
import json
import sys

UNIT = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def micros(bench, key):
    return bench[key] * UNIT[bench.get("time_unit", "ns")]


def fmt(us):
    if us >= 1000:
        return f"{us / 1000:.2f} ms"
    if us >= 1:
        return f"{us:.2f} µs"
    return f"{us * 1000:.0f} ns"


rows = []
for path in sys.argv[1:]:
    with open(path) as f:
        data = json.load(f)
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        name = b["run_name"].split("/")[0].removeprefix("BM_")
        rows.append((name, micros(b, "real_time"), micros(b, "cpu_time"), b["iterations"]))

print("| Benchmark | Wall time | CPU time (main thread) | Iterations |")
print("|---|---:|---:|---:|")
for name, real, cpu, iters in rows:
    print(f"| {name} | {fmt(real)} | {fmt(cpu)} | {iters} |")

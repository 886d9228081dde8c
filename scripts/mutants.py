#!/usr/bin/env python3
"""Breaks one rule at a time and checks that the module tests notice.

Reads the breaks from tests/mutants/mutants.txt, copies the working tree into
a private folder (kept between runs, so that rebuilds are incremental), and for
each break: replaces its text in the copy, rebuilds the module tests, runs
them without the soak test, puts the text back. A break the tests fail on is
"killed"; one they all pass is "SURVIVED". Exits with status 1 unless every
break is killed.

    scripts/mutants.py [--only 3,17] [--list FILE] [--work DIR]
"""
import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JOBS = "2"
TEST_TIMEOUT_S = "300"


class Mutant:
    def __init__(self, number, file, original, replacement, fault, near):
        self.number = number
        self.file = file
        self.original = original.replace("\\n", "\n")
        self.replacement = replacement.replace("\\n", "\n")
        self.fault = fault
        self.near = near

    def apply(self, text):
        """The text with the break, or None unless `from` occurs exactly once
        (after `near`, when given, taking the first occurrence there)."""
        start = 0
        if self.near:
            if text.count(self.near) != 1:
                return None
            start = text.index(self.near)
            at = text.find(self.original, start)
        else:
            at = text.find(self.original) if text.count(self.original) == 1 else -1
        if at < 0:
            return None
        return text[:at] + self.replacement + text[at + len(self.original):]


def read_list(path):
    """Blocks of `file:`, `from:`, `to:` and `fault:` lines (and an optional
    `near:`), blank-line separated; `\\n` in `from:` and `to:` stands for a line break."""
    mutants, block = [], {}

    def close():
        if not block:
            return
        missing = [k for k in ("file", "from", "to", "fault") if k not in block]
        if missing:
            sys.exit(f"{path}: a break near '{block.get('from', '?')}' lacks {', '.join(missing)}")
        mutants.append(Mutant(len(mutants) + 1, block["file"], block["from"], block["to"], block["fault"],
                              block.get("near")))
        block.clear()

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                close()
                continue
            m = re.match(r"(file|near|from|to|fault):(.*)$", line)
            if not m:
                sys.exit(f"{path}: cannot read line '{line}'")
            block[m.group(1)] = m.group(2)[1:] if m.group(2).startswith(" ") else m.group(2)
    close()
    return mutants


def run(cmd, cwd, log):
    with open(log, "a", encoding="utf-8") as out:
        out.write("$ " + " ".join(cmd) + "\n")
        out.flush()
        return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def sync_copy(src):
    """Copies the tracked and new files of the working tree, rewriting only changed ones."""
    files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                           cwd=ROOT, check=True, capture_output=True).stdout.decode().split("\0")
    for rel in filter(None, files):
        a, b = os.path.join(ROOT, rel), os.path.join(src, rel)
        if not os.path.isfile(a):
            continue
        with open(a, "rb") as f:
            data = f.read()
        if os.path.isfile(b):
            with open(b, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(b), exist_ok=True)
        with open(b, "wb") as f:
            f.write(data)
        shutil.copymode(a, b)
    deps = os.path.join(src, ".deps")
    if not os.path.exists(deps):
        os.symlink(os.path.join(ROOT, ".deps"), deps)


def failed_tests(log):
    """Names of the failing test cases (or test programs) in a ctest log."""
    names = []
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"\[  FAILED  \] (\S+\.\S+)", line)
            if m and m.group(1) not in names:
                names.append(m.group(1))
    if not names:
        with open(log, encoding="utf-8", errors="replace") as f:
            names = re.findall(r"Test +#\d+: (\S+) .*(?:Failed|Timeout|Exception)", f.read())
    return names


# The module test that most likely sees a break in a file, tried first: it is
# built and run alone, and only when it passes are all of them built and run.
FIRST_TESTS = {
    "game1": "startup_test", "game2": "game_flow_test", "game3": "frame_test",
    "EnemyRules": "EnemyRules_test", "EnemyKinds": "game_flow_test", "rules": "game_flow_test",
    "PowerUps2": "PowerUps_test", "PowerUps4": "PowerUps_test",
    "BackgroundObjects_Images": "BackgroundObjects_Images_test",
}


def first_test(file):
    stem = os.path.splitext(os.path.basename(file))[0]
    if stem.startswith("Szene01_Progression"):
        return "Szene01_Progression_test"
    return FIRST_TESTS.get(stem, stem + "_test")


def build_and_test(build, log, first=None):
    if first and os.path.exists(os.path.join(build, first)):
        if run(["cmake", "--build", build, "-j", JOBS, "--target", first], build, log) != 0:
            return "build"
        if run(["ctest", "-R", f"^{first}$", "--timeout", TEST_TIMEOUT_S, "--output-on-failure"], build, log) != 0:
            return "fail"
    if run(["cmake", "--build", build, "-j", JOBS], build, log) != 0:
        return "build"
    code = run(["ctest", "-L", "unit", "-E", "^soak_test$", "-j", JOBS, "--timeout", TEST_TIMEOUT_S,
                "--stop-on-failure", "--output-on-failure"], build, log)
    return "pass" if code == 0 else "fail"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", default=os.path.join(ROOT, "tests", "mutants", "mutants.txt"))
    parser.add_argument("--work", default=os.environ.get("CV_MUTANTS_DIR") or
                        "/tmp/cv-mutants-" + hashlib.sha1(ROOT.encode()).hexdigest()[:8])
    parser.add_argument("--only", default="", help="comma-separated numbers of the breaks to try")
    parser.add_argument("--check", action="store_true", help="only check that every break applies")
    args = parser.parse_args()

    mutants = read_list(args.list)
    if args.check:
        bad = 0
        for m in mutants:
            with open(os.path.join(ROOT, m.file), encoding="utf-8") as f:
                if m.apply(f.read()) is None:
                    bad += 1
                    print(f"{m.number:3d} {m.file}: '{m.original}' does not occur exactly once")
        print(f"{len(mutants) - bad} of {len(mutants)} breaks apply")
        sys.exit(1 if bad else 0)
    if args.only:
        wanted = {int(n) for n in args.only.split(",")}
        mutants = [m for m in mutants if m.number in wanted]
    src, build, logs = (os.path.join(args.work, d) for d in ("src", "build", "logs"))
    os.makedirs(logs, exist_ok=True)
    sync_copy(src)

    started = time.time()
    log = os.path.join(logs, "baseline.log")
    open(log, "w").close()
    if run(["cmake", "-S", src, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1", "-DCV_TESTS=ON", "-DCV_GAME=OFF"], src, log) != 0 \
            or build_and_test(build, log) != "pass":
        sys.exit(f"the module tests do not pass without a break: see {log}")
    print(f"baseline green in {time.time() - started:.0f} s; {len(mutants)} breaks", flush=True)

    killed, survived, broken = [], [], []
    for m in mutants:
        path = os.path.join(src, m.file)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        broken_text = m.apply(text)
        label = f"{m.number:3d} {m.file}: {m.original.strip()}"
        if broken_text is None:
            print(f"{label}\n    NOT APPLIED: the text does not occur exactly once", flush=True)
            broken.append(m)
            continue
        log = os.path.join(logs, f"{m.number:03d}.log")
        open(log, "w").close()
        t0 = time.time()
        with open(path, "w", encoding="utf-8") as f:
            f.write(broken_text)
        try:
            outcome = build_and_test(build, log, first_test(m.file))
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        took = f"{time.time() - t0:.0f} s"
        if outcome == "fail":
            killed.append(m)
            print(f"{label}\n    killed ({took}) by {', '.join(failed_tests(log)) or '?'}", flush=True)
        elif outcome == "pass":
            survived.append(m)
            print(f"{label}\n    SURVIVED ({took}): {m.fault}", flush=True)
        else:
            broken.append(m)
            print(f"{label}\n    BUILD FAILED ({took}): see {log}", flush=True)

    # Leave the copy built from the unbroken sources for the next run.
    run(["cmake", "--build", build, "-j", JOBS], build, os.path.join(logs, "restore.log"))
    minutes = (time.time() - started) / 60
    print(f"{len(killed)} killed, {len(survived)} survived, {len(broken)} not run, "
          f"of {len(mutants)} breaks, in {minutes:.1f} min")
    sys.exit(0 if not survived and not broken else 1)


if __name__ == "__main__":
    main()

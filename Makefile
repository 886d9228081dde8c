# Corvane Vandrel: the two everyday commands are `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
WINDOWS_BUILD ?= build-windows
JOBS       ?= $(shell nproc)
# The revision that `make bench` measures the real game against, side by side
# (the frame composition before it stopped drawing what no pixel shows); set
# it empty to measure the working tree alone.
BENCH_BASE ?= 05a7c70
# Rounds of the real-play measurement (each build, menu and play, 30 s each).
BENCH_ROUNDS ?= 1

.PHONY: setup setup-test setup-asan build build-asan run test unit-test e2e-test bench assets soak soak-real soak-real-asan package mutants clean
.PHONY: setup-web setup-web-test web web-play web-test web-bench bench-frame-cost

setup:
	./scripts/setup.sh

setup-test:
	./scripts/setup.sh --test

# raylib built with the sanitizers too, for the sanitized game.
setup-asan: setup-test
	./scripts/fetch_raylib.sh --sanitize

# CV_SYSTEM_RAYLIB=1 links the system's raylib instead of the one kept in third_party/.
CV_SYSTEM_RAYLIB ?= 0
export CV_SYSTEM_RAYLIB
CMAKE_RAYLIB = -DCV_SYSTEM_RAYLIB=$(if $(filter 1,$(CV_SYSTEM_RAYLIB)),ON,OFF)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_TESTS=OFF $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target corvane-vandrel

# Builds and starts the game (from the repository root, where its assets live).
run: build
	./$(BUILD)/corvane-vandrel

# The game, its module tests and its scenarios built with AddressSanitizer
# and UndefinedBehaviorSanitizer, against raylib built the same way.
build-asan: setup-asan
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_GAME=ON -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Builds and runs every test: module tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the end-to-end scenarios on the sanitized
# real game (those labelled plain on the plain build: the installed game, and
# the close request timed as a player meets it).
test: build-asan
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -L unit -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -L unit -j $(JOBS)
	./scripts/e2e.sh $(ASAN_BUILD) $(BUILD)
	$(MAKE) web-test
	$(MAKE) windows-test

unit-test: setup-test
	cmake -S . -B $(BUILD) -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -L unit

# The scenarios alone, as in `make test`.
e2e-test: build-asan
	cmake -S . -B $(BUILD) -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./scripts/e2e.sh $(ASAN_BUILD) $(BUILD)

# Every module benchmark of the project, summed up in one table, then the real
# game in the menu and in play, beside BENCH_BASE.
bench: setup-test
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF -DCV_BENCH=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./scripts/bench.sh $(BENCH_BUILD)
	./scripts/bench_real.sh --build $(BENCH_BUILD) --rounds $(BENCH_ROUNDS) $(BENCH_BASE)
	$(MAKE) web
	./scripts/bench_web.sh --build $(BENCH_BUILD) --web $(WEB_BUILD)/corvane-vandrel-web --rounds $(BENCH_ROUNDS) \
	  --desktop $(BENCH_BUILD)/bench-real/results.txt
	./scripts/bench_windows.sh --build $(BENCH_BUILD) --windows-build $(WINDOWS_BUILD) --rounds $(BENCH_ROUNDS)

# Paints and synthesizes the asset files anew.
assets: setup
	./scripts/setup.sh --assets
	cmake -S . -B $(BUILD) -DCV_TESTS=OFF $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target assetgen
	./$(BUILD)/assetgen .

# The hour-long in-process soak (108,000 frames at 30 per second) under
# AddressSanitizer and UndefinedBehaviorSanitizer; `make test` runs 20,000.
soak: setup-asan
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_GAME=ON -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target soak_test
	CV_SOAK_FRAMES=108000 ./$(ASAN_BUILD)/soak_test

# The real game played for ten minutes with random input, memory sampled.
soak-real: setup-test
	cmake -S . -B $(BUILD) -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target corvane-vandrel textref
	./scripts/soak_real.sh $(BUILD)/corvane-vandrel 600

# The sanitized real game played for thirty minutes in sessions of five, each
# from another start code, checked for reports and leaks at every exit.
SOAK_SECONDS ?= 1800
soak-real-asan: setup-asan
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_GAME=ON -DCV_TESTS=ON $(CMAKE_RAYLIB) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target corvane-vandrel textref
	./scripts/soak_real.sh $(ASAN_BUILD)/corvane-vandrel $(SOAK_SECONDS)

# The Debian package corvane-vandrel_VERSION_ARCH.deb, built with Debian's
# hardening flags and left in the repository root.
package: setup
	./scripts/package.sh $(PACKAGE_BUILD) $(JOBS)

.PHONY: release reproducible

# The three downloads of the last commit in release/corvane-vandrel-VERSION/,
# with SHA256SUMS: the .deb, the Windows zip and the web zip, the same bit for
# bit from every clone (scripts/release.sh).
release: setup setup-windows setup-web
	./scripts/setup.sh --release
	JOBS=$(JOBS) ./scripts/release.sh

# Builds the release twice, from two clones under different settings, and
# compares the files (scripts/reproducible.sh); not part of `make test`.
reproducible:
	./scripts/setup.sh --release
	JOBS=$(JOBS) ./scripts/reproducible.sh

.PHONY: setup-windows windows windows-test

setup-windows:
	./scripts/setup.sh --windows

# The game for 64-bit Windows, cross-built with mingw-w64:
# corvane-vandrel-VERSION-windows-x86_64.zip in the repository root.
windows: setup-windows
	./scripts/windows.sh $(WINDOWS_BUILD) $(JOBS)

# The Windows game under Wine: the scripted session frame for frame on a test
# build, and a player's sessions on the game unpacked from the zip.
windows-test: windows
	./scripts/setup.sh --test --windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target corvane-vandrel-frames
	./tests/windows/test_windows.sh $(WINDOWS_BUILD)

# Breaks one rule at a time (tests/mutants/mutants.txt) in a private copy of
# the sources and checks that the module tests fail on each; not part of `make test`.
mutants: setup-test
	python3 scripts/mutants.py

# ---- The game in a browser ----
WEB_BUILD ?= build-web
WEB_PORT ?= 8030

setup-web: setup
	./scripts/setup.sh --web

setup-web-test: setup-test
	./scripts/setup.sh --web-test

# The game for the web with Debian's emscripten: the folder
# $(WEB_BUILD)/corvane-vandrel-web for any static web host, and its zip.
web: setup-web
	./scripts/build_web.sh $(WEB_BUILD)

# Builds the web version if needed and serves it on the loopback address only.
web-play: web
	./scripts/serve_web.sh $(WEB_BUILD)/corvane-vandrel-web $(WEB_PORT)

# The web version's scenarios in Debian's Chromium, headless; no retries.
web-test: setup-web-test web
	./tests/web/run.sh $(WEB_BUILD)/corvane-vandrel-web

# How the page loads on a phone: Lighthouse's mobile audit of the built page,
# served gzipped as a static host serves it, WEB_BENCH_ROUNDS times (medians).
WEB_BENCH_ROUNDS ?= 3
web-bench: setup-web-test web
	./scripts/bench_web_load.sh $(WEB_BUILD)/corvane-vandrel-web $(WEB_BENCH_ROUNDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
	rm -rf $(WEB_BUILD) $(WINDOWS_BUILD)

# What the game's drawing costs per presented frame: its page against a page
# that only clears and presents one layer, and the desktop game against
# chromium-bsu, BENCH_FRAME_ROUNDS alternating rounds (medians); not part of
# `make test` (docs/performance.md).
BENCH_FRAME_ROUNDS ?= 3
bench-frame-cost: setup-web-test
	./scripts/setup.sh --bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF $(CMAKE_RAYLIB) >/dev/null
	./scripts/bench_frame_cost.sh --build $(BENCH_BUILD) --web-build $(WEB_BUILD) --rounds $(BENCH_FRAME_ROUNDS)

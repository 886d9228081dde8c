# Corvane Vandrel: the two everyday commands are `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)

.PHONY: setup setup-test build run test unit-test e2e-test bench assets soak soak-real mutants clean

setup:
	./scripts/setup.sh

setup-test:
	./scripts/setup.sh --test

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_TESTS=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target corvane-vandrel

# Builds and starts the game (from the repository root, where its assets live).
run: build
	./$(BUILD)/corvane-vandrel

# Builds and runs every test: module tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the end-to-end scenarios on the real game.
test: setup-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_GAME=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -L unit -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -L unit -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -L e2e --repeat until-pass:3

unit-test: setup-test
	cmake -S . -B $(BUILD) -DCV_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -L unit

e2e-test: setup-test
	cmake -S . -B $(BUILD) -DCV_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -L e2e --repeat until-pass:3

# Every benchmark of the project, summed up in one table.
bench: setup-test
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCV_TESTS=OFF -DCV_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./scripts/bench.sh $(BENCH_BUILD)

# Paints and synthesizes the asset files anew.
assets: setup
	cmake -S . -B $(BUILD) -DCV_TESTS=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target assetgen
	./$(BUILD)/assetgen .

# The hour-long in-process soak (108,000 frames at 30 per second) under
# AddressSanitizer and UndefinedBehaviorSanitizer; `make test` runs 20,000.
soak: setup-test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCV_SANITIZE=ON -DCV_GAME=OFF >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target soak_test
	CV_SOAK_FRAMES=108000 ./$(ASAN_BUILD)/soak_test

# The real game played for ten minutes with random input, memory sampled.
soak-real: setup-test
	cmake -S . -B $(BUILD) -DCV_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target corvane-vandrel textref
	./scripts/soak_real.sh $(BUILD)/corvane-vandrel 600

# Breaks one rule at a time (tests/mutants/mutants.txt) in a private copy of
# the sources and checks that the module tests fail on each; not part of `make test`.
mutants: setup-test
	python3 scripts/mutants.py

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)

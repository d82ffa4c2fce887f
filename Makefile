# Sky Fang Clash. `make play` runs the game, `make test` runs every test.
.PHONY: all deps build play test test-asan test-clang bench fuzz test-crash soak install clean

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=
# The long checks (none of them runs in `make test` or CI); see the README.
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 4
CRASH_KILLS ?= 300
SOAK_SECONDS ?= 20000
PREFIX ?= /usr/local

all: build

deps:
	@scripts/install-deps.sh

build/dev/build.ninja: | deps
	@cmake --preset dev >/dev/null

build: deps build/dev/build.ninja
	@cmake --build --preset dev -j $(JOBS)

# Only the game and what it links, not the tests, tools and benchmarks.
play: deps build/dev/build.ninja
	@cmake --build --preset dev -j $(JOBS) --target skyfang
	@scripts/play.sh $(PLAY_ARGS)

test: build
	@ctest --preset dev -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# The same build and tests with clang, so the code keeps building with both compilers.
test-clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang -j $(JOBS)

# libFuzzer targets of tests/fuzz (clang, ASan + UBSan), each for FUZZ_SECONDS.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target skyfang-fuzz
	@tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

# CRASH_KILLS runs of the game in one data folder, each killed at a random moment.
test-crash: build
	@tests/crash/kill-during-save.py build/dev/skyfang $(CRASH_KILLS)

# SOAK_SECONDS of headless autoplay in one run, memory sampled.
soak: build
	@tests/soak/soak.py build/dev/skyfang $(SOAK_SECONDS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target skyfang-bench
	@build/release/skyfang-bench $(BENCH_ARGS)

# The game, its assets, desktop entry, icons, metainfo and man page under PREFIX
# (default /usr/local). INSTALL_ARGS passes more, e.g. a distribution's games layout:
#   make install INSTALL_ARGS="-DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games"
# DESTDIR stages the files for a package.
INSTALL_ARGS ?=
install: deps
	@cmake --preset release -DCMAKE_INSTALL_PREFIX="$(PREFIX)" $(INSTALL_ARGS) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target skyfang
	@cmake --install build/release

clean:
	@rm -rf build

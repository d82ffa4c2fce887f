# Sky Fang Clash. `make play` runs the game, `make test` runs every test.
.PHONY: all deps build play test test-asan bench clean

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

all: build

deps:
	@scripts/install-deps.sh

build/dev/build.ninja: | deps
	@cmake --preset dev >/dev/null

build: deps build/dev/build.ninja
	@cmake --build --preset dev -j $(JOBS)

play: build
	@scripts/play.sh $(PLAY_ARGS)

test: build
	@ctest --preset dev -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target skyfang-bench
	@build/release/skyfang-bench $(BENCH_ARGS)

clean:
	@rm -rf build

# The whole set-up on a fresh Debian 12 machine is `make run` or `make test`:
# each installs what is missing, then builds.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: deps build test asan-test bench fuzz run sample format clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)

asan-test: deps
	@cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	@status=0; build/bin/rinkedit-bench || status=1; \
	if [ -x build/bin/rinkedit-ui-bench ]; then build/bin/rinkedit-ui-bench || status=1; fi; \
	exit $$status

fuzz: deps
	@cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers $(FUZZ_SECONDS)

sample: build
	@mkdir -p build/sample
	build/bin/rinkedit-cli sample build/sample/league.rom

run: sample
	scripts/run-editor

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-fuzz

# The whole set-up on a fresh Debian 12 machine is `make run` or `make test`:
# each installs what is missing, then builds.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

WEB_PORT ?= 8080

.PHONY: deps build test asan-test bench fuzz run sample format format-check clean windows windows-test package web web-run web-where-possible

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: build web-where-possible
	ctest --preset release -j $(JOBS)

# The web edition is built for the tests and benchmarks where emscripten is
# installed (install-deps installs it on Debian); elsewhere they skip it.
web-where-possible:
	@if command -v emcc >/dev/null; then $(MAKE) --no-print-directory web; \
	else echo "no emscripten (emcc): the web edition is not built; its tests and benchmarks skip it"; fi

asan-test: deps
	@cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build web-where-possible
	@status=0; build/bin/rinkedit-bench || status=1; \
	if [ -x build/bin/rinkedit-ui-bench ]; then build/bin/rinkedit-ui-bench || status=1; fi; \
	scripts/bench-cli build/bin/rinkedit-cli || status=1; \
	scripts/bench-web || status=1; \
	exit $$status

# rinkedit-cli.exe for Windows, cross-built with MinGW-w64; its tests run under Wine.
windows: deps
	@cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target package

windows-test: windows
	scripts/run-windows-tests

# The Debian package, build/rinkedit_<version>_<arch>.deb.
package: build
	cmake --build --preset release --target package

# The web edition: the core in WebAssembly (emscripten) in build-web/, its page in build/web/.
web: deps
	@scripts/web-deps build-web/sources
	@emcmake cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

# Serves build/web on 127.0.0.1 (it prints the address to open); Ctrl+C ends it.
web-run: web
	python3 -m http.server --bind 127.0.0.1 --directory build/web $(WEB_PORT)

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

# Fails, naming each place, when a tracked source file is not formatted.
format-check: deps
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-debug build-asan build-fuzz build-windows build-web

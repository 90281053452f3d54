# The two commands of the README: `make run` and `make test`. Both install missing Debian
# packages first, configure CMake into build/ and build.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The program `make run` starts: the one place that says where the build puts it.
PROGRAM ?= $(BUILD)/flow/slotsmith

# The build's own makefiles run as sub-makes of this one; without this each of them announces
# every directory it enters and leaves.
MAKEFLAGS += --no-print-directory

.PHONY: run test build deps clean

deps:
	@scripts/install-deps.sh

# Quiet: only the build's warnings and errors (its standard error) are shown.
build: deps
	@echo "Building into $(BUILD)/ ..."
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) > /dev/null

run: build
	@$(PROGRAM)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# The browser edition: `make web` builds the static site into build-web/site/ with Debian's
# Emscripten (the default font's tool is built natively first); `make web-run` serves it on
# 127.0.0.1; `make web-test` drives it in headless Chromium.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
export NODE_PATH ?= /usr/share/nodejs

.PHONY: web web-run web-test

web: deps
	@scripts/install-deps.sh packages-web.txt
	@echo "Building the site into $(WEB_BUILD)/site/ ..."
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD) --target psf_to_cpp -j $(JOBS) > /dev/null
	@cd web && npm ci --omit=optional --no-audit --no-fund --loglevel=error > /dev/null
	@cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DSLOTSMITH_BENCH=OFF \
	  -DCMAKE_TOOLCHAIN_FILE="$$(em-config EMSCRIPTEN_ROOT)"/cmake/Modules/Platform/Emscripten.cmake \
	  -DSLOTSMITH_HOST_PSF_TO_CPP=$(abspath $(BUILD))/platform/psf_to_cpp > /dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS) > /dev/null

web-run: web
	@node web/serve.js $(WEB_BUILD)/site $(WEB_PORT)

# The tests compare with the native slotsmith-replay.
web-test: web
	@cmake --build $(BUILD) --target slotsmith-replay -j $(JOBS) > /dev/null
	@node web/tests/run.js $(WEB_BUILD)/site $(BUILD)

# The commands of the README: `make run` and `make test`, the installation's and the Debian
# package's, and the browser edition's. Each installs the missing Debian packages first,
# configures CMake and builds.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The program `make run` starts: the one place that says where the build puts it.
PROGRAM ?= $(BUILD)/flow/slotsmith

# The build's own makefiles run as sub-makes of this one; without this each of them announces
# every directory it enters and leaves.
MAKEFLAGS += --no-print-directory

.PHONY: run test build configured deps clean

deps:
	@scripts/install-deps.sh

# Quiet: only warnings and errors (standard error) are shown. CMake's report of what it found
# is kept in DIR/configure.log, and shown when the configuration fails, for it tells why.
#   $(call configure,DIR,FLAGS)
configure = mkdir -p $(1) && cmake -S . -B $(1) $(2) > $(1)/configure.log \
  || { cat $(1)/configure.log; exit 1; }

configured: deps
	@echo "Building into $(BUILD)/ ..."
	@$(call configure,$(BUILD),$(CMAKE_FLAGS) $(PREFIX_FLAG))

build: configured
	@cmake --build $(BUILD) -j $(JOBS) > /dev/null

# Only the program (and the font tool it is built with): the tests, benchmarks and fuzzers wait
# for `make test`.
run: configured
	@cmake --build $(BUILD) --target slotsmith -j $(JOBS) > /dev/null
	@$(PROGRAM)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# The installation and the Debian package. `make install` builds and installs into PREFIX
# (the build is configured for it, so that the programs and their manual pages name its
# folders; DESTDIR=DIR stages it under DIR); `make uninstall` removes what the last
# installation from this build tree put down. `make deb` builds the package
# $(BUILD)/slotsmith_VERSION_ARCH.deb in a build tree of its own, $(BUILD)/package/.
PREFIX ?= /usr/local

.PHONY: install uninstall deb

install: PREFIX_FLAG = -DCMAKE_INSTALL_PREFIX=$(abspath $(PREFIX))
install: build
	@echo "Installing into $(DESTDIR)$(abspath $(PREFIX))/ ..."
	@cmake --install $(BUILD) > /dev/null

uninstall:
	@cmake --build $(BUILD) --target uninstall

deb:
	@scripts/install-deps.sh packages.txt packages-deb.txt
	@echo "Building the Debian package into $(BUILD)/ ..."
	@packaging/make_deb.sh $(BUILD) $(JOBS) $(CMAKE_FLAGS)

# The browser edition: `make web` builds the static site into build-web/site/ with Debian's
# Emscripten (the default font's tool is built natively first); `make web-run` serves it on
# 127.0.0.1; `make web-test` drives it in headless Chromium. The site holds the program twice:
# for one thread, and threaded for pages that are cross-origin isolated (in $(WEB_BUILD)/threads).
WEB_BUILD ?= build-web
WEB_FLAGS = -DCMAKE_BUILD_TYPE=Release -DSLOTSMITH_BENCH=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$$(em-config EMSCRIPTEN_ROOT)"/cmake/Modules/Platform/Emscripten.cmake \
  -DSLOTSMITH_HOST_PSF_TO_CPP=$(abspath $(BUILD))/platform/psf_to_cpp
WEB_PORT ?= 8080
export NODE_PATH ?= /usr/share/nodejs

.PHONY: web web-run web-test

# The packages of both lists in one round, so that a user without root gets one command.
# Emscripten's folder is asked for in the shell, when the recipe runs: a make function would ask
# before the recipe has installed it. `npm ci` runs again only when the lock file has changed
# since the last install (a copy of it in node_modules/ tells).
NPM_STAMP = web/node_modules/.slotsmith-package-lock.json
web:
	@scripts/install-deps.sh packages.txt packages-web.txt
	@echo "Building the site into $(WEB_BUILD)/site/ ..."
	@$(call configure,$(BUILD),$(CMAKE_FLAGS))
	@cmake --build $(BUILD) --target psf_to_cpp -j $(JOBS) > /dev/null
	@cmp -s web/package-lock.json $(NPM_STAMP) || { \
	  (cd web && npm ci --omit=optional --no-audit --no-fund --loglevel=error > /dev/null) \
	  && cp web/package-lock.json $(NPM_STAMP); }
	@$(call configure,$(WEB_BUILD)/threads,$(WEB_FLAGS) -DSLOTSMITH_WEB_THREADS=ON \
	  -DSLOTSMITH_WEB_SITE_DIR=$(abspath $(WEB_BUILD))/site)
	@cmake --build $(WEB_BUILD)/threads --target slotsmith -j $(JOBS) > /dev/null
	@$(call configure,$(WEB_BUILD),$(WEB_FLAGS))
	@cmake --build $(WEB_BUILD) -j $(JOBS) > /dev/null

web-run: web
	@node web/serve.js $(WEB_BUILD)/site $(WEB_PORT)

# The tests compare with the native slotsmith-replay.
web-test: web
	@cmake --build $(BUILD) --target slotsmith-replay -j $(JOBS) > /dev/null
	@node web/tests/run.js $(WEB_BUILD)/site $(BUILD)

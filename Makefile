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

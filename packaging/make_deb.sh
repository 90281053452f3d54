#!/usr/bin/env bash
# Builds the Debian package slotsmith into BUILD_DIR (make deb): the desktop edition
# configured for /usr in a build tree of its own (BUILD_DIR/package, without the tests and the
# benchmarks), compiled with Debian's build flags (dpkg-buildflags, every hardening on), and
# packed by CPack (packaging/package.cmake). Prints the package's path.
#   packaging/make_deb.sh [BUILD_DIR [JOBS [CMAKE_FLAGS...]]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-build}")
jobs=${2:-$(nproc)}
shift $(($# > 2 ? 2 : $#))
tree="$build/package"
log="$tree/make_deb.log"
mkdir -p "$tree"
fail() { echo "make deb: FAILED: $*" >&2; tail -n 40 "$log" >&2; exit 1; }

cd "$top"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# The manual pages are dated by the release (help2man reads it), not by the day of the build.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -STimestamp)
export SOURCE_DATE_EPOCH
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DSLOTSMITH_TESTS=OFF -DSLOTSMITH_BENCH=OFF \
  "-DCMAKE_C_FLAGS=$CFLAGS $CPPFLAGS" "-DCMAKE_CXX_FLAGS=$CXXFLAGS $CPPFLAGS" \
  "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" "$@" > "$log" 2>&1 || fail "cmake could not configure"
cmake --build "$tree" -j "$jobs" >> "$log" 2>&1 || fail "the build"
rm -f "$tree"/slotsmith_*.deb "$build"/slotsmith_*.deb
(cd "$tree" && cpack -G DEB) >> "$log" 2>&1 || fail "cpack"
mv "$tree"/slotsmith_*.deb "$build/"
ls "$build"/slotsmith_*.deb

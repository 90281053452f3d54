#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses the installation from another folder: the
# files are where the desktop expects them, slotsmith-solve runs on the installed sample, and
# a program in the installed bin/ takes its data from the installed share/slotsmith.
#   install_test.sh BUILD_DIR FIND_DATA_PROBE
set -euo pipefail
build=$(realpath "$1")
probe=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "install: FAILED: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install did not finish"; }

for file in \
    bin/slotsmith bin/slotsmith-solve bin/slotsmith-replay bin/slotsmith-import \
    share/slotsmith/ecstatic.fst share/slotsmith/owhelmed.fst share/slotsmith/sample.json \
    share/slotsmith/catalogue.csv \
    share/applications/slotsmith.desktop share/icons/hicolor/128x128/apps/slotsmith.png; do
  [[ -s "$prefix/$file" ]] || fail "$file is missing from the installation"
done
for program in slotsmith slotsmith-solve slotsmith-replay slotsmith-import; do
  [[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not executable"
done
desktop="$prefix/share/applications/slotsmith.desktop"
desktop-file-validate "$desktop" > "$work/desktop.txt" 2>&1 && [[ ! -s "$work/desktop.txt" ]] ||
  fail "the desktop entry has faults: $(cat "$work/desktop.txt")"
grep -qx 'Exec=slotsmith' "$desktop" || fail "the desktop entry does not start slotsmith"
grep -qx 'Icon=slotsmith' "$desktop" || fail "the desktop entry does not name the icon"
[[ "$(head -c 8 "$prefix/share/icons/hicolor/128x128/apps/slotsmith.png" | od -An -tx1 | tr -d ' \n')" == \
   89504e470d0a1a0a ]] || fail "the icon is not a PNG file"

# From a folder that has nothing of the program's.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$prefix/bin/slotsmith-solve" "$prefix/share/slotsmith/sample.json" --json > solve.json ||
  fail "the installed slotsmith-solve failed on the installed sample"
grep -q '"total":13500' solve.json || fail "the installed slotsmith-solve gave: $(cat solve.json)"
"$prefix/bin/slotsmith-import" "$prefix/share/slotsmith/catalogue.csv" --subjects 'MATH 101,CS 101' \
  -o term.json 2> import.err || fail "the installed slotsmith-import failed: $(cat import.err)"
"$prefix/bin/slotsmith-solve" term.json > /dev/null || fail "the imported term cannot be searched"

cp "$probe" "$prefix/bin/find-data-probe"
for name in ecstatic.fst owhelmed.fst sample.json; do
  found=$("$prefix/bin/find-data-probe" "$name")
  [[ "$(realpath -m "$found")" == "$(realpath "$prefix/share/slotsmith/$name")" ]] ||
    fail "a program installed in $prefix/bin takes $name from $found"
done

# The installed program itself, on the headless backend: start and quit at the first screen.
printf 'wait-text Choose data input type:\nkey Down\nkey Enter\nwait-text Quit?\nkey Up\nkey Enter\n' > quit.txt
"$prefix/bin/slotsmith-replay" quit.txt --out out 2> replay.err ||
  fail "the installed slotsmith-replay did not end with 0: $(cat replay.err)"
if grep -q 'face' replay.err; then fail "the installed program misses its faces: $(cat replay.err)"; fi
echo "install: the installation in a fresh prefix works"

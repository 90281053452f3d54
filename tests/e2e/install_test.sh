#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses the installation from another folder: the
# files are where the desktop, man and the software centre expect them and pass their
# validators, slotsmith-solve runs on the installed sample, a program in the installed bin/
# takes its data from the installed share/slotsmith; then the uninstall target takes it all
# away again. The build tree's record of its last installation (install_manifest.txt, which
# `make uninstall` reads) is put back as it was.
#   install_test.sh BUILD_DIR FIND_DATA_PROBE VERSION PROGRAM...
set -euo pipefail
build=$(realpath "$1")
probe=$(realpath "$2")
version=$3
shift 3
programs=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-install.XXXXXX")
manifest="$build/install_manifest.txt"
new_folders="$build/install_new_folders.txt"
[[ -f "$manifest" ]] && cp -p "$manifest" "$work/manifest.kept"
[[ -f "$new_folders" ]] && cp -p "$new_folders" "$work/new_folders.kept"
restore_manifest() {
  if [[ -f "$work/manifest.kept" ]]; then cp -p "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
  if [[ -f "$work/new_folders.kept" ]]; then
    cp -p "$work/new_folders.kept" "$new_folders"
  else
    rm -f "$new_folders"
  fi
}
trap 'restore_manifest; rm -rf "$work"' EXIT
fail() { echo "install: FAILED: $*" >&2; exit 1; }
icon_sizes=(16 22 24 32 48 64 128 256)
metainfo=share/metainfo/example.slotsmith.Slotsmith.metainfo.xml

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install did not finish"; }

expected=(share/slotsmith/ecstatic.fst share/slotsmith/owhelmed.fst share/slotsmith/sample.json
  share/slotsmith/catalogue.csv
  share/applications/slotsmith.desktop "$metainfo"
  share/doc/slotsmith/copyright share/doc/slotsmith/changelog.gz)
for program in "${programs[@]}"; do
  expected+=("bin/$program" "share/man/man1/$program.1.gz")
done
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/slotsmith.png")
done
for file in "${expected[@]}"; do
  [[ -s "$prefix/$file" ]] || fail "$file is missing from the installation"
done
for program in "${programs[@]}"; do
  [[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not executable"
done
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) > "$work/installed.txt"
printf '%s\n' "${expected[@]}" | sort > "$work/expected.txt"
unexpected=$(comm -23 "$work/installed.txt" "$work/expected.txt")
[[ -z "$unexpected" ]] || fail "the installation holds files nobody expects: $unexpected"

# The manual pages: man finds each, and renders it without a warning.
for program in "${programs[@]}"; do
  page=$(man -M "$prefix/share/man" -w "$program") || fail "man does not find $program(1)"
  [[ "$page" == "$prefix/share/man/man1/$program.1.gz" ]] || fail "man finds $program(1) at $page"
  MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" > /dev/null 2> "$work/man.txt"
  [[ ! -s "$work/man.txt" ]] || fail "$program(1) renders with warnings: $(cat "$work/man.txt")"
done

# The icons are PNG pictures of their sizes.
for size in "${icon_sizes[@]}"; do
  got=$(identify -format '%m %wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/slotsmith.png")
  [[ "$got" == "PNG ${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done

# The software centre's metainfo (the network is not asked: its URLs are checked where they
# are served), and the version of this build as its newest release and the changelog's.
appstreamcli validate --no-net "$prefix/$metainfo" > "$work/metainfo.txt" 2>&1 ||
  fail "the metainfo does not validate: $(cat "$work/metainfo.txt")"
grep -o '<release version="[^"]*"' "$prefix/$metainfo" | head -n 1 | grep -qx "<release version=\"$version\"" ||
  fail "the metainfo's newest release is not $version"
zcat "$prefix/share/doc/slotsmith/changelog.gz" | head -n 1 | grep -q "^slotsmith ($version) " ||
  fail "the changelog's newest entry is not $version"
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

# Uninstalling takes every file away, and the program's own folders with them.
rm "$prefix/bin/find-data-probe"
cmake --build "$build" --target uninstall > "$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log" >&2; fail "the uninstall target did not finish"; }
# The prefix was made by the installation: nothing of it is left, not even empty folders.
[[ ! -e "$prefix" ]] || fail "uninstalling left: $(cd "$prefix" && find .)"
echo "install: the installation in a fresh prefix works, and uninstalling removes it"

#!/usr/bin/env bash
# Every command the README shows, typed as it stands there, in a copy of the tree of its own
# (the commands build into build/, install into ~/.local and write pictures into docs/ and
# data/), so that the checkout is left alone: the installation and its removal, the solver's
# example (its output must be the one the README shows), the catalogue import, the replay
# tool, the pictures, the icon, the idle probe and the resource measurement. `make run`,
# `make test` and `fuzz/run.sh` run in .ci/run itself, `make deb` and the package's
# installation in .ci/package_check.sh. Warnings are errors here too.
#   .ci/readme_commands.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "readme: FAILED: $*" >&2
  [[ -s "$work/log" ]] && tail -n 30 "$work/log" >&2
  exit 1
}
quiet() { "$@" > "$work/log" 2>&1 || fail "$*"; }

# The tree as it is, tracked files and new ones, without build folders.
mkdir "$work/src" "$work/home"
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -T - -cf - 2> /dev/null) | tar -xf - -C "$work/src"
cd "$work/src"
export HOME="$work/home" PATH="$work/home/.local/bin:$PATH"
export CFLAGS=-Werror CXXFLAGS=-Werror

# Installing (the Debian package's commands run in .ci/package_check.sh).
quiet make install PREFIX=~/.local
# Every program the README's table of programs names is where it says.
while read -r program; do
  [[ -x "$program" ]] || fail "the README says a program is built at $program; it is not there"
done < <(grep -E '^\| .* \| `build/' README.md | grep -oE '`build/[^`]*`' | tr -d '`' |
  grep -vE '^build/(bench|tests)/$')
mkdir "$work/term"
(cd "$work/term" && cp ~/.local/share/slotsmith/sample.json schedule.json) ||
  fail "the installed sample cannot be copied"

# The examples shown with their output: a line "$ COMMAND", then what it prints.
examples=0
while IFS=$'\t' read -r command shown; do
  got=$(bash -c "$command") || fail "$command"
  [[ "$got" == "$shown" ]] || fail "$command prints"$'\n'"$got"$'\n'"where the README shows"$'\n'"$shown"
  examples=$((examples + 1))
done < <(awk '/^\$ / { command = substr($0, 3); getline shown; print command "\t" shown }' README.md)
((examples > 0)) || fail "no example with its output found in the README"

# The catalogue import as the README shows it: every line of the subject list it prints
# stands in the README, and the term it writes can be searched.
while IFS= read -r line; do
  grep -qxF -- "$line" README.md || fail "slotsmith-import --list prints \"$line\", which the README does not show"
done < <(slotsmith-import data/catalogue.csv --list)
quiet slotsmith-import data/catalogue.csv --subjects "MATH 101,PHYS 110,CHEM 101,CS 101,ENGL 100" -o term.json
quiet slotsmith-solve term.json

# The replay tool, with and without a mouse.
script=tests/scenarios/scripts/quit_at_input_type.txt
for mouse in "" --no-mouse; do
  quiet build/flow/slotsmith-replay "$script" --out "$work/replay$mouse" $mouse
  [[ -s "$work/replay$mouse/text.log" && -s "$work/replay$mouse/final.png" ]] ||
    fail "slotsmith-replay $mouse wrote no text.log or final.png"
done

# The tools in the build tree, as the README names them before an installation, and its
# example script, which ends in the change menu (status 3: it runs out there) with its picture.
quiet build/solve/slotsmith-solve data/sample.json
awk '/^# Load the sample term/,/^snap change-menu/' README.md > "$work/example.txt"
status=0
build/flow/slotsmith-replay "$work/example.txt" --out "$work/example" > "$work/log" 2>&1 || status=$?
((status == 3)) && [[ -s "$work/example/change-menu.png" ]] || fail "the README's example script"

# The pictures and the icon.
quiet docs/make_pictures.sh
mkdir "$work/pictures"
quiet build/tests/services/services_make_pictures "$work/pictures"
quiet pdftoppm -png -r 60 -singlefile "$work/pictures/timetable-1.pdf" docs/timetable
quiet build/tools/icon/make-icon

# The measurements of the window program, the two idle probes after each other (xvfb-run -a
# picks its display without a lock) while the resource measurement runs beside them.
( xvfb-run -a /usr/bin/time -v build/tools/idle_probe/slotsmith-idle-probe 10 &&
  xvfb-run -a /usr/bin/time -v build/tools/idle_probe/slotsmith-idle-probe 10 --caret ) \
  > "$work/probe.log" 2>&1 &
probe=$!
quiet .ci/resource_use.sh build
wait "$probe" || { cat "$work/probe.log" >&2; fail "the idle probe"; }
# Uninstalling leaves no file of the installation (and takes the prefix away when it made it).
quiet make uninstall
left=$(if [[ -d ~/.local ]]; then find ~/.local -type f; fi)
[[ -z "$left" ]] || fail "make uninstall left: $left"
echo "readme: every command of the README ran"

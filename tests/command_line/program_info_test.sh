#!/usr/bin/env bash
# Runs a program with --help and --version where there is no display, and with arguments it
# does not know.
#   program_info_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
name=$(basename "$program")
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-program-info.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "$name: FAILED: $*" >&2; failures=$((failures + 1)); }

# run EXPECTED_STATUS ARGS...: runs the program without a display; its output in out and err.
run() {
  local expected=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" > "$work/out" 2> "$work/err" < /dev/null
  local status=$?
  [[ $status -eq $expected ]] || fail "$name $* ended with $status, not $expected: $(cat "$work/err")"
}

run 0 --version
[[ "$(cat "$work/out")" == "$name $version" ]] || fail "--version printed: $(cat "$work/out")"
[[ ! -s "$work/err" ]] || fail "--version wrote to standard error: $(cat "$work/err")"

run 0 --help
head -n 1 "$work/out" | grep -q "^Usage: $name " || fail "--help does not begin with its usage"
for option in --help --version; do
  grep -q "^  $option " "$work/out" || fail "--help does not list $option"
done
[[ ! -s "$work/err" ]] || fail "--help wrote to standard error: $(cat "$work/err")"

# Help that cannot be written is a failure, as any other output would be.
if [[ -e /dev/full ]]; then
  "$program" --help > /dev/full 2> /dev/null
  [[ $? -eq 1 ]] || fail "--help into a full disk did not end with 1"
fi

bad_arguments=(--no-such-option)
[[ $name == slotsmith ]] && bad_arguments+=(schedule.json "--help extra" "--version --help")
for arguments in "${bad_arguments[@]}"; do
  # shellcheck disable=SC2086  # each entry is a command line of words
  run 2 $arguments
  # The reason on one line, then where the help is.
  [[ $(wc -l < "$work/err") -eq 2 ]] || fail "$name $arguments wrote more than two lines: $(cat "$work/err")"
  [[ "$(tail -n 1 "$work/err")" == "Try '$name --help'." ]] ||
    fail "$name $arguments does not say where the help is: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "$name $arguments wrote to standard output"
done

# An argument it does not know is named cut, as every message quotes what it was given.
long_argument="--$(printf 'w%.0s' {1..5000})"
run 2 "$long_argument"
first_line=$(head -n 1 "$work/err")
(( ${#first_line} < 200 )) || fail "a long unknown argument gives a line of ${#first_line} bytes"

[[ $failures -eq 0 ]] || exit 1
echo "$name: --help, --version and unknown arguments answered"

#!/usr/bin/env bash
# Under a private Xvfb display, the program's window meets a request the X server refuses: it
# says so on standard error and goes on, where Xlib's own handler would end it with status 1.
#   refused_request_test.sh PROBE
set -euo pipefail

probe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-refused.XXXXXX")
xvfb_pid=""
finish() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "refused request: FAILED: $*" >&2
  [[ -s "$work/probe.err" ]] && { echo "--- standard error:" >&2; tail -n 20 "$work/probe.err" >&2; }
  exit 1
}

source "$here/window_steps.sh"

start_xvfb
status=0
"$probe" > "$work/probe.out" 2> "$work/probe.err" || status=$?
((status == 0)) || fail "the window's program ended with status $status"
grep -q "went on" "$work/probe.out" || fail "the program did not go on"
grep -q "slotsmith: the display refused a request (BadWindow" "$work/probe.err" ||
  fail "the refusal was not said"
echo "refused request: said on standard error, and the program went on"

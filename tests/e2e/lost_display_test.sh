#!/usr/bin/env bash
# The program's display goes away under it (the X server ends, as when an X session or an ssh
# link that forwarded it ends): the program must end at once with a message and a nonzero
# status, rather than wait on the dead connection for ever and burn a core.
#   lost_display_test.sh SLOTSMITH
set -euo pipefail

slotsmith=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# Generous bounds: how long a step may take on a loaded machine, not how long it should.
STEP_LIMIT=60
END_LIMIT=30

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-lost-display.XXXXXX")
xvfb_pid=""
app_pid=""
finish() {
  [[ -n "$app_pid" ]] && kill -9 "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "lost display: FAILED: $*" >&2
  [[ -s "$work/app.err" ]] && { echo "--- the program's standard error:" >&2; tail -n 30 "$work/app.err" >&2; }
  exit 1
}

source "$here/window_steps.sh"

start_xvfb
cd "$work"
"$slotsmith" > app.out 2> app.err &
app_pid=$!
watched_pid=$app_pid
window=""
wait_for "the program's window" "$STEP_LIMIT" find_window
# The program waits at its first menu, as a user's program mostly does.
shows() {
  import -window "$window" -depth 8 "$work/shot.ppm" 2>/dev/null &&
    python3 "$here/screen_check.py" is "$1" "$work/shot.ppm"
}
wait_for "the input-type screen" "$STEP_LIMIT" shows input-type

kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
watched_pid=""
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "the program to end after its display went away" "$END_LIMIT" ended
status=0
wait "$app_pid" || status=$?
app_pid=""
((status != 0)) || fail "the program ended with status 0"
grep -q "the connection to the display was lost" app.err ||
  fail "the program did not say that its display was lost"
echo "lost display: the program ended with status $status and said why"

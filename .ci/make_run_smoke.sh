#!/usr/bin/env bash
# `make run` as a new user types it, under a private Xvfb display: the window comes up and
# shows the first screen (its sidebar and the input-type menu, checked on a screenshot), then
# the program is quit through its menu ("Quit", "Yes") and `make run` has to end with 0.
#   .ci/make_run_smoke.sh        (from anywhere; runs `make run` at the top of the tree)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
check() { python3 "$top/tests/e2e/screen_check.py" "$@"; }
STEP_LIMIT=${STEP_LIMIT:-120}  # seconds for one step; the first includes the build

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-make-run.XXXXXX")
xvfb_pid="" make_pid=""
finish() {
  [[ -n "$make_pid" ]] && kill -- "-$make_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "make run: FAILED: $*" >&2
  [[ -s "$work/check.err" ]] && cat "$work/check.err" >&2
  [[ -s "$work/make.err" ]] && { echo "--- its standard error:" >&2; tail -n 30 "$work/make.err" >&2; }
  exit 1
}
source "$top/tests/e2e/window_steps.sh"
watched_what="make run"

start_xvfb

cd "$top"
# A process group of its own, so that a failed run ends make and the program together.
setsid make run > "$work/make.out" 2> "$work/make.err" &
make_pid=$!
watched_pid=$make_pid

window=""
wait_for "the program's window" "$STEP_LIMIT" find_window
# The pointer rests in the bottom right corner, where the first screen has nothing.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 4)) $((HEIGHT - 4))
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

shot() { import -window "$window" -depth 8 "$work/shot.ppm" 2>/dev/null; }
# On a timeout the last check says which pixels differ.
first_screen() { shot && check first-screen "$work/shot.ppm" 2> "$work/check.err"; }
wait_for "the first screen" 20 first_screen

xdotool key --delay 30 Down Return      # "Manual input" -> "Quit"
wait_for "the Quit? question" 20 eval 'shot && check is question "$work/shot.ppm"'
xdotool key --delay 30 Up Return        # "Yes"
status=0
make_ended() { ! kill -0 "$make_pid" 2>/dev/null; }
watched_pid=""  # its end is what is waited for now, not a failure
wait_for "the program to end after Quit and Yes" "$STEP_LIMIT" make_ended
wait "$make_pid" || status=$?
make_pid="" watched_pid=""
((status == 0)) || fail "make run ended with exit code $status"
if grep -q 'Entering directory' "$work/make.out" "$work/make.err"; then
  fail "make run printed the build's directories"
fi
echo "make run: the window showed the first screen and the program ended cleanly"

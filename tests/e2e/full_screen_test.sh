#!/usr/bin/env bash
# Full screen on and off with Alt+Enter in a real window, on an X server without a window
# manager (nobody answers a request for full screen there): the window covers the display with
# the picture scaled to it, comes back to its size and place, and goes full screen again; a
# click in full screen lands on what it points at.
#   full_screen_test.sh SLOTSMITH
set -euo pipefail

slotsmith=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
STEP_LIMIT=${E2E_STEP_LIMIT:-60}  # seconds for one step

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-full-screen.XXXXXX")
xvfb_pid=""
app_pid=""
finish() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "full screen: FAILED: $*" >&2
  [[ -s "$work/app.err" ]] && { echo "--- the program's standard error:" >&2; tail -n 30 "$work/app.err" >&2; }
  exit 1
}

source "$here/window_steps.sh"

start_xvfb  # 1600 x 1200: the window starts at 1280 x 960
cd "$work"
"$slotsmith" > app.out 2> app.err &
app_pid=$!
watched_pid=$app_pid
window=""
wait_for "the program's window" "$STEP_LIMIT" find_window
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

shows() {
  import -window "$window" -depth 8 "$work/shot.ppm" 2>/dev/null &&
    python3 "$here/screen_check.py" is "$1" "$work/shot.ppm"
}
# sized W H: the window is W x H at its place.
sized() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH == $1 && HEIGHT == $2))
}
wait_for "the input-type screen" "$STEP_LIMIT" shows input-type
sized 1280 960 || fail "the window starts at ${WIDTH}x${HEIGHT}, not 1280x960"
eval "$(xdotool getwindowgeometry --shell "$window")"
place="$X,$Y"

for round in 1 2; do
  xdotool key alt+Return
  wait_for "full screen (round $round)" "$STEP_LIMIT" sized 1600 1200
  wait_for "the input-type screen in full screen (round $round)" "$STEP_LIMIT" shows input-type
  ((round == 2)) && break
  xdotool key alt+Return
  wait_for "the window's own size again" "$STEP_LIMIT" sized 1280 960
  wait_for "the input-type screen in the window again" "$STEP_LIMIT" shows input-type
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ "$X,$Y" == "$place" ]] || fail "the window came back at $X,$Y, not at $place"
done

# "Quit" (the menu's third item, its text at y 256) clicked in full screen: the picture is
# scaled by 2 and centred in 1600 x 1200.
xdotool mousemove --window "$window" $((160 + 2 * 120)) $((120 + 2 * 259)) \
  mousedown 1 sleep 0.1 mouseup 1
wait_for "the Quit? question" "$STEP_LIMIT" shows question
xdotool key --delay 30 Up Return
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
watched_pid=""
wait_for "the program to end after Quit and Yes" "$STEP_LIMIT" ended
status=0
wait "$app_pid" || status=$?
app_pid=""
((status == 0)) || fail "the program ended with status $status"
echo "full screen: on, off and on again, and a click in full screen"

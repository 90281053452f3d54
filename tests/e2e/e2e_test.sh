#!/usr/bin/env bash
# The real program in a real window, used as a user would: under a private Xvfb display,
# xdotool loads the sample term as schedule.json, chooses Continue, waits for the search to
# finish, prints the first result and saves the data (with a click on the menu, to check the
# pointer's scaling), then quits with Yes. Checks the exit code, the saved file, the printed
# page and a screenshot of the result screen.
#   e2e_test.sh SLOTSMITH SLOTSMITH_SOLVE DATA_DIR
# Every step waits for something it can see (the window, a screen's panels, a file) and gives
# up with a message after a bounded time.
set -euo pipefail

slotsmith=$(realpath "$1")
solve=$(realpath "$2")
data_dir=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
check() { python3 "$here/screen_check.py" "$@"; }

STEP_LIMIT=${E2E_STEP_LIMIT:-60}    # seconds for one step
SEARCH_LIMIT=${E2E_SEARCH_LIMIT:-240}  # seconds for the search (slower under sanitizers)

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-e2e.XXXXXX")
xvfb_pid=""
app_pid=""
finish() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  if [[ "${keep_work:-0}" == 1 ]]; then
    echo "e2e: the run's files are kept in $work" >&2
  else
    rm -rf "$work"
  fi
}
trap finish EXIT

fail() {
  echo "e2e: FAILED: $*" >&2
  [[ -s "$work/app.err" ]] && { echo "--- the program's standard error:" >&2; tail -n 30 "$work/app.err" >&2; }
  keep_work=1
  exit 1
}

source "$here/window_steps.sh"

start_xvfb

cd "$work"
cp "$data_dir/sample.json" schedule.json
export SLOTSMITH_PRINTER=none  # never a real print job
"$slotsmith" > app.out 2> app.err &
app_pid=$!
watched_pid=$app_pid

window=""
wait_for "the program's window" "$STEP_LIMIT" find_window
# The program draws its own pointer into the picture; it rests in the bottom right corner,
# where no screen has anything, and the keyboard goes to the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
# A screen with room for it gets the picture scaled by 2.
((WIDTH == 1280 && HEIGHT == 960)) || fail "the window is ${WIDTH}x${HEIGHT}, not 1280x960"
rest_pointer() { xdotool mousemove --window "$window" $((WIDTH - 4)) $((HEIGHT - 4)); }
rest_pointer
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

shot() { import -window "$window" -depth 8 "$work/shot.ppm" 2>/dev/null; }
shows() { shot && check is "$1" "$work/shot.ppm"; }
# The screen with the notice that stood over it gone: its probes lie beside the notice.
shows_again() { shows "$1" && ! check is notice "$work/shot.ppm"; }
keys() { xdotool key --delay 30 "$@"; }
# click X Y: a left click on the program's pixel (X, Y), through the window's scaling, held
# as long as a hand holds it; then the pointer rests again.
click() {
  local scale=$(((WIDTH / 640) < (HEIGHT / 480) ? WIDTH / 640 : HEIGHT / 480))
  xdotool mousemove --window "$window" $(((WIDTH - 640 * scale) / 2 + $1 * scale)) \
    $(((HEIGHT - 480 * scale) / 2 + $2 * scale)) mousedown 1 sleep 0.1 mouseup 1
  rest_pointer
}

wait_for "the input-type screen" "$STEP_LIMIT" shows input-type
keys Up Return                         # "Load data"
wait_for "the load dialog" "$STEP_LIMIT" shows file-dialog
keys Return                            # takes the proposed schedule.json
wait_for "the change menu" "$STEP_LIMIT" shows change-menu
keys Up Up Return                      # item 0 -> 10 "Quit" -> 9 "Continue"
wait_for "the first result screen" "$SEARCH_LIMIT" shows result
cp "$work/shot.ppm" "$work/result.ppm"

keys Down Return                       # "Print schedule"
wait_for "timetable-1.pdf" "$STEP_LIMIT" test -s timetable-1.pdf
wait_for "the printing notice" "$STEP_LIMIT" shows notice
keys Escape
wait_for "the result screen after printing" "$STEP_LIMIT" shows_again result

click 320 30                           # "Save data", the first item of the result menu
wait_for "the save dialog" "$STEP_LIMIT" shows file-dialog
keys Return                            # takes the proposal, the file it was loaded from
wait_for "the saving notice" "$STEP_LIMIT" shows notice
keys Escape
wait_for "the result screen after saving" "$STEP_LIMIT" shows_again result

keys Up Return                         # from "Save data" up to "Quit"
wait_for "the Quit? question" "$STEP_LIMIT" shows question
keys Up Return                         # "Yes"
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
watched_pid=""  # its end is what is waited for now, not a failure
wait_for "the program to end" "$STEP_LIMIT" program_ended
status=0
wait "$app_pid" || status=$?
app_pid="" watched_pid=""
((status == 0)) || fail "the program ended with exit code $status"

# The result screen: the sidebar and the face where they belong, at the window's scale.
check result "$work/result.ppm" "$data_dir/ecstatic.fst" ||
  fail "the result screen does not look right (screenshot: $work/result.ppm)"

# The saved file: written again after the printing, and the same schedule as the sample.
[[ -n "$(find schedule.json -newer timetable-1.pdf)" ]] || fail "schedule.json was not saved again"
check same-schedule "$data_dir/sample.json" schedule.json ||
  fail "the saved schedule.json differs from the sample"

# The printed page holds the course chosen for every subject in the best combination.
"$solve" "$data_dir/sample.json" --json > solve.json || fail "slotsmith-solve failed on the sample"
pdftotext timetable-1.pdf page.txt || fail "timetable-1.pdf is not a readable PDF"
while read -r code; do
  grep -qF -- "$code" page.txt || fail "timetable-1.pdf does not name the course $code"
done < <(check codes "$data_dir/sample.json" solve.json)

echo "e2e: the real window run passed"

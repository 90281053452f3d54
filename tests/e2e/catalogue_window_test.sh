#!/usr/bin/env bash
# A registrar's catalogue taken in the real window, as a user does: under a private Xvfb
# display, xdotool opens "Load data", types catalogue.csv, marks subjects in the subject picker
# with keys (Space, the arrows, typing to find) and with the mouse (a row, "Take"), closes the
# report, chooses Continue, saves the data from the first result (the save proposes
# catalogue.json) and quits. Checks the screens on the way, the result screen's face, the exit
# code and the saved subjects.
#   catalogue_window_test.sh SLOTSMITH DATA_DIR
set -euo pipefail

slotsmith=$(realpath "$1")
data_dir=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
check() { python3 "$here/screen_check.py" "$@"; }

STEP_LIMIT=${E2E_STEP_LIMIT:-60}
SEARCH_LIMIT=${E2E_SEARCH_LIMIT:-240}

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-catalogue.XXXXXX")
xvfb_pid=""
app_pid=""
finish() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  if [[ "${keep_work:-0}" == 1 ]]; then
    echo "catalogue window: the run's files are kept in $work" >&2
  else
    rm -rf "$work"
  fi
}
trap finish EXIT

fail() {
  echo "catalogue window: FAILED: $*" >&2
  [[ -s "$work/app.err" ]] && { echo "--- the program's standard error:" >&2; tail -n 30 "$work/app.err" >&2; }
  keep_work=1
  exit 1
}

source "$here/window_steps.sh"

start_xvfb

cd "$work"
cp "$data_dir/catalogue.csv" catalogue.csv
export SLOTSMITH_PRINTER=none
"$slotsmith" > app.out 2> app.err &
app_pid=$!
watched_pid=$app_pid

window=""
wait_for "the program's window" "$STEP_LIMIT" find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
rest_pointer() { xdotool mousemove --window "$window" $((WIDTH - 4)) $((HEIGHT - 4)); }
rest_pointer
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

shot() { import -window "$window" -depth 8 "$work/shot.ppm" 2>/dev/null; }
shows() { shot && check is "$1" "$work/shot.ppm"; }
# The screen with the notice that stood over it gone: its probes lie beside the notice.
shows_again() { shows "$1" && ! check is notice "$work/shot.ppm"; }
keys() { xdotool key --delay 30 "$@"; }
typed() { xdotool type --delay 30 "$1"; }
click() {
  local scale=$(((WIDTH / 640) < (HEIGHT / 480) ? WIDTH / 640 : HEIGHT / 480))
  xdotool mousemove --window "$window" $(((WIDTH - 640 * scale) / 2 + $1 * scale)) \
    $(((HEIGHT - 480 * scale) / 2 + $2 * scale)) mousedown 1 sleep 0.1 mouseup 1
  rest_pointer
}
# The picker's lines, in the program's standard error once the subjects are taken.
marked_in_report() { grep -q "ENGL 100 section 005" app.err; }

wait_for "the input-type screen" "$STEP_LIMIT" shows input-type
keys Up Return                         # "Load data"
wait_for "the load dialog" "$STEP_LIMIT" shows file-dialog
typed catalogue.csv
keys Return
wait_for "the subject picker" "$STEP_LIMIT" shows subject-picker
keys space Down Down space             # Calculus I, then Physics I
typed cs101                            # finds Programming Fundamentals alone
keys space Escape                      # marks it; Escape shows every subject again
click 300 265                          # the row of Academic Writing
click 470 408                          # "Take"
wait_for "the report of what was taken" "$STEP_LIMIT" shows notice
wait_for "the report on standard error" "$STEP_LIMIT" marked_in_report
keys Escape
wait_for "the change menu" "$STEP_LIMIT" shows change-menu
keys Up Up Return                      # "Continue"
wait_for "the first result screen" "$SEARCH_LIMIT" shows result
cp "$work/shot.ppm" "$work/result.ppm"
click 320 30                           # "Save data"
wait_for "the save dialog" "$STEP_LIMIT" shows file-dialog
keys Return                            # the proposal: the catalogue's name as a data file
wait_for "catalogue.json" "$STEP_LIMIT" test -s catalogue.json
wait_for "the saving notice" "$STEP_LIMIT" shows notice
keys Escape
wait_for "the result screen after saving" "$STEP_LIMIT" shows_again result
keys Up Return                         # from "Save data" up to "Quit"
wait_for "the Quit? question" "$STEP_LIMIT" shows question
keys Up Return                         # "Yes"
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
watched_pid=""
wait_for "the program to end" "$STEP_LIMIT" program_ended
status=0
wait "$app_pid" || status=$?
app_pid=""
((status == 0)) || fail "the program ended with exit code $status"
check result "$work/result.ppm" "$data_dir/ecstatic.fst" ||
  fail "the result screen does not look right (screenshot: $work/result.ppm)"
# The subjects taken, in the order marked, with the courses their sections give.
python3 - catalogue.json <<'PY' || fail "catalogue.json does not hold the four subjects marked"
import json, sys
subjects = json.load(open(sys.argv[1]))["subjects"]
got = [(s["name"], len(s["courses"])) for s in subjects]
want = [("Calculus I", 4), ("Physics I: Mechanics", 6), ("Programming Fundamentals", 6),
        ("Academic Writing", 4)]
sys.exit(0 if got == want else f"{got}")
PY
echo "catalogue window: the subjects of a catalogue were taken and searched in the real window"

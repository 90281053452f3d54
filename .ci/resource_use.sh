#!/usr/bin/env bash
# Measures the window program under Xvfb: the time from its start to the first screen, the CPU
# it takes while it waits in a menu, the CPU and wall time of a long search, and its peak
# memory. Prints one line per figure; the README's "Resource use" holds the figures.
#   .ci/resource_use.sh [BUILD_DIR]     (default: build)
# Needs Xvfb, xdotool, ImageMagick's import and python3 (scripts/packages.txt has them).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
slotsmith="$build/flow/slotsmith"
check() { python3 "$top/tests/e2e/screen_check.py" "$@"; }
IDLE_SECONDS=${IDLE_SECONDS:-10}

work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-resources.XXXXXX")
xvfb_pid="" time_pid=""
trap '[[ -n "$time_pid" ]] && kill "$time_pid" 2>/dev/null; [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "resource_use: $*" >&2; exit 1; }
wait_for() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up after ${limit} s waiting for $what"
    sleep 0.02
  done
}
now() { date +%s.%N; }
# CPU seconds (user and system) the process has used so far.
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$app_pid/stat"; }
calc() { python3 -c "print($1)"; }

# Without auto-repeat, which a loaded machine would turn into keys typed twice.
Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset -r > "$work/display" 2> /dev/null &
xvfb_pid=$!
wait_for "Xvfb" 20 test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

# A term of 10 subjects of 40 sections, one or two 50-minute classes each anywhere in the
# week: "Min. breaks" with 5 days has to look at a large part of its 10^16 combinations.
cd "$work"
python3 - > schedule.json <<'EOF'
import json, random
r = random.Random(2)
days = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
subjects = []
for s in range(10):
    courses = []
    for c in range(40):
        slots = {}
        for d in r.sample(days, r.choice([1, 2])):
            start = r.randint(16, 41) * 30
            finish = start + 50
            slots[d] = {"start": f"{start // 60}:{start % 60:02d}",
                        "finish": f"{finish // 60}:{finish % 60:02d}"}
        courses.append({"code": f"S{s + 1}-{c + 1:02d}", "slots": slots})
    subjects.append({"name": f"Subject {s + 1}", "courses": courses})
print(json.dumps({"format": "slotsmith-schedule", "version": 1, "subjects": subjects}))
EOF

export SLOTSMITH_PRINTER=none
started=$(now)
/usr/bin/time -v -o "$work/time.txt" "$slotsmith" > /dev/null 2> "$work/app.err" &
time_pid=$!
app_pid=""
find_app() { app_pid=$(pgrep -P "$time_pid" | head -n 1) && [[ -n "$app_pid" ]]; }
wait_for "the program to start" 20 find_app
window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Slotsmith$' 2>/dev/null | head -n 1) && [[ -n "$window" ]]; }
shows() { import -window "$window" -depth 8 "$work/shot.ppm" 2>/dev/null && check is "$1" "$work/shot.ppm"; }
wait_for "the window" 30 find_window
wait_for "the first screen" 30 shows input-type
first_screen=$(now)
echo "start-up to the first screen: $(calc "round($first_screen - $started, 2)") s (screenshot polling included)"

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 4)) $((HEIGHT - 4))
timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
keys() { xdotool key --delay 30 "$@"; }

# Waiting in the input-type menu, the pointer shown, nothing happening.
before=$(cpu_seconds)
sleep "$IDLE_SECONDS"
after=$(cpu_seconds)
echo "waiting in a menu: $(calc "round(100 * ($after - $before) / $IDLE_SECONDS, 1)") % of one core"

keys Up Return
wait_for "the load dialog" 30 shows file-dialog
keys Return
wait_for "the change menu" 60 shows change-menu
# Options...: Mode "Min. breaks", 5 days; F10 stores them.
keys Up Up Up Up Return
not_change_menu() { ! shows change-menu; }
wait_for "the options editor" 30 not_change_menu
keys Tab Tab space Tab Tab 5 F10
wait_for "the change menu after the options" 30 shows change-menu
before=$(cpu_seconds)
search_started=$(now)
keys Down Down Return                  # Continue
wait_for "the search to finish" 600 shows result
search_ended=$(now)
after=$(cpu_seconds)
wall=$(calc "$search_ended - $search_started")
echo "search (10 x 40 sections, Min. breaks, 5 days): $(calc "round($wall, 1)") s," \
  "$(calc "round(100 * ($after - $before) / $wall)") % of one core on $(nproc) cores"

keys Down Down Down Return             # Quit
wait_for "the Quit? question" 30 shows question
keys Up Return
wait "$time_pid" || fail "the program did not end with 0"
time_pid=""
echo "peak memory: $(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt") KB"

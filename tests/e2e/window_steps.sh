# Steps shared by the scripts that drive the real window under a private Xvfb display
# (tests/e2e/e2e_test.sh and .ci/make_run_smoke.sh); sourced, not run. The caller defines
# fail MESSAGE, sets `work` to its folder and, once its program runs, `watched_pid` and
# `watched_what` (how a failure names it): its end while a step waits is a failure.

watched_pid=""
watched_what="the program"

# wait_for WHAT SECONDS COMMAND...: runs COMMAND until it succeeds.
wait_for() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    if [[ -n "$watched_pid" ]] && ! kill -0 "$watched_pid" 2>/dev/null; then
      fail "$watched_what ended while waiting for $what"
    fi
    ((SECONDS < deadline)) || fail "gave up after ${limit} s waiting for $what"
    sleep 0.1
  done
}

# start_xvfb: a private display of 1600 x 1200, which leaves room for the picture scaled by
# 2, the size the program picks on a usual desktop; sets DISPLAY and xvfb_pid. Without
# auto-repeat (-r): the server repeats a key held for 660 ms, and xdotool, slowed down by a
# loaded machine between a key's press and its release, would type it twice.
start_xvfb() {
  : > "$work/display"
  Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset -r > "$work/display" \
    2> "$work/xvfb.err" &
  xvfb_pid=$!
  wait_for "Xvfb to start" 20 test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# find_window: sets `window` to the program's visible window, when there is one.
find_window() {
  window=$(xdotool search --onlyvisible --name '^Slotsmith$' 2>/dev/null | head -n 1) &&
    [[ -n "$window" ]]
}

#!/usr/bin/env bash
# `make web-run` as the README shows it: it prints the address, and the page and its program
# are served there; then the server is stopped. The port is a free one the system picks
# (WEB_PORT=0), so that runs at the same time on one machine do not meet.
#   .ci/web_run_check.sh      (after `make web`; from anywhere)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port=${WEB_PORT:-0}
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-web-run.XXXXXX")
server=""
finish() {
  [[ -n "$server" ]] && kill -- "-$server" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "make web-run: FAILED: $*" >&2
  cat "$work/out" "$work/err" >&2 2>/dev/null || true
  exit 1
}

cd "$top"
setsid make web-run WEB_PORT="$port" > "$work/out" 2> "$work/err" &
server=$!
served() { grep -o "http://127\.0\.0\.1:[0-9]*/" "$work/out" 2>/dev/null | head -1; }
for ((i = 0; i < 600; i++)); do
  [[ -n "$(served)" ]] && break
  kill -0 "$server" 2>/dev/null || fail "it ended before it printed its address"
  sleep 0.1
done
address=$(served)
[[ -n "$address" ]] || fail "it did not print its address"
[[ "$port" == 0 || "$address" == "http://127.0.0.1:$port/" ]] || fail "it serves at $address, not on port $port"
for file in "" slotsmith.js slotsmith.wasm; do
  curl -sf -o "$work/got" "$address$file" || fail "$address$file is not served"
done
grep -q 'id="screen"' <(curl -sf "$address") || fail "the page has no canvas"
echo "make web-run: the site is served at $address"

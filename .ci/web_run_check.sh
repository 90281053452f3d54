#!/usr/bin/env bash
# `make web-run` as the README shows it: it prints the address, and the page and its program
# are served there; then the server is stopped.
#   .ci/web_run_check.sh      (after `make web`; from anywhere)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port=${WEB_PORT:-18080}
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
address="http://127.0.0.1:$port/"
for ((i = 0; i < 600; i++)); do
  grep -q "$address" "$work/out" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || fail "it ended before it printed $address"
  sleep 0.1
done
grep -q "$address" "$work/out" || fail "it did not print $address"
for file in "" slotsmith.js slotsmith.wasm; do
  curl -sf -o "$work/got" "$address$file" || fail "$address$file is not served"
done
grep -q 'id="screen"' <(curl -sf "$address") || fail "the page has no canvas"
echo "make web-run: the site is served at $address"

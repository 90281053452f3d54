#!/bin/sh
# Writes the README's pictures of the main screens with slotsmith-replay.
# Usage: docs/screens/make_screens.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs)
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
replay="$(cd "${1:-$root/build}" && pwd)/flow/slotsmith-replay"
mkdir -p "${2:-$root/docs}"
out=$(cd "${2:-$root/docs}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # script data-file [its name in the folder, schedule.json unless given]
  mkdir -p "$work/$1"
  cp "$2" "$work/$1/${3:-schedule.json}"
  (cd "$work/$1" && "$replay" "$here/$1.txt" --out "$out" >/dev/null)
}
run screens_sample "$root/data/sample.json"
run screens_search "$here/big_term.json"
run screens_not_found "$here/two_courses.json"
run screens_catalogue "$root/data/catalogue.csv" catalogue.csv
rm -f "$out/final.png" "$out/text.log"

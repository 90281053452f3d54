#!/bin/sh
# The memory slotsmith-import takes for catalogues of the largest size read (16 MB) in the
# shapes that cost the most for their bytes: a row for each of many sections, each with the
# whole week; as many subjects as a catalogue may hold; rows without a time; blank lines and
# empty fields; one section of many rows; and a Windows-1252 file. Prints each shape's peak
# resident memory (GNU time's %M) and time.
#   bench/catalog_memory.sh [BUILD]        (default build/)
set -eu
build=${1:-build}
import="$build/import/slotsmith-import"
[ -x "$import" ] || { echo "no $import: build first" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
bytes=$((16 * 1024 * 1024 - 64))

# shape NAME AWK-PROGRAM: the program prints rows (after the header) until the file is full.
shape() {
  { echo "Subject,Section,Days,Start,End"; awk "BEGIN { for (i = 0; ; i++) { $2 } }"; } |
    head -c "$bytes" >"$dir/$1.csv"
  /usr/bin/time -f "$1: %M KB, %e s" "$import" "$dir/$1.csv" --list >/dev/null 2>"$dir/err" ||
    true
  tail -n 1 "$dir/err"
}

shape sections 'print "A," i ",MTWRFSU,9,10"'
shape subjects 'print "S" (i % 50000) "," i ",M,9,10"'
shape no-times 'print "S" (i % 50000) "," i ",TBA,,"'
shape blank-lines 'print ""'
shape empty-fields 'printf ","'
shape one-section 'print "A,1,MTWRFSU," (7 + i % 12) ":" sprintf("%02d", i % 60) ",20"'
shape windows-1252 'printf "A,%d\351,M,9,10\n", i'

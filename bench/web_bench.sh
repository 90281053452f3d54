#!/bin/sh
# The browser edition against its targets: the site's compressed size, the first screen after
# navigation, a waiting menu's share of a core (headless Chromium), and the search compiled
# to WebAssembly (slotsmith-solve under node, built as the page's program is) against the
# native search on one thread, on the same instances, and the search in the page on 1, 2 and 4
# threads against the native program on as many. Run after `make web` and a native build:
#   bench/web_bench.sh [NATIVE_BUILD [WEB_BUILD]]
set -eu
native=${1:-build}
web=${2:-build-web}
site="$web/site"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

echo "site, compressed with gzip -9 (target: under 1 MB):"
total=0
for file in "$site"/* "$site"/page/*; do
  [ -f "$file" ] || continue
  size=$(gzip -9c "$file" | wc -c)
  total=$((total + size))
  printf '  %-28s %8d bytes\n' "${file#$site/}" "$size"
done
printf '  %-28s %8d bytes (a page loads one of the two builds; jspdf.umd.min.js only when it prints)\n' all "$total"

node "$(dirname "$0")/web_page_bench.js" "$site" 5 10

cmake --build "$native" --target gen_instances slotsmith-solve > /dev/null
cmake --build "$web" --target slotsmith-solve > /dev/null
instances="$native/bench-instances"
"$native/bench/gen_instances" "$instances"
# The least wall time of three runs; node's start-up (compiling the wasm) is measured on the
# smallest instance and taken off.
least() {
  best=
  for i in 1 2 3; do
    /usr/bin/time -f %e -o "$native/web-bench-time.txt" "$@" > /dev/null 2>&1
    t=$(cat "$native/web-bench-time.txt")
    if [ -z "$best" ] || awk "BEGIN { exit !($t < $best) }"; then best=$t; fi
  done
  echo "$best"
}
wasm="node $web/solve/slotsmith-solve.js"
startup=$(least $wasm "$instances/realistic-6x10-1.json" --threads 1 --mode days --json)
# The instances whose search takes long enough to time ("Min. breaks" with 5 days).
echo "search, one thread, --mode breaks --day-limit 5, least of three runs in seconds"
echo "(node's start-up of $startup s taken off; target: 1.7 x):"
printf '  %-20s %8s %8s %6s\n' instance native wasm ratio
for name in realistic-10x40-1 realistic-10x40-2 realistic-10x40-3 realistic-10x40-4 sparse-10x40-2; do
  n=$(least "$native/solve/slotsmith-solve" "$instances/$name.json" --threads 1 --mode breaks --day-limit 5 --json)
  w=$(least $wasm "$instances/$name.json" --threads 1 --mode breaks --day-limit 5 --json)
  w=$(awk "BEGIN { printf \"%.2f\", $w - $startup }")
  ratio=$(awk "BEGIN { if ($n > 0) printf \"%.2f\", $w / $n; else print \"-\" }")
  printf '  %-20s %8s %8s %6s\n' "$name" "$n" "$w" "$ratio"
done

# The search in the page as a user runs it (the threaded build where the page is isolated),
# against the native slotsmith-solve on as many threads: a hard 10 x 40 term, "Min. breaks",
# 5 days, the longest break 1:30. Back to back, in WEB_BENCH_ROUNDS rounds (5 unless set) of
# native then page on each count of WEB_BENCH_THREADS (1, 2 and 4 unless set), both on the
# cores WEB_BENCH_CORES (a taskset list such as 8-11; unset: any), so that a load that comes
# and goes meets both alike; the least and the median of the rounds.
term="$instances/hard-10x40-11.json"
rounds=${WEB_BENCH_ROUNDS:-5}
counts=${WEB_BENCH_THREADS:-1 2 4}
pin=""
[ -n "${WEB_BENCH_CORES:-}" ] && pin="taskset -c $WEB_BENCH_CORES"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$native/CMakeCache.txt")
echo "search in the page (headless Chromium) against native ($native, ${type:-no build type};"
echo "the site and the Debian package are Release builds), $(basename "$term" .json),"
echo "$rounds rounds on cores ${WEB_BENCH_CORES:-any} (target: 1.5 x):"
runs="$native/web-bench-runs.txt"
: > "$runs"
round=1
while [ "$round" -le "$rounds" ]; do
  for threads in $counts; do
    /usr/bin/time -f %e -o "$native/web-bench-time.txt" $pin "$native/solve/slotsmith-solve" "$term" \
      --threads "$threads" --mode breaks --day-limit 5 --max-break 90 --json > /dev/null 2>&1
    echo "$threads native $(cat "$native/web-bench-time.txt")" >> "$runs"
    $pin node "$(dirname "$0")/web_search_bench.js" "$site" "$term" 1:30 "$threads" |
      awk -v t="$threads" '$1 == "threads" { print t, "page", $3 }' >> "$runs"
  done
  round=$((round + 1))
done
# least and median of one column: figure THREADS KIND
figure() {
  awk -v t="$1" -v k="$2" '$1 == t && $2 == k { print $3 }' "$runs" | sort -n |
    awk '{ v[NR] = $1 } END { printf "%s %s", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
printf '  %-8s %16s %16s %14s\n' threads "native least/med" "page least/med" "ratio least/med"
for threads in $counts; do
  set -- $(figure "$threads" native) $(figure "$threads" page)
  printf '  %-8s %7s %8s %7s %8s %6s %7s\n' "$threads" "$1" "$2" "$3" "$4" \
    "$(awk "BEGIN { printf \"%.2f\", $3 / $1 }")" "$(awk "BEGIN { printf \"%.2f\", $4 / $2 }")"
done

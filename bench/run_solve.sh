#!/bin/sh
# Whole-program runs of slotsmith-solve on the generated instances: wall time and peak memory
# of each run, one line per run. Usage: bench/run_solve.sh BUILD_DIR [THREADS [PATTERN]]
set -eu
build=${1:?usage: bench/run_solve.sh BUILD_DIR [THREADS]}
threads=${2:-1}
dir="$build/bench-instances"
"$build/bench/gen_instances" "$dir"
solve="$build/solve/slotsmith-solve"
printf '%-26s %-22s %8s %8s\n' instance options seconds peak_kb
run() {
  file=$1
  shift
  /usr/bin/time -f '%e %M' -o "$build/bench-time.txt" "$solve" "$file" --threads "$threads" "$@" \
    --json > /dev/null 2> "$build/bench-warnings.txt"
  set -- $(cat "$build/bench-time.txt") "$*"
  printf '%-26s %-22s %8s %8s\n' "$(basename "$file" .json)" "$(echo "$3" | sed 's/--//g')" "$1" "$2"
}
for file in "$dir"/${3:-*}.json; do
  run "$file" --mode days
  run "$file" --mode breaks --day-limit 4
  case "$file" in
    *10x40*) run "$file" --mode breaks --day-limit 5 ;;
  esac
done

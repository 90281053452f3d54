#!/bin/sh
# Whole-program runs of slotsmith-solve on the generated instances: wall time and peak memory
# of each run, one line per run. Usage: bench/run_solve.sh BUILD_DIR [THREADS [PATTERN]]
# A run that takes longer than LIMIT seconds (environment, default 120) is stopped and shown
# as "stopped".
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
  if ! /usr/bin/time -f '%e %M' -o "$build/bench-time.txt" timeout "${LIMIT:-120}" "$solve" \
    "$file" --threads "$threads" "$@" --json > /dev/null 2> "$build/bench-warnings.txt"; then
    echo "stopped -" > "$build/bench-time.txt"
  fi
  set -- $(tail -n 1 "$build/bench-time.txt") "$*"
  printf '%-26s %-22s %8s %8s\n' "$(basename "$file" .json)" "$(echo "$3" | sed 's/--//g')" "$1" "$2"
}
for file in "$dir"/${3:-*}.json; do
  case "$file" in
    *short-10x40*)
      # The short classes' family: small longest breaks and long lists.
      run "$file" --mode breaks --day-limit 5 --max-break 45 --report 10
      run "$file" --mode breaks --day-limit 7 --max-break 30 --report 10
      run "$file" --mode days --max-break 60 --report 10
      run "$file" --mode days --max-break 45 --report 10
      continue
      ;;
  esac
  run "$file" --mode days
  run "$file" --mode breaks --day-limit 4
  case "$file" in
    *10x40*) run "$file" --mode breaks --day-limit 5 ;;
  esac
  case "$file" in
    *hard-10x40*)
      run "$file" --mode breaks --day-limit 5 --max-break 1435
      run "$file" --mode breaks --day-limit 5 --max-break 150
      run "$file" --mode breaks --day-limit 5 --max-break 90
      ;;
  esac
done

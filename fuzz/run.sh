#!/usr/bin/env bash
# Builds the data file fuzz target with clang's libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time, seeded from fuzz/corpus and the
# kept crash cases in fuzz/regressions; then the catalogue import's target for half that time,
# seeded from fuzz/catalog_corpus. A finding fails the run and leaves its input in the
# work folder printed at the end; keep it in fuzz/regressions once it is fixed. Inputs may be as
# large as the reader's size limit (4 MB); the dictionary holds the format's keys and the corpus
# hostile shapes (long lists, many keys, deep nesting, a NUL byte, a number out of range).
#   fuzz/run.sh [SECONDS]     (default 60)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/slotsmith-fuzz.XXXXXX")
cxx=${FUZZ_CXX:-clang++}
include_json=$(pkg-config --cflags nlohmann_json 2>/dev/null || true)

"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$top/encoding/include" -I"$top/model/include" -I"$top/services/file/include" -I"$top/services/file" $include_json \
  "$top/fuzz/schedule_file_fuzz.cpp" "$top"/services/file/*.cpp "$top"/model/*.cpp "$top"/encoding/*.cpp \
  -o "$work/schedule_file_fuzz"

mkdir -p "$work/corpus" "$work/artifacts"
cp "$top"/fuzz/corpus/* "$top"/fuzz/regressions/* "$work/corpus/" 2>/dev/null || true
if ! "$work/schedule_file_fuzz" -max_total_time="$seconds" -max_len=4194304 -timeout=10 \
      -dict="$top/fuzz/schedule_file.dict" \
      -artifact_prefix="$work/artifacts/" "$work/corpus" > "$work/fuzz.log" 2>&1; then
  tail -n 40 "$work/fuzz.log"
  echo "fuzz: the data file reader failed; inputs in $work/artifacts" >&2
  exit 1
fi
grep -E '^(#[0-9]+\s+DONE|Done )' "$work/fuzz.log" | tail -n 1 || true
echo "fuzz: no finding in the data file reader in ${seconds} s"

# The catalogue import, for half as long, seeded from fuzz/catalog_corpus.
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$top/encoding/include" -I"$top/model/include" -I"$top/services/file/include" -I"$top/services/file" \
  -I"$top/services/texts/include" -I"$top/services/catalog/include" -I"$top/services/catalog" \
  $include_json "$top/fuzz/catalog_fuzz.cpp" "$top"/services/catalog/*.cpp \
  "$top"/services/file/*.cpp "$top"/services/texts/*.cpp "$top"/model/*.cpp "$top"/encoding/*.cpp \
  -o "$work/catalog_fuzz"
catalog_seconds=$(((seconds + 1) / 2))
mkdir -p "$work/catalog_corpus"
cp "$top"/fuzz/catalog_corpus/* "$work/catalog_corpus/"
if ! "$work/catalog_fuzz" -max_total_time="$catalog_seconds" -max_len=65536 -timeout=10 \
      -artifact_prefix="$work/artifacts/" "$work/catalog_corpus" > "$work/catalog_fuzz.log" 2>&1; then
  tail -n 40 "$work/catalog_fuzz.log"
  echo "fuzz: the catalogue import failed; inputs in $work/artifacts" >&2
  exit 1
fi
grep -E '^(#[0-9]+\s+DONE|Done )' "$work/catalog_fuzz.log" | tail -n 1 || true
echo "fuzz: no finding in the catalogue import in ${catalog_seconds} s"
rm -rf "$work"

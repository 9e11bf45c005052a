#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for a bounded time (default 30 s each).
# Usage: [KQ_FUZZ_JOBS=N] tools/fuzz.sh [seconds-per-target]; KQ_FUZZ_JOBS runs N targets at a time
# (default 1). Each target starts from its seeds (tools/fuzz/seeds.tsv: files of its kind from the
# build's own asset bundle, or hand-made ones) with its format's dictionary. A crash, hang, leak or
# any sanitizer report in any target fails the script; each target logs to build/fuzz/<name>.log
# and keeps what it found in build/fuzz/corpus/<name>. A table of runs and coverage ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
seconds=${1:-30}
jobs=${KQ_FUZZ_JOBS:-1}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKQ_FUZZ=ON -DKQ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}"

targets=()
for target in "$build"/fuzz/*; do
  [ -x "$target" ] && targets+=("$(basename "$target")")
done
# target name and dictionary, one a line; fails when a target has no seeds
plan=$(python3 tools/fuzz/make_seeds.py --table tools/fuzz/seeds.tsv --src . --bundle "$build/bundle" \
       --out "$build/seeds" "${targets[@]}")

# What a sanitizer or libFuzzer prints when it finds a fault (UndefinedBehaviorSanitizer also stops
# the run: the build does not recover from it).
faults='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|ERROR: libFuzzer|SUMMARY: [A-Za-z]*Sanitizer'

fuzz_one() {
  local name=$1 dictionary=$2 corpus log options=()
  corpus="$build/corpus/$name"
  log="$build/$name.log"
  mkdir -p "$corpus"
  [ "$dictionary" = - ] || options+=("-dict=tools/fuzz/dicts/$dictionary.dict")
  echo "fuzzing $name for ${seconds}s"
  local status=0
  # One input may take a while: the bundled fonts alone take seconds each in this instrumented
  # build on a loaded machine; a reader that runs away still overruns the limit.
  "$build/fuzz/$name" "${options[@]}" "$corpus" "$build/seeds/$name" -max_total_time="$seconds" -timeout=30 \
    -rss_limit_mb=2048 >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -Eq "$faults" "$log"; then
    echo "FAILED: $name (exit $status; see $log)"
    return 1
  fi
  echo "clean: $name"
}

status=0
running=0
# Waits for any one running target; its failure fails the script.
finish_one() {
  wait -n || status=1
  running=$((running - 1))
}
while read -r name dictionary; do
  fuzz_one "$name" "$dictionary" &
  running=$((running + 1))
  [ "$running" -lt "$jobs" ] || finish_one
done <<<"$plan"
while [ "$running" -gt 0 ]; do finish_one; done

printf '\n%-40s %12s %10s %8s\n' target runs coverage seeds
while read -r name dictionary; do
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$build/$name.log" | tail -1 || true)
  runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$done_line")
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$done_line")
  printf '%-40s %12s %10s %8s\n' "$name" "${runs:--}" "${cov:--}" "$(ls "$build/seeds/$name" | wc -l)"
done <<<"$plan"
exit $status

#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for a bounded time (default 30 s each).
# Usage: [KQ_FUZZ_JOBS=N] tools/fuzz.sh [seconds-per-target]; KQ_FUZZ_JOBS runs N targets at a time
# (default 1). A crash, hang or sanitizer report in any target fails the script; each target logs
# to build/fuzz/<name>.log and keeps its corpus in build/fuzz/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
seconds=${1:-30}
jobs=${KQ_FUZZ_JOBS:-1}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKQ_FUZZ=ON -DKQ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}"

fuzz_one() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 >"$build/$name.log" 2>&1; then
    echo "FAILED: $name (see $build/$name.log)"
    return 1
  fi
  echo "clean: $name ($(grep -o 'Done [0-9]* runs in [0-9]* second' "$build/$name.log" | tail -1))"
}

status=0
running=0
# Waits for any one running target; its failure fails the script.
finish_one() {
  wait -n || status=1
  running=$((running - 1))
}
for target in "$build"/fuzz/*; do
  [ -x "$target" ] || continue
  fuzz_one "$target" &
  running=$((running + 1))
  [ "$running" -lt "$jobs" ] || finish_one
done
while [ "$running" -gt 0 ]; do finish_one; done
exit $status

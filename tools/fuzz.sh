#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for a bounded time (default 30 s each).
# Usage: tools/fuzz.sh [seconds-per-target]; a crash, hang or sanitizer report fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
seconds=${1:-30}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKQ_FUZZ=ON -DKQ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}"
status=0
for target in "$build"/fuzz/*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 >"$build/$name.log" 2>&1; then
    echo "FAILED: $name (see $build/$name.log)"
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Compiles the optimised build with the tests and the benchmarks (Release, -DKQ_BENCHMARKS=ON, tests
# on by default: the widest build the README names) and fails when it prints a compiler warning:
# GCC's optimiser warnings (-Wmaybe-uninitialized, -Wrestrict, -Wstringop-*...) appear only in an
# optimised build, so the sanitizer test build cannot show them, and they appear in test and
# benchmark code as much as in the game's. It compiles every source of the game's Release build
# too (as shared layers), so it stands in for that one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KQ_WARNINGS_BUILD_DIR:-build/warnings}
start=$(date +%s)
log=$(mktemp)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKQ_TESTS=ON -DKQ_BENCHMARKS=ON \
  -DKQ_SHARED_LAYERS=ON >/dev/null
status=0
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}" 2>&1 | tee "$log" || status=$?
if grep -Eq '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$log"; then
  echo "FAILED: the Release build with tests and benchmarks printed compiler warnings:"
  grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$log" | sort -u | head -50
  status=1
fi
rm -f "$log"
echo "warnings build time: $(( $(date +%s) - start )) s"
exit $status

#!/usr/bin/env bash
# Compiles the game's Release build (the one scripts/play.sh makes, same flags, so compiles come from
# the shared compiler cache) and fails when it prints a compiler warning: GCC's optimiser warnings
# (-Wmaybe-uninitialized, -Wuse-after-free...) appear only in an optimised build, so the test build
# cannot show them. Builds the program and the tools, not the asset bundle.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KQ_WARNINGS_BUILD_DIR:-build/warnings}
start=$(date +%s)
log=$(mktemp)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKQ_TESTS=OFF >/dev/null
status=0
cmake --build "$build" -j "${KQ_JOBS:-$(nproc)}" --target kq123 kq_fontgen 2>&1 | tee "$log" || status=$?
if grep -Eq '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$log"; then
  echo "FAILED: the Release build printed compiler warnings:"
  grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$log" | sort -u | head -50
  status=1
fi
rm -f "$log"
echo "warnings build time: $(( $(date +%s) - start )) s"
exit $status

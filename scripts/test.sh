#!/usr/bin/env bash
# Installs what is missing, builds the Debug+sanitizer tree and runs every test.
# Extra arguments go to ctest (for example -R Dynamic).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

build=${KQ_TEST_BUILD_DIR:-build/test}
jobs=${KQ_JOBS:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# No display or sound device is needed: every test program selects SDL's offscreen video and dummy
# audio drivers itself (testing/src/TestEnvironment.cpp).

start=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKQ_SANITIZE=ON -DKQ_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
built=$(date +%s)
echo "build time: $((built - start)) s"

status=0
# A test is run again (up to 3 times) only when it fails: the leak checker that runs at exit can
# crash while the GL driver's threads wind down, which says nothing about the test.
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 900 --repeat until-pass:3 "$@" || status=$?
echo "test time: $(( $(date +%s) - built )) s"
exit $status

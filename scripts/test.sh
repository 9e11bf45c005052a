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
report="$(cd "$build" && pwd)/ctest-report.xml"
rm -f "$report"
# The whole output of a failed test is kept in the report (both ends when long): the lines that
# tell a leak checker's crash at exit from the test's own failure are at the start and the end.
# The window tests that play whole minigames by mouse draw every frame of some twenty minutes of
# play with software GL, about forty processor-minutes: under four jobs they would double the run.
select=()
if [ "$jobs" -lt 4 ]; then
  select=(-LE whole-minigames)
  echo "With $jobs jobs the window tests that play whole minigames (label whole-minigames) are left out;" \
    "ctest -L whole-minigames runs them."
fi
# Two slots a core: a test suite takes two, a flow played in real time (mostly waiting) one.
ctest --test-dir "$build" -j "$((2 * jobs))" --output-on-failure --timeout 900 --output-junit "$report" \
  --test-output-size-failed 4000000 --test-output-truncation middle "${select[@]}" "$@" || status=$?
if [ "$status" -ne 0 ] && [ -f "$report" ]; then
  failures=$(python3 scripts/ctest_failures.py "$report")
  [ -z "$failures" ] || status=0
  # Only the leak checker's own crash at exit (it can fail to stop a driver's threads winding
  # down, after every check has passed) earns another run; any other failure stands.
  while read -r kind name; do
    [ -n "$kind" ] || continue
    if [ "$kind" = failed ]; then
      echo "FAILED: $name"
      status=1
      continue
    fi
    pattern="^$(printf '%s' "$name" | sed 's/[][\\.^$*+?(){}|]/\\&/g')\$"
    if ctest --test-dir "$build" --timeout 900 --output-on-failure --repeat until-pass:2 -R "$pattern" >/dev/null; then
      echo "passed only on a retry (the leak checker crashed at exit): $name"
    else
      echo "FAILED (also when run again): $name"
      status=1
    fi
  done <<<"$failures"
elif [ "$status" -ne 0 ]; then
  echo "FAILED: ctest wrote no report"
fi
echo "test time: $(( $(date +%s) - built )) s"
exit $status

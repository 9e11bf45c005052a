#!/usr/bin/env bash
# The real program, started headless on a fresh documents folder, runs through its splash and
# launch screen to the landing screen and ends cleanly: status 0 and no sanitizer report (a
# sanitized build reports objects still alive at exit, such as screens kept by a reference cycle).
# Usage: clean_exit.sh KQ123 BUNDLE [FRAMES]
set -u
kq=$1 bundle=$2 frames=${3:-300}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
"$kq" --headless --frames "$frames" --bundle "$bundle" --docs "$tmp/docs" >"$tmp/out" 2>"$tmp/err" </dev/null
code=$?
if [ "$code" -ne 0 ] || grep -q -e "Sanitizer" "$tmp/err"; then
    echo "FAIL: exit $code"
    head -c 20000 "$tmp/err"
    exit 1
fi
echo "ok: $frames frames, exit 0, no sanitizer report"

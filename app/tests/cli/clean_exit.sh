#!/usr/bin/env bash
# The real program, started headless on a fresh documents folder, runs through its splash and
# launch screen to the landing screen and ends cleanly: status 0 and no sanitizer report (a
# sanitized build reports objects still alive at exit, such as screens kept by a reference cycle).
# So it does when started with its standard output, its standard error or all three standard
# descriptors closed (`kq123 >&-`, a launcher that closed them): no file it opens takes their place,
# so no log line lands in the lock file or in a saved file. Nor does a library's own file, opened
# by its initialiser before the game's code runs (with strace, where it is installed): /dev/null
# takes the closed numbers before any file but the libraries themselves is opened.
# Usage: clean_exit.sh KQ123 BUNDLE [FRAMES]
set -u
kq=$1 bundle=$2 frames=${3:-300}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
failures=0
run() { "$kq" --headless --frames "$frames" --bundle "$bundle" --docs "$tmp/docs-$1"; }
for closed in none output error all; do
    case $closed in
    none) run "$closed" >"$tmp/out" 2>"$tmp/err" </dev/null ;;
    output) run "$closed" >&- 2>"$tmp/err" </dev/null ;;
    error) run "$closed" >"$tmp/out" 2>&- </dev/null ;;
    all) run "$closed" >&- 2>&- <&- ;;
    esac
    code=$?
    docs=$tmp/docs-$closed
    # What the log writes on either stream, wherever it went.
    logged=$(grep -l -r -a -e "Build date" -e "Launching" -e "Warn: " -e "\[nme\]" "$docs")
    if [ "$code" -ne 0 ] || { [ -f "$tmp/err" ] && grep -q -e "Sanitizer" "$tmp/err"; }; then
        echo "FAIL ($closed closed): exit $code"
        [ -f "$tmp/err" ] && head -c 20000 "$tmp/err"
        failures=$((failures + 1))
    elif [ -s "$docs/game.lock" ] || [ -n "$logged" ]; then
        echo "FAIL ($closed closed): the lock file holds $(stat -c %s "$docs/game.lock") bytes; log lines in:" $logged
        failures=$((failures + 1))
    else
        echo "ok ($closed closed): $frames frames, exit 0, no sanitizer report, no log line in its files"
    fi
    rm -f "$tmp/out" "$tmp/err"
done
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
    # The leak checker does not run under a tracer.
    ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=openat -o "$tmp/opened" "$kq" --help >&- 2>&- </dev/null
    first=$(grep -E 'openat\(.*= [0-9]+$' "$tmp/opened" | grep -v -E '"[^"]*(\.so(\.[0-9.]+)?|/ld\.so\.cache)"' |
        head -1 | sed -E 's/^[^"]*"([^"]*)".*= ([0-9]+)$/\1 as \2/')
    if [ "$first" = "/dev/null as 1" ]; then
        echo "ok (output and error closed): /dev/null is the first file opened"
    else
        echo "FAIL (output and error closed): the first file opened is $first"; failures=$((failures + 1))
    fi
else
    echo "skip the first file opened: strace is not installed, or cannot trace here"
fi
[ "$failures" -eq 0 ]

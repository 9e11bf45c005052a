#!/usr/bin/env bash
# The program's answers to its command line: usage, unknown options and bad paths, with their exit
# codes and streams. Usage: command_line.sh KQ123 BUNDLE
set -u
kq=$1 bundle=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect NAME CODE STREAM-THAT-MUST-MATCH PATTERN -- ARGS...
expect() {
    local name=$1 code=$2 stream=$3 pattern=$4
    shift 5
    "$kq" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
    local got=$?
    if [ "$got" -ne "$code" ]; then
        echo "FAIL $name: exit $got, wanted $code"; failures=$((failures + 1)); return
    fi
    if ! grep -q -e "$pattern" "$tmp/$stream"; then
        echo "FAIL $name: '$pattern' not on $stream"; cat "$tmp/out" "$tmp/err"; failures=$((failures + 1)); return
    fi
    echo "ok $name"
}

touch "$tmp/a-file"
mkdir "$tmp/not-a-bundle"
expect help 0 out "--screenshots" -- --help
expect short-help 0 out "--open-url" -- -h
expect unknown-option 2 err "unknown option --bogus" -- --headless --bogus
expect no-bundle 2 err "^kq123: no asset bundle" -- --headless --frames 1 --bundle "$tmp/not-a-bundle"
expect docs-is-a-file 2 err "^kq123: --docs" -- --headless --frames 1 --bundle "$bundle" --docs "$tmp/a-file"
expect bad-value 2 err "^kq123: bad number for --frames: ten$" -- --headless --frames ten --bundle "$bundle"
expect missing-value 2 err "^kq123: missing value for --seed$" -- --headless --bundle "$bundle" --seed
# An empty name is none: never the default folder or bundle without a word.
XDG_DATA_HOME=$tmp/xdg expect empty-docs 2 err "^kq123: empty value for --docs$" -- --headless --frames 1 \
    --bundle "$bundle" --docs ""
[ -e "$tmp/xdg" ] && { echo "FAIL empty-docs: the default folder was used"; failures=$((failures + 1)); }
expect empty-bundle 2 err "^kq123: empty value for --bundle$" -- --headless --frames 1 --bundle "" --docs "$tmp/docs"
# A line break in an argument stays inside the program's one line.
expect unknown-option-with-a-line-break 2 err '^kq123: unknown option "--a\\nb"$' -- --headless "--a
b"
# A failure while running names the program too, and exits 1.
expect unwritable-screenshot 1 err "^kq123: could not write screenshot $tmp/no-folder/shot.png$" -- --headless \
    --bundle "$bundle" --docs "$tmp/docs" --screenshot "$tmp/no-folder/shot.png"
# Frames asked for that the run never reached are named.
expect screenshots-past-the-end 0 err "^kq123: frames 4 to 9 of --screenshots were not written: the run ended after 3 frames$" \
    -- --headless --bundle "$bundle" --docs "$tmp/docs" --frames 3 --screenshots "1:9:$tmp/shot-%d.png"
if [ ! -f "$tmp/shot-3.png" ] || [ -e "$tmp/shot-4.png" ]; then
    echo "FAIL screenshots-past-the-end: frames 1 to 3 are the ones written"; failures=$((failures + 1))
fi
# With no game running, a link is not lost silently: the game says so and starts.
XDG_RUNTIME_DIR=$tmp expect first-start-link 0 err "No running game took the link" -- --headless --frames 1 \
    --bundle "$bundle" --docs "$tmp/docs" --open-url "kq123://login?code=1"
# A program run from its build tree finds the tree's bundle without being told.
if [ "$(dirname "$kq")/../bundle" -ef "$bundle" ]; then
    KQ_BUNDLE_DIR= expect build-tree-bundle 0 err "Launching app" -- --headless --frames 1 --docs "$tmp/docs2"
fi
[ "$failures" -eq 0 ]

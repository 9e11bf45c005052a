#!/usr/bin/env bash
# A run whose last save fails says so and fails: "kq123: progress could not be saved in FOLDER
# (FILES could not be written; is its storage full?)" and status 1, however the run ends: at its
# frame limit, or by an error leaving it (a screenshot that cannot be written). Nothing in the
# folder is lost meanwhile: the user file stays as it was, and a stash whose players it could not
# take stays beside it. With room, the same run ends with status 0, no such line, and its files
# written. The data folder lies on a small tmpfs filled to its last byte, mounted in a user and
# mount namespace of the test's own (skipped where none can be made).
# Usage: unsaved_progress.sh KQ123 BUNDLE
set -u
if [ "${KQ_IN_NAMESPACE:-}" != 1 ]; then
    unshare -rm true 2>/dev/null || { echo "skip: no user namespace can be made here"; exit 0; }
    exec unshare -rm env KQ_IN_NAMESPACE=1 bash "$0" "$@"
fi
kq=$(realpath "$1") bundle=$(realpath "$2")
tmp=$(mktemp -d)
trap 'umount "$tmp/disk" 2>/dev/null; rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
mkdir "$tmp/disk"
mount -t tmpfs -o size=256k tmpfs "$tmp/disk" || { echo "skip: no tmpfs can be mounted here"; exit 0; }
docs=$tmp/disk/kq123
mkdir "$docs"
user='{"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Ann","current_game_id":"kq1","saves":[]}]}'
stash='{"guid":"u-0","user_type":5,"players":[{"guid":"p-2","name":"Ben","current_game_id":"kq1","saves":[]}]}'
failures=0

# fill: the disk full to its last byte; no settings, so the start writes them.
fill() {
    rm -f "$tmp/disk/fill" "$docs/settings.json"
    printf '%s' "$user" >"$docs/user.json"
    printf '%s' "$stash" >"$docs/local_user.json"
    dd if=/dev/zero of="$tmp/disk/fill" bs=4k 2>/dev/null
    dd if=/dev/zero of="$tmp/disk/fill" bs=1 oflag=append conv=notrunc 2>/dev/null
}

# expect NAME CODE UNSAVED -- ARGS...: a headless run with ARGS exits CODE; UNSAVED names the files
# its progress line lists ("" for no such line).
expect() {
    local name=$1 code=$2 unsaved=$3 said want=''
    shift 4
    "$kq" --headless --bundle "$bundle" --docs "$docs" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
    local got=$?
    said=$(grep "^kq123: progress" "$tmp/err")
    [ -n "$unsaved" ] && want="kq123: progress could not be saved in $docs ($unsaved could not be written; is its storage full?)"
    if [ "$got" -ne "$code" ]; then
        echo "FAIL $name: exit $got, wanted $code"; grep "^kq123: " "$tmp/err"; failures=$((failures + 1))
    elif [ "$said" != "$want" ]; then
        echo "FAIL $name: said '$said', wanted '$want'"; failures=$((failures + 1))
    elif grep -q "Sanitizer" "$tmp/err"; then
        echo "FAIL $name: sanitizer report"; head -c 20000 "$tmp/err"; failures=$((failures + 1))
    else
        echo "ok $name"
    fi
}
# kept NAME: the folder still holds what it held before the full disk's run.
kept() {
    if [ "$(cat "$docs/user.json")" != "$user" ] || [ "$(cat "$docs/local_user.json")" != "$stash" ]; then
        echo "FAIL $1: the folder's files changed"; failures=$((failures + 1))
    fi
}

fill
expect frame-limit 1 "user.json and settings.json" -- --frames 5
kept frame-limit
fill
expect error-leaving-the-run 1 "user.json and settings.json" -- --frames 5 --screenshot "$tmp/missing/shot.png"
grep -q "^kq123: could not write screenshot" "$tmp/err" || { echo "FAIL error-leaving-the-run: no error said"; failures=$((failures + 1)); }
kept error-leaving-the-run
fill
rm "$tmp/disk/fill"
expect with-room 0 "" -- --frames 5
if [ ! -f "$docs/settings.json" ] || [ -e "$docs/local_user.json" ] || ! grep -q '"Ben"' "$docs/user.json"; then
    echo "FAIL with-room: the files were not written"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]

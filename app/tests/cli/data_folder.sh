#!/usr/bin/env bash
# A data folder the game cannot use stops the start with one line, "kq123: cannot use the data
# folder PATH: REASON", and status 1 (2 for a folder named with --docs: a bad argument), having
# written nothing anywhere: not into the folder it was started in either, where its files once
# went. A name with a line break is quoted, so the line stays one. A link at the folder's lock file
# is refused (its target, anywhere, would be made), as is one that is no plain file, and a lock
# file the user cannot open is named, with the likely cause: another user's game (tried as another
# user, from a copy of the program where the build lies out of that user's reach). With HOME unset,
# the folder is the one under the home of the user's account entry, as other XDG programs find it;
# the cases that need an account entry of the test's own run in a user namespace (skipped where
# none can be made).
# Usage: data_folder.sh KQ123 BUNDLE
set -u
kq=$(realpath "$1") bundle=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
failures=0

# expect NAME CODE LINE MADE -- COMMAND...: COMMAND (the program, with its environment) runs three
# headless frames in an empty folder of its own and exits CODE; LINE is its one "kq123: " line on
# the error stream, or empty for none; MADE, when not empty, is the folder its files went to.
expect() {
    local name=$1 code=$2 line=$3 made=$4
    shift 5
    local here=$tmp/started-in-$name said
    mkdir "$here"
    (cd "$here" && "$@" --headless --frames 3 --bundle "$bundle" >"$tmp/out" 2>"$tmp/err" </dev/null)
    local got=$?
    said=$(grep "^kq123: " "$tmp/err")
    if [ "$got" -ne "$code" ]; then
        echo "FAIL $name: exit $got, wanted $code"; tail -5 "$tmp/err"; failures=$((failures + 1))
    elif [ "$said" != "$line" ]; then
        echo "FAIL $name: said '$said', wanted '$line'"; failures=$((failures + 1))
    elif [ -n "$(ls -A "$here")" ]; then
        echo "FAIL $name: wrote into the folder it was started in: $(ls -A "$here" | tr '\n' ' ')"; failures=$((failures + 1))
    elif [ -n "$made" ] && [ ! -f "$made/settings.json" ]; then
        echo "FAIL $name: nothing saved in $made"; failures=$((failures + 1))
    elif grep -q "Sanitizer" "$tmp/err"; then
        echo "FAIL $name: sanitizer report"; head -c 20000 "$tmp/err"; failures=$((failures + 1))
    else
        echo "ok $name"
    fi
}

touch "$tmp/a-file"
ln -s loop "$tmp/loop"
ln -s nowhere "$tmp/dangling"
use="kq123: cannot use the data folder"
expect through-a-file 1 "$use $tmp/a-file/data/kq123: Not a directory" "" -- \
    env XDG_DATA_HOME="$tmp/a-file/data" "$kq"
expect link-loop 1 "$use $tmp/loop/kq123: Too many levels of symbolic links" "" -- env XDG_DATA_HOME="$tmp/loop" "$kq"
expect dangling-link 1 "$use $tmp/dangling/kq123: it runs through a link to nothing" "" -- \
    env XDG_DATA_HOME="$tmp/dangling" "$kq"
expect xdg-names-a-file 1 "$use $tmp/a-file/kq123: Not a directory" "" -- env XDG_DATA_HOME="$tmp/a-file" "$kq"
# Named on the command line, the folder is a bad argument.
expect docs-through-a-file 2 "$use $tmp/a-file/docs: Not a directory" "" -- "$kq" --docs "$tmp/a-file/docs"
expect docs-dangling-link 2 "$use $tmp/dangling: it runs through a link to nothing" "" -- "$kq" --docs "$tmp/dangling"
expect docs-name-with-a-line-break 2 "$use \"$tmp/a-file/two\\nlines\": Not a directory" "" -- "$kq" --docs "$tmp/a-file/two
lines"

# The lock file.
mkdir "$tmp/linked-lock"
ln -s "$tmp/outside" "$tmp/linked-lock/game.lock"
expect lock-file-links-out 2 "$use $tmp/linked-lock: its lock file $tmp/linked-lock/game.lock is a symbolic link, which could \
lead out of the folder: remove it" "" -- "$kq" --docs "$tmp/linked-lock"
[ -e "$tmp/outside" ] && { echo "FAIL lock-file-links-out: made $tmp/outside"; failures=$((failures + 1)); }
mkdir "$tmp/piped-lock"
mkfifo "$tmp/piped-lock/game.lock"
expect lock-file-is-a-pipe 2 "$use $tmp/piped-lock: its lock file $tmp/piped-lock/game.lock is not a plain file" "" -- \
    "$kq" --docs "$tmp/piped-lock"
# As a user other than root, whom no file's mode stops: nobody where the test runs as root.
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$tmp"
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
else
    as_user() { "$@"; }
fi
denied="cannot be opened (Permission denied): the game may be running on it for another user"
# That user must reach the program, the build's libraries and the bundle. Where the build lies in a
# folder the user cannot read, the program and those libraries are copied where it can, beside a
# bundle of the one folder a start looks for (these starts end before any asset is read); where even
# the copy cannot run, the cases say they were skipped.
user_kq=$kq user_bundle=$bundle
if [ "$(id -u)" -eq 0 ] && ! as_user "$kq" --help >/dev/null 2>&1; then
    mkdir -p "$tmp/program/lib" "$tmp/program/bundle/kqcore"
    cp "$kq" "$tmp/program/kq123"
    ldd "$kq" | awk '$3 ~ /^\// {print $3}' | grep -v -E '^/(usr/)?lib' | xargs -r cp -t "$tmp/program/lib"
    chmod -R a+rX "$tmp/program"
    user_kq=$tmp/program/kq123 user_bundle=$tmp/program/bundle
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups env LD_LIBRARY_PATH="$tmp/program/lib" "$@"; }
fi
as_user "$user_kq" --help >/dev/null 2>&1 || user_kq=''
# as_other NAME CODE LINE: a start as that user on the folder named last, or a line saying the case
# was skipped.
as_other() {
    local name=$1 code=$2 line=$3 folder=$4
    if [ -z "$user_kq" ]; then
        echo "skip $name: the program cannot be run as user 65534 here"
        return
    fi
    local kept=$bundle
    bundle=$user_bundle
    expect "$name" "$code" "$line" "" -- as_user "$user_kq" --docs "$folder"
    bundle=$kept
}
mkdir "$tmp/own"
touch "$tmp/own/game.lock"
chmod 400 "$tmp/own/game.lock"
[ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$tmp/own"
as_other unwritable-lock-file 2 "$use $tmp/own: its lock file $tmp/own/game.lock $denied" "$tmp/own"
if [ "$(id -u)" -eq 0 ]; then
    # A folder two users share, where the other user's game made the lock file.
    mkdir -m 1777 "$tmp/shared"
    touch "$tmp/shared/game.lock"
    chmod 600 "$tmp/shared/game.lock"
    as_other another-users-lock-file 2 "$use $tmp/shared: its lock file $tmp/shared/game.lock $denied" "$tmp/shared"
else
    echo "skip another-users-lock-file: the test runs as one user"
fi

# HOME unset: the account entry's home, from a passwd file of the test's own (the process is root
# in the namespace, so its entry is root's).
if unshare -rm true 2>/dev/null; then
    # as_account HOME COMMAND...: COMMAND with the account's home HOME and neither HOME nor
    # XDG_DATA_HOME set.
    as_account() {
        local home=$1
        shift
        printf 'root:x:0:0:root:%s:/bin/sh\n' "$home" >"$tmp/passwd"
        unshare -rm sh -c 'mount --bind "$0" /etc/passwd && exec env -u HOME -u XDG_DATA_HOME "$@"' "$tmp/passwd" "$@"
    }
    mkdir -p "$tmp/account-home" "$tmp/broken-home"
    touch "$tmp/broken-home/.local"
    expect home-unset "0" "" "$tmp/account-home/.local/share/kq123" -- as_account "$tmp/account-home" "$kq"
    expect home-unset-unusable-account-home 1 "$use $tmp/broken-home/.local/share/kq123: Not a directory" "" -- \
        as_account "$tmp/broken-home" "$kq"
else
    echo "skip home-unset: no user namespace can be made here"
fi
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# One game per data folder. While a game runs on a folder, a second start on it (by its name, by a
# link to it, or as the default $XDG_DATA_HOME/kq123) ends at once with status 0 and the line
# "kq123: already running on FOLDER; its window is brought to the front", leaving the running game
# and its user.json alone: also once the folder's lock file was removed, or every file of the
# folder (the lock file too) was replaced by a copy from a backup, or the folder itself was. A
# start on another folder runs; so does one after the first game was killed with SIGKILL (the
# lock goes with its process), and one made the moment the first game is told to end with
# SIGTERM (it waits for that end; a game that never ends gets five seconds, then status 1 and a
# line saying it is still ending). A link for the web login is still handed to the running game.
# Usage: second_start.sh KQ123 BUNDLE
set -u
kq=$1 bundle=$2
tmp=$(mktemp -d)
first='' ending=''
trap 'for p in $first $ending; do kill -9 "$p" 2>/dev/null; done; rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
# A runtime folder of the test's own: the running game's link socket is there.
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
docs=$tmp/data/kq123
mkdir -p "$docs" "$tmp/other"
ln -s "$docs" "$tmp/link"
printf '%s' '{"server_address":"http://127.0.0.1:9"}' >"$docs/settings.json"
printf '%s' '{"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Ann","current_game_id":"kq1","saves":[]}]}' \
    >"$docs/user.json"
failures=0

# The first game, headless at the frame rate (a replay paces it) until it is ended.
echo 'f36000 quit' >"$tmp/idle.txt"
start_first() {
    "$kq" --headless --replay "$tmp/idle.txt" --bundle "$bundle" --docs "$docs" >"$tmp/first.out" 2>"$tmp/first.err" \
        </dev/null &
    first=$!
    for _ in $(seq 300); do
        grep -q "^Build date" "$tmp/first.out" && break
        kill -0 "$first" 2>/dev/null || break
        sleep 0.5
    done
    grep -q "^Build date" "$tmp/first.out" || { echo "FAIL: the first game never started"; tail -20 "$tmp/first.err"; exit 1; }
}
start_first
user_before=$(cat "$docs/user.json")
# relocked: waits until the first game has taken its removed or replaced locks again (it looks once
# a second), so that the next case meets the state it names.
relocked=0
relocked() {
    relocked=$((relocked + 1))
    for _ in $(seq 120); do
        [ "$(grep -c "or its lock file was removed or replaced: locked again" "$tmp/first.err")" -ge "$relocked" ] && return
        sleep 0.5
    done
    echo "FAIL: the first game did not lock its folder again"; failures=$((failures + 1))
}
# From a backup made while the game ran: each file copied beside its place and renamed over it, as
# rsync does.
cp -a "$docs" "$tmp/backup"
copy_back() {
    local f
    for f in "$tmp/backup"/*; do
        cp -a "$f" "$docs/.copy" && mv "$docs/.copy" "$docs/${f##*/}"
    done
}

# second NAME WANT -- ARGS...: a start of three headless frames with ARGS, while the first game
# runs or after it was killed; WANT is "runs", "handed" (a link taken by the running game),
# "still-ending" (the first game is ending and does not end), "unseen" (turned away by a game that
# cannot be asked to show its window: a stopped one) or the folder named by the line of a start
# turned away.
second() {
    local name=$1 want=$2 shot=$tmp/shot-$1.png said
    shift 3
    "$kq" --headless --frames 3 --screenshot "$shot" --bundle "$bundle" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
    local code=$?
    said=$(grep "^kq123: " "$tmp/err")
    local ran=no
    [ -f "$shot" ] && ran=yes
    case $want in
    runs) [ "$code" -eq 0 ] && [ -z "$said" ] && [ "$ran" = yes ] ;;
    handed) [ "$code" -eq 0 ] && [ -z "$said" ] && [ "$ran" = no ] && ! grep -q "No running game took the link" "$tmp/err" ;;
    still-ending) [ "$code" -eq 1 ] && [ "$said" = "kq123: the game on $docs is still ending; start it again when it has ended" ] &&
        [ "$ran" = no ] ;;
    unseen) [ "$code" -eq 0 ] && [ "$said" = "kq123: already running on $docs; switch to its window" ] && [ "$ran" = no ] ;;
    *) [ "$code" -eq 0 ] && [ "$said" = "kq123: already running on $want; its window is brought to the front" ] &&
        [ "$ran" = no ] ;;
    esac || {
        echo "FAIL $name: exit $code, said '$said', ran: $ran (wanted $want)"; tail -5 "$tmp/err"
        failures=$((failures + 1)); return
    }
    if [ -n "$first" ] && ! kill -0 "$first" 2>/dev/null; then
        echo "FAIL $name: the first game ended"; first=''; failures=$((failures + 1)); return
    fi
    if [ -n "$first" ] && [ "$(cat "$docs/user.json")" != "$user_before" ]; then
        echo "FAIL $name: user.json changed"; failures=$((failures + 1)); return
    fi
    echo "ok $name"
}

second same-folder "$docs" -- --docs "$docs"
second by-a-link "$tmp/link" -- --docs "$tmp/link"
XDG_DATA_HOME=$tmp/data second default-folder "$docs" --
second other-folder runs -- --docs "$tmp/other"
second link-for-the-login handed -- --docs "$docs" --open-url "kwq123://login?code=1"
# Stopped, the first game cannot take a new lock file before the second start does: only the lock
# on the folder itself turns that start away.
kill -STOP "$first"
rm "$docs/game.lock"
second lock-file-removed unseen -- --docs "$docs"
kill -CONT "$first"
relocked
copy_back
second files-copied-back "$docs" -- --docs "$docs"
relocked
mv "$docs" "$tmp/moved-away"
cp -a "$tmp/backup" "$docs"
relocked
second folder-replaced "$docs" -- --docs "$docs"
kill -9 "$first"
wait "$first" 2>/dev/null
first=''
second after-the-first-was-killed runs -- --docs "$docs"
start_first
ending=$first first=''
kill -TERM "$ending"
second while-the-first-ends runs -- --docs "$docs"
wait "$ending"
# Stopped once it has begun to end (its lock turned to a read lock), the game holds the folder on.
# The lock is looked for without a pause and the game stopped at once; one that ended all the same
# before it stopped (a busy machine) is started and stopped again.
read_locked() { grep -q "POSIX *ADVISORY *READ *$1 " /proc/locks; }
for try in 1 2 3 4 5; do
    start_first
    ending=$first first=''
    kill -TERM "$ending"
    deadline=$((SECONDS + 20))
    until read_locked "$ending" || ! kill -0 "$ending" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; do :; done
    kill -STOP "$ending" 2>/dev/null
    # Stopped for sure (a stop is taken a moment after it is sent), and still holding its lock.
    state=$(ps -o state= -p "$ending")
    until [ "$state" = T ] || [ -z "$state" ] || [ "$state" = Z ]; do
        sleep 0.01
        state=$(ps -o state= -p "$ending")
    done
    [ "$state" = T ] && read_locked "$ending" && break
    echo "note: the first game ended before it could be stopped (try $try)"
    kill -CONT "$ending" 2>/dev/null
    wait "$ending"
    ending=''
done
[ -n "$ending" ] || { echo "FAIL while-the-first-never-ends: the first game could not be stopped while ending"; exit 1; }
second while-the-first-never-ends still-ending -- --docs "$docs"
kill -CONT "$ending"
wait "$ending"
ending=''
[ "$failures" -eq 0 ]

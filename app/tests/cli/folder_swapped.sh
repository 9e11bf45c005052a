#!/usr/bin/env bash
# The data folder swapped for a backup while a child plays (`mv D D.old; cp -r backup D`), and a
# second game started on it at once, before the first can take the folder again: the first game
# writes nothing into the folder the second now holds. Its progress goes on in the folder it still
# holds (D.old, which it names), and D's user.json stays as the backup made it while both run. Once
# the second game has ended, the first takes the folder again and finds there the player only the
# backup held: at its end D's user.json holds both players and the first game's progress.
# The first game is held stopped across the swap and the second start, so that the second always
# takes the folder first.
# Usage: folder_swapped.sh KQ123 BUNDLE
set -u
kq=$1 bundle=$2
tmp=$(mktemp -d)
first='' second=''
trap 'for p in $first $second; do kill -CONT "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done; rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
docs=$tmp/kq123 backup=$tmp/backup
mkdir -p "$docs" "$backup"
settings='{"server_address":"http://127.0.0.1:9"}'
mia='{"guid":"p-1","name":"Mia","current_game_id":"kq1","saves":[]}'
ben='{"guid":"p-2","name":"Ben","current_game_id":"kq1","saves":[]}'
printf '%s' "$settings" >"$docs/settings.json"
printf '%s' "$settings" >"$backup/settings.json"
printf '%s' "{\"guid\":\"u-1\",\"user_type\":5,\"players\":[$mia]}" >"$docs/user.json"
printf '%s' "{\"guid\":\"u-1\",\"user_type\":5,\"players\":[$mia,$ben]}" >"$backup/user.json"

fail() {
    echo "FAIL: $*"
    for f in "$tmp"/first.err "$tmp"/second.err; do [ -f "$f" ] && tail -15 "$f"; done
    exit 1
}
# wait_for FILE TEXT [COUNT]: until FILE holds TEXT (COUNT times), for a minute at most.
wait_for() {
    for _ in $(seq 120); do
        [ "$(grep -c -- "$2" "$1" 2>/dev/null)" -ge "${3:-1}" ] && return 0
        sleep 0.5
    done
    return 1
}
# wait_ended PID: until it has ended (its status is the function's).
wait_ended() { wait "$1"; }

# The launch screen's play button, then Mia in the player list; her game then goes on.
printf '%s\n' 'f420 down 512 452' 'f424 up 512 452' 'f560 down 282 440' 'f563 up 282 440' >"$tmp/choose-mia.txt"
echo 'f36000 quit' >"$tmp/idle.txt"
"$kq" --headless --replay "$tmp/choose-mia.txt" --bundle "$bundle" --docs "$docs" >"$tmp/first.out" 2>"$tmp/first.err" </dev/null &
first=$!
wait_for "$tmp/first.out" "World kq1\." || fail "Mia's game never started"

kill -STOP "$first"
sleep 0.1
touch "$tmp/swapped"
mv "$docs" "$docs.old"
cp -r "$backup" "$docs"
"$kq" --headless --replay "$tmp/idle.txt" --bundle "$bundle" --docs "$docs" >"$tmp/second.out" 2>"$tmp/second.err" </dev/null &
second=$!
wait_for "$tmp/second.out" "^Build date" || fail "the second game never started"
kill -CONT "$first"
wait_for "$tmp/first.err" "cannot be locked again" || fail "the first game did not find its folder replaced"
wait_for "$tmp/first.err" "keeps its files in $docs.old" || fail "the first game did not say where its files are kept"
for _ in $(seq 20); do [ "$docs.old/user.json" -nt "$tmp/swapped" ] && break; sleep 0.5; done
[ "$docs.old/user.json" -nt "$tmp/swapped" ] || fail "the first game did not keep its players in $docs.old"
cmp -s "$backup/user.json" "$docs/user.json" || fail "the first game wrote into the folder the second holds: $(cat "$docs/user.json")"

kill -TERM "$second"
wait_ended "$second" || fail "the second game ended with status $?"
second=''
wait_for "$tmp/first.err" "locked again" 2 || fail "the first game did not take its folder again"
for _ in $(seq 60); do grep -q '"name":"Ben"' "$docs/user.json" && grep -q '"game_id":"kq1"' "$docs/user.json" && break; sleep 0.5; done
kill -TERM "$first"
wait_ended "$first" || fail "the first game ended with status $?"
first=''
user=$(cat "$docs/user.json")
case $user in
*'"name":"Mia"'*'"game_id":"kq1"'*'"name":"Ben"'* | *'"name":"Ben"'*'"name":"Mia"'*'"game_id":"kq1"'*) ;;
*) fail "at the end $docs/user.json holds: $user" ;;
esac
grep -q "Sanitizer" "$tmp/first.err" "$tmp/second.err" && fail "a sanitizer report"
echo "ok: the second game's files were left alone, and the first found Ben once it had the folder again"

#!/usr/bin/env bash
# The data folder swapped for a backup while a child plays (`mv D D.old; cp -r backup D`), and a
# second game started on it at once, before the first can take the folder again. The first game
# then writes nothing into the folder the second holds: its progress goes on in the folder it still
# holds (D.old, which it names), and D's user.json stays as the backup made it. Two endings:
# - first-ends-first: the first game is ended while the second runs; its save lands in D.old;
# - second-ends-first: the first takes the folder again and finds there the player only the backup
#   held; at its end D's user.json holds both players and the first game's progress.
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
settings='{"server_address":"http://127.0.0.1:9"}'
mia='{"guid":"p-1","name":"Mia","current_game_id":"kq1","saves":[]}'
ben='{"guid":"p-2","name":"Ben","current_game_id":"kq1","saves":[]}'
# The launch screen's play button, then Mia in the player list; her game then goes on.
printf '%s\n' 'f420 down 512 452' 'f424 up 512 452' 'f560 down 282 440' 'f563 up 282 440' >"$tmp/choose-mia.txt"
echo 'f36000 quit' >"$tmp/idle.txt"
failures=0

# wait_for FILE TEXT [COUNT]: until FILE holds TEXT (COUNT times), for a minute at most.
wait_for() {
    for _ in $(seq 120); do
        [ "$(grep -c -- "$2" "$1" 2>/dev/null)" -ge "${3:-1}" ] && return 0
        sleep 0.5
    done
    return 1
}
# end PID: ends the game as its window's closing would, and answers its status.
end() {
    kill -TERM "$1"
    wait "$1"
}

# swapped NAME ENDING: one round, in a folder of its own; 1 when a check failed.
swapped() {
    local name=$1 ending=$2 docs=$tmp/$1/kq123 backup=$tmp/$1/backup log=$tmp/$1
    mkdir -p "$docs" "$backup"
    printf '%s' "$settings" >"$docs/settings.json"
    printf '%s' "$settings" >"$backup/settings.json"
    printf '%s' "{\"guid\":\"u-1\",\"user_type\":5,\"players\":[$mia]}" >"$docs/user.json"
    printf '%s' "{\"guid\":\"u-1\",\"user_type\":5,\"players\":[$mia,$ben]}" >"$backup/user.json"
    "$kq" --headless --replay "$tmp/choose-mia.txt" --bundle "$bundle" --docs "$docs" >"$log/first.out" \
        2>"$log/first.err" </dev/null &
    first=$!
    wait_for "$log/first.out" "World kq1\." || { echo "FAIL $name: Mia's game never started"; return 1; }

    kill -STOP "$first"
    sleep 0.1
    touch "$log/swapped"
    mv "$docs" "$docs.old"
    cp -r "$backup" "$docs"
    "$kq" --headless --replay "$tmp/idle.txt" --bundle "$bundle" --docs "$docs" >"$log/second.out" \
        2>"$log/second.err" </dev/null &
    second=$!
    wait_for "$log/second.out" "^Build date" || { echo "FAIL $name: the second game never started"; return 1; }
    kill -CONT "$first"
    wait_for "$log/first.err" "cannot be locked again" ||
        { echo "FAIL $name: the first game did not find its folder replaced"; return 1; }
    if [ "$ending" = first-ends-first ]; then
        end "$first" || { echo "FAIL $name: the first game ended with status $?"; return 1; }
        first=''
        cmp -s "$backup/user.json" "$docs/user.json" ||
            { echo "FAIL $name: the first game wrote into the folder the second holds: $(cat "$docs/user.json")"; return 1; }
        grep -q '"game_id":"kq1"' "$docs.old/user.json" ||
            { echo "FAIL $name: Mia's progress is not in the folder the first game held: $(cat "$docs.old/user.json")"; return 1; }
        end "$second" || { echo "FAIL $name: the second game ended with status $?"; return 1; }
        second=''
    else
        # It keeps its players in the folder it still holds once it has seen the folder taken.
        for _ in $(seq 120); do [ "$docs.old/user.json" -nt "$log/swapped" ] && break; sleep 0.5; done
        cmp -s "$backup/user.json" "$docs/user.json" ||
            { echo "FAIL $name: the first game wrote into the folder the second holds: $(cat "$docs/user.json")"; return 1; }
        end "$second" || { echo "FAIL $name: the second game ended with status $?"; return 1; }
        second=''
        wait_for "$log/first.err" "locked again" 2 || { echo "FAIL $name: the first game did not take its folder again"; return 1; }
        # It looks at its files once a second; its last save takes in what it has not seen yet.
        sleep 3
        end "$first" || { echo "FAIL $name: the first game ended with status $?"; return 1; }
        first=''
        local user
        user=$(cat "$docs/user.json")
        case $user in
        *'"name":"Mia"'*'"game_id":"kq1"'*'"name":"Ben"'* | *'"name":"Ben"'*'"name":"Mia"'*'"game_id":"kq1"'*) ;;
        *) echo "FAIL $name: at the end the folder's user.json holds: $user"; return 1 ;;
        esac
    fi
    grep -q "keeps its files in $docs.old" "$log/first.err" ||
        { echo "FAIL $name: the first game did not say where its files were kept"; return 1; }
    [ "$docs.old/user.json" -nt "$log/swapped" ] ||
        { echo "FAIL $name: the first game did not keep its players in the folder it held"; return 1; }
    if grep -q "Sanitizer" "$log/first.err" "$log/second.err"; then echo "FAIL $name: a sanitizer report"; return 1; fi
    echo "ok $name"
}

for ending in first-ends-first second-ends-first; do
    if ! swapped "$ending" "$ending"; then
        failures=$((failures + 1))
        for f in "$tmp/$ending"/*.err; do [ -f "$f" ] && { echo "--- $f"; grep -v ALSA "$f" | tail -8; }; done
        for p in $first $second; do kill -CONT "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done
        first='' second=''
    fi
done
exit "$failures"

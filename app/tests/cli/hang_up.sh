#!/usr/bin/env bash
# The real program, started headless on a documents folder with one player and left in her game,
# is ended by a signal: SIGTERM, SIGHUP as when the terminal that started it closes, SIGQUIT as
# Ctrl+\ sends it, and the others a desktop session, a batch system (its time and processor
# limits) or a power daemon sends to end a program: SIGUSR2, SIGALRM, SIGVTALRM, SIGXCPU and
# SIGPWR. Or its output is closed under it (`kq123 | head`, a launcher whose log pipe
# went), and it goes on, writing its later lines to nothing, until its script quits. Every way,
# the game on screen is saved (her first save is written only then) and the status is 0, with no
# sanitizer report.
# Usage: hang_up.sh KQ123 BUNDLE
set -u
kq=$1 bundle=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
# The launch screen's play button, then Ann in the player list; the game then goes on.
printf '%s\n' 'f420 down 512 452' 'f424 up 512 452' 'f560 down 282 440' 'f563 up 282 440' >"$tmp/choose-ann.txt"
# With the output closed, the script ends the game: after the intro, whose end the game logs.
{ cat "$tmp/choose-ann.txt"; echo 'f1800 quit'; } >"$tmp/choose-ann-and-quit.txt"
failed=0
for signal in TERM HUP QUIT USR2 ALRM VTALRM XCPU PWR PIPE; do
    docs=$tmp/docs-$signal
    mkdir -p "$docs"
    printf '%s' '{"server_address":"http://127.0.0.1:9"}' >"$docs/settings.json"
    printf '%s' '{"guid":"u-1","user_type":5,"players":[{"guid":"p-1","name":"Ann","current_game_id":"kq1","saves":[]}]}' \
        >"$docs/user.json"
    script=$tmp/choose-ann.txt out=$tmp/out-$signal
    if [ "$signal" = PIPE ]; then
        # A reader that leaves after the line that shows her game started.
        script=$tmp/choose-ann-and-quit.txt out=$tmp/pipe
        mkfifo "$out"
        sed -u '/World kq1\./q' <"$out" >"$tmp/out-$signal" &
    fi
    # As from a terminal, even where the tests themselves run under nohup (and a shell's background
    # job ignores SIGQUIT), or under a runner that ignores the others.
    env --default-signal=HUP,QUIT,USR2,ALRM,VTALRM,XCPU,PWR "$kq" --headless --replay "$script" --bundle "$bundle" --docs "$docs" \
        >"$out" 2>"$tmp/err-$signal" </dev/null &
    pid=$!
    for _ in $(seq 300); do
        grep -q "World kq1\." "$tmp/out-$signal" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    if ! grep -q "World kq1\." "$tmp/out-$signal"; then
        echo "FAIL ($signal): the game never started"
        kill "$pid" 2>/dev/null
        wait "$pid"
        tail -c 5000 "$tmp/out-$signal" "$tmp/err-$signal"
        failed=1
        continue
    fi
    # Her first save would otherwise prove nothing about the signal.
    saved_before=0
    grep -q '"game_id":"kq1"' "$docs/user.json" && saved_before=1
    [ "$signal" = PIPE ] || kill "-$signal" "$pid"
    wait "$pid"
    code=$?
    if [ "$code" -ne 0 ] || grep -q -e "Sanitizer" "$tmp/err-$signal"; then
        echo "FAIL ($signal): exit $code"
        head -c 20000 "$tmp/err-$signal"
        failed=1
    elif [ "$saved_before" -eq 1 ]; then
        echo "FAIL ($signal): the game was saved before the signal came"
        failed=1
    elif ! grep -q '"game_id":"kq1"' "$docs/user.json"; then
        echo "FAIL ($signal): the game was not saved"
        cat "$docs/user.json"
        failed=1
    else
        echo "ok ($signal): the game saved, exit 0"
    fi
done
exit "$failed"

#!/usr/bin/env bash
# The real program started full screen on a 1280x960 X server, first bare (no window manager, as a
# kiosk or classroom machine runs it), then under a window manager: its window covers the whole
# screen at its origin, the landing screen is drawn over all of it as on a 1280x960 stage, and a
# click at a button's place on the screen presses that button; an X server ending under it ends it.
# Skips (77) when the X tools are missing. Usage: full_screen.sh KQ123 BUNDLE
set -u
kq=$(realpath "$1") bundle=$(realpath "$2")
for tool in Xvfb xwininfo xprop xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "skip: no $tool"; exit 77; }
done
tmp=$(mktemp -d)
xvfb='' game='' wm=''
stop() {
    for p in $game $wm $xvfb; do
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    game='' wm='' xvfb=''
}
trap 'stop; rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds; false when the time runs out. Once a
# second: a screenshot and its comparison cost about half a second of processor time each.
wait_for() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 1
    done
}

# Pixels that differ between two pictures of one size (a little colour noise aside).
differ() { compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 | awk '{printf "%d", $1}'; }

shoot() { import -window root "$1" 2>/dev/null; }

# shows PICTURE PERCENT: whether the screen now differs from PICTURE in under PERCENT of its pixels
# (the screen is left in $tmp/shot.png). Screens of this game differ in most of theirs.
shows() { shoot "$tmp/shot.png" && [ "$(differ "$tmp/shot.png" "$1")" -lt $((1280 * 960 * $2 / 100)) ]; }

# Sets found to the game's visible window, if it has one yet (done, too, once the game has exited).
# Asked again and again rather than with xdotool's --sync: one search dies on an X error when a
# window it looks at goes away meanwhile (as a window manager reparents the game's), which left no
# window found at all.
found=''
find_window() {
    kill -0 "$game" 2>/dev/null || return 0
    found=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1)
    [ -n "$found" ]
}

# Prints the window's "X Y WIDTH HEIGHT" on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# The landing screen's "play without an account" button on a 1280x960 stage.
button_x=640 button_y=872

# References drawn headless on a 1280x960 stage: the landing screen and the screen its button opens.
mkdir -p "$tmp/ref"
cat >"$tmp/ref/script.txt" <<EOF
f1 resize 1280 960
f390 shot landing.png
f420 down $button_x $button_y
f424 up $button_x $button_y
f480 shot opened.png
f481 quit
EOF
(cd "$tmp/ref" && "$kq" --headless --replay script.txt --bundle "$bundle" --docs "$tmp/ref/docs" >out 2>err </dev/null)
if [ ! -s "$tmp/ref/landing.png" ] || [ ! -s "$tmp/ref/opened.png" ]; then
    echo "FAIL: no reference pictures"
    tail -20 "$tmp/ref/err"
    exit 1
fi
landing=$tmp/ref/landing.png opened=$tmp/ref/opened.png

# run_case NAME WM [lose-display]: a server (with the window manager WM, or none) and the game full
# screen on it; then, with lose-display, the server ends before the game.
run_case() {
    local name=$1 wm_command=$2 lose_display=${3:-} wid where
    rm -f "$tmp/display"
    Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb-$name.log" &
    xvfb=$!
    if ! wait_for 20 test -s "$tmp/display"; then fail "$name: no X server"; stop; return; fi
    export DISPLAY=:$(head -1 "$tmp/display")
    if [ -n "$wm_command" ]; then
        $wm_command >"$tmp/wm-$name.log" 2>&1 &
        wm=$!
        if ! wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
            fail "$name: no window manager"; stop; return
        fi
    fi
    "$kq" --bundle "$bundle" --docs "$tmp/docs-$name" >"$tmp/out-$name" 2>"$tmp/err-$name" </dev/null &
    game=$!
    wait_for 60 find_window
    wid=$found
    if [ -z "$wid" ]; then fail "$name: no game window"; tail -20 "$tmp/err-$name"; stop; return; fi
    wait_for 20 sh -c "[ \"\$(xwininfo -id $wid | grep -c -e 'Width: 1280' -e 'Height: 960')\" = 2 ]"
    where=$(geometry "$wid")
    [ "$where" = "0 0 1280 960" ] || fail "$name: window at $where, wanted 0 0 1280 960"
    # The landing screen, drawn over the whole screen as on a 1280x960 stage (its background moves a
    # little): a frame drawn for another size, shifted or cut off, differs in most of its pixels.
    if ! wait_for 120 shows "$landing" 5; then
        fail "$name: the landing screen is not drawn over the screen as on a 1280x960 stage"; stop; return
    fi
    # A click at the button's place on the screen opens what the button opens (where clouds drift).
    # Pressed and released a moment apart, as a hand does. The screen takes no input until its
    # entrance has finished, which a slow machine (a sanitizer build draws a few frames a second
    # here) may not have done when the picture first matches: like a person, click again once.
    local try
    for try in 1 2; do
        xdotool mousemove "$button_x" "$button_y" sleep 0.5 mousedown 1 sleep 0.3 mouseup 1
        wait_for $((try * 30)) shows "$opened" 20 && break
        [ "$try" = 1 ] && echo "$name: nothing opened 30 s after the first click; clicking again"
    done
    shows "$opened" 20 ||
        fail "$name: the click at $button_x,$button_y did not press the button drawn there" \
            "($(differ "$tmp/shot.png" "$opened") pixels off the screen it opens)"
    [ "$lose_display" = lose-display ] && check_display_lost "$name"
    stop
}

# The X server going away under the running game (it ended, the session was logged out): the game
# ends too, soon and saying why, instead of waiting on the dead server.
check_display_lost() {
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=''
    if wait_for 30 sh -c "! kill -0 $game 2>/dev/null"; then
        wait "$game" 2>/dev/null
        game=''
        grep -q "connection to the X display was lost" "$tmp/err-$1" ||
            fail "$1: the game ended without saying the display was lost"
    else
        fail "$1: the game still runs 30 s after its X server ended"
        kill -9 "$game" 2>/dev/null
    fi
}

run_case bare '' lose-display
if command -v openbox >/dev/null; then
    run_case managed openbox
else
    echo "skip managed: no openbox"
fi
[ "$failures" -eq 0 ] || exit 1
echo "ok: full screen covers the screen and takes clicks where they land, bare and managed;" \
    "a lost display ends the game"

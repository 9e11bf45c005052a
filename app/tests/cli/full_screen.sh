#!/usr/bin/env bash
# The real program started full screen on a 1280x960 X server, first bare (no window manager, as a
# kiosk or classroom machine runs it), then under a window manager: its window covers the whole
# screen at its origin, the landing screen is drawn over all of it as on a 1280x960 stage, and a
# click at a button's place on the screen presses that button; an X server ending under it ends it.
# Skips (77) when the X tools are missing. Usage: full_screen.sh KQ123 BUNDLE
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
kq=$(realpath "$1") bundle=$(realpath "$2")
ws_begin

# Prints the window's "X Y WIDTH HEIGHT" on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# The landing screen's "play without an account" button on a 1280x960 stage.
button_x=640 button_y=872

# References drawn headless on a 1280x960 stage: the landing screen and the screen its button opens.
cat >"$WS_DIR/ref.txt" <<SCRIPT
f1 resize 1280 960
f390 shot landing.png
f420 down $button_x $button_y
f424 up $button_x $button_y
f480 shot opened.png
f481 quit
SCRIPT
ws_headless "$kq" "$bundle" "$WS_DIR/ref/docs" "$WS_DIR/ref.txt"
landing=$WS_DIR/ref/landing.png opened=$WS_DIR/ref/opened.png
if [ ! -s "$landing" ] || [ ! -s "$opened" ]; then
    echo "FAIL: no reference pictures"
    tail -20 "$WS_DIR/ref/err"
    exit 1
fi

# run_case NAME [bare] [lose-display]: a server (with the window manager, or bare) and the game full
# screen on it; then, with lose-display, the server ends before the game.
run_case() {
    local name=$1 bare=${2:-} lose_display=${3:-} where
    ws_display 1280x960 "$bare"
    ws_launch "$kq" "$bundle" "$WS_DIR/docs-$name"
    where=$(geometry "$ws_window")
    [ "$where" = "0 0 1280 960" ] || ws_fail "$name: window at $where, wanted 0 0 1280 960"
    # The landing screen, drawn over the whole screen as on a 1280x960 stage (its background moves a
    # little): a frame drawn for another size, shifted or cut off, differs in most of its pixels.
    if ! ws_wait_shows 120 "$landing" 5; then
        ws_fail "$name: the landing screen is not drawn over the screen as on a 1280x960 stage"; ws_stop; return
    fi
    # A click at the button's place on the screen opens what the button opens (where clouds drift),
    # the first click once the screen shows. Pressed and released a moment apart, as a hand does.
    xdotool mousemove "$button_x" "$button_y" sleep 0.5 mousedown 1 sleep 0.3 mouseup 1
    ws_wait_shows 30 "$opened" 20 ||
        ws_fail "$name: the click at $button_x,$button_y did not press the button drawn there" \
            "($(ws_differ "$WS_DIR/now.png" "$opened") pixels off the screen it opens)"
    [ "$lose_display" = lose-display ] && check_display_lost "$name"
    ws_stop
}

# The X server going away under the running game (it ended, the session was logged out): the game
# ends too, soon and saying why, instead of waiting on the dead server.
check_display_lost() {
    kill "$ws_xvfb"
    wait "$ws_xvfb" 2>/dev/null
    ws_xvfb=''
    if ws_wait 30 sh -c "! kill -0 $ws_game 2>/dev/null"; then
        wait "$ws_game" 2>/dev/null
        ws_game=''
        grep -q "connection to the X display was lost" "$WS_DIR/game.err" ||
            ws_fail "$1: the game ended without saying the display was lost"
    else
        ws_fail "$1: the game still runs 30 s after its X server ended"
        kill -9 "$ws_game" 2>/dev/null
    fi
}

run_case bare bare lose-display
if command -v openbox >/dev/null; then
    run_case managed
else
    echo "skip managed: no openbox"
fi
ws_finish "full screen covers the screen and takes clicks where they land, bare and managed;" \
    "a lost display ends the game"

#!/usr/bin/env bash
# A second start on the data folder of the game running in a window brings that window to the
# front, and ends with status 0 and its line: under a window manager, when another window the
# player clicked lies over the game, and when the game was minimised; on a bare X server (no window
# manager), when another window lies over it with the keyboard focus. Skips (77) when the X tools
# are missing. Usage: second_start.sh KQ123 BUNDLE
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
kq=$(realpath "$1") bundle=$(realpath "$2")
ws_begin
# xmessage comes with xwininfo and xprop, in x11-utils.
command -v xmessage >/dev/null || { echo "skip: no xmessage"; exit 77; }
docs=$WS_DIR/docs
other='' other_window=''
trap '[ -n "$other" ] && kill "$other" 2>/dev/null; ws_end' EXIT

# Another program's window over the left of the screen.
cover() {
    xmessage -geometry 400x200+100+100 "another program" >/dev/null 2>&1 &
    other=$!
    ws_wait 20 _other_found || ws_fail "no other window"
}
_other_found() {
    other_window=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -1)
    [ -n "$other_window" ]
}
uncover() {
    kill "$other" 2>/dev/null
    wait "$other" 2>/dev/null
    other=''
}

# The start on the same folder, as a second click on the menu entry makes it; one that runs a
# game of its own instead is ended.
start_again() {
    timeout 60 "$kq" --bundle "$bundle" --docs "$docs" >"$WS_DIR/again.out" 2>"$WS_DIR/again.err" </dev/null
    local code=$?
    [ "$code" -eq 0 ] && grep -qx "kq123: already running on $docs; its window is brought to the front" "$WS_DIR/again.err" ||
        ws_fail "$1: the second start ended $code, saying: $(grep '^kq123: ' "$WS_DIR/again.err")"
}

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
hidden() { ! viewable "$1"; }
# Without a window manager the game's window is a child of the root; the first listed is the top.
on_top() { [ "$(xwininfo -root -children | awk '/^ +0x/ {print $1; exit}')" = "$(printf '0x%x' "$1")" ]; }
game_in_front() { active_is "$ws_window" && viewable "$ws_window"; }
game_in_front_bare() { on_top "$ws_window" && focus_is "$ws_window"; }

ws_display 1024x768
ws_launch "$kq" "$bundle" "$docs"
cover
# Clicked, as the player would: its window has the focus and the latest input.
xdotool mousemove 300 200 click 1
ws_wait 10 active_is "$other_window" || ws_fail "covered: the other window is not the active one"
start_again covered
ws_wait 10 game_in_front || ws_fail_shot covered "covered: the game's window did not come to the front"
uncover
xdotool windowminimize "$ws_window"
ws_wait 10 hidden "$ws_window" || ws_fail "minimised: the game's window still shows"
start_again minimised
ws_wait 10 game_in_front || ws_fail_shot minimised "minimised: the game's window did not come back to the front"
ws_stop

ws_display 1024x768 bare
ws_launch "$kq" "$bundle" "$docs"
cover
xdotool windowfocus "$other_window"
ws_wait 10 on_top "$other_window" || ws_fail "bare: the other window is not over the game"
start_again bare
ws_wait 10 game_in_front_bare || ws_fail_shot bare "bare: the game's window did not come to the front with the focus"
uncover
ws_finish "a second start brings the game's window to the front: covered or minimised under a window manager, and bare"

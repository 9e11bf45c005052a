#!/usr/bin/env bash
# The game on an X server without a window manager (a kiosk or classroom machine), the first
# second-edition village's balloon game entered by its tube: another window takes the keyboard
# focus, and the game pauses, as it does whenever it loses the focus. With no window manager to hand
# the focus back, a click on the game's balloon then has to do it: the game takes the focus (keys
# reach it again), goes on and takes the balloon clicked.
# Skips (77) when the X tools are missing. Usage: click_after_focus_lost.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
. "$(dirname "$0")/balloon_game.sh"
ws_begin_game "$1" "$2" "$3" bare
start_at_village_balloon "$kq" "$bundle" "$docs" "$scripts" || ws_finish
ws_wait 60 balloons_up || { ws_fail_shot 1-no-balloons "no balloons came up"; ws_finish; }
ws_shot 1-balloons

# The first word's first letter sound is "ch", on one of the balloons of its letters round.
snap
ch=''
while read -r x y; do
    [ "$(balloon_letter "$x" "$y")" = ch ] && ch="$x $y"
done <<<"$(balloons)"
[ -n "$ch" ] || { ws_fail_shot 1-no-ch "no balloon shows ch"; ws_finish; }

# Playing, the clouds stream up the screen; paused, the game draws nothing and its last frame stays.
still() {
    import -window root "$WS_DIR/before.png" 2>/dev/null || return 1
    sleep 1
    import -window root "$WS_DIR/after.png" 2>/dev/null && [ "$(ws_differ "$WS_DIR/before.png" "$WS_DIR/after.png")" -lt 100 ]
}
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
xdotool windowfocus "$root"
ws_wait 10 still || ws_fail "the game went on after another window took the focus"
ws_shot 2-focus-elsewhere

read -r x y <<<"$ch"
ws_click "$x" "$y"
found() { snap; [[ " $(word_letters) " == *" ch "* ]]; }
ws_wait 10 found || ws_fail_shot 3-click-lost "a click on the ch balloon did not take it back from the pause"
ws_shot 3-ch-taken
[ "$(xdotool getwindowfocus)" = "$ws_window" ] || ws_fail "the click left the keyboard focus elsewhere"
ws_finish "a click on the game after another window took the focus takes it back and plays on"

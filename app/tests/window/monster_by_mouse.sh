#!/usr/bin/env bash
# The monster on an island played with a mouse only, in a real window: a click on a tube takes the
# monster into its minigame; back on the island, the pointer moved about with its button up moves
# nothing, and a press held away from the monster walks it there (the camera, following it, scrolls
# the island). A player made headless first (her save on the meadow) starts the window run; the
# launch screen's play button and her card are clicked as a person clicks them.
# Skips (77) when the X tools are missing. Usage: monster_by_mouse.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
ws_begin_game "$1" "$2" "$3"

start_on_meadow "$kq" "$bundle" "$docs" "$scripts"

# tries N SECONDS COMMAND...: COMMAND again, SECONDS apart, until it succeeds: the king speaks first,
# and the island takes no input while he does (as a child would, the mouse tries again).
tries() {
    local n=$1 wait=$2 i
    shift 2
    for ((i = 0; i < n; i++)); do
        "$@" && return 0
        sleep "$wait"
    done
    return 1
}

# The build game's tube, top left of the meadow: one click, the monster walks in.
tube_click() {
    ws_click 307 180
    ws_wait 10 ws_out_has "[KQ1] Into the tube of game_build"
}
tries 8 2 tube_click || ws_fail "clicks on the tube took the monster into no minigame"
sleep 3
ws_shot 2-minigame
# Its back button, top left: the meadow again.
back_click() {
    ws_click 67 67
    ws_wait 10 sh -c "[ \$(grep -cF 'Entering kq1_meadow' '$WS_DIR/game.out') -ge 2 ]"
}
tries 8 2 back_click || { ws_fail "the minigame's back button led nowhere"; ws_finish; }

size=$((1024 * 768))
# still: the screen about the same over two seconds (the island's entrance, its iris, is over).
still() {
    ws_shot still-a
    sleep 2
    ws_shot still-b
    [ "$(ws_differ "$WS_DIR/still-a.png" "$WS_DIR/still-b.png")" -lt $((size * 2 / 100)) ]
}
tries 15 0 still || ws_fail "the meadow never came to rest"

# walked_by X Y PERCENT: a press held at (X, Y) until the island scrolls under the camera by more
# than PERCENT of the screen's pixels (at most 8 s, as a slow machine plays); then released. The
# king's scene ending changes under a tenth of them.
walked_by() {
    ws_shot before
    xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1
    ws_wait 8 sh -c "import -window root '$WS_DIR/held.png' 2>/dev/null &&
        [ \$(compare -metric AE -fuzz 15% '$WS_DIR/held.png' '$WS_DIR/before.png' null: 2>&1 | awk '{printf \"%d\", \$1}') -gt $((size * $3 / 100)) ]"
    local moved=$?
    xdotool mouseup 1
    echo "held at $1,$2: $(ws_differ "$WS_DIR/held.png" "$WS_DIR/before.png") pixels differ"
    return $moved
}
# A press held below left of the monster (at the screen's middle) walks it, once the king is done.
tries 10 2 walked_by 200 600 15 || ws_fail "a press held away from the monster did not walk it"
ws_shot 3-walked
sleep 2

# The button up, the pointer wanders off the monster: nothing follows it.
ws_shot still-before
for at in "900 650" "150 600" "800 150" "700 700"; do
    ws_move $at
    sleep 1
done
ws_shot 4-hovered
hovered=$(ws_differ "$WS_DIR/still-before.png" "$WS_DIR/4-hovered.png")
echo "hovered: $hovered pixels differ"
[ "$hovered" -lt $((size * 3 / 100)) ] ||
    ws_fail "the pointer moved with no press moved the island's picture ($hovered pixels differ)"

ws_finish "a click on a tube enters its minigame; a press held walks the monster, a pointer without one moves nothing"

#!/usr/bin/env bash
# A first-edition island played with a mouse only, in a real window: once the king has reminded the
# monster of its letters, one click on the tube at the meadow's left edge, far from the monster, walks
# it there and into that tube's minigame. The click is a quick one, pressed and let go before the
# game's next frame, as a touchpad's tap is. A player made headless first is on the meadow at its
# second letter sound; the launch screen's play button and her card are clicked as a person clicks
# them. Skips (77) when the X tools are missing.
# Usage: island_tube_by_mouse.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
ws_begin_game "$1" "$2" "$3"

start_on_meadow "$kq" "$bundle" "$docs" "$scripts"

# The island takes no input while the king speaks, so the click is tried again, as a child would,
# each time once the screen has come to rest (the iris open, no camera pan under way). A click the
# island takes moves the view, as the camera follows the monster: from then on the monster must walk
# into the tube by itself, where a click that only put a finger down for a moment would leave it a
# step on its way.
size=$((1024 * 768))
# still: the screen about the same over a second, left in before.png.
still() {
    ws_shot still
    sleep 1
    ws_shot before
    [ "$(ws_differ "$WS_DIR/still.png" "$WS_DIR/before.png")" -lt $((size * 3 / 100)) ]
}
entered=1
for ((i = 0; i < 12; i++)); do
    ws_wait 20 still || { ws_fail "the meadow never came to rest"; break; }
    ws_quick_click 100 235
    sleep 1
    ws_shot after
    moved=$(ws_differ "$WS_DIR/before.png" "$WS_DIR/after.png")
    [ "$moved" -gt $((size / 10)) ] || ws_out_has "[KQ1] Into the tube of " || continue
    if ws_wait 15 ws_out_has "[KQ1] Into the tube of "; then entered=0; echo "entered on click $((i + 1))"; break; fi
    ws_fail "click $((i + 1)) moved the view ($moved pixels) but took the monster into no tube"
    break
done
ws_shot 2-after-click
[ $entered -eq 0 ] || [ "$ws_failures" -gt 0 ] || ws_fail "clicks on the island's tube took the monster into no minigame"
grep -F "[KQ1] Into the tube of " "$WS_DIR/game.out" | head -1
ws_out_has "[KQ1] Into the tube of game_build" && ws_fail "the click took the monster into the build game's tube beside it"
sleep 3
ws_shot 3-minigame
ws_finish "a quick click on an island's tube walks the monster there and into its minigame"

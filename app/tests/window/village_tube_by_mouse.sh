#!/usr/bin/env bash
# A second-edition village played with a mouse only, in a real window: once the villager has
# spoken, one click on the flower game's tube, away from the monster and beside the closed entrance
# gate, walks the monster there and into the minigame. A player made headless first is moved to the
# village's first games; the launch screen's play button and her card are clicked as a person clicks.
# Skips (77) when the X tools are missing. Usage: village_tube_by_mouse.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
ws_begin_game "$1" "$2" "$3"

make_player "$kq" "$bundle" "$docs" "$scripts" \
    'player["current_game_id"] = "kq2"; save.update(game_id="kq2", current_goal="eg_v1_gpc1", current_gpc="ch")'
choose_player "$kq" "$bundle" "$docs"
ws_wait_out 120 "[KQ2] Entering kq2_v1 at eg_v1_gpc1" || { ws_fail "choosing Mia opened no village"; ws_finish; }
sleep 2
ws_shot 1-village

# The flower game's tube, left of the gate's left post; the monster stands near the screen's middle.
# The village takes no input while the villager speaks, so the click is tried again, as a child would.
# One click only: a press shorter than the walk, so the monster walks there on the click itself.
entered=1
for ((i = 0; i < 15; i++)); do
    ws_click 218 505
    if ws_wait 6 ws_out_has "[KQ2] Into the tube of "; then entered=0; echo "entered on click $((i + 1))"; break; fi
done
ws_shot 2-after-click
[ $entered -eq 0 ] || ws_fail "clicks on the village's tube took the monster into no minigame"
grep -F "[KQ2] Into the tube of " "$WS_DIR/game.out" | head -1
sleep 3
ws_shot 3-minigame
ws_finish "a click on a village's tube walks the monster there and into its minigame"

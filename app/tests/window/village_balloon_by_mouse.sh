#!/usr/bin/env bash
# A second-edition village's balloon game played to its end with a mouse only, in a real window,
# on the village's own words (chess, chick, chip and chin: the digraph "ch" makes each word one
# letter sound shorter than it is long), in letters and sounds rounds: a player made headless is at
# the first village's word games; her card is chosen, a click on the balloon game's tube walks the
# monster into it, and the game is played (balloon_game.sh) until the village shows again.
# Skips (77) when the X tools are missing.
# Usage: village_balloon_by_mouse.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
. "$(dirname "$0")/balloon_game.sh"
ws_begin_game "$1" "$2" "$3"
start=$SECONDS

make_player "$kq" "$bundle" "$docs" "$scripts" \
    'player["current_game_id"] = "kq2"; save.update(game_id="kq2", current_goal="eg_v1_words1", current_gpc="ch")'
choose_player "$kq" "$bundle" "$docs"
ws_wait_out 120 "[KQ2] Entering kq2_v1 at eg_v1_words1" || { ws_fail "choosing Mia opened no village"; ws_finish; }
sleep 2
ws_shot 1-village

# The village's tubes show (its listing names them) only while no minigame covers it.
in_village() { ws_seen tube2 >/dev/null; }

# The balloon game's tube is the second, below the tower game's. The village takes no input while
# the villager speaks, so the click is tried again, as a child would.
entered=1
for ((i = 0; i < 15; i++)); do
    ws_click 218 498
    if ws_wait 6 ws_out_has "[KQ2] Into the tube of "; then entered=0; break; fi
done
[ $entered -eq 0 ] || { ws_fail_shot 2-no-game "clicks on the balloon game's tube took the monster into no minigame"; ws_finish; }
ws_out_has "[KQ2] Into the tube of game_balloon" || { ws_fail_shot 2-other-game "the tube clicked is not the balloon game's"; ws_finish; }
game_from=$SECONDS
play_balloon in_village || ws_finish
echo "balloon: played to its end in $((SECONDS - game_from)) s"
sleep 2
ws_shot balloon-9-village

echo "run time $((SECONDS - start)) s"
ws_finish "the village's balloon game played to its end by mouse"

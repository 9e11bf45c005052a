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

start_at_village_balloon "$kq" "$bundle" "$docs" "$scripts" || ws_finish

# The village's tubes show (its listing names them) only while no minigame covers it.
in_village() { ws_seen tube2 >/dev/null; }

game_from=$SECONDS
play_balloon in_village || ws_finish
echo "balloon: played to its end in $((SECONDS - game_from)) s"
sleep 2
ws_shot balloon-9-village

echo "run time $((SECONDS - start)) s"
ws_finish "the village's balloon game played to its end by mouse"

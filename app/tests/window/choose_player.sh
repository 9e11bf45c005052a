# Sourced after testing/window/window_session.sh by window tests that start from a saved player:
#
#   make_player KQ BUNDLE DOCS SCRIPTS EDIT [FLOW]
#                                  a player with a monster made headless in DOCS by the new-player
#                                  flow (the replay script FLOW of SCRIPTS, new_player.txt unless
#                                  given), then EDIT (Python over `user`, `player` and `save`, her
#                                  first save) applied to the stored user
#   choose_player KQ BUNDLE DOCS   the game on the 1024 x 768 server from DOCS, its first player
#                                  chosen as a person chooses her: the launch screen's play button,
#                                  then her card in the player list
#   start_on_meadow KQ BUNDLE DOCS SCRIPTS
#                                  Mia, with a monster, on the first edition's meadow at its second
#                                  letter sound (make_player), chosen (choose_player) until her island
#                                  shows; its screenshot 1-meadow
#   start_at_village_balloon KQ BUNDLE DOCS SCRIPTS
#                                  Mia at the first second-edition village's word games (make_player),
#                                  chosen, and the village's balloon tube clicked until she is in its
#                                  game; its screenshot 1-village; false, with a screenshot, when the
#                                  village or the game does not come
#
# The launch screen and the player list are drawn headless first, on a copy of DOCS, so the window
# run waits on what they really look like.
make_player() {
    local kq=$1 bundle=$2 docs=$3 scripts=$4 edit=$5 flow=${6:-new_player.txt}
    ws_headless "$kq" "$bundle" "$docs" "$scripts/$flow"
    python3 - "$docs/user.json" "$edit" <<'PY' || { echo "FAIL: no player made"; exit 1; }
import json, sys
path, edit = sys.argv[1], sys.argv[2]
user = json.load(open(path))
player = user["players"][0]
exec(edit, {"user": user, "player": player, "save": player["saves"][0]})
json.dump(user, open(path, "w"))
PY
}

choose_player() {
    local kq=$1 bundle=$2 docs=$3
    cp -r "$docs" "$WS_DIR/ref-docs"
    printf 'f400 shot launch.png\nf420 down 512 452\nf424 up 512 452\nf540 shot players.png\nf541 quit\n' >"$WS_DIR/ref.txt"
    ws_headless "$kq" "$bundle" "$WS_DIR/ref-docs" "$WS_DIR/ref.txt"
    [ -s "$WS_DIR/ref/players.png" ] || { echo "FAIL: no reference pictures"; tail "$WS_DIR/ref/err"; exit 1; }

    ws_launch "$kq" "$bundle" "$docs"
    ws_wait_shows 120 "$WS_DIR/ref/launch.png" 10 || ws_fail "no launch screen"
    ws_click 512 452
    ws_wait_shows 60 "$WS_DIR/ref/players.png" 20 || ws_fail "the play button's click opened no player list"
    ws_click 282 440
}

start_on_meadow() {
    make_player "$1" "$2" "$3" "$4" 'save["current_gpc"] = "a"'
    choose_player "$1" "$2" "$3"
    ws_wait_out 120 "[KQ1] World kq1.world.IslandWorld" || { ws_fail "choosing Mia opened no island"; ws_finish; }
    ws_shot 1-meadow
}

start_at_village_balloon() {
    local i
    make_player "$1" "$2" "$3" "$4" \
        'player["current_game_id"] = "kq2"; save.update(game_id="kq2", current_goal="eg_v1_words1", current_gpc="ch")'
    choose_player "$1" "$2" "$3"
    ws_wait_out 120 "[KQ2] Entering kq2_v1 at eg_v1_words1" || { ws_fail "choosing Mia opened no village"; return 1; }
    sleep 2
    ws_shot 1-village
    # The balloon game's tube is the second, below the tower game's. The village takes no input while
    # the villager speaks, so the click is tried again, as a child would.
    for ((i = 0; i < 15; i++)); do
        ws_click 218 498
        ws_wait 6 ws_out_has "[KQ2] Into the tube of " && break
    done
    ws_out_has "[KQ2] Into the tube of " ||
        { ws_fail_shot 2-no-game "clicks on the balloon game's tube took the monster into no minigame"; return 1; }
    ws_out_has "[KQ2] Into the tube of game_balloon" ||
        { ws_fail_shot 2-other-game "the tube clicked is not the balloon game's"; return 1; }
}

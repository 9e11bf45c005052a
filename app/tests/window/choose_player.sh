# Sourced after testing/window/window_session.sh by window tests that start from a saved player:
#
#   choose_player KQ BUNDLE DOCS   the game on the 1024 x 768 server from DOCS, its first player
#                                  chosen as a person chooses her: the launch screen's play button,
#                                  then her card in the player list
#
# The launch screen and the player list are drawn headless first, on a copy of DOCS, so the window
# run waits on what they really look like.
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

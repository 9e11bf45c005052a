#!/usr/bin/env bash
# Practice's minigames played with a mouse only, in a real window: the game chosen on the practice
# screens (no account, one minigame, the letter sound "s") and played by the moves a child makes
# with a mouse: a press held and dragged. The sheep game's herd is driven up into a pen's opening
# and let go there, which ends the round.
# Skips (77) when the X tools are missing. Usage: minigames_by_mouse.sh KQ123 BUNDLE
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
kq=$(realpath "$1") bundle=$(realpath "$2")
ws_begin 1024x768
docs=$WS_DIR/docs

# A coordinate of the game's 800 x 600 design space on the screen (the game fills the 4:3 screen).
pt() { echo $(($1 * 128 / 100)); }
# drag_to X Y SECONDS: the held button moved there in a straight line, as a hand moves it.
hand_x=0 hand_y=0
drag_to() {
    local n=$(($3 * 20)) i
    for ((i = 1; i <= n; i++)); do
        ws_move $((hand_x + ($1 - hand_x) * i / n)) $((hand_y + ($2 - hand_y) * i / n))
        sleep 0.05
    done
    hand_x=$1 hand_y=$2
}
hold_at() { hand_x=$1 hand_y=$2; ws_press "$1" "$2"; }

# practice NAME X Y: from the practice button on, the game at X Y of the game list, the sound "s";
# the screens' places are those of a 1024 x 768 screen.
practice() {
    ws_click 190 88
    sleep 3
    ws_click 512 517
    sleep 3
    ws_click "$2" "$3"
    sleep 3
    ws_shot "$1-0-sounds"
    ws_click 202 263
    ws_wait_out 30 "Practice minigame game_$1 started" || { ws_fail "$1 did not start"; return 1; }
    sleep 2
    ws_shot "$1-1-start"
}

ws_launch "$kq" "$bundle" "$docs" --seed 1
ws_wait_out 60 "Refreshing config" || ws_fail "the front end did not start"
sleep 9
ws_shot 0-landing
ws_click 512 722
sleep 4
ws_shot 1-no-account

# Sheep, first round: the herd woken, gathered at the left, driven straight up into the left pen's
# opening ("s", the sound asked for; the seed fixes the pens' order) and let go there. The round is
# over once the whole herd is in: the congratulations cover most of the screen.
round_over() {
    import -window root "$WS_DIR/now.png" 2>/dev/null &&
        [ "$(ws_differ "$WS_DIR/now.png" "$WS_DIR/sheep-2-pens.png")" -gt $((1024 * 768 / 4)) ]
}
if practice sheep 272 330; then
    sleep 14
    ws_shot sheep-2-pens
    # As a child does, the route is tried again while a sheep was left behind.
    over=no
    for try in 1 2 3; do
        hold_at "$(pt 400)" "$(pt 370)"
        drag_to "$(pt 40)" "$(pt 475)" 4
        drag_to "$(pt 760)" "$(pt 475)" 4
        drag_to "$(pt 760)" "$(pt 540)" 1
        drag_to "$(pt 40)" "$(pt 540)" 4
        drag_to "$(pt 267)" "$(pt 540)" 3
        drag_to "$(pt 267)" "$(pt 235)" 4
        sleep 1
        ws_release
        ws_shot "sheep-3-let-go-$try"
        if ws_wait 15 round_over; then
            over=yes
            break
        fi
    done
    [ $over = yes ] || ws_fail "the herd let go in the pen's opening did not end the round"
    echo "sheep: the round over after $try route(s)"
    ws_shot sheep-4-round-over
fi
ws_finish "the sheep herded into the pen by mouse"

#!/usr/bin/env bash
# A third-edition planet played with a mouse only, in a real window. A Summit Quest player made
# headless first, her save at the planet "ea", is chosen by clicks; a click on the planet in the
# galaxy lands her on it, beside the first room's three pooks. A press held towards the dark below
# left of the room walks the monster to the room's rim, where the wall keeps its feet on the floor as
# drawn. A click on the pook at the right is a finger put down there for a moment, as on a tablet:
# the monster takes a step towards it, stops there, and the pook does nothing of its own.
# Skips (77) when the X tools are missing. Usage: planet_by_mouse.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
ws_begin_game "$1" "$2" "$3"

# Her monster's look fixed, so that its legs, the one purple thing on the planet, show where it is.
look=mp_arm_green,mp_bodylower_spots_blue,mp_bodyupper_stripe_orange,mp_face_cyclops_orange,mp_leg_purple,mp_topsides_green
make_player "$kq" "$bundle" "$docs" "$scripts" "save.update(current_gpc='ea', monster_appearance='$look')" \
    summit_quest_player.txt
choose_player "$kq" "$bundle" "$docs"

# colour X Y [PNG]: the pixel's colour as "R,G,B" (of the screen as it is now, without PNG).
colour() {
    [ $# -eq 3 ] || { import -window root "$WS_DIR/now.png" 2>/dev/null || return 1; }
    convert "${3:-$WS_DIR/now.png}" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# Landed: the first room's floor up right of the screen's middle, the dark round the rooms below it.
landed() { [ "$(colour 700 200)" = 156,197,112 ] && [ "$(colour 600 700 "$WS_DIR/now.png")" = 27,94,32 ]; }
# The galaxy: space, black where no star is.
galaxy() { [ "$(colour 700 200)" = 0,0,0 ] && [ "$(colour 600 700 "$WS_DIR/now.png")" = 0,0,0 ]; }
ws_wait 120 galaxy || { ws_fail "choosing Mia opened no galaxy"; ws_finish; }
# The galaxy opens with a reminder first; the planet in the screen's middle is clicked until the ship lands.
on_planet=1
for ((i = 0; i < 12; i++)); do
    ws_click 512 384
    if ws_wait 8 landed; then on_planet=0; break; fi
done
[ $on_planet -eq 0 ] || { ws_fail "clicks in the galaxy landed the ship on no planet"; ws_finish; }
sleep 2
ws_shot 1-planet

# legs PNG: where the monster's purple legs are on the screen below the HUD, as "LEFT RIGHT BOTTOM".
legs() {
    convert "$1" -crop 1024x628+0+140 +repage -fuzz 8% -fill black +opaque 'rgb(129,102,203)' \
        -fill white -opaque 'rgb(129,102,203)' -format '%@' info: |
        awk -F'[x+]' '$1 > 1 {print $3, $3 + $1, $4 + $2 + 140}'
}

read -r left0 right0 bottom0 <<<"$(legs "$WS_DIR/1-planet.png")"
[ -n "${bottom0:-}" ] || { ws_fail "no monster on the landed planet"; ws_finish; }
echo "landed: legs $left0..$right0, feet at $bottom0"

# Towards the dark round the room, below left of it; the camera stands still at this corner of the map.
ws_hold 100 700 5
sleep 1
ws_shot 2-against-the-wall
read -r left1 right1 bottom1 <<<"$(legs "$WS_DIR/2-against-the-wall.png")"
echo "against the wall: legs ${left1:-?}..${right1:-?}, feet at ${bottom1:-?}"
if [ -z "${bottom1:-}" ]; then
    ws_fail "the monster was not to be seen after the press against the wall"
else
    [ $((left0 - left1)) -ge 60 ] || ws_fail "a press held towards the rim did not walk the monster there"
    # Just below its feet the floor's light green, not the dark round the rooms (27, 94, 32).
    under=$(colour $(((left1 + right1) / 2)) $((bottom1 + 6)) "$WS_DIR/2-against-the-wall.png")
    echo "under its feet: $under"
    IFS=, read -r r g b <<<"$under"
    [ "$g" -gt 150 ] || ws_fail "the monster's feet are off the floor (the colour under them is $under)"
fi

# The pook on the right, some way off: one click. The step it takes is over once two screenshots
# half a second apart agree (a loaded machine draws it slower than the two seconds it takes).
ws_click 920 360
sleep 2
ws_shot 3-pook-clicked
for ((i = 0; i < 16; i++)); do
    read -r step_left _ _ <<<"$(legs "$WS_DIR/3-pook-clicked.png")"
    sleep 0.5
    ws_shot 3-pook-clicked
    read -r step_now _ _ <<<"$(legs "$WS_DIR/3-pook-clicked.png")"
    [ -n "${step_left:-}" ] && [ "${step_left:-}" = "${step_now:-}" ] && break
done
sleep 2
ws_shot 4-pook-later
read -r left2 right2 bottom2 <<<"$(legs "$WS_DIR/3-pook-clicked.png")"
read -r left3 _ _ <<<"$(legs "$WS_DIR/4-pook-later.png")"
echo "after the click on the pook: legs ${left2:-?}..${right2:-?}, two seconds on from ${left3:-?}"
if [ -z "${left2:-}" ] || [ -z "${left3:-}" ] || [ -z "${left1:-}" ]; then
    ws_fail "the monster was not to be seen after the click on the pook"
else
    [ "$left2" -gt $((left1 + 20)) ] || ws_fail "a click on the pook moved the monster no step towards it"
    [ "$right2" -lt 880 ] || ws_fail "a click on the pook walked the monster all the way to it"
    on=$((left3 - left2))
    [ "${on#-}" -le 4 ] || ws_fail "the monster walked on after the click on the pook ($left2, then $left3)"
fi
ws_finish "a press held against a planet room's wall keeps the monster on its floor; a click on a pook is a tap there"

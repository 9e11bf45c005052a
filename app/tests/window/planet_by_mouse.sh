#!/usr/bin/env bash
# A third-edition planet played with a mouse only, in a real window. A Summit Quest player made
# headless first, her save at the planet "ea", is chosen by clicks; a click on the planet in the
# galaxy lands her on it, in the first room beside its three pooks, where the planet's intro starts
# at once: the sage comes within a few seconds of the landing, with nothing pressed. Once the intro
# has played (the sage gone, the banner telling the planet's task) and lets the monster go, a press
# held towards the dark below left of the room walks the monster to the room's rim, where the wall
# keeps its feet on the floor as drawn. A click on the pook at the right is a finger put down there
# for a moment, as on a tablet: the monster walks all the way to it, as a finger held there would
# take her, and stands there; the pook does nothing of its own. Where things are is read from the game's list of what it shows (the camera
# follows the monster, so its moves are measured from a frozen pook).
# Skips (77) when the X tools are missing. Usage: planet_by_mouse.sh KQ123 BUNDLE REPLAY_SCRIPTS
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/choose_player.sh"
ws_begin_game "$1" "$2" "$3"

make_player "$kq" "$bundle" "$docs" "$scripts" "save.update(current_gpc='ea')" summit_quest_player.txt
choose_player "$kq" "$bundle" "$docs"

# colour X Y PNG: the pixel's colour as "R,G,B".
colour() { convert "$3" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
# The galaxy: space, black where no star is.
galaxy() {
    import -window root "$WS_DIR/now.png" 2>/dev/null &&
        [ "$(colour 700 200 "$WS_DIR/now.png")" = 0,0,0 ] && [ "$(colour 600 700 "$WS_DIR/now.png")" = 0,0,0 ]
}
# Landed: the monster and the first room's pooks are shown.
landed() { ws_seen monster >/dev/null && ws_seen pook >/dev/null; }
task="text Get to the spell book! Look in the book on the way."
intro_over() { ! ws_seen sage >/dev/null && ws_seen "$task" >/dev/null; }

# monster [PNG]: from one reading of the list, the monster's place measured from the leftmost pook
# (frozen by the intro, so it stands still in the world), its screen box and the left edge of the
# rightmost pook, as "DX DY LEFT RIGHT BOTTOM CENTRE_X POOK_LEFT", all three pooks being shown; with
# PNG, the screen at that moment goes there.
monster() {
    local list=$WS_DIR/list.txt
    cp "$WS_DIR/shown.txt" "$list" 2>/dev/null || return 1
    [ $# -eq 0 ] || ws_shot "$1"
    awk -F'\t' '$1 == "pook" {n++; if (n == 1 || $2 < lx) {lx = $2; ly = $3}; if (n == 1 || $2 > rx) {rx = $2; rw = $4}}
        $1 == "monster" {mx = $2; my = $3; w = $4; h = $5; m = 1}
        END {if (m && n == 3) printf "%d %d %d %d %d %d %d\n", mx - lx, my - ly, mx - w / 2, mx + w / 2, my + h / 2, mx, rx - rw / 2}' "$list"
}
# The monster's place read until two readings half a second apart agree: its place then.
settled() {
    local before now i
    before=$(monster)
    for ((i = 0; i < 20; i++)); do
        sleep 0.5
        now=$(monster)
        [ -n "$now" ] && [ "$(cut -d' ' -f1,2 <<<"$now")" = "$(cut -d' ' -f1,2 <<<"$before")" ] && { echo "$now"; return 0; }
        before=$now
    done
    return 1
}

ws_wait 120 galaxy || { ws_fail "choosing Mia opened no galaxy"; ws_finish; }
# The galaxy opens with a reminder first; the planet in the screen's middle is clicked until the ship lands.
on_planet=1
for ((i = 0; i < 12; i++)); do
    ws_click 512 384
    if ws_wait 8 landed; then on_planet=0; break; fi
done
[ $on_planet -eq 0 ] || { ws_fail_shot 1-galaxy "clicks in the galaxy landed the ship on no planet"; ws_finish; }
landed_at=$SECONDS
ws_shot 1-planet

# The intro starts as the ship lands: the sage shows up a second later, the child having pressed nothing.
if ws_wait 10 ws_seen sage >/dev/null; then
    echo "the sage came $((SECONDS - landed_at)) s after the landing"
    ws_shot 2-intro
else
    ws_fail_shot 2-intro "the intro did not start within 10 s of the landing"
fi
ws_wait 180 intro_over || { ws_fail_shot 3-intro-over "the intro did not end with the sage gone and the planet's task shown"; ws_finish; }
ws_shot 3-intro-over

read -r dx0 dy0 _ <<<"$(settled)"
[ -n "${dy0:-}" ] || { ws_fail_shot 3-intro-over "no monster beside the three pooks after the intro"; ws_finish; }
echo "after the intro: the monster $dx0,$dy0 from the leftmost pook"

# Towards the dark round the room, below left of it. The intro's last words may still hold the
# monster: the child presses again until it walks, and on until a press moves it no further.
walled=0 dx1=$dx0 dy1=$dy0
for ((i = 0; i < 8 && !walled; i++)); do
    ws_hold 100 700 4
    read -r dx dy _ <<<"$(settled)"
    [ -n "${dy:-}" ] || break
    moved=$(((dx - dx1) * (dx - dx1) + (dy - dy1) * (dy - dy1)))
    [ $((dx0 - dx)) -ge 60 ] && [ "$moved" -le 16 ] && walled=1
    dx1=$dx dy1=$dy
done
# The box and the screen from one moment, for the colour under the feet.
cx1=''
[ $walled -eq 0 ] || read -r dx1 dy1 left1 right1 bottom1 cx1 _ <<<"$(monster 4-against-the-wall)"
[ -n "$cx1" ] || ws_shot 4-against-the-wall
echo "against the wall: the monster ${dx1:-?},${dy1:-?} from the pook, legs ${left1:-?}..${right1:-?}, feet at ${bottom1:-?}"
if [ -z "$cx1" ]; then
    ws_fail "presses held towards the rim did not walk the monster there to stay (screen in 4-against-the-wall.png)"
else
    # Just below its feet the floor's light green, not the dark round the rooms (27, 94, 32).
    under=$(colour "$cx1" $((bottom1 + 6)) "$WS_DIR/4-against-the-wall.png")
    echo "under its feet: $under"
    IFS=, read -r r g b <<<"$under"
    [ "$g" -gt 150 ] || ws_fail "the monster's feet are off the floor (the colour under them is $under)"
fi

# The pook on the right, some way off: one click. The walk it starts is over once the monster stands still.
read -r px py <<<"$(ws_seen_all pook | sort -n | tail -1)"
[ -n "${py:-}" ] || { ws_fail_shot 5-pook-clicked "no pook on the right to click"; ws_finish; }
ws_click "$px" "$py"
sleep 1
read -r dx2 _ left2 right2 _ _ pook_left <<<"$(settled)"
ws_shot 5-pook-clicked
sleep 2
read -r dx3 _ <<<"$(monster 6-pook-later)"
echo "after the click on the pook at $px: the monster ${dx2:-?} from the leftmost pook (legs ${left2:-?}..${right2:-?}), two seconds on ${dx3:-?}"
if [ -z "${dx2:-}" ] || [ -z "${dx3:-}" ] || [ -z "$cx1" ]; then
    ws_fail "the monster was not to be seen beside the pooks after the click on the pook"
else
    [ "$dx2" -gt $((dx1 + 20)) ] || ws_fail "a click on the pook moved the monster no step towards it"
    [ "$right2" -ge "$pook_left" ] || ws_fail "a click on the pook left the monster short of it (legs to $right2, the pook from $pook_left)"
    on=$((dx3 - dx2))
    [ "${on#-}" -le 4 ] || ws_fail "the monster walked on after the click on the pook ($dx2, then $dx3)"
fi
ws_finish "the intro starts on landing; after it a press held against a planet room's wall keeps the monster on its floor, and a click on a pook is a tap there"

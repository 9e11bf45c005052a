#!/usr/bin/env bash
# Practice's balloon, tower, rocket (crate-building) and submarine games, each played to its end
# with a mouse only, in a real window, the games named one after the other in one run: each chosen
# on the practice screens (no account, one minigame, the letter sound "s") and played by the clicks,
# presses and drags a child makes,
# what to click found where the game shows it. A child cannot know which crate, balloon or window
# is right before she tries it (she hears it), so wrong ones are tried in turn and remembered, as
# she does; a wrong try costs nothing lasting.
# Skips (77) when the X tools are missing.
# Usage: blending_by_mouse.sh KQ123 BUNDLE [GAME...] (of balloon, climb, build and submarine; all four
# by default)
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/practice_game.sh"
. "$(dirname "$0")/balloon_game.sh"
ws_begin_game "$1" "$2"
shift 2
games=("$@")
[ $# -gt 0 ] || games=(balloon climb build submarine)
start=$SECONDS

# The snapshot's lines for NAME: X Y WIDTH HEIGHT.
snapped() { awk -F'\t' -v name="$1" '$1 == name {print $2, $3, $4, $5}' "$WS_DIR/snap.txt"; }

# practice NAME X Y: the game chosen on the practice screens (practice_game).
practice() {
    practice_game "$@" || return 1
    game_from=$SECONDS
}
# back_to_front_end NAME: the game has ended and the practice chapter has left for the front end,
# which has done loading.
back_to_front_end() {
    ws_wait 60 in_front_end || { ws_fail_shot "$1-9-no-end" "$1 did not end"; return 1; }
    ws_shot "$1-9-front-end"
    echo "$1: played to its end in $((SECONDS - game_from)) s"
}

ws_launch "$kq" "$bundle" "$docs" --seed 1
ws_wait_seen 90 "text Play without an account" >/dev/null || { ws_fail_shot 0-landing "the front end did not start"; ws_finish; }
sleep 2
ws_shot 0-landing
enter_without_account || ws_finish

# ---- The building games: the ship beams crates onto the rocket's stack of letter blocks. ----
# At the rocket the whole stack shows and every crate on the ground at least in part: four slots,
# two each side, two and three and a half crate widths from the stack. The stack's letters are the
# texts below the HUD, lowest first.
stack_read() {
    sx='' su=''
    read -r sx su <<<"$(awk -F'\t' '$1 ~ /^text / && $3 > 150 {
            if (!n++ || $3 < lo) lo = $3
            if ($3 > hi) hi = $3
            x += $2}
        END {if (n == 4) printf "%d %d\n", x / 4, (hi - lo) / 3}' "$WS_DIR/snap.txt")"
    [ -n "$sx" ] && [ "$su" -gt 20 ] || return 1
    mapfile -t sy <<<"$(awk -F'\t' '$1 ~ /^text / && $3 > 150 {print $3}' "$WS_DIR/snap.txt" | sort -nr)"
}
# ground_crates: each crate resting beside the rocket, with enough of it on the screen to click, as
# "SLOT X Y" (slots -2 -1 1 2, left to right; X the middle of its part on the screen); on_block K:
# whether a crate sits on block K of the stack.
ground_crates() {
    snapped crate | awk -v x0="$sx" -v u="$su" -v y0="${sy[0]}" '{
        r = ($1 - x0) / $3
        if (r > -1 && r < 1 || $2 < y0 - u) next
        l = $1 - $3 / 2; if (l < 0) l = 0
        h = $1 + $3 / 2; if (h > 1024) h = 1024
        if (h - l >= 40) print (r < -2.75 ? -2 : r < 0 ? -1 : r < 2.75 ? 1 : 2), int((l + h) / 2), $2}'
}
on_block() {
    snapped crate | awk -v x0="$sx" -v u="$su" -v y0="${sy[$1]}" '
        $1 > x0 - u / 2 && $1 < x0 + u / 2 && $2 > y0 - u / 3 && $2 < y0 + u / 3 {f = 1} END {exit !f}'
}
# The round stands still at the rocket: the stack shown, crates on the ground or on the stack (the
# last one may lie off the screen), none moving.
crates_settled() {
    local a
    snap && stack_read || return 1
    a=$(snapped crate)
    [ -n "$(ground_crates)" ] || on_block 0 || return 1
    sleep 0.5
    snap && stack_read && [ "$(snapped crate)" = "$a" ]
}
# show_slot NAME SLOT: the ship steered by a held press toward SLOT's side until its crate shows
# beside the rocket, as a child looks for a crate that is off the screen.
show_slot() {
    local i
    ground_crates | awk -v s="$2" '$1 == s {f = 1} END {exit !f}' && return 0
    xdotool mousemove $(($2 < 0 ? 262 : 762)) 300 sleep 0.2 mousedown 1
    for ((i = 0; i < 50; i++)); do
        sleep 0.1
        snap && stack_read && ground_crates | awk -v s="$2" '$1 == s {f = 1} END {exit !f}' && break
    done
    ws_release
    ws_wait 10 crates_settled && ground_crates | awk -v s="$2" '$1 == s {f = 1} END {exit !f}' ||
        { ws_fail_shot "$1-no-crate" "$1: no crate in slot $2"; return 1; }
}
# The crate nearest the screen's middle: "X Y WIDTH".
middle_crate() { awk -F'\t' '$1 == "crate" {d = $2 - 512; if (d < 0) d = -d; print d, $2, $3, $4}' "$WS_DIR/shown.txt" | sort -n | head -1 | cut -d' ' -f2-; }
# The ship is over a crate (it lights and says its sound): the middle one, still, within its width.
crate_under_ship() {
    local a b
    a=$(middle_crate)
    sleep 0.3
    b=$(middle_crate)
    [ -n "$a" ] && [ "$a" = "$b" ] && awk -v l="$a" 'BEGIN {split(l, f, " "); d = f[1] - 512; exit !(d * d < f[3] * f[3] / 4)}'
}
# A crate held under the ship, high above the ground, no longer rising to it (the ship takes no
# clicks while it beams).
carried_y() { awk -F'\t' '$1 == "crate" && $3 < 300 {print $3; exit}' "$WS_DIR/shown.txt"; }
carrying() {
    local a b
    a=$(carried_y)
    sleep 0.3
    b=$(carried_y)
    [ -n "$a" ] && [ -n "$b" ] && [ $(((a - b) * (a - b))) -lt 64 ]
}
stack_shown() { awk -F'\t' '$1 ~ /^text / && $3 > 150 && $2 > 0 && $2 < 1024 {n++} END {exit n != 4}' "$WS_DIR/shown.txt"; }
stack_seen() { snap && stack_read; }
no_crate_shown() { awk -F'\t' '$1 == "crate" {f = 1} END {exit f}' "$WS_DIR/shown.txt"; }

# try_crate NAME SLOT BLOCK: the crate of SLOT clicked (the ship flies over it, where it lights and
# says its sound), clicked again (beamed up), the ship dragged back until the stack shows, the
# block clicked (the ship flies there and drops the crate). Sets got to "right" or "wrong".
try_crate() {
    local line x y i
    got=''
    show_slot "$1" "$2" || return 1
    line=$(ground_crates | awk -v s="$2" '$1 == s')
    read -r _ x y <<<"$line"
    ws_click "$x" "$y"
    ws_wait 10 crate_under_ship || { ws_fail_shot "$1-not-flown" "$1: a click on a crate flew the ship to none"; return 1; }
    read -r x y _ <<<"$(middle_crate)"
    ws_click "$x" "$y"
    ws_wait 10 carrying || { ws_fail_shot "$1-not-beamed" "$1: a click on the lit crate beamed nothing up"; return 1; }
    sleep 0.3
    if ! stack_shown; then
        # As a child does, the button held toward the rocket until it shows.
        xdotool mousemove $(($2 < 0 ? 1000 : 24)) 300 sleep 0.2 mousedown 1
        for ((i = 0; i < 100; i++)); do stack_shown && break; sleep 0.1; done
        ws_release
        stack_shown || { ws_fail_shot "$1-no-rocket" "$1: the ship dragged toward the rocket never reached it"; return 1; }
        sleep 0.5
    fi
    # A loaded machine may still be drawing the ship's way back: the stack is looked at until it shows.
    ws_wait 5 stack_seen || { ws_fail_shot "$1-no-stack" "$1: the stack is not shown whole"; return 1; }
    ws_click "$sx" "${sy[$3]}"
    for ((i = 0; i < 30; i++)); do
        sleep 0.3
        # Still held a while later: the click came too soon, and is made again.
        [ $i -eq 12 ] && [ -n "$(carried_y)" ] && ws_click "$sx" "${sy[$3]}"
        snap
        # The last block filled: the stack fades as the rocket takes off.
        stack_read || { [ "$3" -eq 3 ] && got=right && return 0; continue; }
        # A wrong crate dropped low may be judged by the block itself: a right one stays there.
        if on_block "$3"; then
            sleep 0.6
            snap
            stack_read || { [ "$3" -eq 3 ] && got=right && return 0; continue; }
            on_block "$3" && { got=right; return 0; }
        fi
        # A wrong crate sends them all flying; they are brought back to their places.
        no_crate_shown && { got=wrong; sleep 2.5; return 0; }
    done
    ws_fail_shot "$1-no-drop" "$1: the crate taken to the rocket came to no end"
    return 1
}

# play_build NAME: two rounds of four blocks.
# Within a round every crate keeps its slot, so what a try told stays true after a wrong crate
# sends them all flying.
play_build() {
    local round k s
    sleep 4
    ws_shot "$1-1-start"
    for round in 1 2; do
        local -A right=() wrong=()
        while :; do
            ws_wait 40 crates_settled || { ws_fail_shot "$1-2-unsettled-$round" "$1: round $round's crates never came to rest by the rocket"; return 1; }
            # The block to fill: the lowest without a crate on it.
            for ((k = 0; k < 4; k++)); do on_block $k || break; done
            s=${right[$k]:-}
            if [ -z "$s" ]; then
                # The crates in sight first; none left untried: what was learnt is doubted and
                # the round is begun afresh, as a muddled child does.
                for s in $(ground_crates | cut -d' ' -f1) -1 1 -2 2 none; do
                    [[ " ${wrong[$k]:-} ${right[*]} " == *" $s "* ]] || break
                done
                if [ "$s" = none ]; then
                    right=() wrong=()
                    continue
                fi
            fi
            try_crate "$1" "$s" "$k" || return 1
            echo "$1 round $round: the crate of slot $s is $got for block $k"
            if [ "$got" = right ]; then
                right[$k]=$s
                [ $k -eq 3 ] && break
            else
                wrong[$k]="${wrong[$k]:-} $s"
            fi
        done
        ws_shot "$1-3-round-$round"
    done
}

# ---- The tower game: the monster climbs a floor for each letter of the word, a click on a window. ----
# A letters round shows the letters in the windows; the word's letters show in the speech bubble
# beside the tower as they are found. A wrong window drops the monster back to where the word began.
# monster_at [LISTING]: the monster's place, "X Y", in the listing (the game's own by default).
monster_at() { awk -F'\t' '$1 == "monster" {print $2, $3; exit}' "${1:-$WS_DIR/shown.txt}"; }
# The monster's height over the tower's window nearest to it (the camera moves both alike).
monster_rel() {
    awk -F'\t' '$1 == "monster" && my == "" {my = $3} $1 == "window" {y[++n] = $3}
        END {if (my == "" || !n) exit; for (i = 1; i <= n; i++) if (best == "" || (y[i] - my) ^ 2 < best ^ 2) best = y[i] - my; print int(best)}' "$WS_DIR/shown.txt"
}
# The monster and the tower stand still (the camera follows the monster as it climbs).
climb_still() {
    local a b
    a="$(monster_at) $(awk -F'\t' '$1 ~ /^text / {print $2, $3}' "$WS_DIR/shown.txt" | tr '\n' ' ')"
    sleep 0.5
    b="$(monster_at) $(awk -F'\t' '$1 ~ /^text / {print $2, $3}' "$WS_DIR/shown.txt" | tr '\n' ' ')"
    [ "$a" = "$b" ] && [ -n "$(monster_at)" ]
}
# The tower's windows on the screen, "X Y" of each (named "window": in a sounds round they show no
# letters). One is level with the monster within 40 pixels, above it when higher.
climb_windows() { awk -F'\t' '$1 == "window" && $2 > 250 && $2 < 780 {print $2, $3}' "$WS_DIR/snap.txt"; }
# The floor above the monster: "X Y LABEL" of each of its windows, left to right, LABEL the window's
# letter, or its place on the floor (w1, w2 ...) where it shows none.
next_floor() {
    local my
    read -r _ my <<<"$(monster_at "$WS_DIR/snap.txt")"
    climb_windows | awk -v my="$my" '$2 < my - 40 {print $2, $1}' | sort -nr |
        awk 'NR == 1 {top = $1} $1 > top - 40 {print $2, $1}' | sort -n |
        awk -F'\t' -v OFS=' ' 'FNR == NR {split($0, p, " "); x[++n] = p[1]; y[n] = p[2]; next}
            $1 ~ /^text [a-z]+$/ {for (i = 1; i <= n; i++) if (($2 - x[i]) ^ 2 < 900 && ($3 - y[i]) ^ 2 < 900) l[i] = substr($1, 6)}
            END {for (i = 1; i <= n; i++) print x[i], y[i], (i in l ? l[i] : "w" i)}' - "$WS_DIR/snap.txt"
}
# Whether a window stands level with the monster, as after a jump to a right one that was not its
# word's last (the word's floors go with the word).
climb_level() {
    local my
    read -r _ my <<<"$(monster_at "$WS_DIR/snap.txt")"
    climb_windows | awk -v my="$my" '($2 - my) ^ 2 <= 1600 {f = 1} END {exit !f}'
}
# The speech bubble left of the tower: the word's letters found so far in a letters round, the whole
# word in a sounds round.
word_bubble() { awk -F'\t' '$1 ~ /^text / && $2 < 250 && $3 > 150 {print $2, substr($1, 6)}' "$WS_DIR/snap.txt" | sort -n | cut -d' ' -f2 | tr '\n' ' '; }
# The HUD's progress bar, filled by a right pick and emptied back to the word's start by a wrong
# one: the fill's width in pixels (its three parts, frame, back and fill, share the name; an empty
# fill has no area and is not listed).
climb_progress() { awk -F'\t' '$1 == "progress" {n++; if (!w || $4 < w) w = $4} END {print (n >= 3 ? w : 0)}' "${1:-$WS_DIR/snap.txt}"; }
progress_past() { [ "$(climb_progress "$WS_DIR/shown.txt")" -gt "$1" ]; }

# A pick is judged by the progress bar once the monster has come to rest. The picks right and wrong
# are remembered by the place in the word, the speech bubble's letters and the floor's windows.
play_climb() {
    local -A right=() wrong=()
    local n key choice x y i label floor at jumped tries=0 place=0 progress verdict top rel now
    for ((n = 0; n < 80; n++)); do
        until climb_still && snap && [ -n "$(next_floor)" ]; do
            in_front_end && return 0
            [ $((SECONDS - game_from)) -lt 600 ] || { ws_fail_shot climb-2-stuck "climb: the tower's next floor never came to a stand"; return 1; }
            sleep 0.3
        done
        floor=$(next_floor)
        progress=$(climb_progress)
        key="$place $(word_bubble)| $(echo "$floor" | cut -d' ' -f3 | tr '\n' ' ')"
        choice=${right[$key]:-}
        if [ -z "$choice" ]; then
            while read -r x y label; do
                [[ " ${wrong[$key]:-} " == *" $label "* ]] || { choice=$label; break; }
            done <<<"$floor"
        fi
        # Every window tried here: a pick was misjudged, so the word is begun afresh in the script's mind.
        [ -n "$choice" ] || { echo "climb: every window tried ($key); tried afresh"; right=() wrong=(); continue; }
        at=$(echo "$floor" | awk -v l="$choice" '$3 == l {print $1, $2; exit}')
        read -r _ y <<<"$at"
        top=no
        climb_windows | awk -v y="$y" '$2 < y - 40 {f = 1} END {exit f}' && top=yes
        rel=$(monster_rel)
        ws_click $at
        # The monster jumps to the window: a right one moves the progress bar on; from a wrong one it
        # falls back (it moves against the tower, which the camera follows). Before the game takes
        # clicks (a cut-scene playing) it stays where it is, and the click is made again.
        jumped=no
        for ((i = 0; i < 20; i++)); do
            sleep 0.05
            now=$(monster_rel)
            [ -n "$now" ] && [ -n "$rel" ] && [ $(((now - rel) * (now - rel))) -gt 900 ] && jumped=yes
            [ "$(climb_progress "$WS_DIR/shown.txt")" = "$progress" ] || jumped=yes
        done
        if [ $jumped = no ]; then
            tries=$((tries + 1))
            [ $tries -lt 20 ] || { ws_fail_shot climb-2-no-jump "climb: clicks on a window of the next floor make the monster jump to none"; return 1; }
            echo "climb: $choice not taken"
            continue
        fi
        tries=0
        ws_wait 10 climb_still
        snap
        # A round's last window, the tower's top floor: the bar moves on once the round's ending has
        # played, or the game is over.
        [ $top = yes ] && ws_wait 15 progress_past "$progress" && snap
        if [ "$(climb_progress)" -gt "$progress" ] || in_front_end; then
            verdict=right place=$((place + 1))
            right[$key]=$choice
            # The word's last letter: the next word's floors are above.
            climb_level || place=0
        else
            verdict=wrong place=0
            wrong[$key]="${wrong[$key]:-} $choice"
        fi
        echo "climb: $choice is $verdict ($key)"
    done
    ws_fail_shot climb-3-endless "climb: eighty windows clicked and the game not over"
    return 1
}

# The back button, for a game left before its end.
leave() {
    ws_click 67 67
    ws_wait 60 in_front_end || { ws_fail_shot "$1-9-not-left" "$1: its back button did not lead back to the front end"; ws_finish; }
}

for game in "${games[@]}"; do
    case $game in
    balloon) practice balloon 464 625 && { play_balloon in_front_end && back_to_front_end balloon || leave balloon; } ;;
    climb) practice climb 272 625 && { play_climb && back_to_front_end climb || leave climb; } ;;
    # The submarine is the building game in other pictures.
    build | submarine)
        if [ "$game" = build ]; then icon=(655 330); else icon=(751 330); fi
        practice "$game" "${icon[@]}" && { play_build "$game" && back_to_front_end "$game" || leave "$game"; }
        ;;
    *) ws_fail "no game $game here" ;;
    esac
done

echo "run time $((SECONDS - start)) s"
ws_finish "${games[*]} played to their end by mouse"

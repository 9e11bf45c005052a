#!/usr/bin/env bash
# Practice's minigames played to their end with a mouse only, in a real window, the games named one
# after another in one program run: each chosen on the practice screens (no account, one minigame, the letter sound
# "s") and played by the moves a child makes with a mouse, finding what to press from what the game
# shows (--probe): the sheep and the duck herded into the pen or pond of the sound asked, round after
# round, by a press held and dragged; the dash game's pads of the sound asked tapped, then the path's
# pads hopped along; the villagers of the beach chased with a held press, their word's letters found in
# turn. A game is over once the practice chapter brings the front end back.
# Skips (77) when the X tools are missing.
# Usage: minigames_by_mouse.sh KQ123 BUNDLE [GAME...] (of sheep, duck, dash and villagerchase; all four
# by default)
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/practice_game.sh"
ws_begin_game "$1" "$2"
shift 2
games=("$@")
[ $# -gt 0 ] || games=(sheep duck dash villagerchase)
# plays NAME: whether the run is asked to play NAME.
plays() { [[ " ${games[*]} " == *" $1 "* ]]; }

# The screen is 4:3 like the game's 800 x 600 design space: a design point is 1.28 screen pixels.
pt() { echo $(($1 * 128 / 100)); }

# drag_to X Y TENTHS: the held button moved there in a straight line in TENTHS of a second, as a
# hand moves it.
hand_x=0 hand_y=0
drag_to() {
    local n=$(($3 * 2)) i
    for ((i = 1; i <= n; i++)); do
        ws_move $((hand_x + ($1 - hand_x) * i / n)) $((hand_y + ($2 - hand_y) * i / n))
        sleep 0.05
    done
    hand_x=$1 hand_y=$2
}
hold_at() { hand_x=$1 hand_y=$2; ws_press "$1" "$2"; }

# The texts shown below the HUD's top band (the star counter's figures left out), as "TEXT X Y".
texts_below() {
    awk -F'\t' -v top="$1" '$1 ~ /^text / && $3 > top && $1 !~ /^text [0-9]+$/ {print substr($1, 6), $2, $3}' \
        "$WS_DIR/shown.txt" 2>/dev/null
}
# where_text TEXT [TOP]: the first such text's place, "X Y".
where_text() { texts_below "${2:-120}" | awk -v t="$1" '$1 == t {print $2, $3; exit}'; }

# practice NAME X Y: the game chosen on the practice screens (practice_game).
practice() {
    practice_game "$@" || return 1
    game_start=$SECONDS
    ws_shot "$1-0-start"
}
# finished NAME: waits for the front end after the game's end.
finished() {
    if ws_wait 60 in_front_end; then
        echo "$1: played to its end in $((SECONDS - game_start)) s"
    else
        ws_fail_shot "$1-fail-end" "$1: no front end after its end"
    fi
}

# leave_game: after a game that did not move on, its back button, so the next game can be tried.
leave_game() {
    ws_click 65 68
    ws_wait 60 in_front_end || { ws_fail_shot fail-back "the back button left no game"; ws_finish; }
}

ws_launch "$kq" "$bundle" "$docs" --seed 1
ws_wait_out 60 "Refreshing config" || ws_fail "the front end did not start"
ws_wait_seen 60 "text Play without an account" >/dev/null || { ws_fail_shot fail-launch "no launch screen"; ws_finish; }
ws_shot 0-landing
enter_without_account || ws_finish

# ---- Herding (sheep, duck) ----------------------------------------------------------------------
# The goals' labels: the texts shown below the HUD. Practice on one sound asks for it in the first
# and third rounds and for the other goal's sound in the second.
goal_labels() { texts_below 120; }
goals_shown() { [ "$(goal_labels | wc -l)" -ge 2 ]; }
# monster_off X Y: whether the monster stands 20 pixels or more away from there; monster_at X Y:
# less than 50.
monster_distance_sq() {
    local x y
    read -r x y <<<"$(ws_seen monster)"
    [ -n "${x:-}" ] && echo $(((x - $1) * (x - $1) + (y - $2) * (y - $2)))
}
monster_off() { local d; d=$(monster_distance_sq "$1" "$2") && [ "$d" -ge 400 ]; }
monster_at() { local d; d=$(monster_distance_sq "$1" "$2") && [ "$d" -lt 2500 ]; }
herd_round_over() { in_front_end || [ -z "$(where_text "$asked")" ]; }
# The animals left on the field, well below the asked goal's label, as "X Y", nearest the monster first.
strays() {
    local mx my
    read -r mx my <<<"$(ws_seen monster)"
    ws_seen_all "$animal" | awk -v below=$((gy + 100)) -v mx="${mx:-0}" -v my="${my:-0}" \
        '$2 > below {print ($1 - mx) ^ 2 + ($2 - my) ^ 2, $1, $2}' | sort -n | awk '{print $2, $3; exit}'
}
# herd NAME: three rounds. The herd is woken across the field, gathered below the asked goal and
# driven straight up into it, the press let go there; an animal left behind is then fetched and
# driven in from below, as a child does, until the round is over.
herd() {
    local round try sx sy mx my over
    animal=$1
    for round in 1 2 3; do
        ws_wait 60 goals_shown || { ws_fail_shot "$1-fail-goals-$round" "$1: no goals in round $round"; return 1; }
        if [ $round -eq 2 ]; then asked=$(goal_labels | awk '$1 != "s" {print $1; exit}'); else asked=s; fi
        ws_shot "$1-$round-goals"
        over=no
        for try in 1 2 3 4 5 6; do
            read -r gx gy <<<"$(where_text "$asked")"
            [ -n "${gx:-}" ] || { over=yes; break; }  # the goals gone: the round is over
            read -r mx my <<<"$(ws_seen monster)"
            if [ $try -eq 1 ]; then
                # The request is spoken before the herd can be driven: the monster walks off once it is.
                hold_at "$((mx - 60))" "$my"
                ws_wait 30 monster_off "$mx" "$my" || { ws_fail_shot "$1-fail-follow-$round" "$1: the monster never followed the press in round $round"; return 1; }
                # Across the field and back lower, slower than the monster walks so that it keeps to
                # the hand's way round the corners, then below the goal.
                drag_to "$(pt 40)" "$(pt 430)" 30
                drag_to "$(pt 760)" "$(pt 430)" 30
                drag_to "$(pt 760)" "$(pt 520)" 10
                drag_to "$(pt 40)" "$(pt 520)" 30
                drag_to "$gx" "$(pt 520)" 20
            else
                hold_at "$mx" "$((my - 20))"
                read -r sx sy <<<"$(strays)"
                if [ -n "${sx:-}" ]; then
                    # Below it, once the monster has caught up there, then on to the goal.
                    drag_to "$sx" "$((sy + 50))" 20
                    ws_wait 6 monster_at "$sx" "$((sy + 50))"
                    drag_to "$gx" "$((gy + 170))" 30
                fi
            fi
            drag_to "$gx" "$gy" 25
            sleep 1
            ws_release
            ws_shot "$1-$round-let-go-$try"
            ws_wait 8 herd_round_over && { over=yes; break; }
            [ -z "$(strays)" ] && ws_wait 25 herd_round_over && { over=yes; break; }
            ws_shot "$1-$round-left-$try"
        done
        [ $over = yes ] || { ws_fail_shot "$1-fail-round-$round" "$1: the herd driven into the goal of \"$asked\" did not end round $round"; return 1; }
        echo "$1: round $round over after $try route(s)"
    done
    finished "$1"
}
if plays sheep && practice sheep 272 330; then herd sheep || leave_game; fi
if plays duck && practice duck 368 330; then herd duck || leave_game; fi

# ---- The dash game with flowers -----------------------------------------------------------------
# The pads round the cage show their sounds while open; a right one closes under the monster. Once
# the villager is free the pads lie in a path to the next one, only the next in view: each is hopped to.
# Every pad is taken by a quick click, let go before the game's next frame.
pads_shown() { ws_seen_all pad | wc -l; }
# The path's pad nearest the monster, not the one it stands on.
next_path_pad() {
    local mx my
    read -r mx my <<<"$(ws_seen monster)"
    ws_seen_all pad | awk -v mx="${mx:-0}" -v my="${my:-0}" '
        { d = ($1 - mx) ^ 2 + ($2 - my) ^ 2; if (d > 60 ^ 2 && (best == "" || d < bd)) { bd = d; best = $1 " " $2 } }
        END { if (best != "") print best }'
}
dash() {
    local round=0 asked hopped=no at end=$((SECONDS + 240))
    while ! in_front_end; do
        [ $SECONDS -lt $end ] || { ws_fail_shot dash-fail-time "dash: not over after 240 s (round $((round + 1)))"; return 1; }
        if [ -n "$(texts_below 120)" ]; then
            if [ $hopped = yes ]; then
                round=$((round + 1)) hopped=no
                ws_shot "dash-$((round + 1))-round"
            fi
            # Practice on one sound asks for it in the first and third rounds, the other in the second.
            if [ $((round % 2)) -eq 1 ]; then asked=$(texts_below 120 | awk '$1 != "s" {print $1; exit}'); else asked=s; fi
            at=$(where_text "$asked")
            if [ -n "$at" ]; then
                ws_quick_click $at
                sleep 0.9
            fi
        elif [ "$(pads_shown)" -le 3 ] && at=$(next_path_pad) && [ -n "$at" ]; then
            hopped=yes
            ws_quick_click $at
            sleep 0.9
        fi
        sleep 0.3
    done
    finished dash
}
if plays dash && practice dash 368 426; then dash || leave_game; fi

# ---- The villager chase -------------------------------------------------------------------------
# The villagers' bubbles on the sand (above the sign; one at the top stop stands beside the star
# counter), and the letters the sign shows: those caught.
field_letters() { texts_below 0 | awk '$3 < 600'; }
# The letters of the villagers come in, once each rests on a stop: the stops lie in three rows, at
# 140, 280 and 420 points down the screen, a bubble a little below its row (the same in two looks,
# half a second apart).
settled_letters() {
    local before='' now
    for _ in $(seq 60); do
        now=$(field_letters | awk -v a="$(pt 140)" -v b="$(pt 280)" -v c="$(pt 420)" '
            function near(y, row) { return y - row < 16 && row - y < 16 }
            { if (!near($3, a) && !near($3, b) && !near($3, c)) moving = 1; print }
            END { if (moving) print "moving" }')
        [ -n "$now" ] && [ "$now" = "$before" ] && [[ "$now" != *moving* ]] && { awk '{print $1}' <<<"$now"; return 0; }
        before=$now
        sleep 0.5
    done
    return 1
}
sign_letters() { awk -F'\t' '$1 ~ /^text / && $3 >= 600' "$WS_DIR/shown.txt" 2>/dev/null | wc -l; }
villagers_in() { [ -n "$(field_letters)" ]; }
villagers_or_end() { villagers_in || in_front_end; }
# chase LETTER: the press held on the villager carrying LETTER (its figure below its bubble) and moved
# after it, until the sign shows one more letter (0) or a wrong catch sends the villagers off (1).
chase() {
    local before end=$((SECONDS + 40)) at held=no r=2
    before=$(sign_letters)
    while [ $SECONDS -lt $end ]; do
        [ "$(sign_letters)" -gt "$before" ] && { r=0; break; }
        at=$(field_letters | awk -v l="$1" '$1 == l {print $2, $3 + 110; exit}')
        if [ -n "$at" ]; then
            if [ $held = no ]; then ws_press $at; held=yes; else ws_move $at; fi
        elif ! villagers_in; then
            r=1
            break
        fi
        sleep 0.2
    done
    ws_release
    return $r
}
# play_word: the word heard is spelt by catching its villagers in order; the order is found as a
# child finds it: a wrong catch sends them off, and the next try takes another letter at that place.
play_word() {
    local prefix=() wrong=() letters rest n i pick l attempt
    for ((attempt = 0; attempt < 12; attempt++)); do
        ws_wait 60 villagers_in || return 1
        letters=($(settled_letters)) || return 1
        n=${#letters[@]}
        for l in "${prefix[@]}"; do chase "$l" || continue 2; done
        while [ ${#prefix[@]} -lt "$n" ]; do
            rest=("${letters[@]}")
            for l in "${prefix[@]}"; do
                for i in "${!rest[@]}"; do [ "${rest[$i]}" = "$l" ] && { unset 'rest[i]'; break; }; done
            done
            pick=''
            for l in "${rest[@]}"; do [[ " ${wrong[*]} " == *" $l "* ]] || { pick=$l; break; }; done
            [ -n "$pick" ] || return 1
            if chase "$pick"; then prefix+=("$pick") wrong=(); else wrong+=("$pick"); continue 2; fi
        done
        echo "villagerchase: spelt ${prefix[*]}"
        return 0
    done
    return 1
}
# As many words as the game has for the sound, then the front end.
villagerchase() {
    local word
    for word in 1 2 3 4; do
        ws_wait 60 villagers_or_end || break
        in_front_end && break
        # A word left half spelt is taken up again from the villagers still on the sand.
        play_word || in_front_end || play_word || in_front_end ||
            { ws_fail_shot "villagerchase-fail-$word" "villagerchase: word $word not spelt"; return 1; }
        in_front_end && break
        ws_shot "villagerchase-$word-spelt"
    done
    finished villagerchase
}
if plays villagerchase && practice villagerchase 655 625; then villagerchase || leave_game; fi

ws_finish "${games[*]} played to their ends by mouse"

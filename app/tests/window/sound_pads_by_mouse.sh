#!/usr/bin/env bash
# Four of practice's minigames played to their end with a mouse only, in a real window, one after
# the other in one run of the game: the race, the toy ship, the harpoon ship and the dash game on
# lava, each chosen on the practice screens (no account, one minigame, the letter sound "s") and
# played by the moves a child makes with a mouse, finding what to aim at in the game's listing of
# what it shows (--probe): the pads and goblins with their letters, the monster, the ship. A game is
# over when the practice screens show again.
# Skips (77) when the X tools are missing. Usage: sound_pads_by_mouse.sh KQ123 BUNDLE
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/practice_game.sh"
ws_begin_game "$1" "$2"

other() { [ "$1" = s ] && echo other || echo s; }
# The letters shown, "X Y LETTER" a line (the star count and other words aside).
letters() { awk -F'\t' '$1 ~ /^text [a-z]+$/ {print $2, $3, substr($1, 6)}' "$WS_DIR/shown.txt" 2>/dev/null; }
# first_letter WANT [AVOID [FROM]]: the place and letter ("X Y LETTER") of the first letter shown
# that is "s" (WANT s) or is not (other), AVOID aside, right of FROM.
first_letter() {
    letters | awk -v w="$1" -v avoid="${2:-}" -v from="${3:--1}" '(w == "s") == ($3 == "s") && $3 != avoid && $1 > from {print; exit}'
}

# practice NAME X Y: from the front end's practice button on, the game at X Y of the game list
# (places of a 1024 x 768 screen), the sound "s"; true once the game has started.
practice() { practice_game "$@"; }

# The race: the monster, steered by a held and dragged press, flies through the pad that shows the
# letter sound asked for. The script cannot hear which, so it aims at "s" first and, after each pad
# it flies through rightly, at the other letter: the rounds ask for them in turn. A right pad sends
# the monster boosting ahead on the screen; a wrong one sends the round again: then the letter flown
# through is avoided, and after a wrong "s" the other letter is asked for. A pad the monster did not
# reach (the race's opening, which steers it itself, or a missed press) counts for neither.
boosted() { local m; m=$(ws_seen monster) && [ "${m% *}" -gt $(($1 + 25)) ]; }
play_race() {
    local want=s avoid='' held=no last='' letter='' passes=0 end=$((SECONDS + 300)) m at from x y=0 level=0 aim=''
    while [ $SECONDS -lt $end ] && ! in_front_end; do
        m=$(ws_seen monster) || { sleep 0.1; continue; }
        # Only pads ahead of the monster are still to be had.
        from=$((${m% *} - 30))
        at=$(first_letter $want "$avoid" $from)
        if [ -z "$at" ] && [ -n "$last" ]; then
            # The pad aimed at has gone: flown through, unless it drifted off behind the monster or
            # the monster was not at its height when last seen aiming.
            if [ "$last" -gt $from ] && [ $(((level - y) ** 2)) -lt 6400 ]; then
                passes=$((passes + 1))
                if ws_wait 1 boosted "$aim"; then
                    echo "race: flew through a pad of $letter, right ($passes)"
                    want=$(other $want) avoid=''
                else
                    echo "race: flew through a pad of $letter, wrong ($passes)"
                    if [ $want = s ]; then want=other avoid=''; else avoid=$letter; fi
                fi
                [ $passes -eq 2 ] && ws_shot race-2-playing
            fi
            last='' aim=''
            sleep 0.1
            continue
        fi
        # Pads that show neither: the other letter is asked for.
        if [ -z "$at" ] && [ -n "$(letters | awk -v from=$from '$1 > from')" ]; then
            want=$(other $want) avoid=''
            at=$(first_letter $want '' $from)
        fi
        if [ -n "$at" ]; then
            read -r x y letter <<<"$at"
            # The pads are taken 40 points above the monster's feet, which follow the press.
            if [ $held = no ]; then ws_press 200 $((y + 51)); held=yes
            else ws_move 200 $((y + 51 + RANDOM % 2)); fi
            last=$x level=${m#* }
            # Where the monster flies while it aims: a boost takes it ahead of that.
            [ -z "$aim" ] || [ "${m% *}" -lt "$aim" ] && aim=${m% *}
        fi
        sleep 0.1
    done
    [ $held = yes ] && ws_release
    in_front_end || { ws_fail_shot race-stuck "race: not over after $passes pads flown through"; return 1; }
    ws_out_has "Complete " || ws_fail "race: back on the practice screens without its completion line"
}

# The toy ship, on the touch consoles a mouse plays as one finger: the fire button held while no
# pad is to be had, the joystick pushed to bring the ship under the lowest falling pad of "s" (the
# sound asked for), away from the pads of the other letter.
toy_held=''
toy_hold() {
    [ "$1" = "$toy_held" ] && return
    [ -n "$toy_held" ] && ws_release
    toy_held=$1
    case $1 in
        fire) ws_press $toy_fire ;;
        left) ws_press $((toy_stick_x - 90)) $toy_stick_y ;;
        right) ws_press $((toy_stick_x + 90)) $toy_stick_y ;;
    esac
}
play_toyship() {
    local end=$((SECONDS + 180)) ship sx goal stick shot=no
    toy_fire=$(ws_wait_seen 60 "fire button") && stick=$(ws_wait_seen 60 joystick) ||
        { ws_fail_shot toyship-stuck "toyship: no consoles shown"; return 1; }
    toy_stick_x=${stick% *} toy_stick_y=${stick#* }
    while [ $SECONDS -lt $end ] && ! in_front_end; do
        ship=$(ws_seen ship) || { sleep 0.1; continue; }
        sx=${ship% *}
        goal=$(letters | awk -v sx="$sx" -v sy="${ship#* }" '
            $3 == "s" && $2 < sy - 20 && $1 > 140 && $1 < 884 && (best == "" || $2 > by) {best = $1; by = $2}
            $3 != "s" && $2 > sy - 220 && $2 < sy + 20 {bad[++n] = $1}
            END {
                if (best == "" && n == 0) {print "none"; exit}
                g = best == "" ? sx : best
                for (i = 1; i <= n; i++) if ((bad[i] - g) ^ 2 < 10000) g = bad[i] + (bad[i] < 512 ? 190 : -190)
                print g
            }')
        if [ "$goal" = none ] || [ $(((goal - sx) * (goal - sx))) -lt 196 ]; then toy_hold fire
        elif [ "$goal" -gt "$sx" ]; then toy_hold right
        else toy_hold left; fi
        [ $shot = no ] && [ -n "$(first_letter s)" ] && { shot=yes; ws_shot toyship-2-playing; }
        sleep 0.1
    done
    [ -n "$toy_held" ] && ws_release
    toy_held=''
    in_front_end || ws_fail_shot toyship-stuck "toyship: not over in 180 s"
}

# The harpoon ship: the goblins in the screen's order (those come down into the play, not waiting
# above it behind the top bar).
goblins_shown() {
    awk -F'\t' '$1 == "goblin" && $3 > 100 && $2 - $4 / 2 > 0 {print $2, $3}' "$WS_DIR/shown.txt" 2>/dev/null
}
goblins_count() { goblins_shown | grep -c .; }
# The goblins, once none has hopped in a quarter of a second.
goblins_resting() {
    local a b
    a=$(goblins_shown)
    sleep 0.25
    b=$(goblins_shown)
    [ -n "$b" ] && [ "$(echo "$a" | wc -l)" = "$(echo "$b" | wc -l)" ] &&
        ws_pair "$a" "$b" | awk '($1 - $3) ^ 2 + ($2 - $4) ^ 2 > 900 {exit 1}' && echo "$b"
}
# Each word's goblins are taken in the word's order. The script cannot hear the word (nor, in a
# sounds round, a goblin's sound), so it tries the goblins in turn, as a child guessing does: a right
# goblin is thrown off the top alone, and the goblins found so far are those the word started with
# less those shown (a sounds round shows the word's letters from its start, so they tell nothing); a
# wrong one sends every goblin off and the word back to its start, where the goblins found so far
# are taken again. A tap that changes nothing (a sounds round's first, which only says the goblin's
# sound) is made again.
play_harpoon() {
    local end=$((SECONDS + 360)) right=() wrong=() most=0 now n n2 c idx at t words=0
    while [ $SECONDS -lt $end ] && ! in_front_end; do
        now=$(goblins_resting) || { sleep 0.2; continue; }
        n=$(echo "$now" | wc -l)
        [ "$n" -gt "$most" ] && most=$n
        c=$((most - n))
        idx=${right[$c]:-}
        if [ -z "$idx" ]; then
            idx=1
            while [[ " ${wrong[c]:-} " == *" $idx "* ]]; do idx=$((idx + 1)); done
        fi
        # Every goblin tried at this letter (a goblin may be out of sight a moment): tried afresh.
        [ "$idx" -gt "$n" ] && { wrong[c]=''; continue; }
        at=$(echo "$now" | sed -n "${idx}p")
        [ -n "$at" ] || { sleep 0.2; continue; }
        ws_click $at
        for ((t = 0; t < 15; t++)); do
            sleep 0.1
            n2=$(goblins_count)
            [ "$n2" -lt "$n" ] && break
        done
        [ "$n2" -lt "$n" ] || continue
        # Off alone, or all of them together: wait for the others' flight to end before telling.
        sleep 0.8
        n2=$(goblins_count)
        if [ "$n" -eq 1 ] || [ "$n2" -gt 0 ]; then
            right[c]=$idx
            if [ "$n" -eq 1 ]; then
                words=$((words + 1))
                echo "harpoon: word $words done"
                ws_shot "harpoon-2-word-$words"
                right=() wrong=() most=0
                ws_wait 10 sh -c "! grep -q '^goblin' '$WS_DIR/shown.txt'"
            fi
        else
            echo "harpoon: goblin $idx does not carry letter $((c + 1)); the word starts again"
            wrong[c]="${wrong[c]:-} $idx"
        fi
    done
    in_front_end || ws_fail_shot harpoon-stuck "harpoon: not over after $words word(s)"
}

# The dash game: the pads shown, "X Y LETTER" (LETTER "-" where the pad shows none: doors shut, or
# on the path), each with the letter shown inside its outline.
dash_pads() {
    awk -F'\t' '$1 == "pad" {px[++n] = $2; py[n] = $3; pw[n] = $4; ph[n] = $5}
        $1 ~ /^text [a-z]+$/ {t[++m] = substr($1, 6); tx[m] = $2; ty[m] = $3}
        END {for (i = 1; i <= n; i++) {l = "-"
                 for (j = 1; j <= m; j++)
                     if ((tx[j] - px[i]) ^ 2 < (pw[i] / 2) ^ 2 && (ty[j] - py[i]) ^ 2 < (ph[i] / 2) ^ 2) l = t[j]
                 print px[i], py[i], l}}' "$WS_DIR/shown.txt" 2>/dev/null
}
dash_dealt() { dash_pads | awk '$3 != "-" {found = 1} END {exit !found}'; }
# pad_shut X Y: whether the pad at X Y shows no letter.
pad_shut() { dash_pads | awk -v x="$1" -v y="$2" '$1 == x && $2 == y && $3 != "-" {exit 1}'; }
# The monster's place, once it has stood still for a third of a second (landed).
monster_still() {
    local a b
    a=$(ws_seen monster) || return 1
    sleep 0.35
    b=$(ws_seen monster) || return 1
    awk -v a="$a" -v b="$b" 'BEGIN {split(a, p, " "); split(b, q, " "); exit (p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 >= 16}' &&
        echo "$b"
}
# In each round the pads that show the letter sound asked for are tapped one by one. As in the race
# the script cannot hear which: it tries "s" first, then each new round the other letter first, and
# after a wrong pad (every pad shuts and they are dealt again) the other letter. Once the villager is
# free, the path is hopped along pad by pad, each time to the pad ahead, the most in the way the
# monster went. Every pad is taken by a quick click, let go before the game's next frame.
play_dashlava() {
    local end=$((SECONDS + 240)) want=s mode=round at m dir='' freed=0
    while [ $SECONDS -lt $end ] && ! in_front_end; do
        if dash_dealt; then
            [ $mode = path ] && { mode=round; want=$(other $want); }
            at=$(dash_pads | awk -v w=$want '$3 != "-" && (w == "s") == ($3 == "s") {print $1, $2; exit}')
            [ -n "$at" ] || { want=$(other $want); continue; }
            ws_quick_click $at
            # Landed on, a right pad shows its letter no more, while the others still do.
            ws_wait 4 pad_shut $at
            sleep 0.2
            dash_dealt && continue
            if ws_wait 8 dash_dealt; then
                echo "dash: $want was not the letter asked"
                want=$(other $want)
            else
                freed=$((freed + 1)) mode=path dir=''
                echo "dash: villager $freed free"
                ws_shot "dashlava-2-free-$freed"
            fi
        elif [ "$(dash_pads | wc -l)" -le 3 ] && m=$(monster_still); then
            at=$(dash_pads | awk -v m="$m" -v d="$dir" 'BEGIN {split(m, q, " "); split(d, v, " ")}
                {dx = $1 - q[1]; dy = $2 - q[2] - 40; r = sqrt(dx * dx + dy * dy); if (r < 110) next
                 s = d == "" ? r : (dx * v[1] + dy * v[2]) / r
                 if (best == "" || s > bs) {best = $1 " " $2; bs = s; bd = dx " " dy}}
                END {if (best != "") print best, bd}')
            [ -n "$at" ] || { sleep 0.3; continue; }
            set -- $at
            dir="$3 $4" mode=path
            ws_quick_click "$1" "$2"
            sleep 0.3
        else
            sleep 0.3
        fi
    done
    in_front_end || ws_fail_shot dashlava-stuck "dashlava: not over after $freed villager(s) freed"
}

# play NAME X Y: the game at X Y of the practice list played to its end, timed.
play() {
    local from=$SECONDS started
    practice "$1" "$2" "$3" || return 1
    started=$SECONDS
    ws_shot "$1-1-start"
    "play_$1" || return 1
    ws_shot "$1-3-over"
    echo "$1: played to its end in $((SECONDS - started)) s ($((started - from)) s on the practice screens)"
}

ws_launch "$kq" "$bundle" "$docs" --seed 1
ws_wait_out 60 "Refreshing config" || ws_fail "the front end did not start"
enter_without_account || ws_finish
play race 464 426 && play toyship 560 426 && play harpoon 752 625 && play dashlava 272 426
ws_finish "the race, the toy ship, the harpoon ship and the dash game on lava played to their ends by mouse"

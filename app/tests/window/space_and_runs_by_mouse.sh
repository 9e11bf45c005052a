#!/usr/bin/env bash
# Four of practice's minigames played to their end with a mouse only, in a real window, one after
# another in one run of the game: the forest run, the happy run, the space game and the super-jump.
# Each is chosen on the practice screens (no account, one minigame, the letter sound "s") and played
# by the moves a child makes: a click to jump the gap at a junction (in the happy run a quick one,
# pressed and let go before the game's next frame, as a touchpad's tap is), a click on a rock or a
# falling meteor. What to click is found in the game's listing of what it shows (--probe); where a
# child would know the sound by ear, the script tries the options in turn as a child does, since a
# wrong choice there costs only a repeat. Each game is over when the front end shows again.
# Skips (77) when the X tools are missing. Usage: space_and_runs_by_mouse.sh KQ123 BUNDLE
set -u
. "$(dirname "$0")/../../../testing/window/window_session.sh"
. "$(dirname "$0")/practice_game.sh"
ws_begin_game "$1" "$2"
snap=$WS_DIR/snap.txt

# The listing as one consistent copy (the game replaces the file whole), with the time it was made.
take_snap() { cp -p "$WS_DIR/shown.txt" "$snap" 2>/dev/null; }
snap_time() { date -r "$snap" +%s.%N; }
# Letter bubbles ("LETTER X Y", texts of one to three small letters), the star counter (a number at
# the top right) and the monster's place, each from the copy.
bubbles() { awk -F'\t' '$1 ~ /^text [a-z][a-z]?[a-z]?$/ {print substr($1, 6), $2, $3}' "$snap"; }
stars() { awk -F'\t' '$1 ~ /^text [0-9]+$/ && $2 > 700 && $3 < 150 {n = substr($1, 6)} END {print n + 0}' "$snap"; }
monster() { awk -F'\t' '$1 == "monster" {print $2, $3; exit}' "$snap"; }
now() { date +%s.%N; }
# sleep_until TIME: waits for that moment (no wait when it has passed).
sleep_until() { local s; s=$(awk -v t="$1" -v n="$(now)" 'BEGIN {d = t - n; printf "%.3f", (d > 0 ? d : 0)}'); sleep "$s"; }
tap() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }

# practice NAME X Y: the game chosen on the practice screens (practice_game), once its letter-sound
# screen has gone.
practice() { practice_game "$@" && ws_wait 30 sh -c "! grep -q 'letter-sound to practice' '$WS_DIR/shown.txt'"; }

# A run game: the monster runs on its own; at each junction a signpost shows a letter sound above and
# one below. A click as the monster nears the gap jumps it onto the upper path; no click lets it drop
# onto the lower one. A right path brings a loop of stars (the counter rises), a wrong one the same
# sound again. Three right paths end the game. The sound asked for is heard, not shown: the script
# takes the one not asked last time, else the one it practises ("s"), and after a path without stars
# the other one (the same sound is asked again).
#
# The gap starts about 0.65 s after the signpost's letters pass the monster; a jump from 0.25 to
# 0.65 s lands beyond it. The moment the letters pass is foreseen from their speed on the screen.
JUMP_AFTER_PASSING=0.42
play_run() {
    local name=$1 junctions=0 right=0 last_right='' goal='' end=$((SECONDS + 240))
    local mx my top bottom pick before x0 t0 x1 t1 passing judged pair
    while [ "$SECONDS" -lt "$end" ]; do
        in_front_end && { echo "$name: over after $junctions junction(s), $right with stars"; return 0; }
        take_snap || { sleep 0.1; continue; }
        read -r mx my <<<"$(monster)"
        # The signpost's two letters, still ahead of the monster: the upper one first.
        mapfile -t pair <<<"$(bubbles | awk -v mx="${mx:-0}" '$2 > mx + 150' | sort -n -k3)"
        if [ -z "${mx:-}" ] || [ "${#pair[@]}" -ne 2 ]; then
            sleep 0.05
            continue
        fi
        top=${pair[0]%% *} bottom=${pair[1]%% *}
        if [ -n "$goal" ] && { [ "$goal" = "$top" ] || [ "$goal" = "$bottom" ]; }; then pick=$goal
        elif [ "$top" = "$last_right" ]; then pick=$bottom
        elif [ "$bottom" = "$last_right" ]; then pick=$top
        elif [ "$bottom" = s ]; then pick=$bottom
        else pick=$top
        fi
        junctions=$((junctions + 1))
        [ "$junctions" -eq 1 ] && ws_shot "$name-1-junction"
        before=$(stars)
        # Two sightings of the letters, far enough apart, give their speed and the moment they pass.
        read -r x0 t0 <<<"$(bubbles | awk 'NR == 1 {print $2}') $(snap_time)"
        passing=''
        while [ "$SECONDS" -lt "$end" ]; do
            sleep 0.05
            take_snap || continue
            read -r x1 t1 <<<"$(bubbles | awk -v mx="$mx" '$2 > mx - 100 {print $2; exit}') $(snap_time)"
            [ -n "$x1" ] || break
            passing=$(awk -v x0="$x0" -v t0="$t0" -v x1="$x1" -v t1="$t1" -v mx="$mx" \
                'BEGIN {if (t1 - t0 > 0.3 && x0 - x1 > 60) printf "%.3f", t1 + (x1 - mx) * (t1 - t0) / (x0 - x1)}')
            [ -n "$passing" ] && [ "$x1" -lt $((mx + 350)) ] && break
            passing=''
        done
        [ -n "$passing" ] || { echo "$name: junction $junctions ($top above, $bottom below) not followed"; continue; }
        if [ "$pick" = "$top" ]; then
            xdotool mousemove 512 600
            sleep_until "$(awk -v p="$passing" -v d="$JUMP_AFTER_PASSING" 'BEGIN {printf "%.3f", p + d}')"
            if [ "$name" = happyrun ]; then xdotool click 1; else xdotool mousedown 1 sleep 0.15 mouseup 1; fi
        fi
        # A right path shows its stars within four seconds of the letters passing; the last right
        # one ends the game.
        judged=wrong
        until awk -v t="$passing" -v n="$(now)" 'BEGIN {exit !(n > t + 4)}'; do
            if in_front_end || { take_snap && [ "$(stars)" -gt "$before" ]; }; then
                judged=right
                break
            fi
            sleep 0.1
        done
        if [ $judged = right ]; then
            right=$((right + 1)) last_right=$pick goal=''
            echo "$name: junction $junctions: $top above, $bottom below: $pick, right"
        else
            # No stars: a wrong path, unless it was the last right one and the congratulations show.
            goal=$([ "$pick" = "$top" ] && echo "$bottom" || echo "$top")
            echo "$name: junction $junctions: $top above, $bottom below: $pick, no stars"
        fi
        # On to the next signpost once these letters are behind the monster.
        ws_wait 10 sh -c "! awk -F'\t' '\$1 ~ /^text [a-z][a-z]?[a-z]?\$/ && \$2 > $mx + 150 {f = 1} END {exit !f}' '$WS_DIR/shown.txt'"
    done
    ws_fail_shot "$name-2-not-over" "$name: not over after $junctions junction(s), $right with stars"
    return 1
}

# choose PLACE LABEL...: what to pick at the word's PLACE (0 the first) among the labels shown, by
# the caller's known and tried: what was right there before, which always comes back (status 1 while
# it is not shown), else the first not tried there yet (status 2 when every one shown was).
choose() {
    local place=$1 k l
    shift
    k=${known[$place]:-}
    if [ -n "$k" ]; then
        case " $* " in *" $k "*) echo "$k"; return 0 ;; *) return 1 ;; esac
    fi
    for l in "$@"; do
        case " ${tried[$place]:-} " in *" $l "*) ;; *) echo "$l"; return 0 ;; esac
    done
    return 2
}

# The space game: for each letter sound of a word three rocks fly in and stop on the right; a click
# on a rock picks it (in a sounds round the first click says it and the second picks it). A letters
# round shows the letters on the rocks and fills the word's places at the bottom as they are found; a
# sounds round shows the rocks bare and the word's letters from the start. A right rock sends the
# rocks off to the left and the next ones come; a wrong one sends them back to fly in again and the
# word starts over. After a word the shuttle flies through stars (the counter rises). The script
# tries a place's rocks in turn, from the top (by their letters, or in a sounds round by their
# places, which a word's rocks keep), and keeps what it learnt while the word lasts.
# rocks: each rock still in play as "X Y", from the top (a rock's picture and its bubble both carry
# its name: one place a rock); rock_label AT PLACE: the letter of the rock at AT, or PLACE where it
# shows none; no_rock_in_play: the rocks have all gone.
rocks() {
    awk -F'\t' '$1 == "rock" && $3 < 640 && $2 < 800 {
        for (i = 1; i <= n; i++) if ((y[i] - $3) ^ 2 < 900) next
        y[++n] = $3; print $2, $3}' "$snap" | sort -n -k2
}
rock_label() {
    local x y l
    read -r x y <<<"$1"
    l=$(awk -F'\t' -v x="$x" -v y="$y" '$1 ~ /^text [a-z][a-z]?[a-z]?$/ && ($2 - x) ^ 2 < 900 && ($3 - y) ^ 2 < 900 {print substr($1, 6); exit}' "$snap")
    echo "${l:-$2}"
}
no_rock_in_play() { ! awk -F'\t' '$1 == "rock" && $2 < 800 {f = 1} END {exit !f}' "$WS_DIR/shown.txt"; }
play_space() {
    local end=$((SECONDS + 600)) picks=0 words=1 word_stars place=0 shown label labels at n outcome i
    local -A known=() tried=()
    take_snap
    word_stars=$(stars)
    while [ "$SECONDS" -lt "$end" ]; do
        in_front_end && { echo "space: over after $picks pick(s) in $words word(s)"; return 0; }
        take_snap || { sleep 0.1; continue; }
        shown=$(rocks)
        [ "$(echo "$shown" | grep -c .)" -ge 2 ] || { sleep 0.1; continue; }
        # The rocks have stopped once two sightings agree (within a few pixels: a rock wobbles).
        sleep 0.3
        take_snap && ws_pair "$shown" "$(rocks)" |
            awk '{if (NF != 4 || ($1 - $3) ^ 2 + ($2 - $4) ^ 2 > 50) f = 1} END {exit f}' || continue
        if [ "$(stars)" -ne "$word_stars" ]; then
            words=$((words + 1)) word_stars=$(stars) place=0 known=() tried=()
        fi
        labels=()
        i=0
        while read -r at; do
            i=$((i + 1))
            labels+=("$(rock_label "$at" "$i")")
        done <<<"$shown"
        label=$(choose "$place" "${labels[@]}")
        case $? in
        1) sleep 0.1; continue ;;
        # Every rock tried here: a pick was misread, so the word is begun afresh in the script's mind.
        2) echo "space: every rock tried at place $((place + 1)); tried afresh"; place=0 known=() tried=(); continue ;;
        esac
        for ((i = 0; i < ${#labels[@]}; i++)); do [ "${labels[$i]}" = "$label" ] && break; done
        at=$(echo "$shown" | sed -n "$((i + 1))p")
        [ "$picks" -eq 0 ] && ws_shot space-1-rocks
        picks=$((picks + 1))
        tap $at
        # Right: the rocks slide off to the left. Wrong: they leave at once, off to the right, to fly in again.
        # Neither: a sounds round's first click, said aloud; the second picks.
        outcome=''
        for n in $(seq 1 60); do
            sleep 0.05
            take_snap || continue
            if rocks | awk -v x="${at%% *}" '$1 < x - 40 {f = 1} END {exit !f}'; then outcome=right; break; fi
            if [ -z "$(rocks)" ]; then outcome=wrong; break; fi
            [ "$n" -eq 12 ] && tap $at
        done
        echo "space: word $words, place $((place + 1)): ${labels[*]}: $label, ${outcome:-not taken}"
        case $outcome in
        right) known[$place]=$label place=$((place + 1)) ;;
        # A known pick found wrong was a misread "right" (a slow frame): it is forgotten.
        wrong) tried[$place]="${tried[$place]:-} $label"
            [ "${known[$place]:-}" = "$label" ] && unset "known[$place]"
            place=0 ;;
        *) ws_fail_shot space-2-not-taken "space: a rock clicked twice was not taken"; return 1 ;;
        esac
        # The rocks gone before the next ones are read.
        ws_wait 5 no_rock_in_play || true
    done
    ws_fail_shot space-3-not-over "space: not over after $picks pick(s)"
    return 1
}

# Meteors with letters in the top half of the screen, or the game over.
meteors_or_end() { awk -F'\t' '$1 ~ /^text [a-z]/ && $3 < 400 {f = 1} END {exit !f}' "$WS_DIR/shown.txt" || in_front_end; }

# The super-jump: meteors with letters fall past the monster; a click on one catches it. A right one
# carries the monster down to the bottom edge and it jumps straight back up; a wrong one bursts, the
# monster tumbles down to that edge and stays there for seconds, and the word starts again. The word is heard, not shown: the
# script tries each place's meteors in turn, from the left, and keeps what it learnt. A word is over
# when, after a right catch, the next meteors are long in coming (the next word is announced first).
play_superjump() {
    local end=$((SECONDS + 300)) catches=0 words=1 place=0 shown letter letters at caught fresh outcome n
    local -A known=() tried=()
    ws_wait_seen 60 monster >/dev/null || { ws_fail_shot superjump-0-no-monster "superjump: no monster shown"; return 1; }
    while [ "$SECONDS" -lt "$end" ]; do
        in_front_end && { echo "superjump: over after $catches catch(es) in $words word(s)"; return 0; }
        take_snap || { sleep 0.1; continue; }
        shown=$(bubbles | awk '$3 > 180 && $3 < 520' | sort -n -k2)
        [ "$(echo "$shown" | grep -c .)" -ge 2 ] || { sleep 0.1; continue; }
        mapfile -t letters <<<"$(echo "$shown" | awk '{print $1}')"
        # Not among these meteors (the one right here before, or any not tried yet): one falls soon.
        letter=$(choose "$place" "${letters[@]}") || { sleep 0.1; continue; }
        # Where it will be a moment later: it falls about 90 pixels a second.
        at=$(echo "$shown" | awk -v l="$letter" '$1 == l {print $2, $3 + 10; exit}')
        [ "$catches" -eq 0 ] && ws_shot superjump-1-meteors
        tap $at
        caught=$(now)
        # A right catch takes the monster down to the bottom edge (or past it) within a second; a
        # wrong one leaves it where it caught the meteor while the meteor bursts.
        outcome=wrong
        sleep 0.6
        for n in 1 2 3 4 5 6; do
            take_snap && ! monster | awk '$2 < 700 {f = 1} END {exit !f}' && outcome=right
            sleep 0.1
        done
        # Missed: the meteors still fall slowly past the monster.
        take_snap && [ "$(bubbles | awk '$3 > 180 && $3 < 600' | grep -c .)" -ge 2 ] && continue
        catches=$((catches + 1))
        # The next meteors come in at the top, soon unless the next word is announced first.
        ws_wait 30 meteors_or_end
        fresh=$(now)
        if [ $outcome = wrong ]; then
            tried[$place]="${tried[$place]:-} $letter"
            echo "superjump: word $words, place $((place + 1)): ${letters[*]}: $letter, wrong"
            place=0
        else
            known[$place]=$letter
            echo "superjump: word $words, place $((place + 1)): ${letters[*]}: $letter, right"
            place=$((place + 1))
            if ! in_front_end && awk -v c="$caught" -v f="$fresh" 'BEGIN {exit !(f - c > 3.5)}'; then
                words=$((words + 1)) place=0 known=() tried=()
            fi
        fi
    done
    ws_fail_shot superjump-2-not-over "superjump: not over after $catches catch(es)"
    return 1
}

# The seed fixes the junctions (with it both run games need a jump) and mostly the space game's rocks.
ws_launch "$kq" "$bundle" "$docs" --seed 3
ws_wait_out 60 "Refreshing config" || ws_fail "the front end did not start"
enter_without_account || ws_finish
started=$SECONDS

for game in "run 464 330 play_run" "happyrun 560 330 play_run" "space 368 626 play_space" "superjump 560 626 play_superjump"; do
    set -- $game
    t=$SECONDS
    if practice "$1" "$2" "$3" && $4 "$1"; then
        ws_shot "$1-2-over"
        echo "$1: played to its end in $((SECONDS - t)) s"
    fi
done
echo "all games in $((SECONDS - started)) s"
ws_finish "the forest run, the happy run, the space game and the super-jump played to their end by mouse"

# Sourced after testing/window/window_session.sh by window tests that play the balloon game by
# mouse, wherever it was started from:
#
#   snap                       the probe's listing copied as one moment's picture ($WS_DIR/snap.txt),
#                              so a decision reads one state of the screen
#   play_balloon OVER          the game played to its end: false, with a screenshot, when no balloons
#                              come up for 480 s after $game_from or a hundred balloons do not end
#                              it; true once the command OVER succeeds (the game has left)
snap() { cp "$WS_DIR/shown.txt" "$WS_DIR/snap.txt" 2>/dev/null; }

# ---- The balloon game: for each letter sound of a word three balloons rise; the child takes one. ----
# A letters round shows the letters on the balloons (a click takes one); a sounds round shows the
# word's letters above the monster and the balloons only say their sounds (a click sends the
# monster under one, a second click takes it; one click takes it when the monster is under it
# already). A wrong balloon drops the monster and the word
# starts again with the same balloons in the same places.
# A balloon's picture and its bubble both carry its name: one place a balloon. Balloons are taken by
# quick clicks, let go before the game's next frame.
balloons() { awk -F'\t' '$1 == "balloon" && !seen[$2]++ {print $2, $3}' "$WS_DIR/shown.txt" | sort -n; }
# The current balloons have risen to their height: three shown, hardly moving.
balloons_up() {
    local a b
    a=$(balloons)
    [ "$(echo "$a" | grep -c .)" -eq 3 ] || return 1
    sleep 0.5
    b=$(balloons)
    [ "$(echo "$b" | grep -c .)" -eq 3 ] &&
        ws_pair "$a" "$b" | awk '{d = $2 - $4; if (d > 6 || $1 != $3 || $2 > 700) f = 1} END {exit f}'
}
# The letter on the balloon at X Y, if the round shows them.
balloon_letter() {
    awk -F'\t' -v x="$1" -v y="$2" '$1 ~ /^text / && ($2 - x) ^ 2 < 900 && ($3 - y) ^ 2 < 3600 {print substr($1, 6); exit}' "$WS_DIR/snap.txt"
}
# The word's letters shown above the monster, left to right.
word_letters() { awk -F'\t' '$1 ~ /^text / && $3 > 95 && $3 < 250 {print $2, substr($1, 6)}' "$WS_DIR/snap.txt" | sort -n | cut -d' ' -f2 | tr '\n' ' '; }

# balloon_taken X BEFORE TIMES: after a click on the balloon at X of the BALLOONS BEFORE, "up" once
# the others move up and away (a wrong balloon sends them all off), "gone" once they have faded
# where they were (a right one leaves them), "still" when neither shows within TIMES tenths of a
# second.
balloon_taken() {
    local i seen=still
    for ((i = 0; i < $3; i++)); do
        sleep 0.1
        seen=$(balloons | awk -v x="$1" -v before="$2" '
            BEGIN {n = split(before, b, "\n"); for (i = 1; i <= n; i++) {split(b[i], f, " "); if (f[1] != x) y[f[1]] = f[2]}}
            ($1 in y) && y[$1] - $2 > 100 {up = 1} ($1 in y) && (y[$1] - $2) ^ 2 < 10000 {k++}
            END {print (up ? "up" : k ? "still" : "gone")}')
        [ "$seen" = still ] || break
    done
    echo "$seen"
}

play_balloon() {
    local over=$1
    local -A right=() wrong=()
    local g=0 word='' key x y i n letter letters choice up before ok seen
    sleep 2
    ws_shot balloon-1-start
    for ((n = 0; n < 100; n++)); do
        until balloons_up; do
            "$over" && return 0
            [ $((SECONDS - game_from)) -lt 480 ] || { ws_fail_shot balloon-2-stuck "balloon: no balloons came up"; return 1; }
            sleep 0.3
        done
        snap
        mapfile -t up <<<"$(balloons)"
        letters=$(balloon_letter ${up[0]})
        if [ -n "$letters" ]; then
            # Letters round: the word's letters show above the monster as they are found.
            g=$(word_letters | wc -w)
            key="letters $g $(for i in 0 1 2; do balloon_letter ${up[$i]}; done | sort | tr '\n' ' ')"
        else
            # A sounds round shows its word whole: each new one is kept as a screenshot.
            [ "$(word_letters)" = "$word" ] || { word=$(word_letters); g=0; ws_shot "balloon-2-sounds-${word// /}"; }
            key="sounds $word $g"
        fi
        choice=${right[$key]:-}
        if [ -z "$choice" ]; then
            for i in 0 1 2; do
                letter=$(balloon_letter ${up[$i]})
                [[ " ${wrong[$key]:-} " == *" ${letter:-$i} "* ]] || { choice=${letter:-$i}; break; }
            done
        fi
        # The balloon of that choice: a letter or a place.
        for i in 0 1 2; do
            letter=$(balloon_letter ${up[$i]})
            [ "${letter:-$i}" = "$choice" ] && break
        done
        read -r x y <<<"${up[$i]}"
        before=$(balloons)
        ws_quick_click "$x" "$y"
        if [ -n "$letters" ]; then
            sleep 0.6
            snap
            [ "$(word_letters | wc -w)" -gt "$g" ] && ok=yes || ok=no
        else
            # The first click sends the monster under the balloon (or takes it, when the monster is
            # there already); a second click takes it.
            seen=$(balloon_taken "$x" "$before" 15)
            [ "$seen" = still ] && { ws_quick_click "$x" "$y"; seen=$(balloon_taken "$x" "$before" 20); }
            [ "$seen" = up ] && ok=no || ok=yes
        fi
        if [ $ok = no ]; then
            wrong[$key]="${wrong[$key]:-} $choice"
            unset "right[$key]"
            g=0
            echo "balloon: $choice is wrong ($key)"
            sleep 2.5
        else
            right[$key]=$choice
            g=$((g + 1))
            [ -z "$letters" ] && [ "$g" -ge "$(echo $word | wc -w)" ] && g=0 word=''
            echo "balloon: $choice is right ($key)"
            sleep 1
        fi
    done
    ws_fail_shot balloon-3-endless "balloon: a hundred balloons taken and the game not over"
    return 1
}

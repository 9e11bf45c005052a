# Sourced after testing/window/window_session.sh by window tests that play practice's minigames:
#
#   still NAME                 "X Y" of the shown NAME once it has not moved for a third of a second
#                              (screens slide their buttons in, and a sliding one takes no click)
#   click_until NAME COMMAND...
#                              clicks NAME, once shown and still, until COMMAND succeeds, five times
#                              at most: a click on a screen still coming in is not taken, and a
#                              child clicks again
#   enter_without_account      from the landing screen to the player list without an account
#   practice_game NAME X Y     from the player list's Practice button on: Single Minigame, the game
#                              at X Y of the game list (its icons have no text; places of a
#                              1024 x 768 screen), the letter sound "s"; true once the game has
#                              started, else a failure told with its screenshot NAME-not-started.png
#   in_front_end               whether the front end shows (its Practice button, done loading):
#                              what the screen shows now, where the log's "App ID" line comes as
#                              the front end starts loading and counts every former front end too
still() {
    local a b
    a=$(ws_seen "$1") || return 1
    sleep 0.3
    b=$(ws_seen "$1") && [ "$a" = "$b" ] && echo "$b"
}

click_until() {
    local name=$1 at n
    shift
    for ((n = 0; n < 5; n++)); do
        at=$(ws_wait 60 still "$name" | tail -1)
        [ -n "$at" ] || return 1
        ws_click $at
        ws_wait 5 "$@" >/dev/null && return 0
    done
    return 1
}

enter_without_account() {
    click_until "text Play without an account" ws_seen "text Practice" && return 0
    ws_fail_shot no-account "no player list without an account"
    return 1
}

_sounds_gone() { ! ws_seen "text Choose a letter-sound to practice" >/dev/null; }
_game_started() { ws_out_has "Practice minigame game_$1 started" && [ "$(ws_out_count "Practice minigame")" -gt "$2" ]; }

practice_game() {
    local started n step
    started=$(ws_out_count "Practice minigame")
    if ! click_until "text Practice" ws_seen "text Single Minigame"; then
        step="no practice screen"
    elif ! click_until "text Single Minigame" ws_seen "text Choose Game"; then
        step="no game list"
    else
        ws_wait 30 still "text Choose Game" >/dev/null
        for ((n = 0; n < 5; n++)); do
            ws_click "$2" "$3"
            ws_wait 5 ws_seen "text Choose a letter-sound to practice" >/dev/null && break
        done
        if ! click_until "text s" _sounds_gone; then
            step="no letter sound to choose"
        elif ! ws_wait 60 _game_started "$1" "$started"; then
            step="the game did not start"
        else
            return 0
        fi
    fi
    ws_fail_shot "$1-not-started" "$1: $step"
    return 1
}

in_front_end() { ws_seen "text Practice" >/dev/null && ! ws_seen "text Loading" >/dev/null; }

# A window session for tests that drive the real kq123 with real mouse events: an X server (Xvfb)
# with a window manager (openbox), the game full screen on it, xdotool for the mouse, screenshots
# by ImageMagick. Source it from a bash test, then:
#
#   ws_begin 1024x768 [bare]           skip (77) with the reason when a tool is missing; HOME and the
#                                      XDG folders go to a temporary folder of the session's own; the
#                                      server of that size (ws_display SIZE [bare], ws_stop: others)
#   ws_begin_game KQ BUNDLE [SCRIPTS [bare]]
#                                      a script's usual start: $kq, $bundle (and $scripts) as full
#                                      paths, ws_begin 1024x768 (bare: without the window manager),
#                                      $docs the game's documents folder
#   ws_headless KQ BUNDLE DOCS SCRIPT  a headless replay first (a save to start from, references)
#   ws_launch KQ BUNDLE DOCS [ARGS]    the game on the server; waits for its window over the screen
#   ws_wait_out SECONDS TEXT           waits for a line of the game's standard output holding TEXT
#   ws_seen NAME, ws_wait_seen SECONDS NAME
#                                      the screen point ("X Y") of the first shown object named NAME
#                                      (texts are "text ..."; the game lists them, --probe), or waits
#                                      until one is shown; ws_seen_all NAME prints every one's
#   ws_wait_shows SECONDS PNG PERCENT  waits until the screen differs from PNG in under PERCENT of it
#   ws_click X Y, ws_hold X Y SECONDS, ws_press X Y, ws_release, ws_move X Y   (screen points)
#   ws_quick_click X Y                 a click let go at once, as a touchpad's tap sends it
#   ws_shot NAME                       the screen as $WS_DIR/NAME.png (also into $KQ_WINDOW_SHOTS,
#                                      when set, for a person to look at)
#   ws_fail TEXT ...; ws_finish        failures are counted; ws_finish exits 1 after any
#   ws_fail_shot SHOT TEXT             a failure with the screen that shows it, kept as SHOT.png
#                                      (ws_shot), the text naming the screenshot
#   ws_pair A B                        two texts' lines side by side
#
# Everything the session starts is ended by its own process id when the script exits. The session
# folder is $WS_DIR; the game's output is $WS_DIR/game.out and game.err.

ws_failures=0
ws_xvfb='' ws_wm='' ws_game='' ws_window=''

ws_fail() {
    echo "FAIL $*"
    ws_failures=$((ws_failures + 1))
}

ws_fail_shot() {
    ws_shot "$1"
    ws_fail "$2 (screen in $1.png)"
}

ws_finish() {
    [ "$ws_failures" -eq 0 ] || { echo "$ws_failures failure(s); the game's last words:"; tail -5 "$WS_DIR/game.err"; exit 1; }
    echo "ok: $*"
    exit 0
}

ws_end() {
    ws_stop
    [ -n "${WS_DIR:-}" ] && rm -rf "$WS_DIR"
}

# ws_wait SECONDS COMMAND...: runs COMMAND until it succeeds, twice a second; false once the time
# is out. Screenshots cost processor time the game needs: callers wait on cheap tests where they can.
ws_wait() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.5
    done
}

ws_begin() {
    local tool
    for tool in Xvfb xdotool xprop xwininfo import compare; do
        command -v "$tool" >/dev/null || { echo "skip: no $tool"; exit 77; }
    done
    WS_DIR=$(mktemp -d)
    trap ws_end EXIT
    export HOME=$WS_DIR/home XDG_DATA_HOME=$WS_DIR/home/data XDG_CONFIG_HOME=$WS_DIR/home/config
    export XDG_CACHE_HOME=$WS_DIR/home/cache XDG_STATE_HOME=$WS_DIR/home/state XDG_RUNTIME_DIR=$WS_DIR/run
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    [ -n "${1:-}" ] && ws_display "$1" "${2:-}"
}

ws_begin_game() {
    kq=$(realpath "$1") bundle=$(realpath "$2")
    [ -n "${3:-}" ] && scripts=$(realpath "$3")
    ws_begin 1024x768 "${4:-}"
    docs=$WS_DIR/docs
}

# ws_display WIDTHxHEIGHT [bare]: an X server of that size, with the window manager unless bare;
# ws_stop ends what runs on it (the game first), so a script can try several servers in turn.
ws_display() {
    ws_size=$1
    rm -f "$WS_DIR/display"
    Xvfb -displayfd 3 -screen 0 "${ws_size}x24" -nolisten tcp 3>"$WS_DIR/display" 2>"$WS_DIR/xvfb.log" &
    ws_xvfb=$!
    ws_wait 20 test -s "$WS_DIR/display" || { echo "FAIL: no X server"; exit 1; }
    export DISPLAY=:$(head -1 "$WS_DIR/display")
    [ "${2:-}" = bare ] && return
    command -v openbox >/dev/null || { echo "skip: no openbox"; exit 77; }
    ws_wm_starts=0
    _ws_start_wm
    ws_wait 60 _ws_wm_up || { echo "FAIL: no window manager"; tail -5 "$WS_DIR/wm.log" "$WS_DIR/xvfb.log"; exit 1; }
}

# Under the whole suite's load a window manager has been seen to miss a 20 s start: it is given a
# minute, and started again (twice at most) when it ended meanwhile.
_ws_start_wm() {
    openbox >>"$WS_DIR/wm.log" 2>&1 &
    ws_wm=$!
    ws_wm_starts=$((ws_wm_starts + 1))
}

_ws_wm_up() {
    if ! kill -0 "$ws_wm" 2>/dev/null; then
        [ "$ws_wm_starts" -lt 3 ] || return 1
        echo "the window manager ended:"; tail -3 "$WS_DIR/wm.log"
        _ws_start_wm
        return 1
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

ws_stop() {
    local p
    for p in $ws_game $ws_wm $ws_xvfb; do
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    ws_game='' ws_wm='' ws_xvfb=''
}

# ws_headless KQ BUNDLE DOCS SCRIPT: the game headless on the script (run in $WS_DIR/ref, where its
# shots land), its output in $WS_DIR/ref/out and err.
ws_headless() {
    mkdir -p "$WS_DIR/ref"
    (cd "$WS_DIR/ref" && "$1" --headless --replay "$4" --bundle "$2" --docs "$3" >out 2>err </dev/null)
}

ws_launch() {
    local kq=$1 bundle=$2 docs=$3
    shift 3
    "$kq" --bundle "$bundle" --docs "$docs" --probe "$WS_DIR/shown.txt" "$@" >"$WS_DIR/game.out" 2>"$WS_DIR/game.err" </dev/null &
    ws_game=$!
    ws_wait 60 _ws_window_found || { echo "FAIL: no game window"; tail -20 "$WS_DIR/game.err"; exit 1; }
    ws_wait 20 sh -c "xwininfo -id $ws_window | grep -q 'Width: ${ws_size%x*}'" ||
        ws_fail "the game's window does not cover the screen"
}

# Asked again and again rather than with xdotool's --sync, which dies on an X error when a window it
# looks at goes away meanwhile (as the window manager reparents the game's).
_ws_window_found() {
    kill -0 "$ws_game" 2>/dev/null || { echo "FAIL: the game ended"; tail -20 "$WS_DIR/game.err"; exit 1; }
    ws_window=$(xdotool search --onlyvisible --pid "$ws_game" 2>/dev/null | head -1)
    [ -n "$ws_window" ]
}

ws_out_has() { grep -qF -- "$1" "$WS_DIR/game.out"; }
ws_out_count() { grep -cF -- "$1" "$WS_DIR/game.out"; }
ws_wait_out() { ws_wait "$1" ws_out_has "$2"; }

ws_seen_all() { awk -F'\t' -v name="$1" '$1 == name {print $2, $3}' "$WS_DIR/shown.txt" 2>/dev/null; }
ws_seen() {
    local at
    at=$(ws_seen_all "$1" | head -1)
    [ -n "$at" ] && echo "$at"
}
ws_wait_seen() { ws_wait "$1" ws_seen "$2" >/dev/null && ws_seen "$2"; }

ws_shot() {
    import -window root "$WS_DIR/$1.png" 2>/dev/null || return 1
    if [ -n "${KQ_WINDOW_SHOTS:-}" ]; then
        mkdir -p "$KQ_WINDOW_SHOTS" && cp "$WS_DIR/$1.png" "$KQ_WINDOW_SHOTS/"
    fi
}

# ws_pair A B: the lines of two texts side by side, as paste -d' ' does. The scripts make no process
# substitutions: bash 5.2.15 was once seen waiting for ever on a child already gone, in a loop that
# made two a pass (suspected, not shown to be the cause).
ws_pair() { awk -v a="$1" -v b="$2" 'BEGIN {n = split(a, x, "\n"); m = split(b, y, "\n"); if (m > n) n = m; for (i = 1; i <= n; i++) print x[i], y[i]}'; }

# Pixels that differ between two pictures of one size (a little colour noise aside).
ws_differ() { compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 | awk '{printf "%d", $1}'; }

# ws_shows PNG PERCENT: whether the screen (left in $WS_DIR/now.png) differs from PNG in under
# PERCENT of its pixels.
ws_shows() {
    local w=${ws_size%x*} h=${ws_size#*x}
    import -window root "$WS_DIR/now.png" 2>/dev/null &&
        [ "$(ws_differ "$WS_DIR/now.png" "$1")" -lt $((w * h * $2 / 100)) ]
}
ws_wait_shows() { ws_wait "$1" ws_shows "$2" "$3"; }

# The mouse, as a hand moves it: to the place, a moment's pause, the button.
ws_move() { xdotool mousemove "$1" "$2"; }
ws_press() { xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1; }
ws_release() { xdotool mouseup 1; }
ws_click() { xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1 sleep 0.15 mouseup 1; }
ws_hold() { xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1 sleep "$3" mouseup 1; }
# The press and its release in one burst, both before the game's next frame.
ws_quick_click() { xdotool mousemove "$1" "$2" sleep 0.3 click 1; }

#!/usr/bin/env bash
# scripts/play.sh against stand-ins for the build (cmake, the program) and the desktop's tools: the
# game gets the caller's relative paths as absolute ones; without an installed entry the build
# tree's program becomes the link handler under an id of its own, out of the menu; an installed
# entry is left as it is (and the tree's own goes); an entry an earlier play.sh wrote under the
# installed id is taken back. Usage: play_test.sh REPOSITORY
set -u
repo=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

mkdir -p "$tmp/bin" "$tmp/build/app" "$tmp/caller"
printf '#!/bin/sh\n' >"$tmp/bin/cmake"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$tmp/bin/dpkg-query"
printf '#!/bin/sh\n' >"$tmp/bin/update-desktop-database"
printf '#!/bin/sh\necho "$*" >>"$MIME_CALLS"\n' >"$tmp/bin/xdg-mime"
# The program notes its arguments, one a line.
printf '#!/bin/sh\nfor a; do echo "$a"; done >"$GAME_ARGS"\n' >"$tmp/build/app/kq123"
chmod +x "$tmp/bin/"* "$tmp/build/app/kq123"
program=$(realpath "$tmp/build/app/kq123")
apps=$tmp/data/applications
own=$apps/app.kq123.kq123-build.desktop
installed=$apps/app.kq123.kq123.desktop

play() {
  : >"$tmp/mime"
  (cd "$tmp/caller" && env PATH="$tmp/bin:$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_DATA_DIRS="$tmp/none" \
      KQ_BUILD_DIR="$tmp/build" MIME_CALLS="$tmp/mime" GAME_ARGS="$tmp/args" \
      bash "$repo/scripts/play.sh" "$@" >"$tmp/out" 2>&1) || { fail "play.sh: exit $?"; cat "$tmp/out"; }
}

play --headless --frames 3 --screenshot first.png --screenshots 1:3:shots/s%d.png --replay in.txt --docs /abs/docs
expected="--bundle
$tmp/build/bundle
--headless
--frames
3
--screenshot
$tmp/caller/first.png
--screenshots
1:3:$tmp/caller/shots/s%d.png
--replay
$tmp/caller/in.txt
--docs
/abs/docs"
[ "$(cat "$tmp/args")" = "$expected" ] || fail "the game's arguments: $(cat "$tmp/args")"
[ -f "$own" ] || fail "no entry of the tree's own"
grep -qx "Exec=\"$program\" --open-url %u" "$own" || fail "the own entry's Exec: $(grep ^Exec "$own")"
grep -qx "NoDisplay=true" "$own" || fail "the own entry shows in the menu"
grep -qx "default app.kq123.kq123-build.desktop x-scheme-handler/kwq123" "$tmp/mime" || fail "not registered: $(cat "$tmp/mime")"
[ ! -e "$installed" ] || fail "wrote the installed id"

# An installed game's entry stays as it is; the tree's own goes, and nothing is registered.
printf '[Desktop Entry]\nExec="/opt/kq/bin/kq123" --open-url %%u\n' >"$installed"
cp "$installed" "$tmp/installed-before"
play
cmp -s "$installed" "$tmp/installed-before" || fail "the installed entry was changed"
[ ! -e "$own" ] || fail "the own entry stayed beside the installed one"
[ ! -s "$tmp/mime" ] || fail "registered over the installed entry: $(cat "$tmp/mime")"
grep -q "the installed game ($installed) takes the web login's links" "$tmp/out" || fail "no word of the installed entry"

# An entry an earlier play.sh wrote under the installed id, for this tree's program, is its own.
printf '[Desktop Entry]\nExec="%s" --open-url %%u\n' "$program" >"$installed"
play
[ ! -e "$installed" ] || fail "the earlier play.sh's entry stayed under the installed id"
[ -f "$own" ] || fail "no own entry in its place"

[ "$failures" -eq 0 ] && echo "ok: play.sh takes the caller's paths and leaves an installed entry alone"

#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, as a user installs under ~/.local: every file where the
# freedesktop standards put it, the desktop entry and the AppStream metadata pass their
# validators, the entry is the user's handler of the callback scheme, the installed program starts
# headless from its installed bundle (nothing tells it where), and tools/desktop/uninstall.sh takes
# it all back. Usage: install.sh CMAKE BUILD_DIR
set -u
cmake=$1 build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli xdg-mime update-desktop-database; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh installs it)"; exit 1; }
done

prefix=$tmp/prefix
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_DATA_DIRS=$prefix/share
# Stripped: the scratch copy of a test tree's layers is then a fraction of their size.
if ! "$cmake" --install "$build" --prefix "$prefix" --strip >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1
fi

id=app.kq123.kq123
for f in bin/kq123 share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/kq123/bundle/kqcore \
         share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    [ -e "$prefix/$f" ] || fail "missing $f"
done
size=$(python3 -c 'import struct,sys; print("%dx%d" % struct.unpack(">II", open(sys.argv[1], "rb").read()[16:24]))' \
       "$prefix/share/icons/hicolor/48x48/apps/$id.png")
[ "$size" = 48x48 ] || fail "the 48 px icon is $size"

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx "Exec=\"$prefix/bin/kq123\" --open-url %u" "$entry" || fail "Exec line: $(grep ^Exec "$entry")"
grep -qx "MimeType=x-scheme-handler/kwq123;" "$entry" || fail "no scheme in the entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

handler=$(xdg-mime query default x-scheme-handler/kwq123)
[ "$handler" = "$id.desktop" ] || fail "the scheme's handler is '$handler'"
grep -q "x-scheme-handler/kwq123=$id.desktop" "$prefix/share/applications/mimeinfo.cache" || fail "no desktop database entry"

# The menu starts the entry's Exec with its link field dropped.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1" LP_NUM_THREADS=0 SDL_AUDIODRIVER=dummy
KQ_BUNDLE_DIR= "$prefix/bin/kq123" --headless --frames 2 --docs "$tmp/docs" --open-url >"$tmp/out" 2>"$tmp/err" </dev/null
code=$?
if [ "$code" -ne 0 ] || grep -q -e "Sanitizer" -e "^kq123: " "$tmp/err" || grep -qi "missing asset" "$tmp/err"; then
    fail "installed program: exit $code"; head -c 5000 "$tmp/err"
fi

# The install names the bundle in one line, not a line a file, and says how to undo it.
[ "$(wc -l <"$tmp/install.log")" -lt 100 ] || fail "the install printed $(wc -l <"$tmp/install.log") lines"
grep -q "To uninstall: bash .*/tools/desktop/uninstall.sh " "$tmp/install.log" || fail "no word of how to uninstall"

# Uninstalling removes every file, the desktop database's record and the registration.
bash "$(dirname "$0")/../../../tools/desktop/uninstall.sh" "$build" >"$tmp/uninstall.log" 2>&1 || fail "uninstall: $(cat "$tmp/uninstall.log")"
left=$(find "$prefix" -type f ! -name mimeinfo.cache)
[ -z "$left" ] || fail "left after uninstalling: $(head -5 <<<"$left")"
[ ! -e "$prefix/share/kq123" ] || fail "the bundle's folders stayed"
! grep -q "kwq123" "$prefix/share/applications/mimeinfo.cache" 2>/dev/null || fail "the desktop database still names the entry"
! grep -q "x-scheme-handler/kwq123=$id" "$XDG_CONFIG_HOME/mimeapps.list" 2>/dev/null || fail "still the scheme's handler"

# A staged install (a package build) writes only under DESTDIR and registers nothing.
rm -rf "$XDG_CONFIG_HOME"
DESTDIR=$tmp/stage "$cmake" --install "$build" --prefix /usr --strip >"$tmp/stage.log" 2>&1 || fail "staged install"
grep -qx 'Exec="/usr/bin/kq123" --open-url %u' "$tmp/stage/usr/share/applications/$id.desktop" || fail "staged Exec line"
[ ! -e "$XDG_CONFIG_HOME/mimeapps.list" ] || fail "a staged install registered the scheme"

[ "$failures" -eq 0 ] && echo "ok: installed, validated, registered and started"

#!/usr/bin/env bash
# The real program on copies of the bundle with one file damaged. A damage the game cannot go on
# from (a font, a data file, a clip library, the monster library) ends at the error screen, and the
# run then exits 1 with a "kq123: " line naming the file; a damaged sound or music is logged once
# and the game goes on to a clean exit.
# Usage: damaged_bundle.sh KQ123 BUNDLE [FRAMES]
set -u
kq=$1 bundle=$2 frames=${3:-300}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
failures=0

# A copy of hard links costs no file data; one made on another file system copies.
cp -al "$bundle" "$tmp/whole" 2>/dev/null || cp -r "$bundle" "$tmp/whole"

# run NAME FILE DAMAGE: a copy of the bundle with FILE damaged. DAMAGE is a number of bytes, which
# FILE is cut to, or a sed script, which edits it.
run() {
    local name=$1 file=$2 damage=$3
    rm -rf "$tmp/copy" "$tmp/docs"
    cp -al "$tmp/whole" "$tmp/copy" 2>/dev/null || cp -r "$tmp/whole" "$tmp/copy"
    # A new file, not a write through the link into the bundle itself.
    if [[ $damage =~ ^[0-9]+$ ]]; then
        head -c "$damage" "$bundle/$file" >"$tmp/cut"
    else
        sed -e "$damage" "$bundle/$file" >"$tmp/cut"
        if cmp -s "$bundle/$file" "$tmp/cut"; then
            echo "FAIL $name: the script changes nothing in $file"; failures=$((failures + 1))
        fi
    fi
    rm "$tmp/copy/$file" && mv "$tmp/cut" "$tmp/copy/$file"
    "$kq" --headless --frames "$frames" --bundle "$tmp/copy" --docs "$tmp/docs" >"$tmp/out" 2>"$tmp/err" </dev/null
    code=$?
}

# stops NAME FILE DAMAGE
stops() {
    run "$@"
    local name=$1 file=$2
    if [ "$code" -ne 1 ]; then
        echo "FAIL $name: exit $code, wanted 1"; tail -n 20 "$tmp/err"; failures=$((failures + 1)); return
    fi
    if grep -q "Sanitizer" "$tmp/err"; then
        echo "FAIL $name: sanitizer report"; head -c 20000 "$tmp/err"; failures=$((failures + 1)); return
    fi
    if ! grep -q "^kq123: the game stopped: .*$file" "$tmp/err"; then
        echo "FAIL $name: no 'kq123: ' line naming $file"; tail -n 20 "$tmp/err"; failures=$((failures + 1)); return
    fi
    echo "ok $name: exit 1, $(grep '^kq123: ' "$tmp/err" | head -c 160)"
}

# goes_on NAME FILE DAMAGE
goes_on() {
    run "$@"
    local name=$1 file=$2
    local said
    said=$(grep -c "$file" "$tmp/err")
    if [ "$code" -ne 0 ] || [ "$said" -ne 1 ] || grep -q -e "^kq123: " -e "Sanitizer" "$tmp/err"; then
        echo "FAIL $name: exit $code, $file named on $said lines"; tail -n 20 "$tmp/err"; failures=$((failures + 1))
        return
    fi
    echo "ok $name: exit 0, $(grep "$file" "$tmp/err")"
}

stops front-end-font kqoog/assets/font_vuz.fnt 0
stops front-end-font-page kqoog/assets/font_vuz.png 0
stops game-font kqcore/assets/fonts/rounded.fnt 0
stops data-file kqcore/data/phonics/gpcs.json 100
stops clip-library kqcore/assets/objects/chest.json 50
# A library with no symbols at all: no rig, no part pictures.
stops monster-library kqcore/assets/monster/monster.json '$!d;s/.*/{"library": {}}/'
# A glyph's rectangle off its page, and glyph advances out of all proportion to the font's size.
stops front-end-font-glyph kqoog/assets/font_vuz.fnt 's/^char id=65 x=[0-9]*/char id=65 x=5000/'
stops game-font-advance kqcore/assets/fonts/rounded.fnt 's/^\(char id=97 .*xadvance=\)[0-9]*/\199999/'
stops readable-font-advance kqcore/assets/fonts/readable.fnt 's/^\(char id=97 .*xadvance=\)[0-9]*/\1-29/'
goes_on sound kqcore/assets/sfx/sfx_good1.ogg 0
goes_on music app/assets/vuz/music_loop.ogg 10
[ "$failures" -eq 0 ]

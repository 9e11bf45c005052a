#!/usr/bin/env bash
# The real program on copies of the bundle with one file damaged. A damage the game cannot go on
# from (a font, a data file, a clip library, the monster library, an edition's map) ends at the
# error screen, and the run then exits 1 with a "kq123: " line naming the file (the third edition
# leaves a damaged data file out, and stops only when its player lands where that file's map was);
# a damaged sound or music is logged once and the game goes on to a clean exit.
# Usage: damaged_bundle.sh KQ123 BUNDLE [FRAMES]
set -u
kq=$1 bundle=$2 frames=${3:-300}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
failures=0

# A copy of hard links costs no file data; one made on another file system copies.
cp -al "$bundle" "$tmp/whole" 2>/dev/null || cp -r "$bundle" "$tmp/whole"

# A player of an edition, with her monster; chosen on the player list, she loads her edition's
# data, its maps among it.
player_of() {
    local save
    case $1 in
        kq1) save='"current_gpc": "s"' ;;
        kq2) save='"current_gpc": "ch", "current_goal": "eg_v1_intro"' ;;
        kq3) save='"current_gpc": "ay"' ;;
    esac
    printf '{"players": [{"guid": "p-1", "name": "Mia", "current_game_id": "%s", "saves": [{"game_id": "%s", %s,
        "monster_appearance": "mp_arm_claw_blue,mp_bodylower_green,mp_bodyupper_green,mp_face_green,mp_leg_toes_orange,mp_topsides_green"}]}],
        "user_type": 5, "guid": "u-1"}\n' "$1" "$1" "$save"
}
# The landing screen's play button, then the player; in the third edition's galaxy, a tap on her
# planet lands her ship there.
printf 'f420 down 512 452\nf424 up 512 452\nf560 down 282 440\nf563 up 282 440\n' >"$tmp/kq1.txt"
cp "$tmp/kq1.txt" "$tmp/kq2.txt"
printf 'f1000 down 512 384\nf1003 up 512 384\n' | cat "$tmp/kq1.txt" - >"$tmp/kq3.txt"
declare -A replay_end=([kq1]=563 [kq2]=563 [kq3]=1003)

# run NAME FILE DAMAGE [EDITION]: a copy of the bundle with FILE damaged. DAMAGE is a number of
# bytes, which FILE is cut to, or a sed script, which edits it. With EDITION, a player of that
# edition is chosen once the game has started (and her planet landed on, in the third).
run() {
    local name=$1 file=$2 damage=$3 edition=${4:-}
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
    local play=(--frames "$frames")
    if [ -n "$edition" ]; then
        mkdir -p "$tmp/docs" && player_of "$edition" >"$tmp/docs/user.json"
        play=(--frames $((replay_end[$edition] + frames)) --replay "$tmp/$edition.txt")
    fi
    "$kq" --headless "${play[@]}" --bundle "$tmp/copy" --docs "$tmp/docs" >"$tmp/out" 2>"$tmp/err" </dev/null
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
# Maps no world can be shown from: bounds with no area, a spawn past any world or far outside the
# bounds. An edition loads all of its maps, not only the one its player is on.
stops first-edition-map-bounds kq1/data/islands/map_kq1_meadow.json 's/"bounds": \[0, 0, 1600, 1200\]/"bounds": [0, 0, 0, 0]/' kq1
stops first-edition-map-spawn kq1/data/islands/map_kq1_jungle.json 's/"spawn", "position": \[800, 470\]/"spawn", "position": [1e300, 470]/' kq1
stops second-edition-map-bounds kq2/data/maps/map_kq2_v1.json 's/"bounds": \[0, 0, 1600, 1500\]/"bounds": [0, 0, -1600, 1500]/' kq2
stops second-edition-map-spawn kq2/data/maps/map_kq2_j3.json 's/"spawn", "position": \[300, 560\]/"spawn", "position": [300, 56000]/' kq2
stops third-edition-map-bounds kq3/data/planets/ay-map.json 's/"bounds": \[0, 0, 4200, 1000\]/"bounds": [0, 0, 0, 0]/' kq3
goes_on sound kqcore/assets/sfx/sfx_good1.ogg 0
goes_on music app/assets/vuz/music_loop.ogg 10
[ "$failures" -eq 0 ]

#!/usr/bin/env python3
"""Writes the phonics data set from its compact sources in assets-src/phonics/, beside them.

Sources:
  gpcs.tsv      token, grapheme, phoneme, letter sound (espeak-ng phoneme input, then sox effects), demo word,
                avoid list, "long"
  words.tsv     GPCs split by ".", tags, demo sentences split by " / ", picture description
  pictures.txt  named picture parts ("name: description") that word pictures place with "*name"
  sentence-words.tsv  GPCs split by "." of the other words a child reads in sentences ("and", "went"),
                in alphabetical order; they have no record, picture or sound of their own
Outputs (committed in the same area folder, read by the bundle builder):
  files/kqcore/data/phonics/{gpcs,words}.json, files/kqcore/data/other/trickys.json,
  raster/kqcore/assets/phonics/words/images/<Word>.svg, sounds.tsv, narration.tsv, required.txt.

A word's GPCs are written in the order the game's splitter finds them: a split digraph first, then
the letter between its two parts ("c.a_e.k" is cake). The word's tokenised form is built from that
list, split again the way the game does it, and must give the same GPCs back.

Picture description: items split by ";", each "kind numbers... colour [width]":
  c x y r        circle           e x y rx ry     ellipse
  r x y w h      rectangle        o x y w h       rounded rectangle
  p x y x y ...  polygon          l x y x y ... COLOUR WIDTH    open line
  d PATH         filled path      k PATH COLOUR WIDTH           stroked path
  *part x y size [colour...] [flip]   a named part scaled from its 100 x 100 box, centred at x, y
Coordinates run 0..100; PATH uses only M L H V C S Z with absolute numbers, "," between them.
Colours are palette names or #rrggbb; a colour ending in "-" draws without an outline.
With --check nothing is written: the run fails when an output differs from what it would write.
"""
import argparse
import hashlib
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
import generated  # noqa: E402  (beside the bundle builder)
PHONICS = os.path.join(ROOT, "assets-src", "phonics")
IMAGE_DIR = "kqcore/assets/phonics/words/images/"
AUDIO_DIR = "kqcore/assets/phonics/words/audio/"
PHONEME_PREFIX = "kqcore/assets/phonics/phonemes/phoneme-vostel-"
LETTER_SOUND = re.compile(r"(\[\[[^\]]+\]\])\s*(.*)")  # espeak-ng phoneme input, then sox effects
# Pictures drawn elsewhere in the tree that a word reuses as its own (the loading owl is the owl).
EXTERNAL_PICTURES = {"owl"}
TRICKY_UPPERS = ["kqcore.trickys.Upper1", "kqcore.trickys.Upper2", "kqcore.trickys.Upper3"]
TRICKY_LOWERS = ["kqcore.trickys.Lower1", "kqcore.trickys.Lower2", "kqcore.trickys.Lower3"]
TRICKY_WINGS = ["kqcore.trickys.Wings1", "kqcore.trickys.Wings2", "kqcore.trickys.Wings3"]
SIZE = 200
SCALE = SIZE / 100.0
OUTLINE = "#2d3142"
PALETTE = {
    "red": "#e63946", "orange": "#f4a261", "yellow": "#ffd166", "green": "#52b788", "dkgreen": "#2d6a4f",
    "blue": "#4d96ff", "sky": "#a9def9", "navy": "#1d3557", "purple": "#9b5de5", "pink": "#f7a1c4",
    "brown": "#8d5524", "tan": "#d4a373", "skin": "#f1c27d", "grey": "#adb5bd", "dkgrey": "#6c757d",
    "black": "#2d3142", "white": "#ffffff", "gold": "#e9c46a", "cream": "#fff3d6", "lime": "#b5e48c",
    "teal": "#2a9d8f", "silver": "#dee2e6", "beige": "#e9d8a6", "maroon": "#9d0208", "peach": "#ffcdb2",
    "water": "#4cc9f0", "lilac": "#cdb4db", "dkblue": "#3a5a9b", "dkbrown": "#5c3a1e", "olive": "#8a9a5b",
}


class DataError(Exception):
    pass


# ---- the game's word splitter, as the content code runs it -------------------------------------

def substr_ignoring_numbers(text, position, length=None):
    if position < 0:
        counting = [i for i, ch in enumerate(text) if not ch.isdigit()]
        k = -position
        position = 0 if k > len(counting) or counting[-k] == 0 else counting[-k]
    out, counted = [], 0
    for ch in text[position:]:
        if not ch.isdigit():
            if length is not None and counted >= length:
                break
            counted += 1
        out.append(ch)
    return "".join(out)


def split_word(word, tokens, longest):
    found, i = [], 0
    while i < len(word):
        for n in range(longest, 0, -1):
            piece = substr_ignoring_numbers(word, i, n)
            if piece in tokens:
                found.append(piece)
                i += len(piece)
                break
            if n == 3:
                key = piece[0] + "_" + substr_ignoring_numbers(piece, -1)
                middle = substr_ignoring_numbers(piece, 1, 1)
                if key in tokens and middle in tokens:
                    found += [key, middle]
                    i += len(piece)
                    break
        else:
            raise DataError(f"'{word}' has no GPC at {word[i:]} (found {found})")
    return found


def tokenised_from_gpcs(gpcs):
    """Letters of the word in order, digits kept: a split digraph's tail follows the next GPC."""
    out, tail = [], None
    for g in gpcs:
        if "_" in g:
            head, rest = g.split("_", 1)
            out.append(head)
            pending = rest
            tail_after = True
        else:
            out.append(g)
            pending, tail_after = None, False
        if tail is not None:
            out.append(tail)
            tail = None
        if tail_after:
            tail = pending
    if tail is not None:
        raise DataError(f"split digraph at the end of {'.'.join(gpcs)}")
    return "".join(out)


# ---- sources ------------------------------------------------------------------------------------

def content_lines(path):
    """(line number, line) of a source's lines, its blank and "#" comment lines left out."""
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield n, line


def read_rows(path, min_cols):
    rows = []
    for n, line in content_lines(path):
        cols = line.split("\t")
        if len(cols) < min_cols:
            raise DataError(f"{path}:{n}: expected {min_cols} tab-separated columns")
        rows.append((n, cols))
    return rows


def read_gpcs():
    gpcs = []
    for n, cols in read_rows(os.path.join(PHONICS, "gpcs.tsv"), 5):
        cols += [""] * (7 - len(cols))
        token, grapheme, phoneme, speech, demo, avoid, flags = (c.strip() for c in cols[:7])
        gpcs.append({"line": n, "token": token, "grapheme": grapheme, "phoneme": phoneme, "speech": speech,
                     "demo": demo, "avoid": [a for a in avoid.split(",") if a], "long": flags == "long"})
    return gpcs


# Tags of words.tsv: "tricky" goes into the records; "older" (a word a 4-7-year-old does not know) and
# "picturable" (a thing its picture shows as itself) are read only by the content generators' checks.
OLDER, PICTURABLE = "older", "picturable"
TAGS = ("tricky", OLDER, PICTURABLE)
RECORD_TAGS = ("tricky",)


def split_entry(where, split, tokens, longest):
    """A word from its GPCs: checked to split back into them as the game's splitter does."""
    gpcs = split.strip().split(".")
    unknown = [g for g in gpcs if g not in tokens]
    if unknown:
        raise DataError(f"{where}: unknown GPCs {unknown}")
    tokenised = tokenised_from_gpcs(gpcs)
    got = split_word(tokenised, tokens, longest)
    if got != gpcs:
        raise DataError(f"{where}: {tokenised} splits as {'.'.join(got)}, not {split}")
    return {"gpcs": gpcs, "tokenised": tokenised, "word": re.sub(r"[0-9]+", "", tokenised),
            "tags": [], "formatted": None, "speech": None}


def read_words(tokens, longest):
    words = []
    for n, cols in read_rows(os.path.join(PHONICS, "words.tsv"), 4):
        split, tags, sentences, picture = cols[:4]
        where = f"words.tsv:{n}"
        entry = split_entry(where, split, tokens, longest)
        entry.update({"line": n, "picture": picture.strip(),
                      "sentences": [s.strip() for s in sentences.split(" / ") if s.strip()]})
        for tag in (t.strip() for t in tags.split(",")):
            if tag.startswith("="):
                entry["formatted"] = tag[1:]
            elif tag.startswith("~"):
                entry["speech"] = tag[1:]
            elif tag in TAGS:
                entry["tags"].append(tag)
            elif tag:
                raise DataError(f"{where}: unknown tag {tag} (tags are {', '.join(TAGS)}, =shown, ~spoken)")
        if "tricky" in entry["tags"] and "picturable" in entry["tags"]:
            raise DataError(f"{where}: a tricky word is no picture task's word")
        words.append(entry)
    return words


def read_sentence_words(tokens, longest):
    """The words of sentence-words.tsv, in its alphabetical order."""
    words = []
    for n, cols in read_rows(os.path.join(PHONICS, "sentence-words.tsv"), 1):
        entry = split_entry(f"sentence-words.tsv:{n}", cols[0], tokens, longest)
        entry["line"] = n
        if words and entry["word"] <= words[-1]["word"]:
            raise DataError(f"sentence-words.tsv:{n}: {entry['word']} is out of alphabetical order"
                            f" (after {words[-1]['word']})")
        words.append(entry)
    return words


def read_parts():
    parts = {}
    path = os.path.join(PHONICS, "pictures.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                name, body = line.split(":", 1)
                parts[name.strip()] = body.strip()
    return parts


# ---- pictures -----------------------------------------------------------------------------------

def colour(name):
    bare = name.rstrip("-")
    value = PALETTE.get(bare, bare)
    if not re.fullmatch(r"#[0-9a-fA-F]{6}|none", value):
        raise DataError(f"unknown colour {name}")
    return value, not name.endswith("-")


class Place:
    """Maps a part's 100 x 100 box onto the picture: centred at (x, y), scaled, maybe mirrored."""

    def __init__(self, x=50.0, y=50.0, size=100.0, flip=False, parent=None):
        self.x, self.y, self.k, self.flip, self.parent = x, y, size / 100.0, flip, parent

    def point(self, px, py):
        dx = (px - 50) * self.k
        if self.flip:
            dx = -dx
        p = (self.x + dx, self.y + (py - 50) * self.k)
        return self.parent.point(*p) if self.parent else p

    def length(self, v):
        v = v * self.k
        return self.parent.length(v) if self.parent else v


def fmt(v):
    v = round(v * SCALE, 1)
    return str(int(v)) if v == int(v) else str(v)


PATH_TOKEN = re.compile(r"[MLHVCSZ]|-?\d+(?:\.\d+)?")


def transform_path(d, place):
    out, cmd, nums, cur = [], None, [], (0.0, 0.0)
    toks = PATH_TOKEN.findall(d)
    if "".join(toks) != re.sub(r"[\s,]", "", d):
        raise DataError(f"path {d} uses commands outside M L H V C S Z")

    def flush():
        nonlocal cur
        if cmd is None:
            return
        if cmd == "Z":
            out.append("Z")
            return
        if cmd in "HV":
            for v in nums:
                cur = (v, cur[1]) if cmd == "H" else (cur[0], v)
                x, y = place.point(*cur)
                out.append("L" + fmt(x) + " " + fmt(y))
            return
        if len(nums) % 2:
            raise DataError(f"path {d}: odd number count after {cmd}")
        pts = [place.point(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]
        cur = (nums[-2], nums[-1])
        out.append(cmd + " ".join(fmt(x) + " " + fmt(y) for x, y in pts))

    for t in toks:
        if t.isalpha():
            flush()
            cmd, nums = t, []
        else:
            nums.append(float(t))
    flush()
    return " ".join(out)


def shape_attrs(col, stroke_width=None):
    fill, outlined = colour(col)
    if stroke_width is not None:
        return f'fill="none" stroke="{fill}" stroke-width="{fmt(stroke_width)}" stroke-linecap="round" stroke-linejoin="round"'
    if outlined:
        return f'fill="{fill}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"'
    return f'fill="{fill}"'


def rounded_rect_path(x, y, w, h):
    r = min(w, h) / 4
    c = r * 0.45
    return (f"M{x + r},{y} L{x + w - r},{y} C{x + w - c},{y} {x + w},{y + c} {x + w},{y + r} "
            f"L{x + w},{y + h - r} C{x + w},{y + h - c} {x + w - c},{y + h} {x + w - r},{y + h} "
            f"L{x + r},{y + h} C{x + c},{y + h} {x},{y + h - c} {x},{y + h - r} "
            f"L{x},{y + r} C{x},{y + c} {x + c},{y} {x + r},{y} Z")


def render(desc, parts, place, depth=0):
    if depth > 6:
        raise DataError("picture parts nest too deeply")
    elements = []
    for item in (i.strip() for i in desc.split(";")):
        if not item:
            continue
        f = item.split()
        kind, args = f[0], f[1:]
        try:
            if kind.startswith("*"):
                name = kind[1:]
                if name not in parts:
                    raise DataError(f"unknown picture part {name}")
                x, y, size = (float(a) for a in args[:3])
                rest = args[3:]
                flip = bool(rest) and rest[-1] == "f"
                if flip:
                    rest = rest[:-1]
                body = parts[name]
                for i, c in enumerate(rest, 1):
                    body = body.replace(f"${i}", c)
                body = re.sub(r"\$\d", "black", body)
                elements += render(body, parts, Place(x, y, size, flip, place), depth + 1)
            elif kind == "c":
                x, y = place.point(float(args[0]), float(args[1]))
                elements.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(place.length(float(args[2])))}" {shape_attrs(args[3])}/>')
            elif kind == "e":
                x, y = place.point(float(args[0]), float(args[1]))
                elements.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(place.length(float(args[2])))}" '
                                f'ry="{fmt(place.length(float(args[3])))}" {shape_attrs(args[4])}/>')
            elif kind in ("r", "o"):
                x, y, w, h = (float(a) for a in args[:4])
                d = (f"M{x},{y} L{x + w},{y} L{x + w},{y + h} L{x},{y + h} Z" if kind == "r"
                     else rounded_rect_path(x, y, w, h))
                elements.append(f'<path d="{transform_path(d, place)}" {shape_attrs(args[4])}/>')
            elif kind == "p":
                nums = [float(a) for a in args[:-1]]
                pts = [place.point(nums[i], nums[i + 1]) for i in range(0, len(nums) - 1, 2)]
                elements.append(f'<polygon points="{" ".join(fmt(x) + "," + fmt(y) for x, y in pts)}" {shape_attrs(args[-1])}/>')
            elif kind == "l":
                nums = [float(a) for a in args[:-2]]
                pts = [place.point(nums[i], nums[i + 1]) for i in range(0, len(nums) - 1, 2)]
                elements.append(f'<polyline points="{" ".join(fmt(x) + "," + fmt(y) for x, y in pts)}" '
                                f'{shape_attrs(args[-2], place.length(float(args[-1])))}/>')
            elif kind == "d":
                elements.append(f'<path d="{transform_path(args[0], place)}" {shape_attrs(args[1])}/>')
            elif kind == "k":
                elements.append(f'<path d="{transform_path(args[0], place)}" {shape_attrs(args[1], place.length(float(args[2])))}/>')
            else:
                raise DataError(f"unknown picture item {kind}")
        except (IndexError, ValueError) as e:
            raise DataError(f"bad picture item '{item}': {e}")
    return elements


def picture_svg(desc, parts):
    body = "\n".join("  " + e for e in render(desc, parts, Place()))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">\n{body}\n</svg>\n'


# ---- outputs ------------------------------------------------------------------------------------

def capitalised(word):
    return word[:1].upper() + word[1:]


def tricky_record(word):
    h = int(hashlib.sha256(word.encode()).hexdigest(), 16)
    return {"word": word, "upper": TRICKY_UPPERS[h % 3], "lower": TRICKY_LOWERS[(h // 3) % 3],
            "wings": TRICKY_WINGS[(h // 9) % 3]}


def json_lines(key, records):
    """One record a line: readable diffs, and the file stays valid JSON."""
    lines = ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in records)
    return "{\"" + key + "\": [\n" + lines + "\n]}\n"


def build():
    gpcs = read_gpcs()
    tokens = {g["token"] for g in gpcs}
    if len(tokens) != len(gpcs):
        raise DataError("two GPCs share a token")
    longest = max([3] + [len(t) for t in tokens])
    words = read_words(tokens, longest)
    parts = read_parts()
    by_word = {}
    for w in words:
        if w["word"] in by_word:
            raise DataError(f"words.tsv:{w['line']}: {w['word']} is listed twice")
        by_word[w["word"]] = w
    for w in read_sentence_words(tokens, longest):
        if w["word"] in by_word:
            raise DataError(f"sentence-words.tsv:{w['line']}: {w['word']} is a phonics word of words.tsv")

    outputs = {}
    gpc_records = []
    for g in gpcs:
        rec = {"grapheme": g["grapheme"], "phoneme": g["phoneme"]}
        if g["token"] != g["grapheme"]:
            rec["token"] = g["token"]
        if g["long"]:
            rec["long"] = True
        if g["avoid"]:
            for a in g["avoid"]:
                if a not in tokens:
                    raise DataError(f"gpcs.tsv:{g['line']}: avoids unknown GPC {a}")
            rec["avoid"] = g["avoid"]
        if g["demo"]:
            if g["demo"] not in by_word:
                raise DataError(f"gpcs.tsv:{g['line']}: demo word {g['demo']} has no record")
            rec["demo_word"] = g["demo"]
        gpc_records.append(rec)
    outputs["files/kqcore/data/phonics/gpcs.json"] = json_lines("gpcs", gpc_records)

    word_records = []
    for w in words:
        rec = {"word": w["tokenised"]}
        if w["formatted"]:
            rec["formatted"] = w["formatted"]
        tags = [t for t in w["tags"] if t in RECORD_TAGS]
        if tags:
            rec["tags"] = tags
        if w["sentences"]:
            rec["demo_sentences"] = w["sentences"]
        word_records.append(rec)
    outputs["files/kqcore/data/phonics/words.json"] = json_lines("words", word_records)
    trickys = [tricky_record(w["word"]) for w in words if "tricky" in w["tags"]]
    outputs["files/kqcore/data/other/trickys.json"] = json_lines("trickys", trickys)

    seen_pictures = {}
    for w in words:
        if w["word"] in EXTERNAL_PICTURES:
            continue
        if not w["picture"]:
            raise DataError(f"words.tsv:{w['line']}: {w['word']} has no picture")
        svg = picture_svg(w["picture"], parts)
        if svg in seen_pictures:
            raise DataError(f"words.tsv:{w['line']}: {w['word']} draws the same picture as {seen_pictures[svg]}")
        seen_pictures[svg] = w["word"]
        outputs["raster/" + IMAGE_DIR + capitalised(w["word"]) + ".svg"] = svg

    sounds, phonemes = [], {}
    for g in gpcs:
        if g["phoneme"] in phonemes:
            if phonemes[g["phoneme"]] != g["speech"]:
                raise DataError(f"gpcs.tsv:{g['line']}: phoneme {g['phoneme']} is spoken two ways")
            continue
        phonemes[g["phoneme"]] = g["speech"]
        said = LETTER_SOUND.fullmatch(g["speech"])
        if not said:
            raise DataError(f"gpcs.tsv:{g['line']}: letter sound {g['speech']} is not [[phonemes]] then sox effects")
        sounds.append("\t".join([f"{PHONEME_PREFIX}{g['phoneme']}.ogg"] + [part for part in said.groups() if part]))
    head = "# Written by tools/phonics/make_phonics.py from gpcs.tsv, words.tsv and pictures.txt beside it; edit those.\n"
    outputs["sounds.tsv"] = head + "\n".join(sounds) + "\n"
    outputs["narration.tsv"] = head + "\n".join(
        f"{AUDIO_DIR}{w['word']}.ogg\t{w['speech'] or w['formatted'] or w['word']}" for w in words) + "\n"
    required = ["kqcore/data/phonics/gpcs.json", "kqcore/data/phonics/words.json", "kqcore/data/other/trickys.json"]
    required += [f"{PHONEME_PREFIX}{p}.wav" for p in phonemes]
    required += [f"{IMAGE_DIR}{capitalised(w['word'])}.png" for w in words]
    required += [f"{AUDIO_DIR}{w['word']}.wav" for w in words]
    outputs["required.txt"] = head + "\n".join(required) + "\n"
    return outputs, gpcs, words


def report(gpcs, words):
    counts = {g["token"]: 0 for g in gpcs}
    for w in words:
        if "tricky" not in w["tags"] and 2 <= len(w["gpcs"]) <= 5:
            for t in set(w["gpcs"]):
                counts[t] += 1
    short = {t: n for t, n in counts.items() if n < 8}
    print(f"{len(gpcs)} GPCs, {len(words)} words ({sum('tricky' in w['tags'] for w in words)} tricky)")
    if short:
        print("GPCs with fewer than eight words: " + ", ".join(f"{t}={n}" for t, n in short.items()))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when a written output is out of date")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args()
    try:
        outputs, gpcs, words = build()
    except DataError as e:
        sys.exit(f"phonics data: {e}")
    image_root = os.path.join(PHONICS, "raster", IMAGE_DIR)
    written = {os.path.normpath(os.path.join(PHONICS, rel)) for rel in outputs}
    stale = [os.path.join(image_root, n) for n in sorted(os.listdir(image_root)) if n.endswith(".svg")
             and os.path.join(image_root, n) not in written
             and n[:-4].lower() not in EXTERNAL_PICTURES] if os.path.isdir(image_root) else []
    if args.check:
        bad = generated.out_of_date(PHONICS, outputs) + [os.path.relpath(p, PHONICS) for p in stale]
        if bad:
            sys.exit("phonics data out of date (run tools/phonics/make_phonics.py): " + ", ".join(bad[:10]))
        return
    generated.write_changed(PHONICS, outputs)
    for p in stale:
        os.remove(p)
    if not args.quiet:
        report(gpcs, words)


if __name__ == "__main__":
    main()

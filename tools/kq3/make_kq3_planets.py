#!/usr/bin/env python3
"""Writes the third edition's planet-side content: the planet maps with their rooms, gates and
missions, the gate records, the gate and cast clips, a scenery sheet per theme, the cast pictures and
the narration the planet missions play.

Outputs (committed under assets-src/kq3planets/, read by the bundle builder):
  files/kq3/data/planets/<map id>.json          one map per planet record (and satellite): four rooms in a
                                                row, the planet intro, a message book and a balloon gate,
                                                an adventure entrance, the spellbook end; its wall runs
                                                along the rooms' and paths' floor as the sheet draws it
  files/kq3/data/objects/doors.json             the eight gate records "simple_door_<direction>"
  files/kq3/assets/images/world/<theme>/sheet.json  the scenery atlas of each theme
  raster/kq3/assets/images/world/<theme>/sheet.svg  its picture
  raster/kq3/assets/images/...                  the sage, the balloon, the book on the floor, the eye
  libraries/kq3_gates.json                      the gates of every door style, opening when played
  libraries/kq3_cast.json                       prince, pook, jellyfish, ice magic, trampoline, spellbook
  narration.tsv, sfx.tsv                        narration written from its file names, the gates' poke
  required.txt, required-symbols.txt            what the planet code names, for the bundle check
  planet-index.tsv                              the planets the maps were written for (read when the
                                                planet records are not in the tree)
Read beside them: reading.txt, what a child reads and chooses on each planet (tools/kq3/planet_reading.py
tells its form and what its check refuses).

Missions beyond the common road come from the modules in tools/kq3/planet_rooms/ (one per mission or
object family, read in name order). Each may define:
  rooms(planet) -> [(slot, room properties)]  extra rooms; slot "after_intro" (before the balloon gate)
                                              or "before_spellbook" (after the adventure's room)
  extend_map(m, planet)                       changes to the finished map (objects, weather, ...)
  LINES, EFFECTS                              narration and effects, as this script's own tables
  REQUIRED, SYMBOLS                           lines for required.txt and required-symbols.txt
  files() -> {output path: text}              pictures, clip libraries, records
where `planet` is a Planet (token, map id, theme, index in the records, its galaxy's group number and
the indexes of that galaxy's planets in order, the GPCs in the phonics teaching order, and `reading`:
its block of reading.txt, from which a mission takes its words and texts). Pictures are written with
this script's `svg`.

The planets come from the planet records (assets-src/kq3/files/kq3/data/galaxy/planets.json): each
record's map id and theme. Every text a finished map shows a child (notes, books, signs, spells) must
use only the GPCs and tricky words taught by its planet: the whole of the first two editions', then
the planets' GPCs in record order up to its own. With --check nothing is written: the run fails when
an output differs from what it would write.
"""
import importlib.util
import json
import math
import os
import re
import sys
from collections import namedtuple

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
import generated  # noqa: E402  (beside the bundle builder)
from generated import dump_library  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from theme_scenery import darker, sheet_parts  # noqa: E402  (the themes' own pictures)
from cast_art import book_shapes, floor_book_svg, pook_shapes  # noqa: E402
from planet_reading import ReadingError, planet_readings, raise_faults  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "tools", "kq2"))
sys.path.insert(0, os.path.join(ROOT, "tools", "kq1"))
import make_kq2  # noqa: E402  (the first two editions' teaching order comes first)
import reading  # noqa: E402  (on the path since planet_reading)
SRC = os.path.join(ROOT, "assets-src")
AREA = os.path.join(SRC, "kq3planets")
PLANETS = os.path.join(SRC, "kq3", "files", "kq3", "data", "galaxy", "planets.json")
INDEX = os.path.join(AREA, "planet-index.tsv")
READING = os.path.join(AREA, "reading.txt")
WORDS_JSON = os.path.join(SRC, "phonics", "files", "kqcore", "data", "phonics", "words.json")
GPCS_JSON = os.path.join(SRC, "phonics", "files", "kqcore", "data", "phonics", "gpcs.json")

# Theme -> floor, shade, accent (gates and decorations), background.
THEMES = {
    "underwater": ("#4FC3F7", "#0288D1", "#FFCA28", "#01579B"),
    "duck":       ("#FFF59D", "#FBC02D", "#FF7043", "#81D4FA"),
    "octopus":    ("#CE93D8", "#8E24AA", "#FF80AB", "#4A148C"),
    "plant":      ("#AED581", "#558B2F", "#F06292", "#1B5E20"),
    "dragon":     ("#FFAB91", "#D84315", "#FFD54F", "#3E2723"),
    "dungeon":    ("#B0BEC5", "#546E7A", "#FFB300", "#263238"),
    "space":      ("#9FA8DA", "#3949AB", "#00E5FF", "#0D0D2B"),
    "robot":      ("#CFD8DC", "#78909C", "#FF5252", "#37474F"),
    "clouds":     ("#FFFFFF", "#B3E5FC", "#FFB74D", "#4FC3F7"),
    "lava":       ("#FF8A65", "#BF360C", "#FFEB3B", "#3E0F04"),
    "hills":      ("#C5E1A5", "#7CB342", "#8D6E63", "#AED581"),
    "snowy":      ("#F5F5F5", "#B0BEC5", "#29B6F6", "#90CAF9"),
    "creepy":     ("#B39DDB", "#512DA8", "#C6FF00", "#1A1033"),
    "mushroom":   ("#FFCCBC", "#E64A19", "#FFF176", "#4E342E"),
    "crystal":    ("#B2EBF2", "#00ACC1", "#EA80FC", "#004D60"),
}

# The rooms of a planet, left to right, 800 points apart on one row.
ROOM_Y = 500
ROOM_X0 = 500
ROOM_STEP = 800
MAP_HEIGHT = 1000
PATH_DY = -15  # the path between two rooms lies this far below their middles (the east gate's height)
ARC_STEP = math.pi / 24  # the wall follows a room's rim in pieces of at most this angle
SPAWN = (420, 600)  # in the first room, inside its intro's reach: the story starts on landing
RETURN_DY = 260  # the monster lands back from the minigame this far below the adventure room's middle
ROOM_MODULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "planet_rooms")
SLOTS = ("after_intro", "before_spellbook")
Planet = namedtuple("Planet", "token map_id theme index group galaxy gpcs reading")
Gpc = namedtuple("Gpc", "token grapheme phoneme")
ADVENTURE_GAME = "run"

# The gates, by compass direction: the record's collision outline (in the gate's own coordinates; the
# west-side gates are the east-side clips mirrored, so their outlines lie to the left).
DOOR_SHAPES = {
    "n": [(-90, -40), (90, -40), (90, 0), (-90, 0)],
    "s": [(-90, 0), (90, 0), (90, 40), (-90, 40)],
    "e": [(0, -90), (40, -90), (40, 90), (0, 90)],
    "w": [(-40, -90), (0, -90), (0, 90), (-40, 90)],
    "ne": [(0, -60), (60, -60), (60, 60), (0, 60)],
    "se": [(0, -60), (60, -60), (60, 60), (0, 60)],
    "nw": [(-60, -60), (0, -60), (0, 60), (-60, 60)],
    "sw": [(-60, -60), (0, -60), (0, 60), (-60, 60)],
}
GATE_CLIPS = ("N", "NE", "E", "SE", "S")
GATE_OPEN_FRAMES = 12

NARRATION = "kq3/assets/audio/narration/"
SFX = "kq3/assets/audio/sfx/"
# Narration the planet missions play, as the narrator (or the sage and the prince) says it.
LINES = {
    "narr_Jessica": "Look, it's Jessica the sage!",
    "sage_Gibber01": "Wibble wobble, flibber flobble!",
    "sage_Gibber02": "Oobly doobly, zing zang zoo!",
    "sage_Gibber03": "Blip blop, fizzle fop!",
    "narr_HappyYouGotTheMessage": "Jessica is happy that you got her message.",
    "narr_AHorribleGreenAlienPrince": "A horrible green goblin prince has come to this planet!",
    "narr_LookOutForThePrince": "Look out for the prince!",
    "prince_Laugh": "Ha ha ha ha ha!",
    "narr_TurningThemInToIce": "Oh no! He is turning them into ice!",
    "narr_FindSpellBookReadMessages": "Get to the spell book, and look in the book on the way.",
    "narr_ShowWhatToDo": "Read the message to see what to do.",
    "narr_WontOpenGate": "That won't open the gate.",
    "narr_ReadJessicasMessage": "Read Jessica's message.",
    "narr_SelectTheRightBalloonsToOpenTheGate": "Select the right balloons to open the gate.",
    "narr_YouDontHaveWhatYouNeedToGetPastThisGateYet": "You don't have what you need to get past this gate yet.",
    "narr_LookAroundForMoreClues": "Look around for more clues.",
    "narr_MagicGateIntro": "This is a magic gate. The right words will open it.",
    "narr_GetToSpellBook": "Quick! Get to the spell book before the goblin prince does!",
    "narr_GetToSpellBookPrincess": "Quick! Get to the spell book before the goblin princess does!",
    "narr_HelpCompleteSpell": "Help to finish the spell. Pick a word for each gap.",
    "narr_NotRightSpell": "That is not the right word for the spell.",
    "narr_PickWordForSpell": "Pick another word for the spell.",
    "narr_PrinceBanished": "The spell worked! The goblin prince is banished!",
    "narr_PrincessBanished": "The spell worked! The goblin princess is banished!",
    "narr_FreeFromIce": "Everyone is free from the prince's ice!",
    "narr_FreeFromIcePrincess": "Everyone is free from the princess's ice!",
    "narr_NowWhereHasThatGoblinGoneLetsGetBackIntoSpaceAndSeeWhatHesUpTo":
        "Now where has that goblin gone? Let's get back into space and see what he's up to.",
    "narr_NowWhereHasThatGoblinGoneLetsGetBackIntoSpaceAndSeeWhatShesUpTo":
        "Now where has that goblin gone? Let's get back into space and see what she's up to.",
}
EFFECTS = {
    "sfx_poke": "synth 0.12 sine 900:500 fade 0 0.12 0.06 gain -6",
}
CORE_SOUNDS = ["sfx_good1.wav", "sfx_collect.wav", "sfx_magic.mp3", "sfx_bounce.wav", "sfx_fall.mp3"]


class DataError(Exception):
    pass


def rnd(v):
    v = round(v, 1)
    return int(v) if v == int(v) else v


def poly(points):
    return "M " + " L ".join(f"{rnd(x)} {rnd(y)}" for x, y in points) + " Z"


def closed(points):
    flat = [rnd(c) for p in points for c in p]
    return flat + flat[:2]


# ---------------------------------------------------------------------------------------------------
# Planets and words

def planet_records():
    planets = []
    if os.path.exists(PLANETS):
        with open(PLANETS, encoding="utf-8") as f:
            records = json.load(f)["galaxy"]
        for r in records:
            theme, group = r.get("theme", "octopus"), r.get("group", 0)
            planets.append((r["gpc"], r["map"], theme, group))
            for s in r.get("satellites", []) or []:
                planets.append((s.get("gpc", r["gpc"]), s["map"], s.get("theme", theme), group))
    elif os.path.exists(INDEX):
        # Without the planet records in this tree, the planets the maps were last written for.
        with open(INDEX, encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    gpc, map_id, theme, group = line.rstrip("\n").split("\t")
                    planets.append((gpc, map_id, theme, int(group)))
    else:
        raise DataError(f"{os.path.relpath(PLANETS, ROOT)} is missing: the planet records come first")
    for _, _, theme, _ in planets:
        if theme not in THEMES:
            raise DataError(f"theme {theme} has no scenery colours")
    return planets


def plain_text(tokenised):
    """A word as the game names its record ("word_" + this): lower case, without the digits that tell
    apart the GPCs sharing a spelling ("na2vy" is "navy")."""
    return re.sub(r"[0-9]+", "", tokenised.lower())


def record_words():
    """The plain text of every phonics word the game holds a record of."""
    with open(WORDS_JSON, encoding="utf-8") as f:
        return {plain_text(w["word"]) for w in json.load(f)["words"]}


def teaching_order():
    """Every GPC of the phonics data set, in its teaching order."""
    with open(GPCS_JSON, encoding="utf-8") as f:
        return [Gpc(g.get("token", g["grapheme"]), g["grapheme"], g["phoneme"]) for g in json.load(f)["gpcs"]]


def readers(tokens):
    """What a child can read on each planet: the first two editions' teaching, then the planets' GPCs
    in record order up to its own."""
    gpcs, trickys = reading.taught(make_kq2.teaching_order())
    lexicon, out = reading.Lexicon(), {}
    for i, token in enumerate(tokens):
        out[token] = reading.Reader(lexicon, gpcs | set(tokens[:i + 1]), trickys)
    return out


# ---------------------------------------------------------------------------------------------------
# Maps

def room(x, properties):
    return {"class": "kq3.world.Room", "properties_class": "kq3.world.RoomProperties",
            "position": [x, ROOM_Y], "properties": properties}


def planet_map(planet, modules):
    map_id, theme, book = planet.map_id, planet.theme, planet.reading
    gate_words, spell_words = book.words("gate"), book.words("spell words")
    left, right = book.parts("book")
    spell = book.parts("spell")
    princess = book.parts_if_given("spell princess")
    style = theme
    intro_objects = [{"name": "pook", "class": "kq3.world.critters.Inhabitant", "position": [dx, dy]}
                     for dx, dy in ((-220, 170), (0, 220), (220, 170))]
    intro_objects += [{"class": "kq3.world.critters.FloatingCritter", "position": [dx, dy]} for dx, dy in ((-260, -200), (240, -160))]
    if theme == "octopus":
        intro_objects.append({"class": "kq3.world.objects.Eye", "position": [160, -230]})
    extra = {slot: [] for slot in SLOTS}
    for module in modules:
        for slot, properties in getattr(module, "rooms", lambda _: [])(planet):
            if slot not in extra:
                raise DataError(f"{module.__name__}: room slot {slot} is not one of {', '.join(SLOTS)}")
            extra[slot].append(properties)
    adventure_x = ROOM_X0 + ROOM_STEP * (2 + len(extra["after_intro"]))
    road = [
        {"door_style": style, "doors": {"e": 0}, "objects": intro_objects,
         "missions": {"class": "kq3.world.missions.PlanetIntro", "attributes": "auto_activate",
                      "detection_radius": 180,
                      "properties": {"text": "Get to the spell book! Look in the book on the way."}}},
        *extra["after_intro"],
        {"door_style": style,
         "doors": {"e": {"text": book.text("gate message"),
                         "door_words": gate_words, "correct_sequence": book.words("gate order")}},
         "objects": [{"class": "kq3.world.objects.Book", "position": [-200, 170],
                      "properties": {"text1": left, "text2": right}}]},
        {"door_style": style, "doors": {"e": 0},
         "missions": {"class": "kq3.world.missions.AdventureEntrance", "attributes": "auto_activate",
                      "detection_radius": 150,
                      "properties": {"adventures": [{"game": ADVENTURE_GAME,
                                                     "return_location": [adventure_x, ROOM_Y + RETURN_DY]}]}}},
        *extra["before_spellbook"],
        {"door_style": style,
         "missions": {"class": "kq3.world.missions.SpellbookEnd", "attributes": "auto_activate",
                      "detection_radius": 150,
                      "properties": {"text": spell[0], "text2": spell[1],
                                     **({"text_princess": princess[0], "text2_princess": princess[1]} if princess else {}),
                                     "words": spell_words, "correct_words": book.words("spell answers")}}},
    ]
    room_xs = [ROOM_X0 + ROOM_STEP * i for i in range(len(road))]
    rooms = [room(x, properties) for x, properties in zip(room_xs, road)]
    w, h = room_xs[-1] + ROOM_X0, MAP_HEIGHT
    walls = [floor_wall(room_xs)]
    scenery = [{"name": "ground", "elements": [{"visual": "room", "position": [x, ROOM_Y]} for x in room_xs] +
                [{"visual": "path", "position": [(a + b) // 2, ROOM_Y + PATH_DY]} for a, b in zip(room_xs, room_xs[1:])] +
                [{"visual": "rock", "position": [x - 300, ROOM_Y + 300]} for x in room_xs] +
                [{"visual": "plant", "position": [x + 320, ROOM_Y - 280]} for x in room_xs]}]
    m = {"id": map_id, "version": 2, "background_color": THEMES[theme][3], "bounds": [0, 0, w, h], "walls": walls,
         "scenery": scenery, "objects": [{"name": "spawn", "position": list(SPAWN)}] + rooms}
    for module in modules:
        if hasattr(module, "extend_map"):
            module.extend_map(m, planet)
    lines = ['{"maps": [{']
    keys = list(m)
    for i, k in enumerate(keys):
        end = "," if i < len(keys) - 1 else ""
        if k == "objects":
            lines.append(' "objects": [')
            lines.append(",\n".join("  " + json.dumps(o) for o in m["objects"]))
            lines.append(" ]" + end)
        else:
            lines.append(f" {json.dumps(k)}: {json.dumps(m[k])}{end}")
    lines.append("}]}")
    return "\n".join(lines) + "\n"


def room_floor():
    """The half-widths of a room's floor as the sheet draws it: the ellipse its rim is stroked on."""
    _, _, w, h = SHEET["room"]
    return w / 2 - 4, h / 2 - 4


def path_floor():
    """The width and height of the path's floor as the sheet draws it, inside its cell."""
    _, _, w, h = SHEET["path"]
    return w, h - 40


def floor_wall(room_xs):
    """One closed wall on the floor's edge as drawn: each room's rim, joined to the next room's by the
    upper and lower edges of the path between them. The monster keeps its body inside it, so it stays on
    the rooms and paths, and the only way from room to room is the path, where the east gate stands."""
    rx, ry = room_floor()
    _, ph = path_floor()
    top = math.asin((PATH_DY - ph / 2) / ry)  # where the path's upper edge meets a rim (east side)
    bottom = math.asin((PATH_DY + ph / 2) / ry)  # and its lower edge
    points = []

    def arc(cx, start, end):
        n = max(1, math.ceil((end - start) / ARC_STEP))
        points.extend((cx + rx * math.cos(start + (end - start) * k / n), ROOM_Y + ry * math.sin(start + (end - start) * k / n))
                      for k in range(n + 1))

    last = len(room_xs) - 1
    # Clockwise on the screen: the upper rims from west to east, then the lower rims back.
    for i, cx in enumerate(room_xs):
        arc(cx, math.pi if i == 0 else math.pi - top, 2 * math.pi if i == last else 2 * math.pi + top)
    for i in range(last, -1, -1):
        arc(room_xs[i], 0 if i == last else bottom, math.pi if i == 0 else math.pi - bottom)
    points = [p for k, p in enumerate(points) if k == 0 or p != points[k - 1]]
    return closed(points[:-1])


# The properties of the maps' objects that a child reads.
READ_TEXTS = ("text", "text1", "text2", "text_princess", "text2_princess", "message")


def texts_shown(value):
    """Every text a child reads in a part of a map, wherever it lies in it."""
    if isinstance(value, dict):
        for k, v in value.items():
            if k in READ_TEXTS and isinstance(v, str):
                yield v
            else:
                yield from texts_shown(v)
    elif isinstance(value, list):
        for v in value:
            yield from texts_shown(v)


def check_map(text, known_words, reader):
    """Every room must read in the game: one mission record (never a list), gates only in the eight
    directions, known words, a sequence for every balloon gate, a style with its gate clips; every
    text a child reads in it must be readable on its planet. The faults, each with its place."""
    m = json.loads(text)["maps"][0]
    faults = []
    for shown in texts_shown(m["objects"]):
        bad = reader.unreadable(shown.replace("_", " "))
        if bad:
            faults.append(f"{m['id']}: \"{shown}\" is not readable on this planet: {'; '.join(bad)}")
    for o in m["objects"]:
        if o.get("class") != "kq3.world.Room":
            continue
        p = o.get("properties", {})
        where = f"{m['id']} room at {o['position']}"
        if isinstance(p.get("missions"), list):
            faults.append(f"{where}: \"missions\" must be one mission record")
            continue
        if p.get("door_style") not in THEMES:
            faults.append(f"{where}: door style {p.get('door_style')} has no gate clips")
        for direction, door in p.get("doors", {}).items():
            if direction not in DOOR_SHAPES:
                faults.append(f"{where}: no gate record for direction {direction}")
            if door is None:
                faults.append(f"{where}: gate {direction} is null")
            words = [door] if isinstance(door, str) else []
            if isinstance(door, dict):
                words = door.get("door_words", []) + door.get("correct_sequence", [])
                if door.get("door_words") and not door.get("correct_sequence"):
                    faults.append(f"{where}: balloon gate {direction} has no correct_sequence")
            faults += [f"{where}: gate {direction} names the unknown word {w}" for w in words if w not in known_words]
        mission = p.get("missions", {})
        props = mission.get("properties", {})
        faults += [f"{where}: the mission names the unknown word {w}"
                   for w in props.get("words", []) + props.get("correct_words", []) if w not in known_words]
        faults += [f"{where}: the minigame {game.get('game')} names the unknown word {w}"
                   for game in props.get("adventures", []) for w in game.get("words", []) if w not in known_words]
    return faults


def door_records():
    recs = [{"id": "simple_door_" + d, "shape": closed(DOOR_SHAPES[d])} for d in ("n", "ne", "e", "se", "s", "sw", "w", "nw")]
    return '{"world_objects": [\n' + ",\n".join("  " + json.dumps(r) for r in recs) + "\n]}\n"


# ---------------------------------------------------------------------------------------------------
# Sheets and pictures

SHEET = {"room": (0, 0, 820, 640), "path": (820, 0, 260, 200), "rock": (1080, 0, 130, 100), "plant": (1210, 0, 100, 140)}


def sheet_picture(theme):
    w = max(x + cw for x, _, cw, _ in SHEET.values())
    h = max(y + ch for _, y, _, ch in SHEET.values())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            + "\n  ".join(sheet_parts(theme, THEMES[theme], SHEET)) + "\n</svg>\n")


def sheet_atlas():
    elements = [{"name": n, "rect": list(r)} for n, r in SHEET.items()]
    return json.dumps({"file": "sheet.png", "elements": elements}, indent=1) + "\n"


def svg(w, h, body, box=None):
    vb = box or f"0 0 {w} {h}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n  {body}\n</svg>\n'


def sage_picture():
    return svg(120, 170, "\n  ".join([
        '<path d="M 60 30 L 110 165 L 10 165 Z" fill="#7E57C2" stroke="#4527A0" stroke-width="4"/>',
        '<circle cx="60" cy="48" r="30" fill="#FFE0B2" stroke="#BF8F5F" stroke-width="3"/>',
        '<path d="M 34 56 C 40 100 80 100 86 56 C 74 70 46 70 34 56 Z" fill="#FFFFFF" stroke="#BDBDBD" stroke-width="2"/>',
        '<path d="M 26 30 L 60 0 L 94 30 Z" fill="#5E35B1" stroke="#311B92" stroke-width="3"/>',
        '<circle cx="50" cy="46" r="4" fill="#263238"/>', '<circle cx="70" cy="46" r="4" fill="#263238"/>',
        '<circle cx="60" cy="2" r="6" fill="#FFD54F"/>']))


def balloon_picture():
    return svg(130, 230, "\n  ".join([
        '<path d="M 65 160 C 60 180 72 200 64 228" fill="none" stroke="#9E9E9E" stroke-width="3"/>',
        '<ellipse cx="65" cy="82" rx="60" ry="78" fill="#FFFFFF" stroke="#BDBDBD" stroke-width="3"/>',
        '<path d="M 56 158 L 74 158 L 65 170 Z" fill="#EEEEEE"/>',
        '<ellipse cx="40" cy="48" rx="12" ry="20" fill="#FFFFFF" fill-opacity="0.7"/>']))


def floor_book_picture():
    return floor_book_svg(svg)


def eye_picture():
    return svg(46, 46, '<circle cx="23" cy="23" r="14" fill="#263238"/>\n  <circle cx="18" cy="18" r="4" fill="#FFFFFF"/>')


# ---------------------------------------------------------------------------------------------------
# Clip libraries

def gate_library():
    shapes, clips = {}, []
    for theme, (floor, shade, accent, _) in THEMES.items():
        for d in GATE_CLIPS:
            base = f"gate_{theme}_{d.lower()}"
            if d in ("N", "S"):
                posts = [(-90, -20), (90, -20)]
                bars = [{"rect": [-80 + 16 * i, -60 if d == "N" else -20, 8, 60], "fill": accent, "stroke": darker(accent),
                         "stroke_width": 2} for i in range(11)]
            elif d == "E":
                posts = [(20, -90), (20, 90)]
                bars = [{"rect": [4, -80 + 16 * i, 32, 8], "fill": accent, "stroke": darker(accent), "stroke_width": 2}
                        for i in range(11)]
            else:
                sign = -1 if d == "NE" else 1
                posts = [(8, -60 * sign * -1), (52, 60 * sign * -1)]
                bars = [{"d": poly([(8 + 4 * i, -50 + 10 * i), (16 + 4 * i, -50 + 10 * i), (16 + 4 * i, -40 + 10 * i),
                                    (8 + 4 * i, -40 + 10 * i)]), "fill": accent} for i in range(10)]
            shapes[base + "_posts"] = [{"circle": [x, y, 14], "fill": shade, "stroke": darker(shade), "stroke_width": 3}
                                       for x, y in posts]
            shapes[base + "_bars"] = bars
            clips.append({"class_name": f"world.{theme}.Gate{d}", "frame_count": GATE_OPEN_FRAMES + 1,
                          "actions": {str(GATE_OPEN_FRAMES): ["stop"]},
                          "layers": [{"show": base + "_bars", "keys": [{"frame": 0, "alpha": 1, "scale": 1},
                                                                       {"frame": GATE_OPEN_FRAMES, "alpha": 0, "scale": 0.2}]},
                                     {"show": base + "_posts", "keys": [{"frame": 0}]}]})
    return {"out": "kq3/assets/images/world/gates.json", "shapes": shapes, "clips": clips}


def cast_library():
    s = {
        "prince_body": [{"d": "M -40 0 L -30 -70 L 30 -70 L 40 0 Z", "fill": "#7CB342", "stroke": "#33691E", "stroke_width": 4},
                        {"circle": [0, -100, 36], "fill": "#9CCC65", "stroke": "#33691E", "stroke_width": 4},
                        {"d": "M -30 -130 L -20 -160 L 0 -140 L 20 -160 L 30 -130 Z", "fill": "#FFD54F", "stroke": "#F57F17",
                         "stroke_width": 3},
                        {"circle": [-13, -104, 6], "fill": "#D50000"}, {"circle": [13, -104, 6], "fill": "#D50000"},
                        {"d": "M -14 -84 L 14 -84 L 0 -78 Z", "fill": "#33691E"}],
        "prince_wand": [{"d": "M 0 0 L 60 -30", "stroke": "#5D4037", "stroke_width": 6},
                        {"circle": [62, -31, 8], "fill": "#80DEEA"}],
        "jelly_body": [{"d": "M -40 0 C -40 -50 40 -50 40 0 Z", "fill": "#F48FB1", "fill_opacity": 0.8, "stroke": "#C2185B",
                        "stroke_width": 3}],
        "jelly_legs": [{"d": f"M {x} 0 C {x - 8} 20 {x + 8} 40 {x} 60", "stroke": "#F06292", "stroke_width": 4}
                       for x in (-24, -8, 8, 24)],
        "ice_flash": [{"d": "M 0 -12 L 3 -3 L 12 0 L 3 3 L 0 12 L -3 3 L -12 0 L -3 -3 Z", "fill": "#E1F5FE",
                       "stroke": "#4FC3F7", "stroke_width": 1}],
        "trampoline": [{"ellipse": [0, -20, 70, 18], "fill": "#E53935", "stroke": "#8E0000", "stroke_width": 4},
                       {"ellipse": [0, -22, 56, 11], "fill": "#263238"},
                       {"d": "M -56 -12 L -62 0 M 56 -12 L 62 0", "stroke": "#8E0000", "stroke_width": 6}],
        **pook_shapes(),
        **book_shapes(),
    }
    clips = [
        {"class_name": "kq3.characters.prince", "frame_count": 31, "labels": {"idle": 0, "zap": 1},
         "actions": {"0": ["stop"], "30": ["goto:0"]},
         "layers": [{"show": "prince_body", "keys": [{"frame": 0}]},
                    {"show": "prince_wand", "keys": [{"frame": 0, "x": 30, "y": -60, "rotation": 0}, {"frame": 8, "rotation": -50},
                                                     {"frame": 30, "rotation": 0}]}]},
        {"class_name": "kq3.characters.pook", "frame_count": 13, "labels": {"idle": 0, "freeze": 1},
         "actions": {"0": ["stop"], "12": ["stop"]},
         "layers": [{"show": "pook_body", "keys": [{"frame": 0}]},
                    {"show": "pook_ice", "keys": [{"frame": 0, "alpha": 0}, {"frame": 1, "alpha": 0}, {"frame": 12, "alpha": 1}]}]},
        # A pook the prince froze before the monster landed: the end of "freeze", standing still.
        {"class_name": "kq3.characters.frozenpook", "frame_count": 1,
         "layers": [{"show": "pook_body", "keys": [{"frame": 0}]}, {"show": "pook_ice", "keys": [{"frame": 0}]}]},
        {"class_name": "kq3.objects.jellyfish", "frame_count": 40, "labels": {"idle": 0}, "actions": {"39": ["goto:0"]},
         "layers": [{"show": "jelly_legs", "keys": [{"frame": 0, "scale_y": 1}, {"frame": 20, "scale_y": 0.8}, {"frame": 39, "scale_y": 1}]},
                    {"show": "jelly_body", "keys": [{"frame": 0}]}]},
        {"class_name": "kq3.objects.icemagic", "frame_count": 16, "labels": {"flash": 1}, "actions": {"0": ["stop"], "15": ["stop"]},
         "layers": [{"show": "ice_flash", "keys": [{"frame": 0, "alpha": 0, "scale": 0.2}, {"frame": 1, "alpha": 1, "scale": 0.2},
                                                   {"frame": 8, "alpha": 1, "scale": 1.2, "rotation": 45},
                                                   {"frame": 15, "alpha": 0, "scale": 0.4, "rotation": 90}]}]},
        {"class_name": "kq3.objects.trampoline", "frame_count": 1, "layers": [{"show": "trampoline", "keys": [{"frame": 0}]}]},
        # Frame 0 and the end of "close" show the closed book; "open" ends on frame 44.
        {"class_name": "kq3.world.objects.spellbook", "frame_count": 61, "labels": {"closed": 0, "open": 1, "close": 45},
         "actions": {"0": ["stop"], "44": ["stop"], "60": ["goto:0", "stop"]},
         "layers": [{"show": "book_pages", "keys": [{"frame": 0, "alpha": 0, "scale_x": 0.1}, {"frame": 30, "alpha": 0, "scale_x": 0.1},
                                                    {"frame": 44, "alpha": 1, "scale_x": 1}, {"frame": 45, "alpha": 1, "scale_x": 1},
                                                    {"frame": 56, "alpha": 0, "scale_x": 0.1}]},
                    {"show": "book_cover", "keys": [{"frame": 0, "alpha": 1, "scale_x": 1}, {"frame": 30, "alpha": 0, "scale_x": 0.1},
                                                    {"frame": 45, "alpha": 0, "scale_x": 0.1}, {"frame": 60, "alpha": 1, "scale_x": 1}]}]},
    ]
    return {"out": "kq3/assets/images/world/cast.json", "shapes": s, "clips": clips}


# ---------------------------------------------------------------------------------------------------
# Tables and lists

def narration_table(table):
    lines = ["# The planet missions' narration: the intro, the gates, the spellbook end."]
    lines += [f"{NARRATION}{name}.ogg\t{text}" for name, text in table.items()]
    return "\n".join(lines) + "\n"


def sfx_table(table):
    lines = ["# bundle path\tsox effects after \"sox -n -r 22050 -c 1 -b 16 out.wav\"",
             "# The planet missions' effects: the gates' poke (the adventure's fanfare is the world area's)."]
    lines += [f"{SFX}{name}.ogg\t{fx}" for name, fx in table.items()]
    return "\n".join(lines) + "\n"


def required_files(planets, lines_table, effects_table):
    lines = ["# Paths the planet worlds name: maps, gate records, sheets, pictures, narration and effects."]
    lines += [f"kq3/data/planets/{m}.json" for _, m, _, _ in planets]
    lines += ["kq3/data/objects/doors.json", "kq3/assets/images/world/gates.json", "kq3/assets/images/world/cast.json"]
    for theme in THEMES:
        lines += [f"kq3/assets/images/world/{theme}/sheet.json", f"kq3/assets/images/world/{theme}/sheet.png"]
    lines += ["kq3/assets/images/world/cast/sage.png", "kq3/assets/images/world/cast/balloon-large.png",
              "kq3/assets/images/objects/spellbook-floor.png", "kq3/assets/images/world/octopus/eye.png",
              "kqcore/assets/ui/images/icon-back.svg"]
    lines += [f"{NARRATION}{name}.wav" for name in lines_table] + [f"{SFX}{name}.wav" for name in effects_table]
    lines += [f"{SFX}sfx_fanfare.wav"]
    lines += ["kqcore/assets/sfx/" + p for p in CORE_SOUNDS]
    return "\n".join(lines) + "\n"


def required_symbols():
    lines = ["# Clips the planet worlds show, with the labels they play on them."]
    lines += ["kq3.characters.prince\tzap", "kq3.characters.pook\tfreeze", "kq3.objects.jellyfish\tidle",
              "kq3.objects.icemagic\tflash", "kq3.objects.trampoline\t", "kq3.world.objects.spellbook\topen,close",
              "kqcore.objects.MagicEffect\t"]
    lines += [f"world.{t}.Gate{d}\t" for t in THEMES for d in GATE_CLIPS]
    return "\n".join(lines) + "\n"


def room_modules():
    """The extra-room modules, in name order."""
    modules = []
    # The modules import this script's helpers by name; run as a script, it is known as __main__ only.
    sys.modules.setdefault("make_kq3_planets", sys.modules[__name__])
    if not os.path.isdir(ROOM_MODULES):
        return modules
    for name in sorted(os.listdir(ROOM_MODULES)):
        if not name.endswith(".py") or name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location("planet_rooms." + name[:-3], os.path.join(ROOM_MODULES, name))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        modules.append(module)
    return modules


def merged(table, modules, attribute):
    """This script's own table with every module's entries after it; a name given twice is a fault."""
    out = dict(table)
    for module in modules:
        for name, value in getattr(module, attribute, {}).items():
            if name in out:
                raise DataError(f"{module.__name__}: {attribute} entry {name} is already defined")
            out[name] = value
    return out


def build():
    planets = planet_records()
    gpcs = teaching_order()
    modules = room_modules()
    out = {}
    known = record_words()
    tokens = [p[0] for p in planets]
    planet_readers = readers(tokens)
    try:
        books = planet_readings(READING, tokens, planet_readers, strict=False)
    except ReadingError as e:
        raise DataError(str(e)) from e
    faults = []
    for index, (token, map_id, theme, group) in enumerate(planets):
        galaxy = [i for i, p in enumerate(planets) if p[3] == group]
        planet = Planet(token, map_id, theme, index, group, galaxy, gpcs, books[token])
        try:
            text = planet_map(planet, modules)
        except ReadingError as e:  # a list the planet needs is lacking: its map cannot be made
            faults.append(str(e))
            continue
        books[token].check_all_used()
        faults += check_map(text, known, books[token].reader)
        out[f"files/kq3/data/planets/{map_id}.json"] = text
    try:
        raise_faults(books, faults)
    except ReadingError as e:
        raise DataError(str(e)) from e
    out["planet-index.tsv"] = "# gpc\tmap id\ttheme\tgroup (the planets the maps are written for)\n" + "".join(
        f"{t}\t{m}\t{th}\t{g}\n" for t, m, th, g in planets)
    out["files/kq3/data/objects/doors.json"] = door_records()
    for theme in THEMES:
        out[f"files/kq3/assets/images/world/{theme}/sheet.json"] = sheet_atlas()
        out[f"raster/kq3/assets/images/world/{theme}/sheet.svg"] = sheet_picture(theme)
    out["raster/kq3/assets/images/world/cast/sage.svg"] = sage_picture()
    out["raster/kq3/assets/images/world/cast/balloon-large.svg"] = balloon_picture()
    out["raster/kq3/assets/images/objects/spellbook-floor.svg"] = floor_book_picture()
    out["raster/kq3/assets/images/world/octopus/eye.svg"] = eye_picture()
    out["libraries/kq3_gates.json"] = dump_library(gate_library())
    out["libraries/kq3_cast.json"] = dump_library(cast_library())
    lines, effects = merged(LINES, modules, "LINES"), merged(EFFECTS, modules, "EFFECTS")
    out["narration.tsv"] = narration_table(lines)
    out["sfx.tsv"] = sfx_table(effects)
    out["required.txt"] = required_files(planets, lines, effects) + "".join(
        line + "\n" for module in modules for line in getattr(module, "REQUIRED", []))
    out["required-symbols.txt"] = required_symbols() + "".join(
        line + "\n" for module in modules for line in getattr(module, "SYMBOLS", []))
    for module in modules:
        for rel, text in getattr(module, "files", dict)().items():
            if rel in out:
                raise DataError(f"{module.__name__}: output {rel} is already written")
            out[rel] = text
    return out


def main():
    generated.main(__doc__, "planet content", "tools/kq3/make_kq3_planets.py", AREA, build, DataError)


if __name__ == "__main__":
    main()

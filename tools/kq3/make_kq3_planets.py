#!/usr/bin/env python3
"""Writes the third edition's planet-side content: the planet maps with their rooms, gates and
missions, the gate records, the gate and cast clips, a scenery sheet per theme, the cast pictures and
the narration the planet missions play.

Outputs (committed under assets-src/kq3planets/, read by the bundle builder):
  files/kq3/data/planets/<map id>.json          one map per planet record (and satellite): four rooms in a
                                                row, the planet intro, a message book and a balloon gate,
                                                an adventure entrance, the spellbook end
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

Missions beyond the common road come from the modules in tools/kq3/planet_rooms/ (one per mission or
object family, read in name order). Each may define:
  rooms(planet) -> [(slot, room properties)]  extra rooms; slot "after_intro" (before the balloon gate)
                                              or "before_spellbook" (after the adventure's room)
  extend_map(m, planet)                       changes to the finished map (objects, weather, ...)
  LINES, EFFECTS                              narration and effects, as this script's own tables
  REQUIRED, SYMBOLS                           lines for required.txt and required-symbols.txt
  files() -> {output path: text}              pictures, clip libraries, records
where `planet` is a Planet (token, map id, theme, index in the records, the picture words, the GPCs in
the phonics teaching order, and pick_words(count): that many picture words holding the planet's GPC,
topped up from the whole list). Pictures are written with this script's `svg`.

The planets come from the planet records (assets-src/kq3/files/kq3/data/galaxy/planets.json): each
record's map id and theme. The gate and spell words are picture words of the phonics data set that
hold the planet's GPC where there are enough of them. With --check nothing is written: the run fails
when an output differs from what it would write.
"""
import importlib.util
import json
import os
import re
import sys
from collections import namedtuple

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
import generated  # noqa: E402  (beside the bundle builder)
from generated import dump_library  # noqa: E402
SRC = os.path.join(ROOT, "assets-src")
AREA = os.path.join(SRC, "kq3planets")
PLANETS = os.path.join(SRC, "kq3", "files", "kq3", "data", "galaxy", "planets.json")
INDEX = os.path.join(AREA, "planet-index.tsv")
WORDS_TSV = os.path.join(SRC, "phonics", "words.tsv")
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
EDGE = 40
DOOR_GAP = (395, 575)  # the wall between two rooms is open here, where the east gate stands
SPAWN = (260, 760)
RETURN_DY = 260  # the monster lands back from the minigame this far below the adventure room's middle
ROOM_MODULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "planet_rooms")
SLOTS = ("after_intro", "before_spellbook")
Planet = namedtuple("Planet", "token map_id theme index words gpcs pick_words")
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
    "narr_FindSpellBookReadMessages": "Find the spell book, and read the messages on the way.",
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


def darker(hexcolour, f=0.6):
    r, g, b = (int(hexcolour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


# ---------------------------------------------------------------------------------------------------
# Planets and words

def planet_records():
    planets = []
    if os.path.exists(PLANETS):
        with open(PLANETS, encoding="utf-8") as f:
            records = json.load(f)["galaxy"]
        for r in records:
            planets.append((r["gpc"], r["map"], r.get("theme", "octopus")))
            for s in r.get("satellites", []) or []:
                planets.append((s.get("gpc", r["gpc"]), s["map"], s.get("theme", r.get("theme", "octopus"))))
    elif os.path.exists(INDEX):
        # Without the planet records in this tree, the planets the maps were last written for.
        with open(INDEX, encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    gpc, map_id, theme = line.rstrip("\n").split("\t")
                    planets.append((gpc, map_id, theme))
    else:
        raise DataError(f"{os.path.relpath(PLANETS, ROOT)} is missing: the planet records come first")
    for _, _, theme in planets:
        if theme not in THEMES:
            raise DataError(f"theme {theme} has no scenery colours")
    return planets


def plain_text(tokenised):
    """A word as the game names its record ("word_" + this): lower case, without the digits that tell
    apart the GPCs sharing a spelling ("na2vy" is "navy")."""
    return re.sub(r"[0-9]+", "", tokenised.lower())


def picture_words():
    """(tokens, plain text) of every phonics word with a picture, in the data set's order."""
    with open(WORDS_JSON, encoding="utf-8") as f:
        texts = [plain_text(w["word"]) for w in json.load(f)["words"]]
    rows = []
    with open(WORDS_TSV, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            rows.append(line.rstrip("\n").split("\t"))
    if len(rows) != len(texts):
        raise DataError("phonics words.tsv and words.json list different words")
    return [(row[0].split("."), text) for row, text in zip(rows, texts) if len(row) > 3 and row[3].strip()]


def teaching_order():
    """Every GPC of the phonics data set, in its teaching order."""
    with open(GPCS_JSON, encoding="utf-8") as f:
        return [Gpc(g.get("token", g["grapheme"]), g["grapheme"], g["phoneme"]) for g in json.load(f)["gpcs"]]


def words_for(token, words, count):
    """`count` picture words holding the GPC, topped up from the whole list (in order, no repeats)."""
    chosen = [t for toks, t in words if token in toks]
    for _, t in words:
        if len(chosen) >= count + 4:
            break
        if t not in chosen:
            chosen.append(t)
    return chosen[:count]


# ---------------------------------------------------------------------------------------------------
# Maps

def room(x, properties):
    return {"class": "kq3.world.Room", "properties_class": "kq3.world.RoomProperties",
            "position": [x, ROOM_Y], "properties": properties}


def planet_map(planet, modules):
    token, map_id, theme, words = planet.token, planet.map_id, planet.theme, planet.words
    gate_words = words_for(token, words, 3)
    spell_words = words_for(token, words, 6)[3:6] + [gate_words[0]]
    first, second = gate_words[1], gate_words[2]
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
                      "properties": {"text": "Find the spell book! Read the messages on the way."}}},
        *extra["after_intro"],
        {"door_style": style,
         "doors": {"e": {"text": f"Tap the {first} and then the {second}.",
                         "door_words": gate_words, "correct_sequence": [first, second]}},
         "objects": [{"class": "kq3.world.objects.Book", "position": [-200, 170],
                      "properties": {"text1": "To open the magic gate, tap the balloons.",
                                     "text2": f"First the {first}, then the {second}."}}]},
        {"door_style": style, "doors": {"e": 0},
         "missions": {"class": "kq3.world.missions.AdventureEntrance", "attributes": "auto_activate",
                      "detection_radius": 150,
                      "properties": {"adventures": [{"game": ADVENTURE_GAME,
                                                     "return_location": [adventure_x, ROOM_Y + RETURN_DY]}]}}},
        *extra["before_spellbook"],
        {"door_style": style,
         "missions": {"class": "kq3.world.missions.SpellbookEnd", "attributes": "auto_activate",
                      "detection_radius": 150,
                      "properties": {"text": "The ____ melts the ice.",
                                     "text2": "Go away, goblin, and take your ____!",
                                     "words": spell_words, "correct_words": [spell_words[0], spell_words[1]]}}},
    ]
    room_xs = [ROOM_X0 + ROOM_STEP * i for i in range(len(road))]
    rooms = [room(x, properties) for x, properties in zip(room_xs, road)]
    w, h = room_xs[-1] + ROOM_X0, MAP_HEIGHT
    walls = [closed([(EDGE, EDGE), (w - EDGE, EDGE), (w - EDGE, h - EDGE), (EDGE, h - EDGE)])]
    for a, b in zip(room_xs, room_xs[1:]):
        x = (a + b) // 2
        walls += [[x, EDGE, x, DOOR_GAP[0]], [x, DOOR_GAP[1], x, h - EDGE]]
    scenery = [{"name": "ground", "elements": [{"visual": "room", "position": [x, ROOM_Y]} for x in room_xs] +
                [{"visual": "path", "position": [(a + b) // 2, ROOM_Y - 15]} for a, b in zip(room_xs, room_xs[1:])] +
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


def check_map(text, known_words):
    """Every room must read in the game: one mission record (never a list), gates only in the eight
    directions, known words, a sequence for every balloon gate, a style with its gate clips."""
    m = json.loads(text)["maps"][0]
    for o in m["objects"]:
        if o.get("class") != "kq3.world.Room":
            continue
        p = o.get("properties", {})
        where = f"{m['id']} room at {o['position']}"
        if isinstance(p.get("missions"), list):
            raise DataError(f"{where}: \"missions\" must be one mission record")
        if p.get("door_style") not in THEMES:
            raise DataError(f"{where}: door style {p.get('door_style')} has no gate clips")
        for direction, door in p.get("doors", {}).items():
            if direction not in DOOR_SHAPES:
                raise DataError(f"{where}: no gate record for direction {direction}")
            if door is None:
                raise DataError(f"{where}: gate {direction} is null")
            words = [door] if isinstance(door, str) else []
            if isinstance(door, dict):
                words = door.get("door_words", []) + door.get("correct_sequence", [])
                if door.get("door_words") and not door.get("correct_sequence"):
                    raise DataError(f"{where}: balloon gate {direction} has no correct_sequence")
            for w in words:
                if w not in known_words:
                    raise DataError(f"{where}: gate {direction} names the unknown word {w}")
        mission = p.get("missions", {})
        for w in mission.get("properties", {}).get("words", []) + mission.get("properties", {}).get("correct_words", []):
            if w not in known_words:
                raise DataError(f"{where}: the mission names the unknown word {w}")


def door_records():
    recs = [{"id": "simple_door_" + d, "shape": closed(DOOR_SHAPES[d])} for d in ("n", "ne", "e", "se", "s", "sw", "w", "nw")]
    return '{"world_objects": [\n' + ",\n".join("  " + json.dumps(r) for r in recs) + "\n]}\n"


# ---------------------------------------------------------------------------------------------------
# Sheets and pictures

SHEET = {"room": (0, 0, 820, 640), "path": (820, 0, 260, 200), "rock": (1080, 0, 130, 100), "plant": (1210, 0, 100, 140)}


# Each theme's rock (in a 130 by 100 box) and plant (in a 100 by 140 box), drawn from its shade {s},
# a darker shade {d}, its accent {a}, a darker accent {e} and its floor {f}.
THEME_PROPS = {
    "underwater": ('<path d="M 10 94 C 10 40 60 20 65 60 C 70 20 120 40 120 94 Z" fill="{a}" stroke="{e}" stroke-width="4"/>'
                   '<path d="M 40 94 L 52 70 L 64 94 M 70 94 L 82 70 L 94 94" stroke="{e}" stroke-width="3" fill="none"/>',
                   '<path d="M 50 136 C 30 110 70 90 45 60 C 30 40 60 20 50 6 M 50 136 C 70 110 80 80 70 50" '
                   'stroke="{s}" stroke-width="10" fill="none" stroke-linecap="round"/>'),
    "duck":       ('<ellipse cx="65" cy="60" rx="40" ry="36" fill="#FFFFFF" stroke="{d}" stroke-width="4"/>'
                   '<ellipse cx="52" cy="50" rx="8" ry="12" fill="{f}"/>',
                   '<path d="M 30 136 L 36 40 M 50 136 L 50 20 M 70 136 L 64 46" stroke="{d}" stroke-width="6" fill="none"/>'
                   '<ellipse cx="50" cy="24" rx="8" ry="20" fill="{e}"/><ellipse cx="36" cy="44" rx="7" ry="16" fill="{e}"/>'),
    "octopus":    ('<ellipse cx="65" cy="70" rx="55" ry="26" fill="{s}" stroke="{d}" stroke-width="4"/>'
                   '<circle cx="40" cy="66" r="6" fill="{a}"/><circle cx="66" cy="60" r="7" fill="{a}"/><circle cx="90" cy="68" r="5" fill="{a}"/>',
                   '<path d="M 50 136 C 20 100 80 80 40 40 C 30 30 40 10 60 16" stroke="{s}" stroke-width="14" fill="none" stroke-linecap="round"/>'
                   '<circle cx="44" cy="100" r="4" fill="{a}"/><circle cx="56" cy="70" r="4" fill="{a}"/><circle cx="44" cy="46" r="4" fill="{a}"/>'),
    "plant":      ('<path d="M 12 94 C 4 60 40 30 70 36 C 110 40 126 70 118 94 Z" fill="#9E9E9E" stroke="#616161" stroke-width="4"/>'
                   '<path d="M 30 94 C 40 80 60 84 70 94" fill="{s}"/>',
                   '<path d="M 50 136 L 50 50" stroke="{d}" stroke-width="6"/><path d="M 50 100 C 20 90 20 70 50 84 Z" fill="{s}"/>'
                   '<circle cx="50" cy="36" r="22" fill="{a}" stroke="{e}" stroke-width="4"/><circle cx="50" cy="36" r="8" fill="#FFEB3B"/>'),
    "dragon":     ('<path d="M 10 90 L 30 60 L 50 76 L 66 30 L 86 70 L 104 50 L 122 90 Z" fill="{d}" stroke="{s}" stroke-width="4"/>',
                   '<path d="M 50 136 L 50 80" stroke="{d}" stroke-width="8"/>'
                   '<path d="M 50 86 C 20 70 30 40 44 20 C 46 40 58 40 56 10 C 80 36 84 70 50 86 Z" fill="{a}" stroke="{e}" stroke-width="4"/>'),
    "dungeon":    ('<rect x="20" y="20" width="90" height="74" rx="12" fill="#8D6E63" stroke="#4E342E" stroke-width="4"/>'
                   '<path d="M 20 40 L 110 40 M 20 74 L 110 74" stroke="#4E342E" stroke-width="5"/>',
                   '<path d="M 44 136 L 56 136 L 60 60 L 40 60 Z" fill="{d}"/>'
                   '<path d="M 50 62 C 24 50 36 24 50 8 C 64 24 76 50 50 62 Z" fill="{a}" stroke="{e}" stroke-width="3"/>'),
    "space":      ('<ellipse cx="65" cy="62" rx="58" ry="34" fill="{s}" stroke="{d}" stroke-width="4"/>'
                   '<ellipse cx="46" cy="56" rx="14" ry="7" fill="{d}"/><ellipse cx="86" cy="70" rx="10" ry="5" fill="{d}"/>',
                   '<path d="M 50 136 L 50 40" stroke="{d}" stroke-width="6"/><path d="M 20 44 L 80 44" stroke="{d}" stroke-width="4"/>'
                   '<circle cx="50" cy="28" r="14" fill="{a}" stroke="{e}" stroke-width="3"/>'),
    "robot":      ('<circle cx="65" cy="54" r="38" fill="{s}" stroke="{d}" stroke-width="6" stroke-dasharray="14 8"/>'
                   '<circle cx="65" cy="54" r="14" fill="{f}" stroke="{d}" stroke-width="4"/>',
                   '<rect x="44" y="60" width="12" height="76" fill="{d}"/>'
                   '<rect x="24" y="20" width="52" height="44" rx="8" fill="{s}" stroke="{d}" stroke-width="4"/>'
                   '<circle cx="40" cy="42" r="6" fill="{a}"/><circle cx="60" cy="42" r="6" fill="{a}"/>'),
    "clouds":     ('<path d="M 14 88 C 0 70 20 50 36 60 C 40 30 80 26 88 52 C 110 40 130 70 112 88 Z" fill="#FFFFFF" stroke="{s}" stroke-width="4"/>',
                   '<path d="M 10 136 C 10 60 90 60 90 136" stroke="{a}" stroke-width="10" fill="none"/>'
                   '<path d="M 24 136 C 24 80 76 80 76 136" stroke="{s}" stroke-width="10" fill="none"/>'),
    "lava":       ('<path d="M 10 94 L 24 40 L 64 20 L 112 40 L 122 94 Z" fill="#424242" stroke="#212121" stroke-width="4"/>'
                   '<path d="M 40 94 L 56 50 L 70 70 L 84 40" stroke="{a}" stroke-width="5" fill="none"/>',
                   '<path d="M 50 136 C 20 100 30 60 50 30 C 70 60 80 100 50 136 Z" fill="{s}" stroke="{d}" stroke-width="4"/>'
                   '<path d="M 50 120 C 36 100 40 76 50 60 C 60 76 64 100 50 120 Z" fill="{a}"/>'),
    "hills":      ('<path d="M 8 94 C 20 30 110 30 122 94 Z" fill="#A1887F" stroke="#6D4C41" stroke-width="4"/>',
                   '<rect x="44" y="80" width="12" height="56" fill="#6D4C41"/>'
                   '<circle cx="50" cy="54" r="40" fill="{s}" stroke="{d}" stroke-width="4"/><circle cx="36" cy="44" r="6" fill="{a}"/>'),
    "snowy":      ('<circle cx="65" cy="70" r="26" fill="#FFFFFF" stroke="{s}" stroke-width="4"/>'
                   '<circle cx="65" cy="32" r="18" fill="#FFFFFF" stroke="{s}" stroke-width="4"/>'
                   '<path d="M 65 34 L 80 38 L 65 40 Z" fill="#FF7043"/><circle cx="59" cy="28" r="3" fill="#263238"/><circle cx="70" cy="28" r="3" fill="#263238"/>',
                   '<rect x="44" y="116" width="12" height="20" fill="#6D4C41"/>'
                   '<path d="M 50 8 L 82 60 L 64 60 L 90 116 L 10 116 L 36 60 L 18 60 Z" fill="#2E7D32" stroke="#FFFFFF" stroke-width="4"/>'),
    "creepy":     ('<path d="M 30 94 L 30 40 C 30 10 100 10 100 40 L 100 94 Z" fill="#9E9E9E" stroke="#424242" stroke-width="4"/>'
                   '<path d="M 50 50 L 80 50 M 65 36 L 65 72" stroke="#424242" stroke-width="5"/>',
                   '<path d="M 50 136 L 50 60 L 24 30 M 50 80 L 80 44 M 50 60 L 60 20" stroke="{d}" stroke-width="8" fill="none" stroke-linecap="round"/>'
                   '<circle cx="80" cy="40" r="6" fill="{a}"/>'),
    "mushroom":   ('<ellipse cx="65" cy="84" rx="40" ry="12" fill="{d}"/><rect x="52" y="50" width="26" height="38" rx="8" fill="#FFF8E1"/>'
                   '<path d="M 16 56 C 20 10 110 10 114 56 Z" fill="{s}" stroke="{d}" stroke-width="4"/>'
                   '<circle cx="46" cy="36" r="7" fill="#FFFFFF"/><circle cx="80" cy="30" r="6" fill="#FFFFFF"/>',
                   '<rect x="42" y="70" width="16" height="66" rx="6" fill="#FFF8E1"/>'
                   '<path d="M 10 76 C 10 20 90 20 90 76 Z" fill="{a}" stroke="{e}" stroke-width="4"/><circle cx="36" cy="52" r="6" fill="#FFFFFF"/>'),
    "crystal":    ('<path d="M 20 94 L 34 40 L 50 94 Z M 46 94 L 66 14 L 86 94 Z M 80 94 L 98 50 L 112 94 Z" fill="{s}" stroke="{d}" stroke-width="4"/>',
                   '<path d="M 50 136 L 50 70" stroke="{d}" stroke-width="6"/>'
                   '<path d="M 50 10 L 74 40 L 50 70 L 26 40 Z" fill="{a}" stroke="{e}" stroke-width="4"/>'),
}


def sheet_picture(theme):
    floor, shade, accent, _ = THEMES[theme]
    w = max(x + cw for x, _, cw, _ in SHEET.values())
    h = max(y + ch for _, y, _, ch in SHEET.values())
    rx, ry, rw, rh = SHEET["room"]
    px, py, pw, ph = SHEET["path"]
    kx, ky, kw, kh = SHEET["rock"]
    lx, ly, lw, lh = SHEET["plant"]
    parts = [
        f'<ellipse cx="{rx + rw / 2}" cy="{ry + rh / 2}" rx="{rw / 2 - 4}" ry="{rh / 2 - 4}" fill="{floor}" stroke="{shade}" stroke-width="8"/>',
        f'<ellipse cx="{rx + rw / 2}" cy="{ry + rh / 2 + 40}" rx="{rw / 3}" ry="{rh / 4}" fill="{shade}" fill-opacity="0.25"/>',
        f'<rect x="{px}" y="{py + 20}" width="{pw}" height="{ph - 40}" rx="30" fill="{floor}" stroke="{shade}" stroke-width="6"/>',
    ]
    colours = {"s": shade, "d": darker(shade), "a": accent, "e": darker(accent), "f": floor}
    rock, plant = (drawing.format(**colours) for drawing in THEME_PROPS[theme])
    parts += [f'<g transform="translate({kx} {ky})">{rock}</g>', f'<g transform="translate({lx} {ly})">{plant}</g>']
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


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
    return svg(120, 80, "\n  ".join([
        '<path d="M 8 20 L 60 6 L 112 20 L 112 70 L 60 78 L 8 70 Z" fill="#6D4C41" stroke="#3E2723" stroke-width="4"/>',
        '<path d="M 60 6 L 60 78" stroke="#3E2723" stroke-width="3"/>',
        '<circle cx="86" cy="42" r="10" fill="#FFD54F"/>', '<circle cx="34" cy="42" r="10" fill="#FFD54F"/>']))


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
        "pook_body": [{"ellipse": [0, -36, 34, 36], "fill": "#FFB74D", "stroke": "#E65100", "stroke_width": 4},
                      {"circle": [-12, -44, 6], "fill": "#263238"}, {"circle": [12, -44, 6], "fill": "#263238"},
                      {"d": "M -10 -24 C -4 -18 4 -18 10 -24", "stroke": "#263238", "stroke_width": 3}],
        "pook_ice": [{"rect": [-42, -80, 84, 82], "fill": "#B3E5FC", "fill_opacity": 0.7, "stroke": "#4FC3F7", "stroke_width": 4}],
        "jelly_body": [{"d": "M -40 0 C -40 -50 40 -50 40 0 Z", "fill": "#F48FB1", "fill_opacity": 0.8, "stroke": "#C2185B",
                        "stroke_width": 3}],
        "jelly_legs": [{"d": f"M {x} 0 C {x - 8} 20 {x + 8} 40 {x} 60", "stroke": "#F06292", "stroke_width": 4}
                       for x in (-24, -8, 8, 24)],
        "ice_flash": [{"d": "M 0 -12 L 3 -3 L 12 0 L 3 3 L 0 12 L -3 3 L -12 0 L -3 -3 Z", "fill": "#E1F5FE",
                       "stroke": "#4FC3F7", "stroke_width": 1}],
        "trampoline": [{"ellipse": [0, -20, 70, 18], "fill": "#E53935", "stroke": "#8E0000", "stroke_width": 4},
                       {"ellipse": [0, -22, 56, 11], "fill": "#263238"},
                       {"d": "M -56 -12 L -62 0 M 56 -12 L 62 0", "stroke": "#8E0000", "stroke_width": 6}],
        # Upright when closed (spine on the left, page edges on the right); open, the two pages lie either
        # side of the spine at x 0, where the book overlay puts its two text pages.
        "book_cover": [{"rect": [-75, -105, 150, 210], "fill": "#6D4C41", "stroke": "#3E2723", "stroke_width": 5},
                       {"rect": [55, -96, 14, 192], "fill": "#FFF8E1", "stroke": "#BCAAA4", "stroke_width": 2},
                       {"d": "M 58 -80 L 66 -80 M 58 -40 L 66 -40 M 58 0 L 66 0 M 58 40 L 66 40 M 58 80 L 66 80",
                        "stroke": "#BCAAA4", "stroke_width": 2},
                       {"rect": [-75, -105, 26, 210], "fill": "#4E342E", "stroke": "#3E2723", "stroke_width": 3},
                       {"d": "M -75 -70 L -49 -70 M -75 70 L -49 70", "stroke": "#FFD54F", "stroke_width": 4},
                       {"rect": [-32, -62, 76, 30], "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3},
                       {"circle": [6, 30, 18], "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3}],
        "book_pages": [{"d": "M -156 -92 L 156 -92 L 156 92 L -156 92 Z", "fill": "#6D4C41", "stroke": "#3E2723",
                        "stroke_width": 3},
                       {"d": "M -150 -84 C -100 -92 -30 -92 0 -80 L 0 86 C -30 74 -100 74 -150 82 Z", "fill": "#FFF8E1",
                        "stroke": "#8D6E63", "stroke_width": 2},
                       {"d": "M 150 -84 C 100 -92 30 -92 0 -80 L 0 86 C 30 74 100 74 150 82 Z", "fill": "#FFF8E1",
                        "stroke": "#8D6E63", "stroke_width": 2},
                       {"d": "M 0 -80 L 0 86", "stroke": "#8D6E63", "stroke_width": 3}],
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
    lines += [f"kq3/data/planets/{m}.json" for _, m, _ in planets]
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
    words = picture_words()
    gpcs = teaching_order()
    modules = room_modules()
    out = {}
    known = {t for _, t in words}
    for index, (token, map_id, theme) in enumerate(planets):
        planet = Planet(token, map_id, theme, index, words, gpcs, lambda count, token=token: words_for(token, words, count))
        text = planet_map(planet, modules)
        check_map(text, known)
        out[f"files/kq3/data/planets/{map_id}.json"] = text
    out["planet-index.tsv"] = "# gpc\tmap id\ttheme (the planets the maps are written for)\n" + "".join(
        f"{t}\t{m}\t{th}\n" for t, m, th in planets)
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

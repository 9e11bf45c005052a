"""The stepping-stones crossing: turtles carry GPCs across a river, the monster spells a word by
jumping from turtle to turtle. Its mission lays the crossing out from the entry point, 350 points
east of the room's middle, to the far bank 900 points further on, so it takes two rooms: the
crossing's own, whose east gate its mission opens, and the river room beyond, open on both sides;
the far bank lies just inside the room after the river.

Planet 2 gets a short word in "look" mode without meanies (a replay plays it); planets 26 to 33
alternate the modes and bring one or two meanies."""
from make_kq3_planets import svg

SHOWCASE = 2
PLANETS = range(26, 34)
NARRATION = "kq3/assets/audio/narration/"
TURTLE = "kq3/assets/images/objects/turtle.png"
LIBRARY = "kq3/assets/images/objects/stepping_stones.json"

# Letters offered beside the right turtle of each column, when they sound unlike it.
DISTRACTORS = ("s", "m", "d", "o", "n", "i", "g", "e", "b", "u", "f", "l", "r", "h", "p", "t", "a", "c")

LINES = {
    "narr_EnchantedSteppingStones": "These are enchanted stepping stones! The turtles will carry you across the river.",
    "narr_TapOnTurtlesToMakeWord": "Listen to the word in the balloon. Tap on the turtles to make the word.",
    "narr_TapOnTurtlesToMakeWordInTheBalloon": "Tap on the turtles to make the word in the balloon.",
    "narr_WrongSpell": "Oh no! That is not how you spell it.",
    "narr_ListenToTheWordCarefully": "Listen to the word carefully.",
    "narr_ReadTheWordCarefully": "Read the word carefully.",
    "narr_SpellItOutByJumping": "Now spell it out by jumping on the turtles.",
    "narr_HitMeanie": "Ouch! A meanie knocked you back. Watch out for the meanies!",
}

REQUIRED = [TURTLE, LIBRARY] + [f"{NARRATION}{name}.wav" for name in LINES]
SYMBOLS = ["kq3.objects.meanie\thostile,passive"]


def _column(right, known, start):
    """The column's three GPCs: two letters that neither look nor sound like the right one, with the
    right one among them at a place that moves from column to column."""
    grapheme, phoneme = known[right]
    start %= len(DISTRACTORS)
    others = [t for t in DISTRACTORS[start:] + DISTRACTORS[:start]
              if known[t][0] != grapheme and known[t][1] != phoneme][:2]
    column = list(others)
    column.insert(start % 3, right)
    return column


def crossing(planet, word, tokens, mode, meanies):
    known = {g.token: (g.grapheme, g.phoneme) for g in planet.gpcs}
    gpcs = []
    for i, token in enumerate(tokens):
        gpcs += _column(token, known, 5 * i + len(word))
    return {"class": "kq3.world.missions.SteppingStones", "attributes": "auto_activate", "detection_radius": 150,
            "properties": {"words": [word], "correctgpcs": list(tokens), "gpcs": gpcs, "look_or_sound": mode,
                           "meanies": meanies}}


def _word(planet):
    """The planet's word to spell, from its block of the reading table; on the showcase planet one
    without a split digraph, so it stays quick to play."""
    word = planet.reading.word("stones")
    tokens = planet.reading.lexicon.phonics[word]["gpcs"]
    if planet.index == SHOWCASE and any("_" in g for g in tokens):
        raise ValueError(f"planet {planet.token}: the showcase crossing's word {word} has a split digraph")
    return word, tokens


def rooms(planet):
    if planet.index != SHOWCASE and planet.index not in PLANETS:
        return []
    word, tokens = _word(planet)
    if planet.index == SHOWCASE:
        mission = crossing(planet, word, tokens, "look", 0)
    else:
        mission = crossing(planet, word, tokens, "sound" if planet.index % 2 else "look", 1 + planet.index % 2)
    return [("after_intro", {"door_style": planet.theme, "doors": {"e": 0}, "missions": mission}),
            ("after_intro", {"door_style": planet.theme})]


def turtle_picture():
    """A swimming turtle seen from above, head to the left (the mission mirrors it to face the far
    bank); its shell carries the GPC capsule."""
    return svg(130, 110, "\n  ".join([
        '<ellipse cx="30" cy="22" rx="20" ry="10" fill="#66BB6A" stroke="#2E7D32" stroke-width="3"/>',
        '<ellipse cx="30" cy="92" rx="20" ry="10" fill="#66BB6A" stroke="#2E7D32" stroke-width="3"/>',
        '<ellipse cx="104" cy="24" rx="16" ry="8" fill="#66BB6A" stroke="#2E7D32" stroke-width="3"/>',
        '<ellipse cx="104" cy="90" rx="16" ry="8" fill="#66BB6A" stroke="#2E7D32" stroke-width="3"/>',
        '<path d="M 112 57 L 128 52 L 128 62 Z" fill="#66BB6A" stroke="#2E7D32" stroke-width="2"/>',
        '<ellipse cx="14" cy="57" rx="14" ry="12" fill="#81C784" stroke="#2E7D32" stroke-width="3"/>',
        '<circle cx="8" cy="52" r="3" fill="#263238"/>', '<circle cx="8" cy="62" r="3" fill="#263238"/>',
        '<ellipse cx="66" cy="57" rx="50" ry="42" fill="#8D6E63" stroke="#4E342E" stroke-width="4"/>',
        '<path d="M 36 30 L 96 30 M 30 57 L 102 57 M 36 84 L 96 84 M 66 16 L 66 98" stroke="#6D4C41" '
        'stroke-width="3" fill="none"/>',
    ]))


def meanie_library():
    """The meanie: a spiky purple ball with a grin. "hostile" bristles and glares (looping); "passive"
    droops with sleepy eyes and stops."""
    spikes = " ".join(f"M {x} {y} L {px} {py} L {x2} {y2}" for (x, y), (px, py), (x2, y2) in (
        ((-30, -58), (-44, -86), (-12, -74)), ((-12, -74), (0, -100), (12, -74)), ((12, -74), (44, -86), (30, -58)),
        ((-38, -30), (-66, -44), (-38, -52)), ((38, -30), (66, -44), (38, -52))))
    shapes = {
        "meanie_spikes": [{"d": spikes, "fill": "#7B1FA2", "stroke": "#4A148C", "stroke_width": 3}],
        "meanie_body": [{"circle": [0, -40, 40], "fill": "#9C27B0", "stroke": "#4A148C", "stroke_width": 4},
                        {"d": "M -18 -20 L -10 -26 L -2 -20 L 6 -26 L 14 -20", "stroke": "#FFFFFF", "stroke_width": 3}],
        "meanie_angry": [{"circle": [-14, -46, 9], "fill": "#FFEB3B"}, {"circle": [14, -46, 9], "fill": "#FFEB3B"},
                         {"circle": [-12, -45, 4], "fill": "#D50000"}, {"circle": [12, -45, 4], "fill": "#D50000"},
                         {"d": "M -26 -62 L -6 -54 M 26 -62 L 6 -54", "stroke": "#263238", "stroke_width": 4}],
        "meanie_sleepy": [{"d": "M -22 -46 C -18 -40 -10 -40 -6 -46 M 6 -46 C 10 -40 18 -40 22 -46", "stroke": "#263238",
                           "stroke_width": 4}],
    }
    clips = [{"class_name": "kq3.objects.meanie", "frame_count": 20, "labels": {"hostile": 0, "passive": 10},
              "actions": {"9": ["goto:0"], "19": ["stop"]},
              "layers": [{"show": "meanie_spikes", "keys": [{"frame": 0, "scale": 1}, {"frame": 5, "scale": 1.15},
                                                            {"frame": 9, "scale": 1}, {"frame": 10, "scale": 1},
                                                            {"frame": 19, "scale": 0.7}]},
                         {"show": "meanie_body", "keys": [{"frame": 0}]},
                         {"show": "meanie_angry", "keys": [{"frame": 0, "alpha": 1}, {"frame": 9, "alpha": 1},
                                                           {"frame": 10, "alpha": 0}]},
                         {"show": "meanie_sleepy", "keys": [{"frame": 0, "alpha": 0}, {"frame": 9, "alpha": 0},
                                                            {"frame": 10, "alpha": 1}]}]}]
    return {"out": LIBRARY, "shapes": shapes, "clips": clips}


def files():
    import generated  # beside the bundle builder, on the planet script's path
    return {"raster/kq3/assets/images/objects/turtle.svg": turtle_picture(),
            "libraries/kq3_stepping_stones.json": generated.dump_library(meanie_library())}

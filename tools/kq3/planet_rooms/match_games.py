"""The match games in the planet maps: Ms Jumble's rooms (marbles of letter sounds, she wants the
planet's) and the twins' rooms (marbles of words, Ms Jumble wants those of the planet's sound and
Ms Jangle those of the sound before it); the twins' and the goblin henchman's clips, the narration
and the slurp of a delivered marble.

Placed on planet 2 (a quick Ms Jumble room after the intro: three marbles, one wanted), planet 8 (the
twins) and, so each is met again, planets 9 to 17 (Ms Jumble on the odd ones, the twins on the even
ones, before the spellbook). The marbles of a Ms Jumble room are the planet's GPC and the two GPCs
before it in the phonics order; the twins' words, from the planet's block of the reading table, hold one
sound and not the other.
"""
JUMBLE = "kq3.world.missions.Jumble"
TWINS = "kq3.world.missions.JumbleAndJangle"
SHOWCASE = 2
TWINS_PLANET = 8
MORE = range(9, 18)
TWIN_WORDS = 2  # words each twin wants
LIBRARY_OUT = "kq3/assets/images/world/match_cast.json"
NARRATION = "kq3/assets/audio/narration/"
SFX = "kq3/assets/audio/sfx/"

LINES = {
    "narr_MsJumble": "Hello! I am Ms Jumble, and I love marbles.",
    "narr_GiveMsJumble": "Give Ms Jumble the ones with this sound:",
    "narr_GiveMsJangle": "Give Ms Jangle the ones with this sound:",
    "narr_WrongOne": "Oops! That is the wrong one.",
    "narr_TwinsIntro": "Meet the twins, Ms Jumble and Ms Jangle. They both love words!",
    "narr_JumbleWants": "Ms Jumble wants the words with the",
    "narr_JangleWants": "Ms Jangle wants the words with the",
    "narr_Sound": "sound.",
    "narr_GiveThemTheRightWords": "Give each twin the right words.",
}
EFFECTS = {
    "sfx_slurp": "synth 0.4 sine 220:1100 tremolo 18 70 fade 0.02 0.4 0.12 gain -8",
}
REQUIRED = [LIBRARY_OUT] + [f"{NARRATION}{name}.wav" for name in LINES] + [f"{SFX}{name}.wav" for name in EFFECTS]
SYMBOLS = ["kq3.characters.msjumble\tstart,win,fail,exit", "kq3.characters.msjangle\tstart,win,fail,exit",
           "kq3.characters.goblin\tscared"]


def before(planet, count):
    """The `count` GPCs before the planet's in the phonics order (from the start for the first ones)."""
    order = [g.token for g in planet.gpcs]
    i = order.index(planet.token)
    return (order[max(0, i - count):i] + order[i + 1:])[:count]


def mission_room(planet, cls, properties):
    return {"door_style": planet.theme, "doors": {"e": 0},
            "missions": {"class": cls, "attributes": "auto_activate", "detection_radius": 150,
                         "properties": properties}}


def jumble(planet):
    return mission_room(planet, JUMBLE, {"correctgpcs": [planet.token], "gpcs": before(planet, 2)})


def twins(planet):
    other = before(planet, 1)[0]
    book = planet.reading
    return mission_room(planet, TWINS, {"gpcs": [planet.token, other],
                                        "jumble_words": book.words("twins jumble", TWIN_WORDS, avoid=other),
                                        "jangle_words": book.words("twins jangle", TWIN_WORDS, sound=other, avoid=planet.token)})


def rooms(planet):
    if planet.index == SHOWCASE:
        return [("after_intro", jumble(planet))]
    if planet.index == TWINS_PLANET:
        return [("before_spellbook", twins(planet))]
    if planet.index in MORE:
        return [("before_spellbook", jumble(planet) if planet.index % 2 else twins(planet))]
    return []


# ---------------------------------------------------------------------------------------------------
# Clips: the twins (one drawing in two colourings) and the goblin henchman. Feet at (0, 0).

TWIN_COLOURS = {"msjumble": ("#8E24AA", "#4A148C", "#6D4C41"), "msjangle": ("#00897B", "#004D40", "#F9A825")}
SKIN, INK = "#FFCC80", "#3E2723"


def twin_shapes(name):
    dress, trim, hair = TWIN_COLOURS[name]
    return {
        f"{name}_body": [{"d": "M -46 0 L -26 -86 L 26 -86 L 46 0 Z", "fill": dress, "stroke": trim, "stroke_width": 4},
                         {"d": "M -40 -18 L 40 -18", "stroke": trim, "stroke_width": 5},
                         {"circle": [0, -52, 12], "fill": "#4FC3F7", "stroke": "#01579B", "stroke_width": 3},
                         {"rect": [-22, -4, 14, 8], "fill": INK}, {"rect": [8, -4, 14, 8], "fill": INK}],
        # Drawn round the middle of the face, so that a shake turns the head only.
        f"{name}_head": [{"circle": [0, -28, 18], "fill": hair},
                         {"circle": [0, 0, 28], "fill": SKIN, "stroke": "#E65100", "stroke_width": 3},
                         {"d": "M -28 -6 C -24 -34 24 -34 28 -6 C 14 -20 -14 -20 -28 -6 Z", "fill": hair},
                         {"circle": [-10, 0, 4], "fill": INK}, {"circle": [10, 0, 4], "fill": INK},
                         {"d": "M -10 13 C -4 19 4 19 10 13", "stroke": INK, "stroke_width": 3}],
        f"{name}_arm": [{"d": "M 0 0 L 34 -6", "stroke": dress, "stroke_width": 10},
                        {"circle": [38, -7, 7], "fill": SKIN}],
    }


def twin_clip(name):
    # idle 0; start 1-12 (a wave); win 13-24 (a hop); fail 25-36 (a head shake); exit 37-48 (a wave, then still).
    body = [{"frame": 0, "y": 0}, {"frame": 13, "y": 0}, {"frame": 18, "y": -24}, {"frame": 24, "y": 0}]
    head = [{"frame": 0, "y": -112, "rotation": 0}, {"frame": 13, "y": -112}, {"frame": 18, "y": -136},
            {"frame": 24, "y": -112},
            {"frame": 25, "rotation": 0}, {"frame": 28, "rotation": -12}, {"frame": 32, "rotation": 12},
            {"frame": 36, "rotation": 0}]
    arm = [{"frame": 0, "x": 22, "y": -80, "rotation": 40}, {"frame": 4, "rotation": -60}, {"frame": 8, "rotation": -20},
           {"frame": 12, "rotation": 40}, {"frame": 13, "y": -80}, {"frame": 18, "y": -104, "rotation": -70},
           {"frame": 24, "y": -80, "rotation": 40}, {"frame": 37, "rotation": 40}, {"frame": 41, "rotation": -60},
           {"frame": 45, "rotation": -20}, {"frame": 48, "rotation": -60}]
    return {"class_name": f"kq3.characters.{name}", "frame_count": 49,
            "labels": {"idle": 0, "start": 1, "win": 13, "fail": 25, "exit": 37},
            "actions": {"0": ["stop"], "12": ["goto:0"], "24": ["goto:0"], "36": ["goto:0"], "48": ["stop"]},
            "layers": [{"show": f"{name}_body", "keys": body}, {"show": f"{name}_head", "keys": head},
                       {"show": f"{name}_arm", "keys": arm}]}


def goblin_shapes():
    # The henchman holds its capsule out to its left, at (-38, -46).
    return {
        "goblin_body": [{"d": "M -6 0 L 2 -56 L 42 -56 L 50 0 Z", "fill": "#558B2F", "stroke": "#1B5E20", "stroke_width": 4},
                        {"d": "M -2 -40 L -30 -46", "stroke": "#7CB342", "stroke_width": 9},
                        {"circle": [-32, -46, 7], "fill": "#9CCC65"}],
        "goblin_head": [{"d": "M -6 -86 L -26 -100 L -2 -74 Z", "fill": "#9CCC65", "stroke": "#33691E", "stroke_width": 3},
                        {"d": "M 50 -86 L 70 -100 L 46 -74 Z", "fill": "#9CCC65", "stroke": "#33691E", "stroke_width": 3},
                        {"circle": [22, -82, 28], "fill": "#9CCC65", "stroke": "#33691E", "stroke_width": 4},
                        {"circle": [12, -86, 5], "fill": "#D50000"}, {"circle": [32, -86, 5], "fill": "#D50000"},
                        {"d": "M 10 -70 L 14 -64 L 18 -70 L 22 -64 L 26 -70 L 30 -64 L 34 -70", "stroke": "#1B5E20",
                         "stroke_width": 3}],
    }


def goblin_clip():
    # idle 0; scared 1-12: it shakes and shrinks a little, and stays so.
    shake = [{"frame": 0, "x": 0, "scale": 1}] + [{"frame": f, "x": 4 if f % 2 else -4} for f in range(1, 12)] + [
        {"frame": 12, "x": 0, "scale": 0.9}]
    return {"class_name": "kq3.characters.goblin", "frame_count": 13, "labels": {"idle": 0, "scared": 1},
            "actions": {"0": ["stop"], "12": ["stop"]},
            "layers": [{"show": "goblin_body", "keys": [{"frame": 0}]}, {"show": "goblin_head", "keys": shake}]}


def library():
    shapes = {}
    for name in TWIN_COLOURS:
        shapes.update(twin_shapes(name))
    shapes.update(goblin_shapes())
    clips = [twin_clip(name) for name in TWIN_COLOURS] + [goblin_clip()]
    return {"out": LIBRARY_OUT, "shapes": shapes, "clips": clips}


def files():
    from generated import dump_library  # beside the bundle builder, on the planet script's path
    return {"libraries/kq3_match_cast.json": dump_library(library())}

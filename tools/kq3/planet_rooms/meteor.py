"""The meteor room: meteors showing letter sounds fall around the room's middle; six that show the
planet's sound open the east gate. On "ie" (the showcase) most meteors are right, so it is quick to
play; on the meteor planets of this family's range the right ones are fewer."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bundle"))
from generated import dump_library  # noqa: E402

QUICK = {2}
PLANETS = QUICK | {18, 21, 24}
# Single-letter sounds every reader meets first: the wrong meteors.
DISTRACTORS = ["s", "a", "t", "p", "i", "n", "m", "d"]
COLOURS = {"blue": ("#4FC3F7", "#1565C0"), "green": ("#C5E1A5", "#2E7D32"), "orange": ("#FFCC80", "#E65100")}
LIBRARY = "kq3/assets/images/world/meteor.json"
NARRATION = "kq3/assets/audio/narration/"

LINES = {
    "narr_EnteredMeteorZone": "Watch out! You have entered the meteor zone!",
    "narr_MeteorsFullOfStars": "These meteors are full of stars.",
    "narr_CollectMeteors": "Collect the meteors with the",
    "narr_DotDotDotSound": "sound.",
    "narr_MeteorFailAlt": "Oops! That meteor has a different sound.",
    "narr_MeteorZoneCleared": "Well done! You cleared the meteor zone!",
}
REQUIRED = [LIBRARY, "kqcore/assets/objects/star.png", "kqcore/assets/sfx/sfx_boom.wav", "kqcore/assets/sfx/sfx_cheer.wav"]
SYMBOLS = ["kq3.objects.meteor\tblue,green,orange", "kqcore.objects.MagicPuff\t"]


def grapheme(token):
    return re.sub(r"[0-9]+$", "", token)


def meteor_gpcs(planet):
    """The meteors' sounds: the planet's own several times, then wrong ones that look different."""
    own = grapheme(planet.token)
    wrong = [d for d in DISTRACTORS[planet.index % len(DISTRACTORS):] + DISTRACTORS if d != own]
    if planet.index in QUICK:
        return [planet.token] * 4 + wrong[:2]
    return [planet.token] * 2 + wrong[:4]


def rooms(planet):
    if planet.index not in PLANETS:
        return []
    return [("after_intro", {
        "door_style": planet.theme, "doors": {"e": 0},
        "missions": {"class": "kq3.world.missions.Meteor", "attributes": "auto_activate", "detection_radius": 150,
                     "properties": {"gpcs": meteor_gpcs(planet), "correctgpcs": [planet.token]}}})]


def library():
    shapes, layers = {}, []
    names = list(COLOURS)
    for name, (glow, deep) in COLOURS.items():
        # A burning halo all round, so that the rock is the middle of the picture and its sound
        # sits on it.
        halo = [(math.cos(i * math.pi / 10) * (86 if i % 2 == 0 else 70), math.sin(i * math.pi / 10) * (86 if i % 2 == 0 else 70))
                for i in range(20)]
        shapes[f"meteor_{name}"] = [
            {"d": "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in halo) + " Z", "fill": glow, "fill_opacity": 0.8},
            {"d": "M -64 -8 L -44 -52 L 0 -66 L 50 -46 L 66 4 L 44 52 L -6 66 L -52 46 Z", "fill": deep,
             "stroke": "#263238", "stroke_width": 5},
            {"circle": [-46, 20, 8], "fill": glow, "fill_opacity": 0.8},
            {"circle": [48, -20, 7], "fill": glow, "fill_opacity": 0.8},
            {"circle": [30, 44, 6], "fill": glow, "fill_opacity": 0.8},
        ]
        layers.append({"show": f"meteor_{name}",
                       "keys": [{"frame": f, "alpha": 1 if names[f] == name else 0} for f in range(len(names))]})
    clip = {"class_name": "kq3.objects.meteor", "frame_count": len(names),
            "labels": {n: i for i, n in enumerate(names)}, "actions": {str(i): ["stop"] for i in range(len(names))},
            "layers": layers}
    return {"out": LIBRARY, "shapes": shapes, "clips": [clip]}


def files():
    return {"libraries/kq3_meteor.json": dump_library(library())}

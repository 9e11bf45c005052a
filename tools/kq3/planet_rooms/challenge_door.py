"""The challenge door: a magic circle in front of a delivery gate, a key standing at its middle. Reached,
it sets out picture balloons on a half ring and shows the gate's message; the two the message names,
brought in order, open the east gate. On "ea" and on the challenge planets of this family's range.

The circle lies flat on the floor, an object of its own drawn under all that stands; the mission shows
the key alone, standing on the circle's middle, so that the monster is drawn in front of the key or
behind it by where her feet are."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bundle"))
from generated import dump_library  # noqa: E402

PLANETS = {3, 19, 22, 25}
LIBRARY = "kq3/assets/images/world/challengedoor.json"
CLIP = "kq3.objects.challengedoor"
CIRCLE_CLIP = "kq3.objects.challengecircle"

REQUIRED = [LIBRARY, "kq3/assets/audio/narration/narr_MagicGateIntro.wav",
            "kq3/assets/audio/narration/narr_ReadJessicasMessage.wav",
            "kq3/assets/audio/narration/narr_SelectTheRightBalloonsToOpenTheGate.wav"]
SYMBOLS = [f"{CLIP}\t", f"{CIRCLE_CLIP}\t"]


def rooms(planet):
    if planet.index not in PLANETS:
        return []
    words = planet.reading.words("challenge")
    first, second = planet.reading.words("challenge order")
    message = planet.reading.text("challenge message")
    return [("after_intro", {
        "door_style": planet.theme,
        "doors": {"e": {"text": message, "correct_sequence": [first, second]}},
        # Centred on the room's middle, where the mission stands: the key's foot is the circle's middle.
        "objects": [{"name": "magic_circle", "visual": CIRCLE_CLIP, "anchor": [0, 0], "attributes": "no_depth_sort",
                     "position": [0, 0]}],
        "missions": {"class": "kq3.world.missions.ChallengeDoor", "visual": CLIP, "attributes": "auto_activate",
                     "detection_radius": 150, "properties": {"text": message, "words": words}}})]


def library():
    """The circle centred on its clip's origin; the key's foot on its own clip's origin."""
    rune = [{"ellipse": [0, 0, 110, 40], "fill": "#7E57C2", "fill_opacity": 0.35, "stroke": "#B388FF", "stroke_width": 6},
            {"ellipse": [0, 0, 80, 28], "stroke": "#EA80FC", "stroke_width": 3}]
    rune += [{"d": f"M {x} {y - 9} L {x + 3} {y - 3} L {x + 9} {y} L {x + 3} {y + 3} L {x} {y + 9} L {x - 3} {y + 3} "
                   f"L {x - 9} {y} L {x - 3} {y - 3} Z", "fill": "#FFF59D"}
             for x, y in ((-95, 0), (95, 0), (0, -36), (0, 36), (-60, -26), (60, -26), (-60, 26), (60, 26))]
    key = [{"rect": [-6, -34, 12, 34], "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3},
           {"circle": [0, -44, 14], "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3},
           {"circle": [0, -44, 5], "fill": "#7E57C2"}]
    circle = {"class_name": CIRCLE_CLIP, "frame_count": 40, "actions": {"39": ["goto:0"]},
              "layers": [{"show": "challenge_rune", "keys": [{"frame": 0, "alpha": 0.8}, {"frame": 20, "alpha": 1},
                                                              {"frame": 39, "alpha": 0.8}]}]}
    door = {"class_name": CLIP, "frame_count": 40, "actions": {"39": ["goto:0"]},
            "layers": [{"show": "challenge_key", "keys": [{"frame": 0, "y": 0}, {"frame": 20, "y": -8}, {"frame": 39, "y": 0}]}]}
    return {"out": LIBRARY, "shapes": {"challenge_rune": rune, "challenge_key": key}, "clips": [door, circle]}


def files():
    return {"libraries/kq3_challengedoor.json": dump_library(library())}

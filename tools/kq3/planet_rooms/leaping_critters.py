"""Leaping critters: small frogs in the first room of the green planets (themes plant and hills) after
the first galaxy. Each hops away from the monster when it comes near or is tapped, inside a zone on
the room's floor (a leap that would leave it jumps over the monster instead). Their clip."""
import math

from generated import dump_library  # beside the bundle builder, on the planet script's path
from make_kq3_planets import ROOM_Y, closed, room_floor

CRITTER = "kq3.world.critters.LeapingCritter"
CLIP = "kq3.objects.leaper"
LIBRARY = "kq3/assets/images/world/leaper.json"
THEMES = {"plant", "hills"}
PLACES = ((-120, -170), (140, -200))  # from the room's middle: clear of the pooks and of the way in
REACH = 140  # the monster this near makes a critter leap
ZONE_MARGIN = (70, 60)  # the zone keeps this far inside the room's rim, so a critter lands in sight
ZONE_POINTS = 24

REQUIRED = [LIBRARY]
SYMBOLS = [CLIP + "\t"]


def zone(cx):
    rx, ry = room_floor()
    rx, ry = rx - ZONE_MARGIN[0], ry - ZONE_MARGIN[1]
    return closed([(cx + rx * math.cos(2 * math.pi * k / ZONE_POINTS), ROOM_Y + ry * math.sin(2 * math.pi * k / ZONE_POINTS))
                   for k in range(ZONE_POINTS)])


def extend_map(m, planet):
    if planet.theme not in THEMES or planet.group == 0:
        return
    room = next(o for o in m["objects"] if o.get("class") == "kq3.world.Room")
    room["properties"].setdefault("objects", []).extend(
        {"class": CRITTER, "visual": CLIP, "attributes": "activatable,detector", "detection_radius": REACH,
         "position": list(p)} for p in PLACES)
    m.setdefault("zones", []).append(zone(room["position"][0]))


def library():
    green, dark = "#9CCC65", "#33691E"
    shapes = {
        "leaper_legs": [{"d": "M -34 -10 C -58 -6 -60 0 -44 0 L -20 0 Z", "fill": green, "stroke": dark, "stroke_width": 3},
                        {"d": "M 34 -10 C 58 -6 60 0 44 0 L 20 0 Z", "fill": green, "stroke": dark, "stroke_width": 3}],
        "leaper_body": [{"ellipse": [0, -28, 38, 27], "fill": green, "stroke": dark, "stroke_width": 4},
                        {"ellipse": [0, -20, 22, 13], "fill": "#F1F8E9"},
                        {"d": "M -14 -34 C -6 -27 6 -27 14 -34", "stroke": dark, "stroke_width": 3}],
        "leaper_eyes": [{"circle": [-15, -56, 11], "fill": "#FFFFFF", "stroke": dark, "stroke_width": 3},
                        {"circle": [15, -56, 11], "fill": "#FFFFFF", "stroke": dark, "stroke_width": 3},
                        {"circle": [-13, -55, 5], "fill": "#263238"}, {"circle": [13, -55, 5], "fill": "#263238"}],
    }
    # Breathing while it sits: the body swells a little and the eyes bob with it.
    clip = {"class_name": CLIP, "frame_count": 40, "actions": {"39": ["goto:0"]},
            "layers": [{"show": "leaper_legs", "keys": [{"frame": 0}]},
                       {"show": "leaper_body", "keys": [{"frame": 0, "scale_y": 1}, {"frame": 20, "scale_y": 1.08},
                                                        {"frame": 39, "scale_y": 1}]},
                       {"show": "leaper_eyes", "keys": [{"frame": 0, "y": 0}, {"frame": 20, "y": -3}, {"frame": 39, "y": 0}]}]}
    return {"out": LIBRARY, "shapes": shapes, "clips": [clip]}


def files():
    return {"libraries/kq3_leaper.json": dump_library(library())}

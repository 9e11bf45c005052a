#!/usr/bin/env python3
"""Writes the second edition's scene art: the intro's planets and pirates, the pirate ship and captain
of the finale and the sign of the picture-choice missions.

Outputs (committed under assets-src/kq2/, read by the bundle builder):
  libraries/kq2_intro.json     the sparkling planet, the background planets and the pirates' clip with
                               its three monster containers (the intro fills them with the monster)
  libraries/kq2_pirates.json   the pirate ship ("idle", "power_down", "power_up") and its captain
                               ("idle", "no hat")
  libraries/kq2_signs.json     the sign of the journeys' picture-choice missions
REQUIRED and REQUIRED_SYMBOLS list what the scenes name; tools/kq2/make_kq2.py puts them in the
edition's required lists.
With --check nothing is written: the run fails when an output differs from what it would write.
"""
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
sys.path.insert(0, os.path.join(ROOT, "tools", "kq1"))
import generated  # noqa: E402  (beside the bundle builder)
from generated import dump_library  # noqa: E402
# The shape and clip helpers of the first edition's generator.
from make_kq1 import animated_clip, circle, ellipse, library, path, poly  # noqa: E402

AREA = os.path.join(ROOT, "assets-src", "kq2")


def star4(cx, cy, r, fill):
    k = r * 0.25
    return path(poly([(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
                      (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]), fill)


# ---------------------------------------------------------------------------------------------------
# The intro.

def intro_library():
    shapes = {
        "shiny_planet": [circle(0, 0, 160, "#F48FB1", "#AD1457", 6),
                         ellipse(-50, -40, 60, 30, "#F8BBD0", opacity=0.7),
                         ellipse(60, 60, 40, 20, "#CE93D8", opacity=0.7),
                         path("M -260 30 C -250 -20 250 -60 260 -10 C 262 20 -250 80 -260 30 Z", None, "#FFE082", 10)],
        "sparkle": [star4(0, 0, 22, "#FFF59D")],
        "bg_planets": [circle(40, 80, 30, "#7986CB", "#3949AB", 4), circle(300, 40, 18, "#FFB74D", "#E65100", 3),
                       circle(430, 200, 24, "#4DB6AC", "#00695C", 4), circle(180, 230, 10, "#E0E0E0")],
        "seat": [circle(0, 0, 2, "#FFFFFF", opacity=0)],
        # Sets the pirates' bounds, so their anchor (the centre) is the clip's origin.
        "frame": [{"rect": [-760, -400, 1520, 800], "fill": "#000000", "fill_opacity": 0.01}],
        "bubble": [circle(0, 0, 95, "#E1F5FE", "#FFFFFF", 4, opacity=0.3), ellipse(-30, -40, 18, 10, "#FFFFFF", opacity=0.7)],
        "stolen_ship": [ellipse(0, 10, 110, 34, "#B0BEC5", "#546E7A", 5), ellipse(0, -14, 54, 40, "#81D4FA", "#546E7A", 4),
                        circle(-60, 12, 8, "#FFEB3B"), circle(0, 20, 8, "#FFEB3B"), circle(60, 12, 8, "#FFEB3B")],
        "tow_rope": [path("M 0 0 L 0 150", None, "#8D6E63", 6)],
    }
    shapes.update(pirate_ship_shapes())
    sparkle_clip = {"class_name": "kq2.intro.shinyplanet", "frame_count": 30, "actions": {"29": ["goto:0"]},
                    "layers": [{"show": "shiny_planet", "keys": [{"frame": 0}]}]}
    for i, (x, y) in enumerate([(-90, -90), (110, -60), (30, 100), (-130, 50)]):
        a0, a1 = (1, 0.2) if i % 2 else (0.2, 1)
        sparkle_clip["layers"].append({"show": "sparkle", "keys": [{"frame": 0, "x": x, "y": y, "alpha": a0},
                                                                   {"frame": 15, "alpha": a1}, {"frame": 29, "alpha": a0}]})
    containers = [{"class_name": f"kq.kq2intro.assets.MonsterContainer{i}", "frame_count": 1,
                   "layers": [{"show": "seat", "keys": [{"frame": 0}]}]} for i in (1, 2, 3)]
    # The pirates: frame 0 is the still before "start"; the containers keep one key there, so what the
    # intro sets on them (size, transparency) lasts while the clip plays.
    ship_start, ship_at, stolen_at = (620, -170), (230, -150), (-40, 30)
    pirates = {"class_name": "kq.kq2intro.assets.ImgPiratesIntro", "frame_count": 120, "labels": {"start": 1},
               "actions": {"0": ["stop"], "119": ["stop"]}, "layers": [
                   {"show": "frame", "keys": [{"frame": 0}]},
                   {"show": "stolen_ship", "keys": [{"frame": 0, "x": stolen_at[0], "y": stolen_at[1], "scale": 0.8},
                                                    {"frame": 60}, {"frame": 75, "x": 80, "y": -40, "rotation": -8},
                                                    {"frame": 119, "x": 700, "y": -200, "rotation": -8}]},
                   {"show": "tow_rope", "keys": [{"frame": 0, "x": ship_at[0] - 40, "y": ship_at[1] + 20, "scale_y": 0.01, "alpha": 0},
                                                 {"frame": 30, "alpha": 0, "tween": False}, {"frame": 31, "alpha": 1},
                                                 {"frame": 50, "x": ship_at[0] - 60, "scale_y": 1.1, "rotation": 40},
                                                 {"frame": 75, "x": ship_at[0] - 40, "scale_y": 0.9, "rotation": 60},
                                                 {"frame": 119, "x": 820, "y": -300}]},
                   {"show": "pirate_ship", "keys": [{"frame": 0, "x": ship_start[0], "y": ship_start[1], "scale": 0.5},
                                                    {"frame": 1, "tween": False}, {"frame": 30, "x": ship_at[0], "y": ship_at[1]},
                                                    {"frame": 45, "y": ship_at[1] - 12}, {"frame": 60, "y": ship_at[1]},
                                                    {"frame": 119, "x": 900, "y": -280}]},
                   {"show": "bubble", "keys": [{"frame": 0, "x": stolen_at[0], "y": stolen_at[1] - 30, "alpha": 0},
                                               {"frame": 60, "alpha": 0, "tween": False}, {"frame": 75, "alpha": 1}]},
                   {"show": "kq.kq2intro.assets.MonsterContainer1", "keys": [{"frame": 0, "x": stolen_at[0], "y": stolen_at[1] + 40, "scale": 0.75}]},
                   {"show": "kq.kq2intro.assets.MonsterContainer3", "keys": [{"frame": 0, "x": 110, "y": 160, "scale": 0.5}]},
                   {"show": "kq.kq2intro.assets.MonsterContainer2", "keys": [{"frame": 0, "x": 200, "y": 260, "scale": 0.5}]},
               ]}
    planets = {"class_name": "kq2.intro.backgroundplanets", "frame_count": 1, "layers": [{"show": "bg_planets", "keys": [{"frame": 0}]}]}
    return library("kq2/assets/images/intro/intro.json", shapes, [sparkle_clip, planets] + containers + [pirates])


# ---------------------------------------------------------------------------------------------------
# The pirates of the finale.

def pirate_ship_shapes():
    return {
        "pirate_ship": [path("M -250 -120 L 250 -120 L 200 0 L -200 0 Z", "#6D4C41", "#3E2723", 6),
                        path("M -250 -120 L 250 -120 L 244 -104 L -244 -104 Z", "#FFD54F"),
                        circle(-120, -62, 14, "#FFF8E1", "#3E2723", 4), circle(0, -62, 14, "#FFF8E1", "#3E2723", 4),
                        circle(120, -62, 14, "#FFF8E1", "#3E2723", 4),
                        path("M -8 -420 L 8 -420 L 8 -120 L -8 -120 Z", "#5D4037"),
                        path("M -150 -390 C -130 -300 -130 -220 -150 -150 L 150 -150 C 130 -220 130 -300 150 -390 Z",
                             "#FAFAFA", "#9E9E9E", 4),
                        circle(0, -280, 34, "#263238"), circle(-12, -286, 8, "#FAFAFA"), circle(12, -286, 8, "#FAFAFA"),
                        path("M 8 -420 L 80 -404 L 8 -388 Z", "#212121")],
        "ship_hull": [path("M -250 -120 L 250 -120 L 200 0 L -200 0 Z", "#6D4C41", "#3E2723", 6),
                      path("M -250 -120 L 250 -120 L 244 -104 L -244 -104 Z", "#FFD54F"),
                      circle(-120, -62, 14, "#FFF8E1", "#3E2723", 4), circle(0, -62, 14, "#FFF8E1", "#3E2723", 4),
                      circle(120, -62, 14, "#FFF8E1", "#3E2723", 4),
                      path("M -8 -420 L 8 -420 L 8 -120 L -8 -120 Z", "#5D4037"),
                      path("M 8 -420 L 80 -404 L 8 -388 Z", "#212121")],
        "ship_sail": [path("M -150 -240 C -130 -150 -130 -70 -150 0 L 150 0 C 130 -70 130 -150 150 -240 Z",
                           "#FAFAFA", "#9E9E9E", 4),
                      circle(0, -130, 34, "#263238"), circle(-12, -136, 8, "#FAFAFA"), circle(12, -136, 8, "#FAFAFA")],
    }


def pirates_library():
    shapes = pirate_ship_shapes()
    shapes.update({
        "captain_body": [path("M -60 0 L -50 -110 C -40 -130 40 -130 50 -110 L 60 0 Z", "#C62828", "#7F0000", 4),
                         path("M -8 -120 L 8 -120 L 8 0 L -8 0 Z", "#FFD54F"), path("M -60 -30 L 60 -30 L 60 -18 L -60 -18 Z", "#3E2723")],
        "captain_head": [circle(0, -160, 40, "#FFCC80", "#8D6E63", 3), circle(-14, -166, 5, "#263238"),
                         path("M 6 -174 L 26 -174 L 26 -158 L 6 -158 Z", "#263238"),
                         path("M -36 -144 C -30 -100 30 -100 36 -144 C 20 -130 -20 -130 -36 -144 Z", "#212121")],
        "captain_hat": [path("M -70 -186 C -40 -250 40 -250 70 -186 C 30 -200 -30 -200 -70 -186 Z", "#212121", "#000000", 3),
                        circle(0, -214, 10, "#FAFAFA")],
    })
    hull, sail = {"show": "ship_hull", "x": 0, "y": 0}, {"show": "ship_sail", "x": 0, "y": -150}
    bob = [(0, {}), (15, {"dy": -6, "turn": -1}), (29, {})]

    def sails(scale):
        return {"layers": {"ship_sail": {"scale": scale}}}
    ship = animated_clip("kq2.world.objects.pirateship", [hull, sail], [
        ("idle", bob, "loop"),
        ("power_down", [(0, {}), (20, sails(0.3))], "stop"),
        ("power_up", [(0, sails(0.3)), (20, {})], "stop"),
    ])
    body, head, hat = ({"show": n, "x": 0, "y": 0} for n in ("captain_body", "captain_head", "captain_hat"))
    sway = [(0, {}), (10, {"dy": -4}), (19, {})]
    captain = animated_clip("kq2.world.objects.piratecaptain", [body, head, hat], [
        ("idle", sway, "loop"),
        ("no hat", [(0, {"layers": {"captain_hat": {"alpha": 0}}}), (10, {"dy": -4, "layers": {"captain_hat": {"alpha": 0}}}),
                    (19, {"layers": {"captain_hat": {"alpha": 0}}})], "loop"),
    ])
    return library("kq2/assets/images/characters/pirates.json", shapes, [ship, captain])


# ---------------------------------------------------------------------------------------------------
# The sign of a picture-choice mission on a journey.

def signs_library():
    shapes = {"picture_sign": [path(poly([(-6, 0), (6, 0), (6, -90), (-6, -90)]), "#8D6E63", "#5D4037", 3),
                               path(poly([(-50, -150), (50, -150), (50, -80), (-50, -80)]), "#FFE0B2", "#8D6E63", 5),
                               path(poly([(-36, -136), (-4, -136), (-4, -94), (-36, -94)]), "#4FC3F7"),
                               path(poly([(4, -136), (36, -136), (36, -94), (4, -94)]), "#E57373")]}
    clips = [{"class_name": "kq2.world.objects.picturesign", "frame_count": 1,
              "layers": [{"show": "picture_sign", "keys": [{"frame": 0}]}]}]
    return library("kq2/assets/images/objects/signs.json", shapes, clips)


# What the scenes name, for the edition's required lists (tools/kq2/make_kq2.py writes them).
REQUIRED = ["kq2/assets/images/intro/intro.json", "kq2/assets/images/characters/pirates.json",
            "kq2/assets/images/objects/signs.json", "kq2/data/missions/image_selection.json"] + [
    "kq2/assets/audio/" + n for n in (
        "intro/narr_SparklingPlanet.mp3", "intro/narr_CloserLookOfPlanet.mp3", "intro/narr_PiratesOhNo.mp3",
        "intro/narr_StolenShip.mp3", "intro/pirate_yarr01.mp3", "journey/narr_SayOutLoud.mp3",
        "journey/narr_ReadOutLoudAgainHerOrHim.mp3", "journey/narr_JourneyGenderIntroduction.mp3",
        "ending/narr_bootloothoot.mp3", "phonics/narr_CanYouClickOnTheWord.mp3",
        "phonics/narr_NoThatsNotItTryAndFind.mp3")]
REQUIRED_SYMBOLS = ["kq2.intro.shinyplanet\t", "kq2.intro.backgroundplanets\t", "kq.kq2intro.assets.ImgPiratesIntro\tstart",
                    "kq.kq2intro.assets.MonsterContainer1\t", "kq.kq2intro.assets.MonsterContainer2\t",
                    "kq.kq2intro.assets.MonsterContainer3\t", "kq2.world.objects.pirateship\tidle,power_down,power_up",
                    "kq2.world.objects.piratecaptain\tidle,no hat", "kq2.world.objects.picturesign\t",
                    "kq.images.hat_pirate_black\t"]


def build():
    return {
        "libraries/kq2_intro.json": dump_library(intro_library()),
        "libraries/kq2_pirates.json": dump_library(pirates_library()),
        "libraries/kq2_signs.json": dump_library(signs_library()),
    }


def main():
    generated.main(__doc__, "second-edition scene art", "tools/kq2/make_kq2_scenes.py", AREA, build)


if __name__ == "__main__":
    main()

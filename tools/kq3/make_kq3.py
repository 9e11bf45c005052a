#!/usr/bin/env python3
"""Writes the third edition's space content from the galaxy table below.

Outputs (committed under assets-src/kq3/, read by the bundle builder):
  files/kq3/data/galaxy/planets.json         the planet records ("galaxy"): GPC, map id, theme, galaxy
  files/kq3/data/items/parts.json            the monster parts the edition gives ("monster_parts")
  libraries/kq3_galaxy.json                  planets per theme, the mystery planet, portal, flag, distress signal,
                                             the hyperspace meteor
  libraries/kq3_knowledge.json               the knowledge tree with its eight pop-up animations
  libraries/kq3_spaceship.json               the ship seen from above, with idle, burn and land
  libraries/kq3_parts.json                   the pictures of the edition's monster parts
  raster/kq3/assets/images/...               the location arrow, the shopkeeper, the galaxy map's background,
                                             portal and unknown marker
  narration.tsv, sfx.tsv, music.tsv          narration written from its file names, effects, the galaxy and
                                             hyperspeed music
  required.txt, required-symbols.txt         what the edition names, for the bundle check

The planets follow the application's GPC order for the edition; each galaxy must end inside the leg of
the galaxy map that leaves it, and the stage-one planet ("a2") must end a galaxy, so that hyperspeed
from it is the stage-one end. Each planet's map id is its GPC token followed by "-map".
With --check nothing is written: the run fails when an output differs from what it would write.
"""
import json
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
import generated  # noqa: E402  (beside the bundle builder)
from generated import dump_library  # noqa: E402
SRC = os.path.join(ROOT, "assets-src")
AREA = os.path.join(SRC, "kq3")

# One galaxy a line, its planets as "token:theme" in visiting order.
GALAXIES = """
ay:octopus ou:duck ie:underwater ea:plant oy:hills
ir:dragon ue:dragon aw:creepy wh:duck
ph:lava ew:clouds oe:robot a_e:space
e_e:creepy i_e:dungeon o_e:octopus u_e:plant i2:duck
ow2:underwater y2:hills o2:snowy ie2:dragon
ch2:mushroom c2:crystal ea2:clouds ou2:lava
g2:robot u2:space a2:creepy
tch:dungeon wr:duck mb:plant ve:hills nk:octopus
le2:underwater y3:mushroom dge:snowy o3:crystal
gn:dragon al3:clouds ear2:lava ere:robot or2:space
ui2:creepy st2:dungeon eigh2:hills ou4:plant
"""

# The application's GPC order of the edition (App::init); the planets must follow it.
APP_ORDER = ("ay ou ie ea oy ir ue aw wh ph ew oe a_e e_e i_e o_e u_e i2 ow2 y2 o2 ie2 ch2 c2 ea2 ou2 g2 u2 a2 "
             "tch wr mb ve nk le2 y3 dge o3 gn al3 ear2 ere or2 ui2 st2 eigh2 ou4").split()
# The galaxy map's legs: token k starts the leg from galaxy k to k + 1 (the first token at or after
# the current GPC gives the leg).
MAP_LEGS = "oy wh a_e i2 ie2 ou2 tch nk o3 or2".split()
STAGE_ONE = "a2"

# Theme -> graphic id and colours (body, shade, detail).
THEMES = {
    "underwater": ("kq3.objects.planetunderwater", "#29B6F6", "#0277BD", "#B3E5FC"),
    "duck":       ("kq3.objects.planetduck", "#FFEE58", "#F9A825", "#FF9800"),
    "octopus":    ("kq3.objects.planetoctopus", "#BA68C8", "#7B1FA2", "#F8BBD0"),
    "plant":      ("kq3.objects.planetplant", "#66BB6A", "#2E7D32", "#C5E1A5"),
    "dragon":     ("kq3.objects.planetdragon", "#EF5350", "#B71C1C", "#FFCA28"),
    "dungeon":    ("kq3.objects.planetdungeon", "#8D6E63", "#4E342E", "#BCAAA4"),
    "space":      ("kq3.objects.planetspace", "#5C6BC0", "#283593", "#E8EAF6"),
    "robot":      ("kq3.objects.planetrobot", "#90A4AE", "#455A64", "#FF7043"),
    "mystery":    ("kq3.objects.planet_mystery", "#9E9E9E", "#616161", "#E0E0E0"),
    "clouds":     ("kq3.objects.planetcloud", "#81D4FA", "#4FC3F7", "#FFFFFF"),
    "lava":       ("kq3.objects.planetlava", "#FF7043", "#BF360C", "#FFEB3B"),
    "hills":      ("kq3.objects.planethills", "#9CCC65", "#558B2F", "#FFF59D"),
    "snowy":      ("kq3.objects.planetsnowy", "#ECEFF1", "#90A4AE", "#FFFFFF"),
    "creepy":     ("kq3.objects.planetspooky", "#7E57C2", "#311B92", "#C6FF00"),
    "mushroom":   ("kq3.objects.planetmushroom", "#F48FB1", "#AD1457", "#FFFFFF"),
    "crystal":    ("kq3.objects.planetcrystal", "#4DD0E1", "#00838F", "#E0F7FA"),
}
PLANET_R = 70

# The monster parts the edition gives: id, part slot, cost, picture name; "crown" is the core's own.
PARTS = [("pirate_hat", "top of head", 40, "hat_pirate"),
         ("space_helmet", "top of head", 60, "hat_spacehelmet"),
         ("space_armour", "body centre", 60, "body_spacearmour")]

NARRATION = "kq3/assets/audio/narration/"
# Narration the galaxy worlds and the intro play, by file name; the sentence is read from the name.
NARRATIONS = [
    "narr_AfterDefeatingCaptainPirate", "narr_YOurMonsterIsZoomingThroughTheGalaxy",
    "narr_ThenTheComputerPicksUpASignal", "narr_ItsADistressSignal", "narr_LandOnThePlanetAndInvestigate",
    "narr_OrbitAroundFirstPlanet", "narr_TapOnItToLand", "narr_CompletedPlanet", "narr_Planet",
    "narr_ButTheGoblinPrinceHasEscapedAgain", "narr_ButTheGoblinPrincessHasEscapedAgain",
    "narr_FollowTheStarsAndRescueTheNextPlanet", "narr_FollowTheStarsAndGetThatGoblin",
    "narr_TheresTheShopKeeper", "narr_TapOnHerToEnterHerShop",
]
# The two end sequences, the sandbox galaxy with its planet picker, and the knowledge tree.
END_NARRATIONS = [
    "narr_ItsJessicaAgain", "narr_SheSaysYouCanCatchTheGoblinPrince", "narr_CollectAllTheStarsToCaptureHim",
    "narr_YouCapturedTheGoblinPrince", "narr_JessicaIsVeryImpressed", "narr_TakeThePrinceAway", "narr_OhNoWhoIsThis",
    "narr_TheGoblinPrincess", "narr_GoblinPrincessCausingMoreTrouble", "narr_JessicaLeavesBooks", "narr_GoodLuckMonster",
    "narr_WellDoneMonster", "narr_PrincessCaught", "narr_HeresJessicaAndGoblinPrince", "narr_LearningLotsOfOhNo",
    "narr_GoblinsMixedUp", "narr_AndNowTheyAreHiding", "narr_HowAreWeGoingToFindTheGoblinPrincess",
    "narr_JessicaSaysIKnow", "narr_SageMagicBook", "narr_ReadTheMagicBookAnd", "narr_GoblinHiding",
    "narr_WhoopsThatsNotRight", "narr_FoundGoblinPrincess", "narr_ImpressedAndCrownSummitQuest", "narr_ReaderReward",
    "narr_JessicaTakesGoblinPrincessAway", "narr_SoSheCanHelpHerRead", "narr_GoblinPrinceHappy",
    "narr_FreeToExploreUniverse",
    "narr_GameEndingSummitQuest", "narr_GameEndingFreeToExplore", "narr_GameEndingLandOnAnyPlanet",
    "narr_GameEndingTapNewButtonGalaxyMap", "narr_GameEndingDirectionIndicatorPlanet",
    "narr_GameEndingTapAnyYouWantToVisit",
    "narr_FoundAKnowledgeTree", "narr_YouAlreadyKnowThat", "narr_CanLookLikeThis", "narr_AsIn",
    "narr_ItCanAlsoLookLikeThis", "narr_UseKnowledgeToFindSpellbook",
]
NARRATIONS += END_NARRATIONS
# Where a sentence needs more than its file name gives.
SPOKEN = {
    "narr_AfterDefeatingCaptainPirate": "After defeating Captain Pirate, your monster set off for home.",
    "narr_YOurMonsterIsZoomingThroughTheGalaxy": "Your monster is zooming through the galaxy.",
    "narr_ItsADistressSignal": "It's a distress signal!",
    "narr_OrbitAroundFirstPlanet": "Orbit around the first planet.",
    "narr_CompletedPlanet": "You completed the",
    "narr_Planet": "planet!",
    "narr_TheresTheShopKeeper": "There's the shopkeeper!",
    "narr_ItsJessicaAgain": "It's Jessica again!",
    "narr_SheSaysYouCanCatchTheGoblinPrince": "She says you can catch the goblin prince!",
    "narr_YouCapturedTheGoblinPrince": "You captured the goblin prince!",
    "narr_JessicaIsVeryImpressed": "Jessica is very impressed.",
    "narr_TakeThePrinceAway": "She will take the prince away.",
    "narr_OhNoWhoIsThis": "Oh no! Who is this?",
    "narr_TheGoblinPrincess": "It's the goblin princess!",
    "narr_GoblinPrincessCausingMoreTrouble": "The goblin princess is off to cause more trouble.",
    "narr_JessicaLeavesBooks": "Jessica leaves you her books, to help you on your way.",
    "narr_GoodLuckMonster": "Good luck, monster!",
    "narr_WellDoneMonster": "Well done, monster!",
    "narr_PrincessCaught": "You caught the goblin princess!",
    "narr_HeresJessicaAndGoblinPrince": "Here's Jessica, with the goblin prince.",
    "narr_LearningLotsOfOhNo": "The goblin prince has been learning lots of reading. Oh no!",
    "narr_GoblinsMixedUp": "The goblins are all mixed up!",
    "narr_HowAreWeGoingToFindTheGoblinPrincess": "How are we going to find the goblin princess?",
    "narr_JessicaSaysIKnow": "Jessica says: I know!",
    "narr_SageMagicBook": "The sage has a magic book.",
    "narr_ReadTheMagicBookAnd": "Read the magic book, and tap the planet.",
    "narr_GoblinHiding": "Where is the goblin princess hiding?",
    "narr_WhoopsThatsNotRight": "Whoops! That's not right.",
    "narr_FoundGoblinPrincess": "You found the goblin princess!",
    "narr_ImpressedAndCrownSummitQuest": "Jessica is so impressed, she crowns you the hero of Summit Quest!",
    "narr_ReaderReward": "Here is your reward for being a super reader.",
    "narr_JessicaTakesGoblinPrincessAway": "Jessica takes the goblin princess away,",
    "narr_SoSheCanHelpHerRead": "so she can help her learn to read.",
    "narr_GoblinPrinceHappy": "The goblin prince is happy now.",
    "narr_FreeToExploreUniverse": "Now you are free to explore the universe!",
    "narr_GameEndingSummitQuest": "You have finished Summit Quest!",
    "narr_GameEndingFreeToExplore": "Now you are free to explore.",
    "narr_GameEndingLandOnAnyPlanet": "You can land on any planet.",
    "narr_GameEndingTapNewButtonGalaxyMap": "Tap the new button to see the galaxy map.",
    "narr_GameEndingDirectionIndicatorPlanet": "The direction indicator points to the planet.",
    "narr_GameEndingTapAnyYouWantToVisit": "Tap any planet you want to visit.",
    "narr_FoundAKnowledgeTree": "You found a knowledge tree!",
    "narr_YouAlreadyKnowThat": "You already know this sound.",
    "narr_AsIn": "As in...",
    "narr_UseKnowledgeToFindSpellbook": "Use your knowledge to find the spell book.",
}
SFX = {
    "kq3/assets/audio/sfx/sfx_thrust.ogg": "synth 1.0 brownnoise lowpass 500 tremolo 18 30 gain -8",
    "kq3/assets/audio/sfx/sfx_distresssignal.ogg":
        "synth 0.25 sine 1200 pad 0 0.15 : synth 0.25 sine 1200 pad 0 0.15 : synth 0.25 sine 900 pad 0 0.15 : "
        "synth 0.6 sine 1200:600 fade 0 0.6 0.3 gain -12",
    # The goblins' swish when they swap places.
    "kq3/assets/audio/sfx/sfx_whip.ogg": "synth 0.25 pinknoise bandpass 2000 1500 fade 0.01 0.25 0.12 gain -4",
}
MUSIC = {
    "kq3/assets/audio/music/galaxy.ogg":
        "synth 0.5 sine 220 : synth 0.5 sine 330 : synth 0.5 sine 277 : synth 0.5 sine 440 : synth 0.5 sine 370 : "
        "synth 0.5 sine 330 : synth 0.5 sine 247 : synth 1.0 sine 294 reverb 60 gain -16",
    # Hyperspace: a fast pulsing drone over a rising arpeggio.
    "kq3/assets/audio/music/hyperspeed.ogg":
        "synth 0.25 square 220 : synth 0.25 square 277 : synth 0.25 square 330 : synth 0.25 square 440 : "
        "synth 0.25 square 247 : synth 0.25 square 311 : synth 0.25 square 370 : synth 0.25 square 494 "
        "tremolo 8 40 lowpass 1800 gain -20",
}
NAMED_FILES = [
    "kq3/assets/images/ui/location-indicator.png",
    "kq3/assets/images/characters/shopkeeper.png",
    "kq3/assets/audio/music/galaxy.mp3",
    "kq3/assets/audio/sfx/sfx_thrust.wav",
    "kq3/assets/audio/sfx/sfx_distresssignal.wav",
    "kqworld/assets/world/galaxy/spaceship.json",
    "kq3/assets/images/world/galaxy/map/background.png",
    "kq3/assets/images/world/galaxy/map/portal.png",
    "kq3/assets/images/world/galaxy/map/unknown.png",
    "kq3/assets/images/world/objects/knowledgetree.json",
    "kq3/assets/audio/music/hyperspeed.mp3",
    "kq3/assets/audio/sfx/sfx_whip.wav",
]


class DataError(Exception):
    pass


def parse_galaxies():
    galaxies = []
    for line in GALAXIES.strip().splitlines():
        planets = []
        for cell in line.split():
            token, theme = cell.split(":")
            if theme not in THEMES or theme == "mystery":
                raise DataError(f"{token}: unknown theme {theme}")
            planets.append((token, theme))
        galaxies.append(planets)
    return galaxies


def check_journey(galaxies):
    tokens = [t for g in galaxies for t, _ in g]
    if tokens != APP_ORDER:
        raise DataError("the planets must follow the application's GPC order of the edition")
    if len(galaxies) != len(MAP_LEGS) + 1:
        raise DataError(f"{len(MAP_LEGS)} map legs need {len(MAP_LEGS) + 1} galaxies")
    index = {t: i for i, t in enumerate(APP_ORDER)}
    for k, leg in enumerate(MAP_LEGS):
        last = index[galaxies[k][-1][0]]
        low = index[MAP_LEGS[k - 1]] if k else -1
        if not low < last <= index[leg]:
            raise DataError(f"galaxy {k} ends at {galaxies[k][-1][0]}, outside the map leg up to {leg}")
    if STAGE_ONE not in [g[-1][0] for g in galaxies]:
        raise DataError(f"the stage-one planet {STAGE_ONE} must be the last of its galaxy")
    with open(os.path.join(SRC, "phonics", "required-gpcs.txt"), encoding="utf-8") as f:
        listed = {l.strip() for l in f if l.strip() and not l.startswith("#")}
    for t in tokens:
        if t not in listed:
            raise DataError(f"GPC {t} is not in phonics/required-gpcs.txt")


def planet_records(galaxies):
    rows = []
    for group, planets in enumerate(galaxies):
        for token, theme in planets:
            rows.append({"gpc": token, "map": f"{token}-map", "theme": theme, "group": group})
    lines = ",\n".join("  " + json.dumps(r) for r in rows)
    return '{"galaxy": [\n' + lines + "\n]}\n"


def part_records():
    rows = [{"id": i, "part": p, "cost": c, "assets": a} for i, p, c, a in PARTS]
    return '{"monster_parts": [\n' + ",\n".join("  " + json.dumps(r) for r in rows) + "\n]}\n"


# ---------------------------------------------------------------------------------------------------
# Drawings.

def circle(cx, cy, r, fill, stroke=None, sw=None, **kw):
    return dict({"circle": [cx, cy, r], "fill": fill}, **styled(stroke, sw), **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
    return dict({"ellipse": [cx, cy, rx, ry], "fill": fill}, **styled(stroke, sw), **kw)


def path(d, fill=None, stroke=None, sw=None, **kw):
    out = {"d": d}
    if fill:
        out["fill"] = fill
    return dict(out, **styled(stroke, sw), **kw)


def styled(stroke, sw):
    return {"stroke": stroke, "stroke_width": sw} if stroke else {}


def rnd(v):
    v = round(v, 1)
    return int(v) if v == int(v) else v


def poly(points):
    return "M " + " L ".join(f"{rnd(x)} {rnd(y)}" for x, y in points) + " Z"


def star_points(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def planet_shapes(theme):
    """A round planet of radius PLANET_R centred on its origin, with its theme's marks."""
    _, body, shade, detail = THEMES[theme]
    r = PLANET_R
    shapes = [circle(0, 0, r, body, shade, 4),
              path(f"M {-r + 8} 18 C {-r / 2} {r * 0.9} {r / 2} {r * 0.9} {r - 8} 18 C {r / 2} {r * 0.6} {-r / 2} {r * 0.6} {-r + 8} 18 Z",
                   shade, fill_opacity=0.45)]
    marks = {
        "underwater": [path("M -50 -10 C -30 -25 -10 5 10 -10 C 30 -25 50 5 60 -8", None, detail, 5),
                       circle(-20, -35, 7, detail), circle(25, 25, 5, detail)],
        "duck": [ellipse(-8, 18, 34, 18, detail), circle(36, -22, 9, "#FFFFFF"), circle(38, -22, 4, "#263238")],
        "octopus": [circle(-25, -20, 10, detail), circle(20, 15, 14, detail), circle(30, -30, 6, detail)],
        "plant": [path("M -10 30 C -40 0 -30 -40 0 -50 C 10 -20 0 10 -10 30 Z", detail),
                  path("M 10 30 C 40 10 45 -20 25 -35 C 10 -10 5 10 10 30 Z", detail)],
        "dragon": [path(star_points(0, 0, 40, 18, 6), detail), circle(-40, 30, 6, detail)],
        "dungeon": [path("M -40 -30 L 40 -30 L 40 30 L -40 30 Z", None, detail, 5),
                    path("M -40 0 L 40 0 M 0 -30 L 0 0 M -20 0 L -20 30 M 20 0 L 20 30", None, detail, 4)],
        "space": [ellipse(0, 0, 100, 16, "#000000", detail, 5, fill_opacity=0.0),
                  path(star_points(-25, -30, 10, 4), detail), path(star_points(30, 30, 8, 3), detail)],
        "robot": [path("M -30 -20 L 30 -20 L 30 20 L -30 20 Z", detail),
                  circle(-12, 0, 7, "#FFFFFF"), circle(12, 0, 7, "#FFFFFF")],
        "mystery": [path("M -22 -18 C -22 -50 24 -50 24 -20 C 24 -2 4 0 4 18", None, detail, 10),
                    circle(4, 40, 7, detail)],
        "clouds": [circle(-25, -5, 20, detail), circle(0, -15, 25, detail), circle(25, -5, 20, detail),
                   ellipse(0, 8, 45, 14, detail)],
        "lava": [path("M -60 -10 C -30 -30 -10 10 20 -20 C 40 -35 55 -10 65 -15", None, detail, 8),
                 circle(-20, 30, 9, detail), circle(30, 20, 6, detail)],
        "hills": [path("M -66 20 C -40 -20 -20 -20 0 20 C 20 -30 40 -30 66 20 Z", detail, fill_opacity=0.8)],
        "snowy": [path("M -10 -40 L 10 -40 L 10 -10 L 40 -10 L 40 10 L 10 10 L 10 40 L -10 40 L -10 10 L -40 10 L -40 -10 L -10 -10 Z",
                       "#B3E5FC", fill_opacity=0.8)],
        "creepy": [path("M -50 -30 C -30 -45 30 -45 50 -30", None, detail, 4)],
        "mushroom": [path("M -45 0 C -45 -45 45 -45 45 0 Z", detail), path("M -12 0 L 12 0 L 10 35 L -10 35 Z", "#FFF8E1"),
                     circle(-20, -18, 6, body), circle(15, -25, 7, body)],
        "crystal": [path(poly([(-20, 30), (-30, -10), (-15, -45), (0, -10), (-5, 30)]), detail),
                    path(poly([(5, 30), (10, -25), (25, -50), (35, -5), (25, 30)]), detail, fill_opacity=0.8)],
    }
    return shapes + marks[theme] + [circle(-28, -32, 14, "#FFFFFF", fill_opacity=0.35)]


def ghost(cx, cy):
    """A small ghost with a wavy hem, standing on (cx, cy)."""
    d = (f"M {cx - 14} {cy} L {cx - 14} {cy - 22} C {cx - 14} {cy - 42} {cx + 14} {cy - 42} {cx + 14} {cy - 22} "
         f"L {cx + 14} {cy} L {cx + 7} {cy - 6} L {cx} {cy} L {cx - 7} {cy - 6} Z")
    return [path(d, "#FFFFFF", "#B39DDB", 2, fill_opacity=0.9),
            circle(cx - 5, cy - 24, 3, "#311B92"), circle(cx + 5, cy - 24, 3, "#311B92")]


# The hiding planets of the last end sequence are told apart by these (the magic book's hints: a
# dragon's tail outside, ghosts inside, a beak outside); each is a layer of its theme's planet.
PLANET_FEATURES = {
    "dragon": ("dragon_tail", [path("M 46 44 C 80 70 104 92 128 84 C 112 104 84 96 40 54 Z", "#B71C1C", "#7F0000", 3),
                               path(poly([(122, 70), (150, 72), (132, 96)]), "#FFCA28", "#B71C1C", 3)]),
    "creepy": ("ghosts", ghost(-26, 28) + ghost(24, 14)),
    "duck": ("beak", [path("M 62 -14 L 104 -2 L 62 14 Z", "#FF9800", "#E65100", 3),
                      path("M 64 0 L 98 -2", None, "#E65100", 2)]),
}


def galaxy_library():
    shapes, clips = {}, []
    for theme, (symbol, _, _, _) in THEMES.items():
        name = "planet_" + theme
        shapes[name] = planet_shapes(theme)
        layers = [{"show": name}]
        if theme in PLANET_FEATURES:
            feature, drawing = PLANET_FEATURES[theme]
            shapes[feature] = drawing
            layers.append({"show": feature})
        clips.append({"class_name": symbol, "layers": layers})
    shapes["portal"] = [ellipse(0, 0, 80, 110, "#4A148C", "#E1BEE7", 10, fill_opacity=0.9),
                        ellipse(0, 0, 55, 80, "#7C4DFF", "#B388FF", 6, fill_opacity=0.8),
                        ellipse(0, 0, 28, 45, "#E040FB", "#FFFFFF", 4, fill_opacity=0.8)]
    clips.append({"class_name": "kq3.objects.portal", "layers": [{"show": "portal"}]})
    # Bottom-left is the pole's foot (the flag is anchored there); the cloth carries the GPC's text.
    shapes["flag_pole"] = [path("M 0 0 L 4 0 L 4 -84 L 0 -84 Z", "#6D4C41"), circle(2, -86, 4, "#FFD54F")]
    shapes["flag_cloth"] = [path("M 4 -80 L 58 -80 C 54 -66 62 -52 58 -36 L 4 -36 Z", "#E53935", "#B71C1C", 2)]
    clips.append({"class_name": "kq3.objects.flagred", "layers": [{"show": "flag_pole"}, {"show": "flag_cloth"}]})
    # The signal's rings spread from the planet and fade, again and again.
    shapes["signal_ring"] = [circle(0, 0, 60, "#000000", "#FF1744", 6, fill_opacity=0.0)]
    shapes["signal_core"] = [path(star_points(0, -90, 16, 7), "#FF1744", "#FFFFFF", 2)]
    ring_layers = []
    for k in range(3):
        start = k * 10
        # Each ring grows and fades to the edge, starts small again and grows back to where it began.
        keys = [{"frame": 0, "scale": 0.8 + 0.3 * k, "alpha": 1 - 0.3 * k},
                {"frame": 29 - start, "scale": 1.7, "alpha": 0}]
        if start:
            keys += [{"frame": 30 - start, "scale": 0.8, "alpha": 1, "tween": False},
                     {"frame": 29, "scale": 0.8 + 0.3 * k, "alpha": 1 - 0.3 * k}]
        ring_layers.append({"show": "signal_ring", "keys": sorted(keys, key=lambda x: x["frame"])})
    ring_layers.append({"show": "signal_core", "keys": [{"frame": 0, "alpha": 1}, {"frame": 15, "alpha": 0.4},
                                                          {"frame": 29, "alpha": 1}]})
    clips.append({"class_name": "kq3.objects.distresssignal", "frame_count": 30, "labels": {"loop": 0},
                  "actions": {"29": ["goto:0"]}, "layers": ring_layers})
    # A blue rock tumbling through hyperspace, with a pale tail behind it (above: it falls down the screen).
    shapes["meteor_tail"] = [path("M -34 -10 C -30 -70 -10 -110 0 -130 C 10 -110 30 -70 34 -10 Z", "#B3E5FC",
                                  fill_opacity=0.45)]
    shapes["meteor_rock"] = [path(poly([(-40, -8), (-28, -34), (2, -42), (32, -28), (42, 4), (26, 34), (-6, 42),
                                        (-34, 26)]), "#42A5F5", "#0D47A1", 5),
                             circle(-12, -12, 10, "#1E88E5", "#0D47A1", 3), circle(16, 12, 7, "#1E88E5", "#0D47A1", 3),
                             circle(10, -22, 4, "#90CAF9")]
    clips.append({"class_name": "kq3.objects.meteor_blue", "layers": [{"show": "meteor_tail"}, {"show": "meteor_rock"}]})
    return {"out": "kq3/assets/images/galaxy/galaxy.json", "shapes": shapes, "clips": clips}


# The galaxy map's galaxies on its background picture (x, y; the portal's turn is the map's own).
MAP_GALAXIES = [(137, 176), (527, 71), (789, 143), (902, 345), (797, 598), (568, 694), (301, 624), (218, 394),
                (403, 252), (670, 315), (497, 469)]
MAP_W, MAP_H = 1024, 768


def map_background():
    """Deep space with a dotted route through the eleven galaxies in journey order."""
    import random
    rng = random.Random(7)
    parts = [f'<rect width="{MAP_W}" height="{MAP_H}" fill="#0B1030"/>',
             '<ellipse cx="300" cy="250" rx="300" ry="170" fill="#4527A0" fill-opacity="0.35"/>',
             '<ellipse cx="760" cy="520" rx="320" ry="200" fill="#00838F" fill-opacity="0.25"/>',
             '<ellipse cx="560" cy="330" rx="200" ry="120" fill="#AD1457" fill-opacity="0.2"/>']
    for _ in range(140):
        x, y, r = rng.uniform(0, MAP_W), rng.uniform(0, MAP_H), rng.choice([1, 1, 1.5, 2])
        parts.append(f'<circle cx="{rnd(x)}" cy="{rnd(y)}" r="{r}" fill="#FFFFFF" fill-opacity="{rnd(rng.uniform(0.4, 1))}"/>')
    route = " L ".join(f"{x} {y}" for x, y in MAP_GALAXIES)
    parts.append(f'<path d="M {route}" fill="none" stroke="#FFF59D" stroke-width="6" stroke-dasharray="4 18" '
                 'stroke-linecap="round" stroke-opacity="0.8"/>')
    for x, y in MAP_GALAXIES:
        parts.append(f'<circle cx="{x}" cy="{y}" r="70" fill="#FFFFFF" fill-opacity="0.06"/>')
    return svg(MAP_W, MAP_H, "\n".join(parts))


def map_portal():
    """A reached galaxy: a swirling spiral, its arms pointing up before it is turned."""
    arms = []
    for k, colour in enumerate(("#E040FB", "#7C4DFF", "#40C4FF")):
        a = k * 120
        arms.append(f'<path d="M 60 60 C 60 20 100 14 112 40 C 96 26 76 34 74 56 Z" fill="{colour}" '
                    f'transform="rotate({a} 60 60)" fill-opacity="0.9"/>')
    return svg(120, 120, "\n".join([
        '<circle cx="60" cy="60" r="56" fill="#311B92" fill-opacity="0.6"/>', *arms,
        '<circle cx="60" cy="60" r="16" fill="#FFFFFF"/>', '<circle cx="60" cy="60" r="26" fill="#FFF59D" fill-opacity="0.5"/>']))


def map_unknown():
    """A galaxy not yet reached: a dim dashed ring with a question mark."""
    return svg(100, 100, "\n".join([
        '<circle cx="50" cy="50" r="44" fill="#263238" fill-opacity="0.7" stroke="#90A4AE" stroke-width="5" '
        'stroke-dasharray="10 8"/>',
        '<path d="M 36 38 C 36 20 64 20 64 38 C 64 50 50 50 50 62" fill="none" stroke="#CFD8DC" stroke-width="8" '
        'stroke-linecap="round"/>', '<circle cx="50" cy="76" r="5" fill="#CFD8DC"/>']))


# Knowledge tree: frames 0 idle; each sign's pop-up is POPUP_FRAMES frames (the crown swells and settles).
POPUPS = 8
POPUP_FRAMES = 8


def knowledge_tree_library():
    """The tree stands on its trunk's foot (the origin) and is about 300 points tall. Its crown, at its
    largest while it pops, keeps within 120 points of the trunk: the introduction stands the monster
    150 points to its right, behind it, and the crown must not hide the monster there."""
    shapes = {
        "tree_trunk": [path("M -26 0 C -20 -60 -18 -120 -14 -170 L 14 -170 C 18 -120 20 -60 26 0 Z", "#8D6E63", "#4E342E", 5),
                       path("M -14 -120 C -40 -140 -60 -150 -80 -170", None, "#6D4C41", 10),
                       path("M 14 -110 C 40 -130 60 -140 84 -160", None, "#6D4C41", 10),
                       ellipse(0, -2, 60, 10, "#33691E", fill_opacity=0.5)],
        "tree_crown": [circle(-58, -190, 45, "#43A047", "#1B5E20", 5), circle(58, -190, 45, "#43A047", "#1B5E20", 5),
                       circle(0, -240, 75, "#66BB6A", "#1B5E20", 5),
                       circle(-30, -250, 10, "#FFEB3B"), circle(35, -215, 9, "#FFEB3B"), circle(-62, -182, 8, "#FFEB3B"),
                       circle(62, -200, 8, "#FFEB3B"), circle(10, -290, 7, "#FFEB3B")],
    }
    labels, actions, keys = {}, {"0": ["stop"]}, [{"frame": 0, "scale": 1, "tween": False}]
    for k in range(1, POPUPS + 1):
        start = 1 + (k - 1) * POPUP_FRAMES
        end = start + POPUP_FRAMES - 1
        labels[f"popup{k}"] = start
        actions[str(end)] = ["stop"]
        keys += [{"frame": start, "scale": 1, "tween": False}, {"frame": start + 2, "scale": 1.12},
                 {"frame": end, "scale": 1}]
    labels["idle"] = 0
    clip = {"class_name": "kq3.world.objects.knowledgetree", "frame_count": 1 + POPUPS * POPUP_FRAMES,
            "labels": labels, "actions": actions,
            "layers": [{"show": "tree_trunk"}, {"show": "tree_crown", "keys": keys}]}
    return {"out": "kq3/assets/images/world/objects/knowledgetree.json", "shapes": shapes, "clips": [clip]}


def spaceship_library():
    """The ship seen from above, its nose along +x; it is shown at a quarter of this size."""
    shapes = {
        "hull": [path("M 130 0 C 90 -40 -40 -55 -90 -35 L -90 35 C -40 55 90 40 130 0 Z", "#ECEFF1", "#546E7A", 8),
                 ellipse(40, 0, 34, 24, "#4FC3F7", "#0277BD", 6),
                 path("M -20 -45 L -80 -110 L -110 -100 L -80 -38 Z", "#E53935", "#B71C1C", 6),
                 path("M -20 45 L -80 110 L -110 100 L -80 38 Z", "#E53935", "#B71C1C", 6)],
        "flame": [path("M -90 -22 C -150 -30 -190 0 -230 0 C -190 0 -150 30 -90 22 Z", "#FFB300", "#FF6F00", 4),
                  path("M -90 -12 C -130 -14 -150 0 -170 0 C -150 0 -130 14 -90 12 Z", "#FFF59D")],
        "legs": [path("M -40 -40 L -60 -80 L -30 -80 Z", "#78909C", "#37474F", 4),
                 path("M -40 40 L -60 80 L -30 80 Z", "#78909C", "#37474F", 4)],
    }
    # Frames: 0 idle (held), 1-8 burning (looped), 9 landed with its legs out (held).
    clip = {"class_name": "kqshared.objects.spaceship", "frame_count": 10,
            "labels": {"idle": 0, "burn": 1, "land": 9}, "actions": {"0": ["stop"], "8": ["goto:1"], "9": ["stop"]},
            "layers": [
                {"show": "flame", "keys": [{"frame": 0, "alpha": 0, "tween": False}, {"frame": 1, "alpha": 1, "scale_x": 0.8, "tween": False},
                                           {"frame": 4, "scale_x": 1.15}, {"frame": 8, "scale_x": 0.8},
                                           {"frame": 9, "alpha": 0, "tween": False}]},
                {"show": "legs", "keys": [{"frame": 0, "alpha": 0, "tween": False}, {"frame": 9, "alpha": 1, "tween": False}]},
                {"show": "hull"}]}
    return {"out": "kqworld/assets/world/galaxy/spaceship.json", "shapes": shapes, "clips": [clip]}


def parts_library():
    shapes = {
        "hat_pirate": [path("M -60 10 C -50 -40 -25 -55 0 -55 C 25 -55 50 -40 60 10 C 30 0 -30 0 -60 10 Z", "#212121", "#000000", 3),
                       path("M -64 12 C -30 -2 30 -2 64 12 L 60 20 C 30 8 -30 8 -60 20 Z", "#FFD54F"),
                       circle(0, -28, 11, "#FFFFFF"), path("M -8 -12 L 8 -22 M -8 -22 L 8 -12", None, "#FFFFFF", 3)],
        "hat_spacehelmet": [path("M -56 14 C -56 -60 56 -60 56 14 Z", "#B3E5FC", "#ECEFF1", 6, fill_opacity=0.6),
                            path("M -60 10 L 60 10 L 60 22 L -60 22 Z", "#CFD8DC", "#607D8B", 3),
                            path("M -24 -30 C -18 -40 -8 -44 2 -44", None, "#FFFFFF", 5),
                            path("M 0 -54 L 0 -74", None, "#607D8B", 4), circle(0, -78, 6, "#FF5252")],
        "body_spacearmour": [path("M -40 -30 L 40 -30 L 46 30 L 0 44 L -46 30 Z", "#CFD8DC", "#546E7A", 5),
                             path(star_points(0, 0, 18, 8), "#FFD54F", "#F9A825", 2),
                             path("M -30 -22 L 30 -22", None, "#90A4AE", 4)],
    }
    clips = [{"class_name": "kq.images." + a, "layers": [{"show": a}]} for _, _, _, a in PARTS]
    return {"out": "kq3/assets/images/parts/parts.json", "shapes": shapes, "clips": clips}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def location_indicator():
    # Points up, its tip at the top centre (where the arrow is anchored).
    return svg(48, 56, '<path d="M 24 2 L 46 40 L 32 36 L 32 54 L 16 54 L 16 36 L 2 40 Z" fill="#FFEB3B" '
                       'stroke="#F57F17" stroke-width="3" stroke-linejoin="round"/>')


def shopkeeper():
    return svg(160, 200, "\n".join([
        '<ellipse cx="80" cy="150" rx="62" ry="46" fill="#8E24AA" stroke="#4A148C" stroke-width="4"/>',
        '<path d="M 34 120 L 126 120 L 110 70 L 50 70 Z" fill="#AB47BC" stroke="#4A148C" stroke-width="4"/>',
        '<circle cx="80" cy="58" r="34" fill="#FFCCBC" stroke="#8D6E63" stroke-width="3"/>',
        '<path d="M 40 46 C 40 -4 120 -4 120 46 C 100 30 60 30 40 46 Z" fill="#FFB300" stroke="#E65100" stroke-width="3"/>',
        '<circle cx="68" cy="58" r="5" fill="#263238"/><circle cx="92" cy="58" r="5" fill="#263238"/>',
        '<path d="M 66 74 C 74 82 86 82 94 74" fill="none" stroke="#6D4C41" stroke-width="4" stroke-linecap="round"/>',
        '<circle cx="80" cy="150" r="18" fill="#FFD54F" stroke="#F9A825" stroke-width="3"/>',
        '<path d="M 80 138 L 84 147 L 93 148 L 86 154 L 88 163 L 80 158 L 72 163 L 74 154 L 67 148 L 76 147 Z" fill="#FFF59D"/>']))


def sentence(name):
    """The sentence a narration file's name spells: "narr_TapOnItToLand" -> "Tap on it to land."."""
    if name in SPOKEN:
        return SPOKEN[name]
    words = re.findall(r"[A-Z][a-z]*|[a-z]+|\d+", name[len("narr_"):])
    words = [w.lower() for w in words]
    fixes = {"its": "it's", "theres": "there's", "i": "I"}
    words = [fixes.get(w, w) for w in words]
    text = " ".join(words)
    return text[0].upper() + text[1:] + "."


def narration_table():
    lines = ["# The third edition's space narration, each sentence as its file name says it."]
    lines += [f"{NARRATION}{n}.ogg\t{sentence(n)}" for n in NARRATIONS]
    return "\n".join(lines) + "\n"


def sound_table(title, rows):
    return "\n".join([title] + [f"{p}\t{a}" for p, a in rows.items()]) + "\n"


def required_files(galaxies):
    lines = ["# Paths the third edition's space worlds name: planet records, parts, pictures, narration, sounds."]
    lines += ["kq3/data/galaxy/planets.json", "kq3/data/items/parts.json", "kq3/assets/images/galaxy/galaxy.json",
              "kq3/assets/images/parts/parts.json"]
    lines += NAMED_FILES
    lines += [f"{NARRATION}{n}.wav" for n in NARRATIONS]
    return "\n".join(lines) + "\n"


def required_symbols():
    lines = ["# Clips the third edition's space worlds show, with the labels they play on them."]
    lines += [f"{symbol}\t" for symbol, _, _, _ in THEMES.values()]
    lines += ["kq3.objects.portal\t", "kq3.objects.flagred\t", "kq3.objects.distresssignal\tloop",
              "kqshared.objects.spaceship\tidle,burn,land", "kq3.objects.meteor_blue\t",
              "kq3.world.objects.knowledgetree\t" + ",".join(f"popup{k}" for k in range(1, POPUPS + 1))]
    lines += [f"kq.images.{a}\t" for _, _, _, a in PARTS] + ["kq.images.hat_kingcrown_gold\t"]
    return "\n".join(lines) + "\n"


def build():
    galaxies = parse_galaxies()
    check_journey(galaxies)
    return {
        "files/kq3/data/galaxy/planets.json": planet_records(galaxies),
        "files/kq3/data/items/parts.json": part_records(),
        "libraries/kq3_galaxy.json": dump_library(galaxy_library()),
        "libraries/kq3_spaceship.json": dump_library(spaceship_library()),
        "libraries/kq3_parts.json": dump_library(parts_library()),
        "libraries/kq3_knowledge.json": dump_library(knowledge_tree_library()),
        "raster/kq3/assets/images/world/galaxy/map/background.svg": map_background(),
        "raster/kq3/assets/images/world/galaxy/map/portal.svg": map_portal(),
        "raster/kq3/assets/images/world/galaxy/map/unknown.svg": map_unknown(),
        "raster/kq3/assets/images/ui/location-indicator.svg": location_indicator(),
        "raster/kq3/assets/images/characters/shopkeeper.svg": shopkeeper(),
        "narration.tsv": narration_table(),
        "sfx.tsv": sound_table("# bundle path\tsox effects after \"sox -n -r 22050 -c 1 -b 16 out.wav\"\n"
                               "# The space worlds' effects: the ship's looping thrust and the distress signal.", SFX),
        "music.tsv": sound_table("# The galaxy worlds' music loop.", MUSIC),
        "required.txt": required_files(galaxies),
        "required-symbols.txt": required_symbols(),
    }


def main():
    generated.main(__doc__, "third-edition space content", "tools/kq3/make_kq3.py", AREA, build, DataError)


if __name__ == "__main__":
    main()

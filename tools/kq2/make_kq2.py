#!/usr/bin/env python3
"""Writes the second edition's regular content from the tables below.

Outputs (committed under assets-src/kq2/, read by the bundle builder):
  files/kq2/data/worlds.json                 the fourteen world records ("kq2_worlds"): journeys j0..j6
                                             and villages v1..v7 in order of play, each with its goals
  files/kq2/data/maps/map_kq2_<key>.json     the maps: a village's two gates, tubes, hungry beast, exit
                                             and spawn; a journey's missions, flags, plants, exit and spawn
  raster/kq2/assets/images/villages/<theme>/ground.png   a village's ground, fences and houses
  raster/kq2/assets/images/world/<theme>/sheet.png, files/.../sheet.json   a journey theme's sprite sheet
  raster/kq2/assets/images/objects/*.svg     the exit signpost, the tube entrance, the world map
  libraries/kq2_world.json                   the seven themes' gates (open, closed), the journey flag and
                                             the journey themes' standing plants
  files/kq2/data/missions/image_selection.json   the journeys' picture choices
  required.txt, required-symbols.txt, required-words.txt, required-trickys.txt   what the edition names

A village's goals introduce its letter sounds one by one, each followed by a goal of words made only
of the sounds met so far (the first edition's and this one's); the words come from the phonics data
set. The letter sounds of all goals, in order, must be the application's second-edition GPC list.
Every tricky-word hunt (a village's tricky goals, a journey's tricky word) and every picture-choice
phrase may use only the letter sounds and tricky words taught where it is played, and each picture
choice has one picture that fits, each other one plainly different (by thing, by colour, or as big
against small), and a thing it tints black comes out black.
With --check nothing is written: the run fails when an output differs from what it would write.
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
import generated  # noqa: E402  (beside the bundle builder)
from generated import dump_library  # noqa: E402
import svg_pixels  # noqa: E402  (what a picture shows, made as the bundle makes it)
sys.path.insert(0, os.path.join(ROOT, "tools", "kq1"))
# The drawing helpers of the first edition's generator: shapes, SVG pictures and clip libraries.
from make_kq1 import (Rand, animated_clip, blob, circle, darker, ellipse, layer, library,  # noqa: E402
                      path, poly, rnd, state_clip, still_clip, svg, svg_element)
import make_kq1  # noqa: E402  (the first edition's teaching order comes first)
import math  # noqa: E402
import make_kq2_scenes  # noqa: E402  (what the scenes name joins the required lists)
sys.path.insert(0, os.path.join(ROOT, "tools", "phonics"))
import reading  # noqa: E402  (what a child can read by each point of the edition)
import make_phonics  # noqa: E402  (where the word pictures are written)
SRC = os.path.join(ROOT, "assets-src")
AREA = os.path.join(SRC, "kq2")

# The letter sounds of the first edition, which every second-edition word may use.
FIRST_EDITION_GPCS = ("s a t p i n m d g o c k ck e u r h b f ff l ll ss j qu v w x y z zz").split()
# The application's second-edition GPC list (App::init), in teaching order.
EDITION_GPCS = ("ch sh th th2 ng ai ee igh oa oo oo2 ar or ur ow oi ear air ure er").split()

# The villages in order: theme, letter sounds, the games of each letter-sound goal and of each word
# goal (in tube order), and the two tricky words.
VILLAGES = """
# key | theme   | GPCs         | letter-sound games                         | word games                            | tricky
v1    | hills   | ch sh        | sheep,run duck,build                       | climb,balloon space,climb             | he she
v2    | shroom  | th th2 ng    | happyrun,sheep submarine,duck dash,run     | balloon,space climb,balloon space,climb | me be
v3    | crystal | ai ee igh    | build,dash run,happyrun sheep,submarine    | climb,space balloon,climb space,balloon | was you
v4    | cloud   | oa oo oo2    | duck,run dash,build happyrun,sheep         | space,climb balloon,space climb,balloon | all are
v5    | snow    | ar or ur     | submarine,sheep run,duck build,dash        | balloon,climb space,balloon climb,space | my so
v6    | creepy  | ow oi ear    | dash,happyrun sheep,build duck,submarine   | climb,balloon space,climb balloon,space | do said
v7    | lava    | air ure er   | dashlava,run build,sheep duck,dashlava     | space,balloon climb,space balloon,climb | some come
"""
# "the" begins every picture-choice phrase, so the first village teaches it too, before its own pair:
# right after its first letter sound's words, under a goal id of its own (the pair keep the ids that
# the chapter's onboarding names).
EARLY_TRICKYS = {"v1": "the"}

# The picture choice of each journey but the first; journey n lies after village n, so its phrases
# use only what a child has met by then. The game draws a phrase's thing (its last word that is no
# size or colour word) scaled by its size word and tinted by its colour word. With a recipient the
# child gives the right picture to the recipient's; "reminder" then plays the king-and-queen
# reminder, "surprise" gives a star as bonus treasure.
PICTURE_CHOICES = """
# journey | goal                             | right          | recipient | wrong                                         | extra
j1        | the red cup                      | the red cup    | -         | the black cup, the red hat                    |
j2        | the black cat                    | the black cat  | -         | the red cat, the black hat                    |
j3        | Bring the green hat to the king. | the green hat  | the king  | the red hat, the queen                        | reminder
j4        | the green book                   | the green book | -         | the red book, the black book, the green boot  |
j5        | The green cup is for the queen.  | the green cup  | the queen | the red cup, the green car, the king          | surprise
j6        | The brown coat is for the king.  | the brown coat | the king  | the red coat, the brown boot, the queen       | reminder
"""
# The words that size or tint a picture-choice picture (kq2/world/missions/ImageSelection.cpp).
PICTURE_SIZES = ("big", "small")
PICTURE_COLOURS = ("black", "blue", "brown", "green", "red", "white")
# The tint's strength: each channel keeps a quarter of the picture's own. Black adds nothing to that
# quarter, so a picture drawn in warm colours comes out dark brown, not black: a picture a phrase
# tints black is drawn in greys, its tinted mean colour no further from grey than this.
PICTURE_TINT = 0.75
BLACK_SPREAD = 12
SURPRISE = {"visual": "kqcore/assets/objects/star.png"}

# The journey before each village has the village's theme, except that the first two share the hills.
JOURNEY_THEMES = ["hills", "hills", "shroom", "crystal", "cloud", "snow", "creepy"]
WORDS_PER_GOAL = 4
TUBES = 3
# Words a young child does not know that a letter sound's goal keeps, by name, because the phonics
# data set has too few others for it: the GPC, its kept words, and why.
OLDER_KEPT = {
    "ure": ("pure cure secure manure", "the data set's every ure word is one a young child does not know; "
            "sure, the one she does, is no regular word"),
}


class DataError(Exception):
    pass


def parse_villages():
    rows = []
    for line in VILLAGES.strip().splitlines():
        if line.startswith("#"):
            continue
        key, theme, gpcs, gpc_games, word_games, tricky = (c.strip() for c in line.split("|"))
        rows.append({"key": key, "theme": theme, "gpcs": gpcs.split(),
                     "gpc_games": [g.split(",") for g in gpc_games.split()],
                     "word_games": [g.split(",") for g in word_games.split()], "tricky": tricky.split()})
    return rows


def phonics_words():
    """Plain words of the phonics data set as (text, tokens), in file order."""
    graphemes = {}
    with open(os.path.join(SRC, "phonics", "gpcs.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            graphemes[cols[0]] = cols[1]
    words = []
    with open(os.path.join(SRC, "phonics", "words.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            tokens = cols[0].split(".")
            # Tricky words, words shown or spoken otherwise and split digraphs are not decodable here;
            # the tags only the content checks read say nothing of that. A word a young child does not
            # know takes part only where its letter sound keeps it.
            tags = [t.strip() for t in cols[1].split(",")] if len(cols) > 1 else []
            if [t for t in tags if t and t not in reading.AUTHORING_TAGS] or any(t not in graphemes or "_" in t for t in tokens):
                continue
            text = "".join(graphemes[t] for t in tokens)
            if reading.YOUNG_UNKNOWN in tags and text not in kept_words():
                continue
            words.append((text, tokens))
    return words


def kept_words():
    return {w for words, _ in OLDER_KEPT.values() for w in words.split()}


def check_older_kept(lexicon):
    """Each kept word is tagged older and holds its letter sound, and the sound has too few words a
    young child knows to fill its goal without it."""
    faults = []
    for gpc, (words, why) in OLDER_KEPT.items():
        place = f"tools/kq2/make_kq2.py OLDER_KEPT: {gpc}"
        if not why.strip():
            faults.append(f"{place}: say why the sound keeps them")
        for w in words.split():
            if not lexicon.is_older(w) or gpc not in lexicon.gpcs(w):
                faults.append(f"{place}: {w} is no word of {gpc} tagged older")
        young = [w for w, e in lexicon.phonics.items() if gpc in e["gpcs"] and not lexicon.is_older(w)
                 and "tricky" not in e["tags"] and not any("_" in g for g in e["gpcs"])]
        if len(young) >= WORDS_PER_GOAL:
            faults.append(f"{place}: {gpc} has words a young child knows: {' '.join(young)}")
    return faults


def pick_words(all_words, known, new, count, used):
    """The first words holding the new sound and only known sounds, not used by an earlier goal."""
    out = []
    for text, tokens in all_words:
        if new in tokens and all(t in known for t in tokens) and text not in used and text not in out:
            out.append(text)
            if len(out) == count:
                break
    if len(out) < count:
        raise DataError(f"only {len(out)} words hold {new} and sounds met before it")
    used.update(out)
    return out


def village_goals(row, all_words, known, used):
    key = row["key"]
    goals = [{"id": f"eg_{key}_intro", "type": "intro"}]
    words_met = []
    for i, gpc in enumerate(row["gpcs"]):
        n = i + 1
        known.add(gpc)
        goals.append({"id": f"eg_{key}_gpc{n}", "gpc": gpc, "games": ",".join(row["gpc_games"][i])})
        words = pick_words(all_words, known, gpc, WORDS_PER_GOAL, used)
        words_met += words
        goals.append({"id": f"eg_{key}_words{n}", "word": words, "games": ",".join(row["word_games"][i])})
        # A tricky word after the first letter sound, the other after the last.
        if n == 1:
            if key in EARLY_TRICKYS:
                goals.append({"id": f"eg_{key}_tricky_{EARLY_TRICKYS[key]}", "tricky": EARLY_TRICKYS[key]})
            goals.append({"id": f"eg_{key}_tricky1", "tricky": row["tricky"][0]})
    goals.append({"id": f"eg_{key}_tricky2", "tricky": row["tricky"][1]})
    goals.append({"id": f"eg_{key}_beast", "type": "beast"})
    goals.append({"id": f"eg_{key}_ending", "type": "ending"})
    return goals, words_met


def teaching_order(rows=None):
    """What a child has been taught by each point of the edition, in order: the first edition's steps,
    then each village's letter sounds with its tricky words where its goals bring them."""
    order = make_kq1.teaching_order()
    for row in rows or parse_villages():
        for n, gpc in enumerate(row["gpcs"], 1):
            order.append(("gpc", gpc))
            if n == 1:
                if row["key"] in EARLY_TRICKYS:
                    order.append(("tricky", EARLY_TRICKYS[row["key"]]))
                order.append(("tricky", row["tricky"][0]))
        order.append(("tricky", row["tricky"][1]))
    return order


def check(rows):
    gpcs = [g for r in rows for g in r["gpcs"]]
    if gpcs != EDITION_GPCS:
        raise DataError("the villages' letter sounds must be the edition's GPC list in order: " + " ".join(EDITION_GPCS))
    if [r["key"] for r in rows] != [f"v{i}" for i in range(1, 8)]:
        raise DataError("the village table must hold v1 to v7 in order")
    for r in rows:
        if len(r["gpc_games"]) != len(r["gpcs"]) or len(r["word_games"]) != len(r["gpcs"]):
            raise DataError(f"{r['key']}: one list of games per letter sound and per word goal")
        for games in r["gpc_games"] + r["word_games"]:
            if len(games) > TUBES:
                raise DataError(f"{r['key']}: {len(games)} games but only {TUBES} tubes")
        if len(r["tricky"]) != 2:
            raise DataError(f"{r['key']}: two tricky words")
    for theme, layout in VILLAGE_LAYOUTS.items():
        for x, y in layout["tubes"]:
            if under_entrance_gates(x, y):
                raise DataError(f"{theme}: the tube at ({x}, {y}) stands under the entrance gates")


def parse_picture_choices(table=PICTURE_CHOICES):
    choices = []
    for line in table.strip().splitlines():
        if line.startswith("#"):
            continue
        journey, goal, right, recipient, wrong, extra = (c.strip() for c in line.split("|"))
        choices.append({"journey": int(journey[1:]), "goal": goal, "right": right,
                        "recipient": None if recipient == "-" else recipient,
                        "wrong": [w.strip() for w in wrong.split(",")], "extra": extra.split()})
    return choices


def picture_of(phrase):
    """What the game draws for a phrase: (thing, colour, size), the thing its last other word."""
    thing, colour, size = None, None, None
    for word in phrase.lower().split():
        if word in PICTURE_SIZES:
            size = word
        elif word in PICTURE_COLOURS:
            colour = word
        else:
            thing = word
    return thing, colour, size


def picture_phrases(choice):
    """The phrases a picture choice draws: the right one, the recipient, the wrong ones."""
    return [choice["right"]] + ([choice["recipient"]] if choice["recipient"] else []) + choice["wrong"]


def black_tint_faults(place, phrase, thing):
    """The fault of a phrase whose thing, tinted black as the game tints it, does not come out black."""
    picture = os.path.join(SRC, "phonics", "raster", make_phonics.IMAGE_DIR, make_phonics.capitalised(thing) + ".svg")
    if not os.path.exists(picture):
        return [f'{place}: "{phrase}": {thing} has its picture drawn elsewhere, which the black tint check cannot measure']
    tinted = [c * (1 - PICTURE_TINT) for c in svg_pixels.mean_colour(picture)]
    if max(tinted) - min(tinted) <= BLACK_SPREAD:
        return []
    shown = "#" + "".join(f"{round(c):02x}" for c in tinted)
    return [f'{place}: "{phrase}" comes out {shown} under the black tint, not black ({thing} is to be drawn in greys)']


def check_picture_choices(choices, lexicon):
    """Each journey from j1 has one picture choice; each phrase draws a thing of words.tsv's whose
    picture shows it (tagged picturable), a thing tinted black comes out black, and any two pictures
    of a choice differ plainly (see reading.Lexicon.looks_like): by thing, by colour, or as big and
    small."""
    faults = []
    if [c["journey"] for c in choices] != list(range(1, len(JOURNEY_THEMES))):
        faults.append(f"one picture choice a journey, j1 to j{len(JOURNEY_THEMES) - 1}, in order")
    for c in choices:
        place = f"tools/kq2/make_kq2.py PICTURE_CHOICES: j{c['journey']}"
        drawn = [(phrase, reading.Picture(*picture_of(phrase))) for phrase in picture_phrases(c)]
        for n, (phrase, picture) in enumerate(drawn):
            word = lexicon.phonics.get(picture.thing or "")
            if not word or reading.PICTURABLE not in word["tags"]:
                faults.append(f'{place}: "{phrase}" names no thing its picture shows (tagged picturable in words.tsv)')
            if word and picture.colour == "black":
                faults += black_tint_faults(place, phrase, picture.thing)
            faults += [f'{place}: "{phrase}" looks like "{other}"' for other, earlier in drawn[:n]
                       if lexicon.looks_like(picture, earlier)]
        for extra in c["extra"]:
            if extra not in ("reminder", "surprise"):
                faults.append(f"{place}: unknown extra {extra}")
    return faults


def reading_lines(rows, goals, choices, lexicon, order):
    """What a child reads in the edition, each line with where it is played (see reading.untaught_lines):
    the hunts of the villages' tricky goals (`goals`: each village's) and of the journeys' tricky
    words, and the picture choices. Journey n comes after village n and hunts its last tricky word."""
    lines = []
    after = [reading.taught_through(order, ("tricky", row["tricky"][-1])) for row in rows]
    for row, village in zip(rows, goals):
        for goal in village:
            if "tricky" in goal:
                lines.append(make_kq1.hunt_line(lexicon, order, goal["tricky"], f"village {row['key']}, goal {goal['id']}"))
    for n, row in enumerate(rows[:len(JOURNEY_THEMES) - 1], 1):
        lines.append(make_kq1.hunt_line(lexicon, order, row["tricky"][-1], f"journey j{n}", after[n - 1]))
    for c in choices:
        for phrase in dict.fromkeys([c["goal"]] + picture_phrases(c)):
            lines.append(("tools/kq2/make_kq2.py PICTURE_CHOICES", f"journey j{c['journey']}", after[c["journey"] - 1],
                          phrase, None))
    return lines


def check_reading(rows, goals, choices):
    lexicon, order = reading.Lexicon(), teaching_order(rows)
    faults = check_older_kept(lexicon) + check_picture_choices(choices, lexicon)
    faults += reading.untaught_lines(lexicon, order, reading_lines(rows, goals, choices, lexicon, order))
    if faults:
        raise DataError("what a child reads is not taught yet or does not fit:\n  " + "\n  ".join(faults))


def picture_choices_file(choices):
    objects = []
    for c in choices:
        head = {"goal": c["goal"], "correct": c["right"]}
        if c["recipient"]:
            head["recipient"] = c["recipient"]
        lines = [json.dumps({"incorrect": c["wrong"], **({"reminder": True} if "reminder" in c["extra"] else {})})]
        if "surprise" in c["extra"]:
            lines.append(json.dumps({"surprise": {"id": f"isel_j{c['journey']}_surprise", **SURPRISE}}))
        props = ",\n                  ".join([json.dumps(head)[1:-1]] + [line[1:-1] for line in lines])
        objects.append(f'  {{"id": "isel_j{c["journey"]}", "class": "kq2.world.missions.ImageSelection", '
                       '"visual": "kq2.world.objects.picturesign",\n   "detection_radius": 60,\n'
                       f'   "properties": {{{props}}}}}')
    return '{\n "world_objects": [\n' + ",\n".join(objects) + "\n ]\n}\n"


def worlds_file(worlds):
    lines = ['{"kq2_worlds": [']
    body = []
    for w in worlds:
        head = {k: w[k] for k in ("id", "map", "theme", "type")}
        goals = ",\n".join("   " + json.dumps(g) for g in w["goals"])
        body.append(" " + json.dumps(head)[:-1] + ', "goals": [\n' + goals + "\n ]}")
    lines.append(",\n".join(body))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def map_file(m):
    objects = m.pop("objects")
    lines = ['{"maps": [{']
    lines += [f" {json.dumps(k)}: {json.dumps(v)}," for k, v in m.items()]
    lines.append(' "objects": [')
    lines.append(",\n".join("  " + json.dumps(o) for o in objects))
    lines.append(" ]")
    lines.append("}]}")
    return "\n".join(lines) + "\n"


# Village layout: the ground between the two fences, the entrance gates in the lower fence with the
# spawn below them, the exit gates in the upper fence with the exit beyond them.
VILLAGE_SIZE = (1600, 1500)
ENTRANCE = (800, 1250)
EXIT_GATES = (800, 220)
VILLAGE_SPAWN = (800, 1360)
# The exit signpost stands on its foot and is 144 high; the camera goes no higher than the map's top,
# so the whole sign stands inside the map (its top 26 below the edge), under the gates' arch.
VILLAGE_EXIT = (800, 170)
GATE_HALF = 225
# How far a gate's door reaches over its post, past the post's outline.
DOOR_TUCK = 6
# Each village's own layout between its two gates: the three tubes (around the villager's corner, in
# view while the camera follows the monster there, none behind the entrance gates), the square's middle
# and half sizes, how far the road bends sideways between the gates, and where its houses stand.
VILLAGE_LAYOUTS = {
    "hills":   {"tubes": [(380, 880), (470, 1080), (1130, 1080)], "square": (800, 780, 470, 230), "bend": 0,
                "houses": [(1400, 440), (180, 480), (150, 1100), (1450, 1100), (1260, 1160)]},
    "shroom":  {"tubes": [(560, 900), (1060, 880), (1180, 1090)], "square": (760, 700, 330, 300), "bend": -120,
                "houses": [(1380, 520), (1420, 760), (200, 1120), (340, 560), (1450, 1140)]},
    "crystal": {"tubes": [(420, 1000), (440, 1150), (1150, 960)], "square": (880, 820, 560, 160), "bend": 90,
                "houses": [(200, 420), (470, 430), (1300, 420), (1480, 1110), (160, 760)]},
    "cloud":   {"tubes": [(400, 900), (1180, 900), (430, 1110)], "square": (800, 640, 380, 260), "bend": 0,
                "houses": [(180, 600), (1430, 600), (1350, 1150), (170, 1150), (1100, 420)]},
    "snow":    {"tubes": [(460, 860), (1150, 1100), (1210, 880)], "square": (700, 900, 420, 200), "bend": -60,
                "houses": [(1380, 420), (1000, 420), (220, 460), (180, 1120), (1460, 680)]},
    "creepy":  {"tubes": [(380, 1060), (520, 860), (1120, 960)], "square": (860, 560, 300, 220), "bend": 150,
                "houses": [(220, 420), (1450, 900), (1300, 1160), (160, 720), (1460, 460)]},
    "lava":    {"tubes": [(420, 1120), (1160, 1020), (420, 920)], "square": (820, 760, 500, 280), "bend": -30,
                "houses": [(170, 430), (1440, 430), (1470, 1100), (200, 1160), (1450, 760)]},
}


# A tube and its shadow reach this far round its place; the gates' posts and arch this far round theirs.
TUBE_REACH = (80, 65, 75)        # sideways, up, down
GATE_REACH = (GATE_HALF + 22, 210, 10)


def under_entrance_gates(x, y):
    """Whether a tube there would be drawn behind the entrance gates (they stand lower, so in front)."""
    (tx, tu, td), (gx, gu, gd) = TUBE_REACH, GATE_REACH
    return abs(x - ENTRANCE[0]) < tx + gx and y - tu < ENTRANCE[1] + gd and ENTRANCE[1] - gu < y + td


def village_walls():
    w, h = VILLAGE_SIZE
    gl, gr = ENTRANCE[0] - GATE_HALF, ENTRANCE[0] + GATE_HALF
    ey, xy = ENTRANCE[1], EXIT_GATES[1]
    return [
        [20, 20, w - 20, 20, w - 20, h - 20, 20, h - 20, 20, 20],  # the edge of the map
        [20, ey, gl, ey], [gr, ey, w - 20, ey],                    # the lower fence, open at the gates
        [20, xy, gl, xy], [gr, xy, w - 20, xy],                    # the upper fence
    ]


def beast_rounds(words):
    rounds = []
    for i in range(3):
        correct = words[(i * 3) % len(words)]
        others = [words[(i * 3 + 1) % len(words)], words[(i * 3 + 2) % len(words)]]
        rounds.append({"correct_words": [correct], "words": others})
    return rounds


def village_map(row, words):
    key, theme = row["key"], row["theme"]
    w, h = VILLAGE_SIZE
    objects = [{"name": "spawn", "position": list(VILLAGE_SPAWN)},
               {"name": "exit", "visual": "kq2/assets/images/objects/signpost.png", "position": list(VILLAGE_EXIT)},
               {"name": "entrance_gates", "class": "kq2.world.Gates", "visual": "kq2.world.objects.gates." + theme,
                "position": list(ENTRANCE)},
               {"name": "exit_gates", "class": "kq2.world.Gates", "visual": "kq2.world.objects.gates." + theme,
                "position": list(EXIT_GATES)},
               {"name": "beast", "class": "kqcore.world.missions.HungryBeast",
                "position": [EXIT_GATES[0], EXIT_GATES[1] + 200], "properties": {"rounds": beast_rounds(words)}}]
    for i, (x, y) in enumerate(VILLAGE_LAYOUTS[theme]["tubes"]):
        objects.append({"name": f"tube{i + 1}", "class": "kqcore.world.TubeEntrance",
                        "visual": "kq2/assets/images/objects/tube-entrance.png", "position": [x, y]})
    return map_file({"id": f"map_kq2_{key}", "version": 2, "background_color": THEMES[theme][5], "bounds": [0, 0, w, h],
                     "walls": village_walls(),
                     "scenery": [{"name": "ground", "elements": [{"visual": f"villages/{theme}/ground.png",
                                                                  "position": [w // 2, h // 2]}]}],
                     "objects": objects})


def check_journey_reaches(n, missions):
    """Refuses a journey whose spawn, or where a mission stands the monster, lies inside another
    mission's reach."""
    stands = [(m["name"], [a + b for a, b in zip(m["position"], MONSTER_STANDS.get(m["name"], (0, 0)))])
              for m in missions]
    spots = [("the spawn", JOURNEY_SPAWN)] + stands
    for m in missions:
        for name, (x, y) in spots:
            if name != m["name"] and math.hypot(x - m["position"][0], y - m["position"][1]) < m["detection_radius"]:
                raise DataError(f"journey {n}: {name} lies inside the reach of {m['name']}")


# Journey layout: a wide path from the spawn on the left to the exit on the right.
JOURNEY_SIZE = (2400, 1000)
JOURNEY_SPAWN = (300, 560)
JOURNEY_EXIT = (2180, 480)


def wall_to_wall(x, y):
    """A detection radius from a spot at (x, y) that reaches both long walls (20 inside the journey's
    top and bottom edges), so no way along the journey passes the spot by."""
    h = JOURNEY_SIZE[1]
    return max(y - 20, h - 20 - y)


# Where a journey's missions stand, left to right, each on the journey's middle line so that its reach
# spans it wall to wall. Each spot lies clear of the spawn's and every other spot's reach: a mission
# that walks the monster to itself must not leave it already inside the next one's.
JOURNEY_MISSION_SPOTS = {"pictures": (830, 500), "tricky": (1430, 500), "beast": (1940, 500)}
# Where a mission stands the monster, from its spot (the tricky word's 100 points to its left).
MONSTER_STANDS = {"tricky": (-100, 0)}


def journey_map(n, theme, words, tricky):
    w, h = JOURNEY_SIZE
    objects = [{"name": "spawn", "position": list(JOURNEY_SPAWN)},
               {"name": "exit", "visual": "kq2/assets/images/objects/signpost.png", "position": list(JOURNEY_EXIT)},
               {"name": "flag1", "class": "kq2.world.Flag", "visual": "kq2.world.objects.flag", "position": [560, 380]},
               {"name": "flag2", "class": "kq2.world.Flag", "visual": "kq2.world.objects.flag", "position": [1900, 700]}]

    def mission(name, kind, spot, **properties):
        objects.append({"name": name, **kind, "position": list(spot), "attributes": "auto_activate",
                        "detection_radius": wall_to_wall(*spot), **properties})

    # The first journey introduces tricky words; the later ones each hold a picture choice.
    if n == 0:
        mission("trickyintro", {"class": "kq2.world.missions.TrickyIntro"}, (1240, 520))
    else:
        mission("pictures", {"inherit": f"isel_j{n}"}, JOURNEY_MISSION_SPOTS["pictures"])
    if tricky:
        mission("tricky", {"class": "kqcore.world.missions.Trickys"}, JOURNEY_MISSION_SPOTS["tricky"],
                properties={"tricky": tricky})
    if n > 0 and words:
        mission("beast", {"class": "kqcore.world.missions.HungryBeast"}, JOURNEY_MISSION_SPOTS["beast"],
                properties={"rounds": beast_rounds(words)})
    check_journey_reaches(n, [o for o in objects if "detection_radius" in o])
    scenery, standing = journey_scenery(n, theme)
    return map_file({"id": f"map_kq2_j{n}", "version": 2, "background_color": THEMES[theme][0], "bounds": [0, 0, w, h],
                     "walls": [[20, 20, w - 20, 20, w - 20, h - 20, 20, h - 20, 20, 20]],
                     "scenery": scenery,
                     "objects": objects + standing})


# ---------------------------------------------------------------------------------------------------
# Art. Each theme: ground, path, accent, fence, roof, the surround beyond the fences, its plant.
THEMES = {
    "hills":   ("#8BC34A", "#E8D9A8", "#F06292", "#8D6E63", "#E53935", "#6FA84A", "tree"),
    "shroom":  ("#AED581", "#EFE0C0", "#E53935", "#6D4C41", "#D81B60", "#8BB562", "mushroom"),
    "crystal": ("#B39DDB", "#E1D8F3", "#4FC3F7", "#5E35B1", "#7E57C2", "#8E7CC3", "crystal"),
    "cloud":   ("#E3F2FD", "#FFFFFF", "#FFD54F", "#90A4AE", "#64B5F6", "#BBDEFB", "cloud"),
    "snow":    ("#F5F7F8", "#D5DEE3", "#81D4FA", "#795548", "#1E88E5", "#CFD8DC", "pine"),
    "creepy":  ("#6B7A57", "#A39F7E", "#AB47BC", "#3E2723", "#4A148C", "#4E5A40", "deadtree"),
    "lava":    ("#6D4C41", "#A1887F", "#FF7043", "#212121", "#BF360C", "#4E342E", "rock"),
}


def plant(kind, x, y, size, theme):
    """A theme's plant standing on (x, y), about size tall."""
    ground, _, accent, fence, _, _, _ = THEMES[theme]
    s = size / 100
    if kind == "tree":
        return [path(poly([(x - 8 * s, y), (x + 8 * s, y), (x + 6 * s, y - 40 * s), (x - 6 * s, y - 40 * s)]), "#8D6E63", "#5D4037", 3),
                circle(x, y - 62 * s, 34 * s, "#558B2F", "#33691E", 3), circle(x - 20 * s, y - 48 * s, 22 * s, "#689F38"),
                circle(x + 14 * s, y - 76 * s, 6 * s, accent)]
    if kind == "mushroom":
        return [path(poly([(x - 10 * s, y), (x + 10 * s, y), (x + 8 * s, y - 50 * s), (x - 8 * s, y - 50 * s)]), "#FFF3E0", "#BCAAA4", 3),
                path(f"M {rnd(x - 46 * s)} {rnd(y - 48 * s)} C {rnd(x - 46 * s)} {rnd(y - 110 * s)} {rnd(x + 46 * s)} {rnd(y - 110 * s)} "
                     f"{rnd(x + 46 * s)} {rnd(y - 48 * s)} Z", accent, darker(accent), 3),
                circle(x - 16 * s, y - 72 * s, 7 * s, "#FFFFFF"), circle(x + 14 * s, y - 82 * s, 6 * s, "#FFFFFF")]
    if kind == "crystal":
        return [path(poly([(x - 22 * s, y), (x - 30 * s, y - 50 * s), (x - 14 * s, y - 96 * s), (x + 2 * s, y - 50 * s), (x - 4 * s, y)]),
                     accent, darker(accent), 3),
                path(poly([(x, y), (x + 8 * s, y - 60 * s), (x + 22 * s, y - 80 * s), (x + 30 * s, y - 46 * s), (x + 20 * s, y)]),
                     "#CE93D8", "#8E24AA", 3)]
    if kind == "cloud":
        return [circle(x - 26 * s, y - 26 * s, 24 * s, "#FFFFFF", "#B0BEC5", 3), circle(x + 4 * s, y - 40 * s, 30 * s, "#FFFFFF", "#B0BEC5", 3),
                circle(x + 30 * s, y - 24 * s, 22 * s, "#FFFFFF", "#B0BEC5", 3), ellipse(x, y - 14 * s, 48 * s, 14 * s, "#FFFFFF")]
    if kind == "pine":
        return [path(poly([(x - 7 * s, y), (x + 7 * s, y), (x + 7 * s, y - 20 * s), (x - 7 * s, y - 20 * s)]), "#6D4C41"),
                path(poly([(x - 40 * s, y - 20 * s), (x, y - 100 * s), (x + 40 * s, y - 20 * s)]), "#2E7D32", "#1B5E20", 3),
                path(poly([(x - 22 * s, y - 70 * s), (x, y - 100 * s), (x + 22 * s, y - 70 * s)]), "#FFFFFF")]
    if kind == "deadtree":
        return [path(f"M {rnd(x - 8 * s)} {rnd(y)} L {rnd(x - 4 * s)} {rnd(y - 60 * s)} L {rnd(x - 30 * s)} {rnd(y - 90 * s)} "
                     f"L {rnd(x - 2 * s)} {rnd(y - 70 * s)} L {rnd(x + 4 * s)} {rnd(y - 100 * s)} L {rnd(x + 8 * s)} {rnd(y - 64 * s)} "
                     f"L {rnd(x + 34 * s)} {rnd(y - 84 * s)} L {rnd(x + 8 * s)} {rnd(y - 50 * s)} L {rnd(x + 8 * s)} {rnd(y)} Z",
                     "#4E342E", "#2B1B17", 3), circle(x + 20 * s, y - 96 * s, 5 * s, accent)]
    return [path(blob(x, y - 26 * s, 40 * s, 26 * s, 0.12, 8, 0.4), "#5D4037", "#3E2723", 3),
            path(f"M {rnd(x - 10 * s)} {rnd(y - 30 * s)} L {rnd(x + 4 * s)} {rnd(y - 16 * s)} L {rnd(x + 18 * s)} {rnd(y - 28 * s)}",
                 None, accent, 4)]


def house(x, y, theme, r):
    """A little house standing on (x, y)."""
    _, _, accent, fence, roof, _, _ = THEMES[theme]
    w, h = 130 + r.next() * 40, 90 + r.next() * 20
    return [ellipse(x, y + 4, w * 0.62, 18, "#000000", opacity=0.12),
            path(poly([(x - w / 2, y), (x + w / 2, y), (x + w / 2, y - h), (x - w / 2, y - h)]), "#FFF8E1", fence, 4),
            path(poly([(x - w / 2 - 16, y - h + 4), (x, y - h - 70), (x + w / 2 + 16, y - h + 4)]), roof, darker(roof), 4),
            path(poly([(x - 16, y), (x + 16, y), (x + 16, y - 50), (x - 16, y - 50)]), darker(fence, 0.9)),
            path(poly([(x + 26, y - h + 24), (x + 54, y - h + 24), (x + 54, y - h + 50), (x + 26, y - h + 50)]), "#B3E5FC", fence, 3),
            circle(x - 40, y - h + 36, 12, accent, darker(accent), 2)]


def fence_row(y, x0, x1, colour):
    out = [path(f"M {x0} {y - 34} L {x1} {y - 34}", None, colour, 8), path(f"M {x0} {y - 14} L {x1} {y - 14}", None, colour, 8)]
    x = x0
    while x <= x1:
        out.append(path(poly([(x - 8, y), (x + 8, y), (x + 8, y - 50), (x, y - 58), (x - 8, y - 50)]), darker(colour, 1.25), colour, 3))
        x += 60
    return out


def village_ground(theme):
    ground, road, accent, fence, _, surround, kind = THEMES[theme]
    w, h = VILLAGE_SIZE
    r = Rand(sum(map(ord, theme)) * 7)
    body = [f'<rect width="{w}" height="{h}" fill="{surround}"/>',
            f'<rect x="0" y="{EXIT_GATES[1]}" width="{w}" height="{ENTRANCE[1] - EXIT_GATES[1]}" fill="{ground}"/>']
    layout = VILLAGE_LAYOUTS[theme]
    # The road from the spawn through both gates to the exit, bending between them, and the square.
    b = layout["bend"]
    gy, ey = EXIT_GATES[1], ENTRANCE[1]
    mid = (gy + ey) / 2
    body.append(svg_element(path(f"M 690 {h} L 690 {ey} C {690 + b} {mid + 200} {720 + b} {mid - 200} 720 {gy} L 720 0 "
                                 f"L 880 0 L 880 {gy} C {880 + b} {mid - 200} {910 + b} {mid + 200} 910 {ey} L 910 {h} Z", road)))
    body.append(svg_element(ellipse(*layout["square"], road)))
    for x, y in layout["tubes"]:
        body.append(svg_element(ellipse(x, y + 6, 95, 34, darker(road, 0.85))))
    for x, y in layout["houses"]:
        body += [svg_element(e) for e in house(x, y, theme, r)]
    for y in (EXIT_GATES[1], ENTRANCE[1]):
        for x0, x1 in ((20, ENTRANCE[0] - GATE_HALF - 10), (ENTRANCE[0] + GATE_HALF + 10, w - 20)):
            body += [svg_element(e) for e in fence_row(y, x0, x1, fence)]
    spots = [(100 + i * 180 + r.next() * 60, 1330 + r.next() * 120) for i in range(8)]
    spots += [(100 + i * 180 + r.next() * 60, 60 + r.next() * 110) for i in range(8)]
    for x, y in spots:
        if abs(x - 800) > 190:
            body += [svg_element(e) for e in plant(kind, x, y, 70 + r.next() * 40, theme)]
    return svg(w, h, body)


# Journey sheets: one picture of the theme's flat pieces, with their rectangles. A sheet's pieces are
# drawn under everything that stands in the world, so what stands up (the plants) is not on it.
SHEET_PIECES = [("path", 0, 0, 420, 200), ("stone", 600, 120, 130, 100), ("flowers", 750, 0, 130, 90)]
SHEET_SIZE = (900, 240)


# What stands beside a journey's path: each one a map object whose picture stands on its foot, so the
# monster passes in front of it or behind it as a flag.
STANDING_PIECES = ("plant", "bush")


def standing_piece(name, theme):
    """The shapes of a standing piece of a theme, its foot at the origin."""
    ground, _, accent, _, _, _, kind = THEMES[theme]
    if name == "plant":
        return plant(kind, 0, 0, 168, theme)
    return [path(blob(0, -43, 67 / 1.15, 43, 0.15, 9, 1.1), darker(ground, 0.75), darker(ground, 0.55), 3),
            circle(-20, -51, 6, accent), circle(24, -41, 6, accent)]


def standing_clip(name, theme):
    return f"kq2.world.objects.{name}.{theme}"


def journey_sheet(theme):
    _, road, accent, _, _, _, _ = THEMES[theme]
    r = Rand(sum(map(ord, theme)) * 3)
    body = []
    # Each piece stays within its rectangle (a blob's wobble pushes its outline out by that share):
    # a piece drawn from the sheet would show the edge of one reaching into it.
    for name, x, y, w, h in SHEET_PIECES:
        cx, cy = x + w / 2, y + h / 2
        if name == "path":
            body.append(svg_element(path(blob(cx, cy, (w / 2 - 6) / 1.06, (h / 2 - 6) / 1.06, 0.06, 12, 0.5), road)))
        elif name == "stone":
            body.append(svg_element(path(blob(cx, cy + 6, w / 2 - 10, h / 2 - 16, 0.1, 8, 0.2), "#9E9E9E", "#616161", 3)))
        else:
            for i in range(5):
                fx, fy = x + 16 + i * 24, y + 30 + r.next() * 40
                body += [svg_element(circle(fx, fy, 8, accent, darker(accent), 2)), svg_element(circle(fx, fy, 3, "#FFF176"))]
    return svg(*SHEET_SIZE, body)


def journey_sheet_json():
    elements = [{"name": n, "rect": [x, y, w, h]} for n, x, y, w, h in SHEET_PIECES]
    return json.dumps({"file": "sheet.png", "elements": elements}, indent=1) + "\n"


def journey_scenery(n, theme):
    """The path pieces from the spawn to the exit and the stones and flowers beside it (the scenery),
    and the plants standing beside it (map objects, each standing on its foot)."""
    w, h = JOURNEY_SIZE
    r = Rand(101 + n * 13)
    ground, standing = [], []
    steps = 12
    for i in range(steps + 1):
        t = i / steps
        x = JOURNEY_SPAWN[0] + (JOURNEY_EXIT[0] - JOURNEY_SPAWN[0]) * t
        y = JOURNEY_SPAWN[1] + (JOURNEY_EXIT[1] - JOURNEY_SPAWN[1]) * t + 90 * math.sin(t * math.pi * 2 + n)
        ground.append({"visual": "path", "position": [rnd(x), rnd(y)]})
    for i in range(26):
        x, y = 80 + r.next() * (w - 160), 80 + r.next() * (h - 160)
        if abs(y - (JOURNEY_SPAWN[1] + (JOURNEY_EXIT[1] - JOURNEY_SPAWN[1]) * (x - 300) / 1880)) < 220:
            continue
        piece = ["plant", "bush", "stone", "flowers", "plant"][i % 5]
        if piece in STANDING_PIECES:
            # Where the piece's foot lay when it was drawn from the sheet, centred on (x, y).
            foot = y + {"plant": 114, "bush": 51}[piece]
            count = sum(o["visual"] == standing_clip(piece, theme) for o in standing)
            standing.append({"name": f"{piece}{count + 1}", "visual": standing_clip(piece, theme),
                             "anchor": [0, 0], "position": [rnd(x), rnd(foot)]})
        else:
            ground.append({"visual": piece, "position": [rnd(x), rnd(y)]})
    return [{"name": "ground", "elements": ground}], standing


def gates_library():
    shapes, clips = {}, []
    for theme, (ground, road, accent, fence, roof, _, _) in THEMES.items():
        post = lambda x: [path(poly([(x - 22, 10), (x + 22, 10), (x + 22, -150), (x - 22, -150)]), fence, darker(fence, 0.6), 4),
                          circle(x, -166, 20, accent, darker(accent), 4)]
        shapes[f"gates_{theme}_posts"] = post(-GATE_HALF) + post(GATE_HALF) + [
            path(f"M {-GATE_HALF} -150 C -100 -230 100 -230 {GATE_HALF} -150", None, roof, 12)]
        # A door reaches over its post (tuck0 on its left, tuck1 on its right), so that its smoothed
        # edge lies on the post's fill, its own outline's colour, and not on the post's outline: two
        # shapes smoothed apart with an edge on one line let the lower one's show through there.
        door = lambda x0, x1, tuck0, tuck1: [
            path(poly([(x0 - tuck0, 6), (x1 + tuck1, 6), (x1 + tuck1, -118), (x0 - tuck0, -118)]), darker(fence, 1.3), fence, 4),
            path(f"M {x0 + 10} -40 L {x1 - 10} -40 M {x0 + 10} -90 L {x1 - 10} -90", None, fence, 5)]
        shapes[f"gates_{theme}_closed"] = door(-GATE_HALF + 22, -2, DOOR_TUCK, 0) + door(2, GATE_HALF - 22, 0, DOOR_TUCK)
        shapes[f"gates_{theme}_open"] = (door(-GATE_HALF + 22, -GATE_HALF + 58, DOOR_TUCK, 0) +
                                         door(GATE_HALF - 58, GATE_HALF - 22, 0, DOOR_TUCK))
        clips.append(state_clip("kq2.world.objects.gates." + theme,
                                [("closed", [f"gates_{theme}_posts", f"gates_{theme}_closed"]),
                                 ("open", [f"gates_{theme}_posts", f"gates_{theme}_open"])]))
    shapes["flag"] = [path("M -4 0 L 4 0 L 4 -150 L -4 -150 Z", "#6D4C41", "#4E342E", 2),
                      path("M 4 -148 L 84 -124 L 4 -100 Z", "#E53935", "#B71C1C", 3), circle(0, -154, 7, "#FFD54F", "#F9A825", 2)]
    clips.append(still_clip("kq2.world.objects.flag", ["flag"]))
    for theme in sorted(set(JOURNEY_THEMES)):
        for piece in STANDING_PIECES:
            shapes[f"{piece}_{theme}"] = standing_piece(piece, theme)
            clips.append(still_clip(standing_clip(piece, theme), [f"{piece}_{theme}"]))
    return library("kq2/assets/images/world/world.json", shapes, clips)


def signpost_picture():
    body = [svg_element(path("M 44 140 L 56 140 L 56 30 L 44 30 Z", "#8D6E63", "#5D4037", 3)),
            svg_element(path("M 8 20 L 80 20 L 96 40 L 80 60 L 8 60 Z", "#FFCC80", "#8D6E63", 4)),
            svg_element(path("M 26 40 L 70 40 M 58 30 L 70 40 L 58 50", None, "#5D4037", 6))]
    return svg(100, 144, body)


def tube_picture():
    body = [svg_element(ellipse(70, 46, 64, 26, "#26A69A", "#00695C", 5)), svg_element(ellipse(70, 44, 48, 16, "#123B36")),
            svg_element(path("M 30 40 C 40 30 60 28 70 28", None, "#B2DFDB", 4))]
    return svg(140, 80, body)


# The tall world map: the road climbs from the first village at the bottom to the seventh at the top;
# each village's gates stand where the map scene places them (x from the picture's centre line).
WORLD_MAP_SIZE = (800, 1800)
MAP_VILLAGES = [("hills", -10, 1670), ("shroom", -70, 1402), ("crystal", -6, 1166), ("cloud", -22, 917),
                ("snow", 43, 670), ("creepy", -90, 450), ("lava", 23, 200)]


def world_map_picture():
    w, h = WORLD_MAP_SIZE
    body = [f'<rect width="{w}" height="{h}" fill="#5C9E4A"/>']
    # Bands of the themes' ground behind the villages, top to bottom.
    for i, (theme, x, y) in enumerate(MAP_VILLAGES):
        top = y - 130 if i < len(MAP_VILLAGES) - 1 else 0
        bottom = MAP_VILLAGES[i - 1][2] - 130 if i > 0 else h
        body.append(f'<rect x="0" y="{rnd(top)}" width="{w}" height="{rnd(bottom - top)}" fill="{THEMES[theme][5]}"/>')
    pts = [(w / 2 + x, y) for _, x, y in MAP_VILLAGES]
    d = f"M {rnd(pts[0][0])} {h}"
    prev = (pts[0][0], h)
    for px, py in pts:
        d += f" C {rnd(prev[0] + 120)} {rnd((prev[1] + py) / 2)} {rnd(px - 120)} {rnd((prev[1] + py) / 2)} {rnd(px)} {rnd(py)}"
        prev = (px, py)
    body.append(svg_element(path(d + f" L {rnd(prev[0])} 0", None, "#E8D9A8", 34)))
    r = Rand(77)
    for i, (theme, x, y) in enumerate(MAP_VILLAGES):
        cx = w / 2 + x
        body.append(svg_element(ellipse(cx, y - 40, 150, 70, THEMES[theme][0], darker(THEMES[theme][0]), 4)))
        for hx in (cx - 80, cx + 80):
            body += [svg_element(e, hx, y - 30, 0.45) for e in house(0, 0, theme, r)]
        kind = THEMES[theme][6]
        for k in range(6):
            px = 60 + r.next() * (w - 120)
            if abs(px - cx) < 200:
                continue
            body += [svg_element(e) for e in plant(kind, px, y - 60 + r.next() * 120, 60 + r.next() * 30, theme)]
    return svg(w, h, body)



# The villager: a tall lantern-carrying goose who chirps, bows, flees and dances.
VILLAGER_LABELS = "idle,chirp,close,drop,prance,flip,dance"


def villager_library():
    v = "villager_"
    shapes = {
        v + "legs": [path("M -24 0 L -20 -70 M 24 0 L 20 -70", None, "#F57C00", 9),
                     path("M -44 0 L -6 0 L -24 -12 Z M 6 0 L 44 0 L 24 -12 Z", "#FB8C00", "#E65100", 3)],
        v + "body": [path(blob(0, -140, 82, 78, 0.04, 10, 0.2), "#FFFFFF", "#90A4AE", 4),
                     path("M -60 -120 C -40 -80 40 -80 60 -120", None, "#CFD8DC", 5),
                     path("M -40 -200 C -20 -216 20 -216 40 -200 L 34 -180 C 10 -190 -10 -190 -34 -180 Z", "#7E57C2", "#4527A0", 3)],
        v + "wing": [path("M 0 0 C 40 -10 70 30 52 70 C 30 60 10 40 0 0 Z", "#ECEFF1", "#90A4AE", 4)],
        v + "neck": [path("M -18 -190 C -22 -230 -20 -260 -14 -290 L 14 -290 C 20 -260 22 -230 18 -190 Z", "#FFFFFF", "#90A4AE", 4)],
        v + "head": [circle(0, -316, 40, "#FFFFFF", "#90A4AE", 4), circle(12, -326, 9, "#263238"), circle(15, -329, 3, "#FFFFFF"),
                     ellipse(-14, -300, 10, 6, "#F8BBD0"),
                     path("M -10 -360 C -20 -380 0 -384 4 -364 C 12 -384 30 -376 18 -358 Z", "#7E57C2", "#4527A0", 3)],
        v + "beak": [path("M 30 -320 L 80 -308 L 30 -300 Z", "#FFA726", "#E65100", 3)],
        v + "beak_open": [path("M 30 -322 L 78 -336 L 34 -312 Z M 30 -304 L 76 -292 L 32 -298 Z", "#FFA726", "#E65100", 3)],
        v + "lantern": [path("M 0 0 L 0 30", None, "#5D4037", 4), path(poly([(-16, 30), (16, 30), (12, 76), (-12, 76)]), "#FFE082", "#8D6E63", 3),
                        circle(0, 52, 9, "#FFF59D"), path("M -20 30 L 20 30 L 12 22 L -12 22 Z", "#5D4037")],
    }
    layers = [layer(v + "legs"), layer(v + "lantern", 96, -150), layer(v + "wing", 52, -170), layer(v + "body"),
              layer(v + "neck"), layer(v + "head"), layer(v + "beak"), layer(v + "beak_open", alpha=0)]
    head = [v + "head", v + "beak", v + "beak_open", v + "neck"]
    bob = {k: {"dy": -5} for k in head}
    talk = {k: {"dy": -10} for k in head}
    talk[v + "beak"] = {"dy": -10, "alpha": 0}
    talk[v + "beak_open"] = {"dy": -10, "alpha": 1}
    bow = {k: {"dx": 26, "dy": 30} for k in head}
    crouch = {v + "legs": {"scale": 0.7}}
    clips = [animated_clip("kq2.characters.ImgVillagerWinona", layers, [
        ("idle", [(0, {}), (24, {"layers": bob}), (47, {})], "loop"),
        ("chirp", [(0, {}), (4, {"dy": -16, "layers": talk}), (10, {"layers": talk}), (14, {"dy": -8, "layers": talk}),
                   (20, {})], "stop"),
        ("close", [(0, {}), (8, {"layers": bow}), (20, {"layers": bow}), (28, {})], "stop"),
        ("drop", [(0, {}), (5, {"dy": 10, "scale": 0.95, "layers": crouch}), (14, {"dy": 40, "turn": -20, "scale": 0.8})], "stop"),
        ("prance", [(0, {}), (6, {"dx": -14, "dy": -24, "turn": -8}), (12, {}), (18, {"dx": 14, "dy": -24, "turn": 8}), (24, {})],
         "stop"),
        ("flip", [(0, {}), (4, {"dy": -40, "turn": 0}), (10, {"dy": -110, "turn": 180}), (16, {"dy": -40, "turn": 350}),
                  (20, {"turn": 360})], "stop"),
        ("dance", [(0, {}), (5, {"turn": 10, "layers": talk}), (10, {"turn": -10}), (15, {"turn": 10, "layers": talk}),
                   (20, {"turn": -10}), (25, {})], "stop"),
    ])]
    return library("kq2/assets/images/characters/villager.json", shapes, clips)


def shopkeeper_library():
    k = "shopkeeper_"
    shapes = {
        k + "stall": [path(poly([(-120, 0), (120, 0), (120, -90), (-120, -90)]), "#A1887F", "#5D4037", 4),
                      path(poly([(-130, -90), (130, -90), (130, -104), (-130, -104)]), "#8D6E63", "#5D4037", 3),
                      circle(-70, -110, 14, "#FFD54F", "#F9A825", 3), circle(-40, -112, 12, "#E57373", "#C62828", 3),
                      circle(66, -110, 14, "#81C784", "#2E7D32", 3)],
        k + "body": [path(blob(0, -150, 62, 60, 0.05, 9, 0.4), "#4DB6AC", "#00695C", 4), circle(0, -230, 42, "#FFCC80", "#BF8F6B", 4),
                     circle(-14, -236, 6, "#263238"), circle(14, -236, 6, "#263238"),
                     path("M -16 -214 C -6 -204 6 -204 16 -214", None, "#5D4037", 4),
                     path("M -48 -256 L 48 -256 L 30 -300 L -30 -300 Z", "#3949AB", "#1A237E", 4), circle(0, -304, 10, "#FFD54F")],
        k + "awning": [path("M -140 -330 L 140 -330 L 124 -290 L -124 -290 Z", "#EF5350", "#B71C1C", 4),
                       path("M -84 -330 L -70 -290 M -28 -330 L -24 -290 M 28 -330 L 24 -290 M 84 -330 L 70 -290", None, "#FFFFFF", 10),
                       path("M -126 -290 L -126 0 M 126 -290 L 126 0", None, "#6D4C41", 8)],
        k + "star": [path("M 0 -22 L 6 -7 L 22 -7 L 9 3 L 14 20 L 0 10 L -14 20 L -9 3 L -22 -7 L -6 -7 Z", "#FFEB3B", "#F9A825", 3)],
    }
    layers = [layer(k + "awning"), layer(k + "body"), layer(k + "stall"), layer(k + "star", 0, -360)]
    bob = {k + "body": {"dy": -6}, k + "star": {"dy": -10, "turn": 20}}
    clips = [animated_clip("kq.world.assets.ImgShopKeeper", layers, [("idle", [(0, {}), (30, {"layers": bob}), (59, {})], "loop")])]
    return library("kq2/assets/images/characters/shopkeeper.json", shapes, clips)


# What the scripts play, under the narration folder (the finale's lines included).
NARRATION = "kq2/assets/audio/"
NAMED_SOUNDS = (
    ["intro/narr_GetTheShipBack", "intro/narr_GetTheShipBack2", "intro/narr_ShowUpToTop", "intro/pirate_yarr01",
     "intro/pirate_yarr02"]
    + [f"village/narr_Village_OpenGates0{n}" for n in range(1, 8)]
    + ["village/narr_Village_" + n for n in ("OpenedWithSpell", "Intro", "PlayWithDuck", "PlayAdventures", "NextGPC",
                                               "BlendingGameIntro", "BlendingGameFindTheWords", "BlendingGameLetsPlay",
                                               "BlendingGamesLetsPlay", "TrickyIntro", "OtherTricky", "TheresATricky",
                                               "Ending")]
    + ["village/narr_WhosThis", "village/narr_HungryBeastb", "village/narr_HungryBeastHappy", "trickies/narr_FirstTricky",
       "shopkeeper/narr_ShopkepperIntro3", "sfx/sfx_honk", "sfx/sfx_winddown", "sfx/sfx_windup"]
    + ["ending/narr_" + n for n in ("wordWizard", "OnTheWholeMountain", "Celebrate", "StoleYourShip", "FrighteningPirate",
                                     "HeIsThePirateKing", "WhatShallWeDo", "RiddleRewards", "WhatIsTheRiddle",
                                     "SolvedRiddle", "HereIsHisHat", "AndYourSpaceship", "SorryPirate", "PiratesLeave",
                                     "AmazingAdventure", "AmazingAdventure2", "FlyAnywhereYouLike",
                                     "SearchForMoreTreasure")])


def required_files(worlds):
    lines = ["# Paths the second edition names: its records, maps and pictures."]
    lines += ["kq2/data/worlds.json"] + [f"kq2/data/maps/map_kq2_{w['id'][4:]}.json" for w in worlds]
    lines += [f"kq2/assets/images/villages/{t}/ground.png" for t in THEMES]
    lines += [f"kq2/assets/images/world/{t}/sheet.{e}" for t in sorted(set(JOURNEY_THEMES)) for e in ("json", "png")]
    lines += ["kq2/assets/images/objects/" + n for n in ("signpost.png", "tube-entrance.png", "world-map.png")]
    lines += [NARRATION + n + ".mp3" for n in NAMED_SOUNDS]
    lines += make_kq2_scenes.REQUIRED
    return "\n".join(lines) + "\n"


def required_symbols():
    lines = ["# Clips the second edition shows, with the labels it plays on them."]
    lines += [f"kq2.world.objects.gates.{t}\topen,closed" for t in THEMES]
    lines += [standing_clip(p, t) + "\t" for t in sorted(set(JOURNEY_THEMES)) for p in STANDING_PIECES]
    lines += ["kq2.world.objects.flag\t", "kq2.characters.ImgVillagerWinona\t" + VILLAGER_LABELS,
              "kq.world.assets.ImgShopKeeper\tidle"]
    lines += make_kq2_scenes.REQUIRED_SYMBOLS
    return "\n".join(lines) + "\n"


def build():
    rows = parse_villages()
    check(rows)
    all_words = phonics_words()
    known, used = set(FIRST_EDITION_GPCS), set()
    worlds, out = [], {}
    previous_words, previous_tricky = [], None
    words_named, trickys_named = set(), set()
    village_goal_lists, choices = [], parse_picture_choices()
    for n, row in enumerate(rows):
        journey = {"id": f"kq2_j{n}", "map": f"map_kq2_j{n}", "theme": JOURNEY_THEMES[n], "type": "journey",
                   "goals": [{"id": f"eg_j{n}", "type": "journey"}]}
        worlds.append(journey)
        out[f"files/kq2/data/maps/map_kq2_j{n}.json"] = journey_map(n, JOURNEY_THEMES[n], previous_words, previous_tricky)
        goals, words = village_goals(row, all_words, known, used)
        village_goal_lists.append(goals)
        worlds.append({"id": f"kq2_{row['key']}", "map": f"map_kq2_{row['key']}", "theme": row["theme"],
                       "type": "village", "goals": goals})
        out[f"files/kq2/data/maps/map_kq2_{row['key']}.json"] = village_map(row, words)
        words_named.update(words)
        trickys_named.update(row["tricky"])
        previous_words, previous_tricky = words, row["tricky"][1]
    trickys_named.update(EARLY_TRICKYS.values())
    check_reading(rows, village_goal_lists, choices)
    out["files/kq2/data/worlds.json"] = worlds_file(worlds)
    out["files/kq2/data/missions/image_selection.json"] = picture_choices_file(choices)
    words_named.update(picture_of(p)[0] for c in choices for p in picture_phrases(c))
    for theme in THEMES:
        out[f"raster/kq2/assets/images/villages/{theme}/ground.svg"] = village_ground(theme)
    for theme in sorted(set(JOURNEY_THEMES)):
        out[f"raster/kq2/assets/images/world/{theme}/sheet.svg"] = journey_sheet(theme)
        out[f"files/kq2/assets/images/world/{theme}/sheet.json"] = journey_sheet_json()
    out["raster/kq2/assets/images/objects/signpost.svg"] = signpost_picture()
    out["raster/kq2/assets/images/objects/tube-entrance.svg"] = tube_picture()
    out["raster/kq2/assets/images/objects/world-map.svg"] = world_map_picture()
    out["libraries/kq2_world.json"] = dump_library(gates_library())
    out["libraries/kq2_villager.json"] = dump_library(villager_library())
    out["libraries/kq2_shopkeeper.json"] = dump_library(shopkeeper_library())
    out["required-words.txt"] = "# Words the second edition's goals, hungry beasts and picture choices name.\n" + "\n".join(sorted(words_named)) + "\n"
    out["required-trickys.txt"] = ("# Tricky words of the second edition's goals and journeys.\n"
                                   + "\n".join(sorted(trickys_named | {"no"})) + "\n")
    out["required.txt"] = required_files(worlds)
    out["required-symbols.txt"] = required_symbols()
    return out


def main():
    generated.main(__doc__, "second-edition content", "tools/kq2/make_kq2.py", AREA, build, DataError)


if __name__ == "__main__":
    main()

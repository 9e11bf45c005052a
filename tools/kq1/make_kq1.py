#!/usr/bin/env python3
"""Writes the first edition's regular content from the island table below.

Outputs (committed under assets-src/kq1/, read by the bundle builder):
  files/kq1/data/islands/map_kq1_<island>.json   the island maps: spawn, the king, the tube entrances
                                                 with their games, the ground picture
  libraries/kq1_kings.json                       the eight kings, each with eyes, eyelids, mouth and arms
                                                 as named child clips and the seat the monster boards
  libraries/kq1_toys.json                        the six hide-and-seek toys in their boxes
  libraries/kq1_shipparts.json                   the spaceship's eight parts and the whole ship
  raster/kq1/assets/images/islands/<island>/ground.svg, island-map/king-<island>.svg, island-map/map.svg
  required.txt, required-symbols.txt             what the edition names, for the bundle check

Every place the island scenes walk or drop the monster to must lie inside an island's shore wall and
clear of its tube entrances, and the king with his letters and every tube must show in the camera's
view on the monster at its landing spot and at the spawn; the run stops when one does not. The island words and GPCs must be
listed in the phonics data set's required lists (assets-src/phonics/required-*.txt).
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
sys.path.insert(0, os.path.join(ROOT, "tools", "phonics"))
import reading  # noqa: E402  (what a child can read by each point of the edition)
SRC = os.path.join(ROOT, "assets-src")
AREA = os.path.join(SRC, "kq1")

# The island table, in visiting order. GPC groups are "token[word word word]"; the tricky word is "-"
# when the island has none. Tubes are "game@x,y" in the order the island lists them (on the meadow
# the king opens them one by one: dash, build, duck, run).
ISLANDS = """
# island  | GPC groups                                                           | tricky | tubes
meadow    | s a t p                                                              | -      | dash@470,400 build@640,320 duck@800,320 run@960,320
jungle    | i n m d                                                              | is     | run@520,640 climb@640,320 sheep@930,320 dash@690,700
snow      | g o c k                                                              | to     | sheep@520,650 build@650,320 climb@940,320 run@680,710
sea       | ck[sock,tick,kick] e[set,deck,ten] u[duck,muck,cup] r[rug,run,rock]  | no     | duck@510,630 dash@640,320 build@930,310 sheep@690,700
cave      | h[hug,hat,hop] b[big,bad,bat] f[fun,fit,fog] ff[puff,off,cuff]       | go     | climb@520,650 run@650,320 duck@940,320 build@680,710
desert    | l[log,leg,lid] ll[doll,hill,fill] ss[kiss,less,mess]                 | i      | run@560,660 sheep@650,320 dash@940,320
spaceship | j[jet,jam,jog] qu[quick,quack,quilt] v[van,vat,vast] w[win,well,wet] | of     | build@510,640 climb@640,320 run@930,320 duck@690,700
moon      | x[wax,fox,mix] y[yell,yap,yes] z[zip,zap,quiz] zz[buzz,fizz,fuzz]    | we     | dash@520,650 sheep@650,320 build@940,320 climb@680,710
"""

# How each island looks: ground, its darker patches, the sea or sky around it, and decorations.
#            ground     patches    surround   decor      decoration kind
LOOKS = {
    "meadow":    ("#8BC34A", "#7CB342", "#4FC3F7", "#F06292", "flowers"),
    "jungle":    ("#43A047", "#2E7D32", "#4DB6AC", "#FFB300", "palms"),
    "snow":      ("#ECEFF1", "#CFD8DC", "#81D4FA", "#90A4AE", "pines"),
    "sea":       ("#4DD0E1", "#26C6DA", "#0277BD", "#FF8A65", "weed"),
    "cave":      ("#8D6E63", "#6D4C41", "#3E2723", "#B39DDB", "crystals"),
    "desert":    ("#FFD54F", "#FFCA28", "#4FC3F7", "#8BC34A", "cacti"),
    "spaceship": ("#B0BEC5", "#90A4AE", "#263238", "#FF5252", "lights"),
    "moon":      ("#E0E0E0", "#BDBDBD", "#1A237E", "#FFF59D", "craters"),
}

# The kings. Head centre and radius fit the letter bubbles the king shows around his head.
#            robe       skin       trim       head y  head r  body half-width  headwear
KINGS = {
    "meadow":    ("#7B1FA2", "#FFCC80", "#FFD54F", -186, 90, 110, "crown"),
    "jungle":    ("#F57C00", "#A1887F", "#66BB6A", -130, 62, 70, "leaves"),
    "snow":      ("#ECEFF1", "#FFFFFF", "#E53935", -195, 62, 92, "snowhat"),
    "sea":       ("#00897B", "#80CBC4", "#FFD54F", -180, 92, 100, "crown"),
    "cave":      ("#5D4037", "#BCAAA4", "#9575CD", -150, 80, 86, "horns"),
    "desert":    ("#FBC02D", "#D7A86E", "#E53935", -175, 80, 84, "turban"),
    "spaceship": ("#546E7A", "#CFD8DC", "#FF7043", -184, 88, 96, "antenna"),
    "moon":      ("#3949AB", "#E8EAF6", "#FFF176", -115, 55, 64, "crown"),
}

# Island-map icon positions (the map world places each icon there, bottom centre).
MAP_ICONS = [("meadow", 178, 360), ("jungle", 401, 200), ("snow", 927, 228), ("sea", 960, 460),
             ("cave", 870, 655), ("desert", 485, 635), ("spaceship", 364, 458), ("moon", 662, 312)]

MAP_SIZE = (1600, 1200)
SHORE = 60           # the walkable ground is the island's outline this far inside the map's edge
# Each island's own outline: the map's ellipse with bays cut into it, as (count, depth, turn) waves:
# at angle a the radius shrinks by depth * (1 + cos(count * (a - turn))) / 2 of the ellipse's.
ISLAND_BAYS = {"meadow": [(3, 0.10, 0.4)], "jungle": [(5, 0.12, 0.0), (2, 0.06, 1.2)],
               "snow": [(4, 0.14, 0.8)], "sea": [(7, 0.08, 0.3), (1, 0.10, 2.6)],
               "cave": [(2, 0.16, 0.0)], "desert": [(3, 0.06, 1.0), (1, 0.14, -1.6)],
               "spaceship": [(6, 0.10, 0.5)], "moon": [(1, 0.18, 1.6), (9, 0.04, 0.0)]}
# The island scenes keep the camera (800 by 600 points at zoom 1) on the monster: at its landing spot
# (800, 450) or where it is placed on a return, the spawn. The king stands beside that spot, low and to
# the right (the meadow's wide letter row needs him further in), and the tubes lie around it, so each
# scene shows the monster, the king with his letters, and the tubes.
KING_AT = (1010, 700)
MEADOW_KING_AT = (930, 730)
SPAWN = (800, 470)
MEADOW_WRECK = (606, 590)  # where the crash clip's ship comes to rest; it lies about 240 by 130
VIEW = (800, 600)
# How far each king's letter bubbles reach from his feet (left, right, up), as the game places them
# around his head; his figure reaches KING_HEIGHT up and FIGURE_HALF_WIDTH to each side at most.
LETTER_REACH = {"meadow": (-320, 264, -250), "jungle": (-85, 85, -247), "snow": (-182, 182, -92),
                "sea": (-166, 176, -347), "cave": (-113, 112, -296), "desert": (-117, 123, -310),
                "spaceship": (-158, 135, -289), "moon": (-75, 95, -225)}
FIGURE_HALF_WIDTH = 140
TUBE_BOX = (-70, 70, -140, 40)  # a tube entrance with the game's sign above it (left, right, top, bottom)
# Where the island scenes put the monster or send it: its landing spot, the prize spot, the toy's
# start and the four places the toy hides.
SCRIPT_POINTS = [(800, 450), (800, 520), (350, 450), (500, 300), (1100, 300), (1250, 450)]
TUBE_CLEARANCE = 90  # a tube entrance keeps this far from every script point and from the spawn


class DataError(Exception):
    pass


def king_at(island):
    return MEADOW_KING_AT if island == "meadow" else KING_AT


def parse_islands():
    rows = []
    for line in ISLANDS.strip().splitlines():
        if line.startswith("#"):
            continue
        name, groups, tricky, tubes = (c.strip() for c in line.split("|"))
        row = {"name": name, "groups": [], "tricky": None if tricky == "-" else tricky, "tubes": []}
        for g in groups.split():
            token, _, words = g.partition("[")
            row["groups"].append((token, [w for w in words.rstrip("]").split(",") if w]))
        for t in tubes.split():
            game, _, at = t.partition("@")
            x, y = (int(v) for v in at.split(","))
            row["tubes"].append((game, x, y))
        rows.append(row)
    return rows


# The island's tricky word goes with its minigames of the third letter sound.
TRICKY_AFTER_GPC = 3
# Words a young child does not know that a letter sound's minigames keep, by name, because it has
# too few others in the sounds taught by its island: the GPC, its kept words, and why.
OLDER_KEPT = {
    "v": ("vat vast", "v has one word a young child knows in the sounds the spaceship island has taught, van; "
          "vet and vest would split as ve, a later letter sound"),
}


def teaching_order(rows=None):
    """What the edition teaches, in order: ("gpc", token) and ("tricky", word) steps."""
    order = []
    for row in rows or parse_islands():
        for n, (token, _) in enumerate(row["groups"], 1):
            order.append(("gpc", token))
            if n == TRICKY_AFTER_GPC and row["tricky"]:
                order.append(("tricky", row["tricky"]))
    return order


# ---------------------------------------------------------------------------------------------------
# Shapes in the compact clip-library form (also written out as SVG for the rasterised pictures).

K = 0.5522847498


def circle(cx, cy, r, fill, stroke=None, sw=None, **kw):
    s = {"circle": [rnd(cx), rnd(cy), rnd(r)], "fill": fill}
    return styled(s, stroke, sw, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
    s = {"ellipse": [rnd(cx), rnd(cy), rnd(rx), rnd(ry)], "fill": fill}
    return styled(s, stroke, sw, **kw)


def path(d, fill=None, stroke=None, sw=None, **kw):
    s = {"d": d}
    if fill:
        s["fill"] = fill
    return styled(s, stroke, sw, **kw)


def styled(s, stroke, sw, opacity=None):
    if stroke:
        s["stroke"] = stroke
        s["stroke_width"] = sw or 3
    if opacity is not None:
        s["fill_opacity"] = opacity
    return s


def rnd(v):
    v = round(v, 1)
    return int(v) if v == int(v) else v


def poly(points):
    return "M " + " L ".join(f"{rnd(x)} {rnd(y)}" for x, y in points) + " Z"


def smooth_closed(pts):
    """A closed smooth path through the points."""
    n = len(pts)
    d = [f"M {rnd(pts[0][0])} {rnd(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C {rnd(c1[0])} {rnd(c1[1])} {rnd(c2[0])} {rnd(c2[1])} {rnd(p2[0])} {rnd(p2[1])}")
    return " ".join(d) + " Z"


def blob(cx, cy, rx, ry, wobble=0.0, n=10, phase=0.0):
    """A closed smooth outline through n points around an ellipse, each pushed out or in a little."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        f = 1 + wobble * math.sin(3 * a + phase * 2) * (0.6 + 0.4 * math.cos(5 * a))
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return smooth_closed(pts)


def half_circle_top(r):
    return (f"M {rnd(-r)} 0 C {rnd(-r)} {rnd(-r * K)} {rnd(-r * K)} {rnd(-r)} 0 {rnd(-r)} "
            f"C {rnd(r * K)} {rnd(-r)} {rnd(r)} {rnd(-r * K)} {rnd(r)} 0 Z")


def darker(colour, f=0.7):
    v = int(colour[1:], 16)
    r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def svg_element(s, dx=0.0, dy=0.0, scale=1.0):
    """One compact shape as an SVG element (for pictures that are rasterised, so any element is fine)."""
    attrs = []
    if "fill" in s:
        attrs.append(f'fill="{s["fill"]}"')
        if "fill_opacity" in s:
            attrs.append(f'fill-opacity="{s["fill_opacity"]}"')
    else:
        attrs.append('fill="none"')
    if "stroke" in s:
        attrs.append(f'stroke="{s["stroke"]}" stroke-width="{rnd(s["stroke_width"] * scale)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    a = " ".join(attrs)
    if "circle" in s:
        cx, cy, r = s["circle"]
        return f'<circle cx="{rnd(cx * scale + dx)}" cy="{rnd(cy * scale + dy)}" r="{rnd(r * scale)}" {a}/>'
    if "ellipse" in s:
        cx, cy, rx, ry = s["ellipse"]
        return (f'<ellipse cx="{rnd(cx * scale + dx)}" cy="{rnd(cy * scale + dy)}" rx="{rnd(rx * scale)}" '
                f'ry="{rnd(ry * scale)}" {a}/>')
    if "rect" in s:
        x, y, w, h = s["rect"]
        return f'<rect x="{rnd(x * scale + dx)}" y="{rnd(y * scale + dy)}" width="{rnd(w * scale)}" height="{rnd(h * scale)}" {a}/>'
    return f'<path transform="translate({rnd(dx)} {rnd(dy)}) scale({scale})" d="{s["d"]}" {a}/>'


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n' + "\n".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------------------------------------------
# Clips: a layer is (show, base state); an animation moves the whole figure by a pose per key frame.

def layer(show, x=0, y=0, **state):
    return {"show": show, "x": x, "y": y, **state}


def pose_key(base, frame, pose, first):
    """The layer's key at a frame when the whole figure is moved by pose (dx, dy, turn deg, scale)."""
    dx, dy, turn, sc = pose.get("dx", 0), pose.get("dy", 0), pose.get("turn", 0), pose.get("scale", 1)
    t = math.radians(turn)
    x, y = base["x"] * sc, base["y"] * sc
    x, y = x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)
    own = pose.get("layers", {}).get(base["show"], {})
    k = {"frame": frame, "x": rnd(x + dx + own.get("dx", 0)), "y": rnd(y + dy + own.get("dy", 0)),
         "rotation": rnd(base.get("rotation", 0) + turn + own.get("turn", 0)),
         "scale_x": rnd(base.get("scale", 1) * sc * own.get("scale", 1)),
         "scale_y": rnd(base.get("scale", 1) * sc * own.get("scale", 1)),
         "alpha": own.get("alpha", base.get("alpha", 1))}
    if "show" in own:
        k["show"] = own["show"]
    elif first:
        k["show"] = base["show"]
    if first:
        k["tween"] = False
    return k


def animated_clip(name, layers, animations):
    """animations: [(label, [(frame offset, pose)], action at its end: "stop" or "loop")]."""
    frame, labels, actions = 0, {}, {}
    out_layers = [{"show": l["show"], "keys": []} for l in layers]
    for label, poses, end in animations:
        labels[label] = frame
        for base, out in zip(layers, out_layers):
            for off, pose in poses:
                key = pose_key(base, frame + off, pose, off == 0)
                if frame + off == 0 and key["alpha"] == 0:
                    key["show"] = None  # a hidden layer stays out of the first frame's bounds, which anchor the clip
                out["keys"].append(key)
        last = frame + poses[-1][0]
        actions[str(last)] = ["goto:" + str(frame)] if end == "loop" else ["stop"]
        frame = last + 1
    return {"class_name": name, "frame_count": frame, "labels": labels, "actions": actions, "layers": out_layers}


def still_clip(name, shows):
    return {"class_name": name, "frame_count": 1, "layers": [{"show": s, "keys": [{"frame": 0}]} for s in shows]}


def seat_clip(name):
    """A container with one empty layer: the scenes put the monster's figure in it."""
    return {"class_name": name, "frame_count": 1, "layers": [{"keys": [{"frame": 0, "show": None}]}]}


def state_clip(name, states):
    """One frame per label, each stopping there; a state is a list of shapes' names (or empty)."""
    n = max(len(s) for _, s in states) or 1
    layers = [{"keys": []} for _ in range(n)]
    labels, actions = {}, {}
    for f, (label, shows) in enumerate(states):
        labels[label] = f
        actions[str(f)] = ["stop"]
        for i in range(n):
            layers[i]["keys"].append({"frame": f, "show": shows[i] if i < len(shows) else None, "tween": False})
    return {"class_name": name, "frame_count": len(states), "labels": labels, "actions": actions, "layers": layers}


def library(out, shapes, clips):
    return {"out": out, "shapes": shapes, "clips": clips}


# ---------------------------------------------------------------------------------------------------
# Kings

def headwear(style, hr, trim, robe):
    """Shapes sitting on the head, drawn with y = 0 at the top of the head."""
    w = hr
    if style == "crown":
        return [path(poly([(-0.62 * w, 0.18 * w), (-0.7 * w, -0.5 * w), (-0.35 * w, -0.2 * w), (0, -0.62 * w),
                           (0.35 * w, -0.2 * w), (0.7 * w, -0.5 * w), (0.62 * w, 0.18 * w)]), trim, darker(trim), 4),
                circle(0, -0.04 * w, 0.1 * w, "#E53935"), circle(-0.36 * w, 0.0, 0.07 * w, "#42A5F5"),
                circle(0.36 * w, 0.0, 0.07 * w, "#42A5F5"), circle(0, -0.62 * w, 0.07 * w, "#FFFFFF")]
    if style == "leaves":
        leaf = lambda a: path(f"M 0 0.1 C {rnd(-0.25 * w)} {rnd(-0.3 * w)} {rnd(-0.1 * w)} {rnd(-0.75 * w)} 0 {rnd(-0.9 * w)} "
                              f"C {rnd(0.1 * w)} {rnd(-0.75 * w)} {rnd(0.25 * w)} {rnd(-0.3 * w)} 0 0.1 Z", trim, darker(trim), 3)
        shapes = []
        for dx, turn in ((-0.45, -40), (0, 0), (0.45, 40)):
            t = math.radians(turn)
            d = leaf(0)["d"]
            # Leaves lean out from the middle: rotate the outline's points about its foot.
            pts = d.replace("M", "").replace("C", "").replace("Z", "").split()
            nums = [float(v) for v in pts]
            out = []
            for i in range(0, len(nums), 2):
                x, y = nums[i], nums[i + 1]
                out.append((x * math.cos(t) - y * math.sin(t) + dx * w, x * math.sin(t) + y * math.cos(t) + 0.1 * w))
            seg = [f"M {rnd(out[0][0])} {rnd(out[0][1])}"]
            for i in range(1, len(out), 3):
                seg.append("C " + " ".join(f"{rnd(a)} {rnd(b)}" for a, b in out[i:i + 3]))
            shapes.append(path(" ".join(seg) + " Z", trim, darker(trim), 3))
        shapes.append(circle(0, 0.12 * w, 0.12 * w, "#FF7043", "#BF360C", 2))
        return shapes
    if style == "snowhat":
        return [path(f"M {rnd(-0.8 * w)} {rnd(0.25 * w)} C {rnd(-0.8 * w)} {rnd(-0.7 * w)} {rnd(0.8 * w)} {rnd(-0.7 * w)} "
                     f"{rnd(0.8 * w)} {rnd(0.25 * w)} Z", trim, darker(trim), 3),
                {"rect": [rnd(-0.88 * w), rnd(0.1 * w), rnd(1.76 * w), rnd(0.26 * w)], "fill": "#FFFFFF",
                 "stroke": "#B0BEC5", "stroke_width": 3},
                circle(0, -0.5 * w, 0.2 * w, "#FFFFFF", "#B0BEC5", 3)]
    if style == "horns":
        # Curled out to the sides, below the letters that sit over the king's head.
        horn = lambda s: path(f"M {rnd(s * 0.88 * w)} {rnd(0.45 * w)} C {rnd(s * 1.1 * w)} {rnd(0.4 * w)} {rnd(s * 1.3 * w)} "
                              f"{rnd(0.3 * w)} {rnd(s * 1.45 * w)} {rnd(-0.05 * w)} C {rnd(s * 1.4 * w)} {rnd(0.4 * w)} "
                              f"{rnd(s * 1.2 * w)} {rnd(0.65 * w)} {rnd(s * 0.95 * w)} {rnd(0.75 * w)} Z", "#FFF8E1", "#8D6E63", 3)
        return [horn(-1), horn(1)] + headwear("crown", hr * 0.5, trim, robe)
    if style == "turban":
        return [ellipse(0, 0, 0.8 * w, 0.42 * w, "#FFFFFF", "#BDBDBD", 3),
                path(f"M {rnd(-0.7 * w)} {rnd(0.1 * w)} C {rnd(-0.3 * w)} {rnd(-0.35 * w)} {rnd(0.3 * w)} {rnd(-0.1 * w)} "
                     f"{rnd(0.75 * w)} {rnd(-0.15 * w)}", None, "#BDBDBD", 3),
                circle(0, 0.02 * w, 0.13 * w, trim, darker(trim), 3),
                path(f"M 0 {rnd(-0.1 * w)} C {rnd(0.1 * w)} {rnd(-0.5 * w)} {rnd(0.3 * w)} {rnd(-0.6 * w)} {rnd(0.2 * w)} "
                     f"{rnd(-0.8 * w)}", None, trim, 5)]
    if style == "antenna":
        return [path(f"M 0 {rnd(0.1 * w)} L 0 {rnd(-0.55 * w)}", None, "#455A64", 6),
                circle(0, -0.62 * w, 0.14 * w, trim, darker(trim), 3),
                {"rect": [rnd(-0.3 * w), rnd(-0.05 * w), rnd(0.6 * w), rnd(0.2 * w)], "fill": "#78909C",
                 "stroke": "#455A64", "stroke_width": 3}]
    raise DataError("unknown headwear " + style)


# Headwear size against the head; and how tall a king may stand above his feet, so the camera
# centred on him (half of its 600 points) shows his whole head.
HEADWEAR_SCALE = {"crown": 0.7, "leaves": 0.8, "snowhat": 0.95, "horns": 1.0, "turban": 0.85, "antenna": 0.7}
KING_HEIGHT = 300


def shapes_top(shapes):
    """The highest point of a list of shapes (paths counted by every point they name, curves' handles too)."""
    top = 0.0
    for sh in shapes:
        if "circle" in sh:
            top = min(top, sh["circle"][1] - sh["circle"][2])
        elif "ellipse" in sh:
            top = min(top, sh["ellipse"][1] - sh["ellipse"][3])
        elif "rect" in sh:
            top = min(top, sh["rect"][1])
        else:
            nums = [float(v) for v in re.findall(r"-?\d*\.?\d+", sh["d"])]
            top = min([top] + nums[1::2])
    return top


def king_library():
    shapes, clips = {}, []
    for name, (robe, skin, trim, hc, hr, bw, hat) in KINGS.items():
        sym = "kq1.characters.king" + name
        n = "king_" + name + "_"
        line = darker(robe, 0.6)
        skin_line = darker(skin, 0.7)
        neck = hc + hr * 0.8
        hat_y = hc - hr * 0.75
        arm_len = min(120.0, max(60.0, -neck * 0.75))
        er, pr, ex, ey = 0.25 * hr, 0.12 * hr, 0.36 * hr, -0.08 * hr
        if hat == "snowhat":
            shapes[n + "body"] = [circle(0, -0.48 * -neck, 0.52 * -neck, robe, "#B0BEC5", 4),
                                  circle(0, -0.62 * -neck, 0.05 * -neck, "#37474F"),
                                  circle(0, -0.42 * -neck, 0.05 * -neck, "#37474F"),
                                  circle(0, -0.22 * -neck, 0.05 * -neck, "#37474F")]
        else:
            a = bw * 0.5
            shapes[n + "body"] = [
                path(f"M {rnd(-a)} {rnd(neck)} L {rnd(a)} {rnd(neck)} C {rnd(a + 10)} {rnd(neck * 0.5)} {rnd(bw)} {rnd(neck * 0.3)} "
                     f"{rnd(bw)} -10 C {rnd(bw * 0.6)} 4 {rnd(-bw * 0.6)} 4 {rnd(-bw)} -10 "
                     f"C {rnd(-bw)} {rnd(neck * 0.3)} {rnd(-a - 10)} {rnd(neck * 0.5)} {rnd(-a)} {rnd(neck)} Z", robe, line, 4),
                path(f"M {rnd(-bw * 0.98)} -18 C {rnd(-bw * 0.6)} -4 {rnd(bw * 0.6)} -4 {rnd(bw * 0.98)} -18", None, trim, 8),
                path(f"M 0 {rnd(neck)} L 0 -10", None, trim, 5),
                circle(0, neck * 0.55, 7, trim, darker(trim), 2), circle(0, neck * 0.3, 7, trim, darker(trim), 2)]
        shapes[n + "feet"] = [ellipse(-bw * 0.42, -6, 26, 12, darker(robe, 0.45)), ellipse(bw * 0.42, -6, 26, 12, darker(robe, 0.45))]
        shapes[n + "arm"] = [path(f"M -11 0 L 11 0 L 9 {rnd(arm_len)} L -9 {rnd(arm_len)} Z", robe, line, 3),
                             circle(0, arm_len + 8, 14, skin, skin_line, 3)]
        shapes[n + "head"] = [circle(-hr * 0.95, 0, hr * 0.2, skin, skin_line, 4), circle(hr * 0.95, 0, hr * 0.2, skin, skin_line, 4),
                              circle(0, 0, hr, skin, skin_line, 5),
                              circle(-hr * 0.55, hr * 0.3, hr * 0.13, "#F48FB1", opacity=0.6),
                              circle(hr * 0.55, hr * 0.3, hr * 0.13, "#F48FB1", opacity=0.6)]
        if hat == "antenna":
            shapes[n + "head"] = [{"rect": [rnd(-hr * 1.1), rnd(-hr * 0.25), rnd(hr * 2.2), rnd(hr * 0.5)], "fill": "#78909C",
                                   "stroke": "#455A64", "stroke_width": 3}] + shapes[n + "head"][2:]
        shapes[n + "whites"] = [circle(-ex, ey, er, "#FFFFFF", skin_line, 3), circle(ex, ey, er, "#FFFFFF", skin_line, 3)]
        shapes[n + "pupil"] = [circle(0, 0, pr, "#263238"), circle(-pr * 0.35, -pr * 0.35, pr * 0.35, "#FFFFFF")]
        lid = er + 1.5
        shapes[n + "lid_closed"] = [circle(0, 0, lid, skin, skin_line, 3), path(f"M {rnd(-lid)} 0 L {rnd(lid)} 0", None, "#263238", 3)]
        shapes[n + "lid_sleepy"] = [path(half_circle_top(lid), skin, skin_line, 3)]
        shapes[n + "lid_happy"] = [path(f"M {rnd(-lid)} {rnd(lid * 0.1)} C {rnd(-lid)} {rnd(lid * 1.3)} {rnd(lid)} {rnd(lid * 1.3)} "
                                        f"{rnd(lid)} {rnd(lid * 0.1)} C {rnd(lid * 0.5)} {rnd(lid * 0.45)} {rnd(-lid * 0.5)} "
                                        f"{rnd(lid * 0.45)} {rnd(-lid)} {rnd(lid * 0.1)} Z", skin, skin_line, 2)]
        m = 0.26 * hr
        shapes[n + "mouth_closed"] = [path(f"M {rnd(-m)} 0 C {rnd(-m * 0.4)} {rnd(m * 0.5)} {rnd(m * 0.4)} {rnd(m * 0.5)} {rnd(m)} 0",
                                           None, "#6D2E2E", 4)]
        shapes[n + "mouth_open"] = [ellipse(0, m * 0.2, m * 0.75, m * 0.55, "#8E2430", "#6D2E2E", 3),
                                    ellipse(0, m * 0.5, m * 0.4, m * 0.2, "#F06292")]
        shapes[n + "hat"] = headwear(hat, hr * HEADWEAR_SCALE[hat], trim, robe) if hat != "horns" else headwear(hat, hr, trim, robe)
        if hat_y + shapes_top(shapes[n + "hat"]) < -KING_HEIGHT or hc - hr < -KING_HEIGHT:
            raise DataError(f"the {name} king is taller than {KING_HEIGHT}: the camera on him would cut off his head")
        shapes[n + "visor"] = [circle(0, 0, hr * 1.06, "#1E3A5F", "#90A4AE", 6, opacity=0.9),
                               path(f"M {rnd(-hr * 0.6)} {rnd(-hr * 0.45)} C {rnd(-hr * 0.4)} {rnd(-hr * 0.8)} {rnd(hr * 0.1)} "
                                    f"{rnd(-hr * 0.85)} {rnd(hr * 0.3)} {rnd(-hr * 0.75)}", None, "#FFFFFF", 6)]
        shapes[n + "seat"] = [ellipse(0, 0, 48, 14, "#CFD8DC", "#607D8B", 4), ellipse(0, 6, 30, 6, "#80DEEA", opacity=0.8)]
        shapes[n + "flame"] = [path(f"M {rnd(-bw * 0.7)} -6 L {rnd(bw * 0.7)} -6 L 0 90 Z", "#FF9800", "#F4511E", 3),
                               path(f"M {rnd(-bw * 0.35)} -6 L {rnd(bw * 0.35)} -6 L 0 50 Z", "#FFEB3B")]
        clips.append(still_clip(sym + ".eye", [n + "pupil"]))
        # The socket follows the king's animation; the eye moves inside it towards what he looks at.
        clips.append(still_clip(sym + ".eyesocket", [sym + ".eye"]))
        clips.append(state_clip(sym + ".eyelids", [("open", []), ("happy", [n + "lid_happy"]),
                                                   ("sleepy", [n + "lid_sleepy"]), ("closed", [n + "lid_closed"])]))
        flap = [(0, {"layers": {n + "mouth_open": {"scale": 1}}})]
        for f in range(4, 180, 4):
            flap.append((f, {"layers": {n + "mouth_open": {"scale": 0.55 if (f // 4) % 2 else 1.05}}}))
        mouth = animated_clip(sym + ".mouth", [layer(n + "mouth_open")], [("open", flap, "stop")])
        # "closed" is a frame before "open": the smile, with the open mouth's layer empty.
        mouth["layers"].append({"keys": []})
        for k in mouth["layers"][0]["keys"]:
            k["frame"] += 1
        mouth["layers"][0]["keys"].insert(0, {"frame": 0, "show": None, "tween": False})
        mouth["layers"][1]["keys"] = [{"frame": 0, "show": n + "mouth_closed", "tween": False},
                                      {"frame": 1, "show": None, "tween": False}]
        mouth["labels"] = {"closed": 0, "open": 1}
        mouth["actions"] = {"0": ["stop"], str(mouth["frame_count"]): ["stop"]}
        mouth["frame_count"] += 1
        clips.append(mouth)
        for arm, side in (("rarm", 1), ("larm", -1)):
            wave = [(0, {"turn": 0})]
            for f, deg in ((8, 150), (14, 118), (20, 150), (26, 118), (32, 150), (40, 0)):
                wave.append((f, {"turn": side * deg}))
            c = animated_clip(sym + "." + arm, [layer(n + "arm")], [("rest", [(0, {})], "stop"), ("wave", wave, "stop")])
            clips.append(c)
        clips.append(seat_clip("world." + name + ".MonsterContainer"))
        seat_x = bw + 80
        head = [n + "head", n + "whites", sym + ".eyesocket", sym + ".eyelids", sym + ".mouth", n + "hat", n + "visor"]
        layers = [layer(n + "flame", alpha=0), layer(n + "seat", seat_x, -8, alpha=0),
                  layer("world." + name + ".MonsterContainer", seat_x, -16, alpha=0),
                  layer(n + "feet"), layer(n + "body"),
                  layer(sym + ".rarm", -bw * 0.62 - 6, neck + 18, rotation=18),
                  layer(sym + ".larm", bw * 0.62 + 6, neck + 18, rotation=-18),
                  layer(n + "head", 0, hc), layer(n + "whites", 0, hc),
                  layer(sym + ".eyesocket", -ex, hc + ey), layer(sym + ".eyesocket", ex, hc + ey),
                  layer(sym + ".eyelids", -ex, hc + ey), layer(sym + ".eyelids", ex, hc + ey),
                  layer(sym + ".mouth", 0, hc + 0.45 * hr), layer(n + "hat", 0, hat_y), layer(n + "visor", 0, hc, alpha=0)]
        bob = {s: {"dy": -4} for s in head}
        opened = {n + "visor": {"alpha": 1}, n + "seat": {"alpha": 1}, "world." + name + ".MonsterContainer": {"alpha": 1}}
        shut = {n + "seat": {"alpha": 0, "dx": -60}, "world." + name + ".MonsterContainer": {"alpha": 0, "dx": -60}}
        fly = dict(opened)
        fly[n + "flame"] = {"alpha": 1}
        crouch = {k: dict(v) for k, v in fly.items()}
        crouch[n + "flame"] = {"alpha": 1, "scale": 0.5}
        clips.append(animated_clip(sym, layers, [
            ("idle", [(0, {}), (30, {"layers": bob}), (59, {})], "loop"),
            ("opening", [(0, {"layers": shut}), (14, {"layers": opened}), (19, {"layers": opened})], "stop"),
            ("closing", [(0, {"layers": opened}), (14, {"layers": shut}), (19, {})], "stop"),
            ("takeoff", [(0, {"layers": crouch}), (10, {"dy": 8, "layers": crouch}), (30, {"dy": -60, "layers": fly}),
                         (50, {"dy": -260, "layers": fly}), (70, {"dy": -720, "layers": fly}),
                         (89, {"dy": -1500, "layers": fly})], "stop"),
        ]))
    return library("kq1/assets/images/characters/kings.json", shapes, clips)


# ---------------------------------------------------------------------------------------------------
# Island maps and their ground pictures

def outline_factor(name, a):
    """The island's radius at angle a as a share of its map ellipse's."""
    return 1 - sum(d * (1 + math.cos(k * (a - t))) / 2 for k, d, t in ISLAND_BAYS[name])


def outline_points(name, inset, n=48):
    """The island's outline, inset points inside the map's edge, through n points."""
    cx, cy = MAP_SIZE[0] / 2, MAP_SIZE[1] / 2
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        f = outline_factor(name, a)
        pts.append((cx + (cx - inset) * f * math.cos(a), cy + (cy - inset) * f * math.sin(a)))
    return pts


def on_ground(name, x, y, margin):
    """Whether (x, y) lies inside the island's outline drawn margin points inside the map's edge."""
    cx, cy = MAP_SIZE[0] / 2, MAP_SIZE[1] / 2
    ex, ey = (x - cx) / (cx - margin), (y - cy) / (cy - margin)
    return math.hypot(ex, ey) <= outline_factor(name, math.atan2(ey, ex))


def check_layout(row):
    """Every scene point and tube lies on the walkable ground; tubes keep clear of the scene points."""
    name = row["name"]
    kx, ky = king_at(name)
    points = SCRIPT_POINTS + [SPAWN, (kx, ky)]
    left, right, up = LETTER_REACH[name]
    king_box = (kx + min(left, -FIGURE_HALF_WIDTH), kx + max(right, FIGURE_HALF_WIDTH), ky + min(up, -KING_HEIGHT), ky + 20)
    boxes = [("the king", king_box)]
    for game, x, y in row["tubes"]:
        points.append((x, y))
        box = (x + TUBE_BOX[0], x + TUBE_BOX[1], y + TUBE_BOX[2], y + TUBE_BOX[3])
        boxes.append((f"the {game} tube", box))
        for px, py in SCRIPT_POINTS + [SPAWN]:
            if math.hypot(x - px, y - py) < TUBE_CLEARANCE:
                raise DataError(f"{name}: the {game} tube at {x},{y} is too near the scene point {px},{py}")
        if box[1] > king_box[0] and box[0] < king_box[1] and box[3] > king_box[2] and box[2] < king_box[3]:
            raise DataError(f"{name}: the {game} tube at {x},{y} stands in the king's way")
    for vx, vy in (SCRIPT_POINTS[0], SPAWN):
        for what, (x0, x1, y0, y1) in boxes:
            if x0 < vx - VIEW[0] / 2 or x1 > vx + VIEW[0] / 2 or y0 < vy - VIEW[1] / 2 or y1 > vy + VIEW[1] / 2:
                raise DataError(f"{name}: {what} is out of the camera's view on the monster at {vx},{vy}")
    for x, y in points:
        if not on_ground(name, x, y, SHORE + 40):  # the monster's own radius and a little more
            raise DataError(f"{row['name']}: {x},{y} is off the walkable ground")
    if row["name"] == "meadow":
        for game, x, y in row["tubes"]:
            if abs(x - MEADOW_WRECK[0]) < 200 and abs(y - MEADOW_WRECK[1]) < 150:
                raise DataError(f"meadow: the {game} tube at {x},{y} lies under the crashed ship")
    games = [g for g, _, _ in row["tubes"]]
    if row["name"] == "meadow" and games != ["dash", "build", "duck", "run"]:
        raise DataError("meadow: the king opens the tubes in the order dash, build, duck, run")
    if not games or len(set(games)) != len(games):
        raise DataError(f"{row['name']}: needs tubes, each to a game of its own")


def shore_wall(name):
    pts = outline_points(name, SHORE)
    return [rnd(v) for x, y in pts + pts[:1] for v in (x, y)]


def island_map(row):
    name = row["name"]
    w, h = MAP_SIZE
    objects = [{"name": "spawn", "position": list(SPAWN)},
               {"name": "king", "class": "kq1.world.King", "visual": "kq1.characters.king" + name, "position": list(king_at(name))}]
    for game, x, y in row["tubes"]:
        objects.append({"name": "tube_" + game, "class": "kqcore.world.TubeEntrance",
                        "visual": "kq1/assets/images/objects/tube-entrance.png", "properties": {"game": game},
                        "position": [x, y]})
    m = {"id": "map_kq1_" + name, "version": 2, "background_color": LOOKS[name][2], "bounds": [0, 0, w, h],
         "walls": [shore_wall(name)],
         "scenery": [{"name": "ground", "elements": [{"visual": f"islands/{name}/ground.png", "position": [w // 2, h // 2]}]}],
         "objects": objects}
    lines = ['{"maps": [{']
    keys = list(m)
    for i, k in enumerate(keys):
        end = "," if i < len(keys) - 1 else ""
        if k == "objects":
            lines.append(' "objects": [')
            lines.append(",\n".join("  " + json.dumps(o) for o in objects))
            lines.append(" ]" + end)
        else:
            lines.append(f" {json.dumps(k)}: {json.dumps(m[k])}{end}")
    lines.append("}]}")
    return "\n".join(lines) + "\n"


class Rand:
    """A small fixed random sequence, so the pictures come out the same on every run."""

    def __init__(self, seed):
        self.v = seed

    def next(self):
        self.v = (self.v * 1103515245 + 12345) % 2147483648
        return self.v / 2147483648


def decoration(kind, x, y, size, accent, ground, r):
    g = darker(ground, 0.75)
    if kind == "flowers":
        out = []
        for i in range(5):
            a = 2 * math.pi * i / 5
            out.append(circle(x + math.cos(a) * size * 0.35, y + math.sin(a) * size * 0.35, size * 0.3, accent, darker(accent), 2))
        out.append(circle(x, y, size * 0.25, "#FFEB3B", "#F9A825", 2))
        return out
    if kind == "palms":
        return [path(f"M {rnd(x - 6)} {rnd(y)} L {rnd(x + 6)} {rnd(y)} L {rnd(x + 3)} {rnd(y - size * 1.6)} "
                     f"L {rnd(x - 3)} {rnd(y - size * 1.6)} Z", "#8D6E63", "#5D4037", 3)] + [
            ellipse(x + dx * size * 0.5, y - size * 1.7 + dy * size * 0.2, size * 0.6, size * 0.22, "#2E7D32", "#1B5E20", 3)
            for dx, dy in ((-1, 0), (1, 0), (0, -1))] + [circle(x, y - size * 1.55, size * 0.15, accent, darker(accent), 2)]
    if kind == "pines":
        return [path(poly([(x - size * 0.6, y), (x + size * 0.6, y), (x, y - size * 1.8)]), "#2E7D32", "#1B5E20", 3),
                path(poly([(x - size * 0.45, y - size * 0.9), (x + size * 0.45, y - size * 0.9), (x, y - size * 2.1)]),
                     "#FFFFFF", "#B0BEC5", 3)]
    if kind == "weed":
        return [path(f"M {rnd(x + dx)} {rnd(y)} C {rnd(x + dx - 14)} {rnd(y - size * 0.6)} {rnd(x + dx + 14)} "
                     f"{rnd(y - size)} {rnd(x + dx)} {rnd(y - size * 1.5)}", None, c, 7)
                for dx, c in ((-12, "#2E7D32"), (0, "#43A047"), (12, "#66BB6A"))] + [
            circle(x + size * 0.6, y - size * 0.2, size * 0.18, accent, darker(accent), 2)]
    if kind == "crystals":
        return [path(poly([(x + dx - size * 0.2, y), (x + dx + size * 0.2, y), (x + dx + size * 0.12, y - hgt),
                           (x + dx, y - hgt - size * 0.25), (x + dx - size * 0.12, y - hgt)]), accent, darker(accent), 3)
                for dx, hgt in ((-size * 0.3, size * 0.9), (size * 0.1, size * 1.4), (size * 0.45, size * 0.7))]
    if kind == "cacti":
        return [path(f"M {rnd(x - 10)} {rnd(y)} L {rnd(x - 10)} {rnd(y - size * 1.4)} C {rnd(x - 10)} {rnd(y - size * 1.6)} "
                     f"{rnd(x + 10)} {rnd(y - size * 1.6)} {rnd(x + 10)} {rnd(y - size * 1.4)} L {rnd(x + 10)} {rnd(y)} Z",
                     accent, darker(accent), 3),
                path(f"M {rnd(x - 10)} {rnd(y - size * 0.7)} L {rnd(x - size * 0.5)} {rnd(y - size * 0.7)} "
                     f"L {rnd(x - size * 0.5)} {rnd(y - size * 1.1)}", None, darker(accent), 9)]
    if kind == "lights":
        return [{"rect": [rnd(x - size * 0.6), rnd(y - size * 0.4), rnd(size * 1.2), rnd(size * 0.8)], "fill": g,
                 "stroke": darker(g), "stroke_width": 3}] + [
            circle(x + dx * size * 0.35, y, size * 0.14, c) for dx, c in ((-1, accent), (0, "#FFEB3B"), (1, "#69F0AE"))]
    if kind == "craters":
        return [ellipse(x, y, size, size * 0.55, g, darker(g), 3), ellipse(x + size * 0.1, y + size * 0.1, size * 0.7, size * 0.33, darker(g, 0.9))]
    raise DataError("unknown decoration " + kind)


def ground_picture(row):
    name = row["name"]
    ground, patch, surround, accent, kind = LOOKS[name]
    w, h = MAP_SIZE
    r = Rand(sum(map(ord, name)))
    body = [f'<rect width="{w}" height="{h}" fill="{surround}"/>']
    shore = path(smooth_closed(outline_points(name, 8)), darker(ground, 0.85), darker(ground, 0.6), 8)
    body.append(svg_element(shore))
    body.append(svg_element(path(smooth_closed(outline_points(name, 30)), ground)))
    def on_island(x, y, margin):
        return on_ground(name, x, y, margin)

    patches = 0
    while patches < 7:
        x, y, rx, ry = 120 + r.next() * (w - 240), 120 + r.next() * (h - 240), 90 + r.next() * 120, 50 + r.next() * 60
        if not on_island(x, y, max(rx, ry) + 60):
            continue
        body.append(svg_element(path(blob(x, y, rx, ry, 0.15, 8, r.next() * 6), patch)))
        patches += 1
    kx, ky = king_at(name)
    body.append(svg_element(ellipse(kx, ky + 10, 190, 60, patch, darker(patch, 0.85), 4)))
    keep_clear = SCRIPT_POINTS + [(kx, ky), SPAWN, MEADOW_WRECK] + [(x, y) for _, x, y in row["tubes"]]
    placed = 0
    while placed < 26:
        x, y = 90 + r.next() * (w - 180), 120 + r.next() * (h - 200)
        if (not on_island(x, y, 110) or any(math.hypot(x - px, y - py) < 150 for px, py in keep_clear)
                or abs(x - kx) < 260 and ky - 400 < y < ky + 40):
            continue
        for shp in decoration(kind, x, y, 28 + r.next() * 22, accent, ground, r):
            body.append(svg_element(shp))
        placed += 1
    for _, x, y in row["tubes"]:
        body.append(svg_element(ellipse(x, y + 6, 95, 34, darker(ground, 0.8))))
    return svg(w, h, body)


def king_face(name, scale):
    """The king's head as picture shapes, centred on the head, for the map icons."""
    robe, skin, trim, hc, hr, bw, hat = KINGS[name]
    n = "king_" + name + "_"
    lib = king_shapes()
    out = []
    for part, dy in (("head", 0), ("whites", 0), ("mouth_closed", 0.45 * hr), ("hat", -hr * 0.85)):
        for shp in lib[n + part]:
            out.append((shp, 0, dy))
    er, pr, ex, ey = 0.25 * hr, 0.12 * hr, 0.36 * hr, -0.08 * hr
    for sx in (-1, 1):
        for shp in lib[n + "pupil"]:
            out.append((shp, sx * ex, ey))
    return out


_king_shapes = {}


def king_shapes():
    if not _king_shapes:
        _king_shapes.update(king_library()["shapes"])
    return _king_shapes


def king_icon(name):
    hr = KINGS[name][4]
    size = 96
    scale = 30.0 / hr
    ground = LOOKS[name][0]
    body = [svg_element(path("M 48 118 L 30 86 L 66 86 Z", "#FFFFFF", "#37474F", 3)),
            svg_element(circle(48, 52, 44, "#FFFFFF", "#37474F", 4)), svg_element(circle(48, 52, 37, ground))]
    for shp, dx, dy in king_face(name, scale):
        body.append(svg_element(shp, 48 + dx * scale, 58 + dy * scale, scale))
    return svg(size, 122, body)


def small_outline(name, x, y, rx, ry):
    """The island's outline drawn small, for the map of all the islands."""
    cx, cy = MAP_SIZE[0] / 2, MAP_SIZE[1] / 2
    return smooth_closed([(x + (px - cx) * rx / cx, y + (py - cy) * ry / cy) for px, py in outline_points(name, 0, 32)])


def island_map_picture(rows):
    w, h = 1200, 800
    r = Rand(7)
    body = [f'<rect width="{w}" height="{h}" fill="#29B6F6"/>']
    for _ in range(40):
        x, y = r.next() * w, r.next() * h
        body.append(svg_element(path(f"M {rnd(x)} {rnd(y)} C {rnd(x + 10)} {rnd(y - 6)} {rnd(x + 20)} {rnd(y - 6)} {rnd(x + 30)} {rnd(y)}",
                                     None, "#81D4FA", 3)))
    trail = " ".join(("M" if i == 0 else "L") + f" {x} {y + 20}" for i, (_, x, y) in enumerate(MAP_ICONS))
    for (name, x, y) in MAP_ICONS:
        ground, patch, _, accent, _ = LOOKS[name]
        body.append(svg_element(path(small_outline(name, x, y + 12, 95, 60), "#FFE082", "#F9A825", 4)))
        body.append(svg_element(path(small_outline(name, x, y + 8, 80, 48), ground, darker(ground, 0.7), 3)))
        body.append(svg_element(path(blob(x - 25, y + 16, 30, 14, 0.1, 7, 1), patch)))
    body.append(f'<path d="{trail}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"/>')
    return svg(w, h, body)


# ---------------------------------------------------------------------------------------------------
# Hide-and-seek toys: a box that opens, the toy, its hiding action and its return.

def toy_drawings():
    skin = "#FFE0B2"
    return {
        "ImgFairy": [path("M -4 -60 C -40 -100 -52 -60 -30 -44 C -46 -30 -24 -18 -4 -44 Z", "#E1F5FE", "#81D4FA", 3, opacity=0.9),
                     path("M 4 -60 C 40 -100 52 -60 30 -44 C 46 -30 24 -18 4 -44 Z", "#E1F5FE", "#81D4FA", 3, opacity=0.9),
                     path("M -20 0 L 20 0 L 8 -50 L -8 -50 Z", "#F48FB1", "#C2185B", 3),
                     circle(0, -64, 16, skin, "#BF8F6B", 3), path("M -16 -70 C -14 -88 14 -88 16 -70 Z", "#FFD54F", "#F9A825", 2),
                     circle(-6, -64, 2.5, "#263238"), circle(6, -64, 2.5, "#263238"),
                     path("M 20 -40 L 36 -62", None, "#8D6E63", 3), circle(37, -64, 5, "#FFEB3B", "#F9A825", 2)],
        "ImgHedgehog": [path(" ".join(["M -42 -4"] + [f"L {rnd(-42 + i * 7)} {-50 + (i % 2) * 14 - abs(i - 6) * 2}" for i in range(13)]
                                      + ["L 44 -4 Z"]), "#6D4C41", "#3E2723", 3),
                        ellipse(26, -16, 22, 16, "#D7A86E", "#8D6E63", 3), circle(46, -18, 5, "#263238"),
                        circle(28, -22, 3, "#263238"), ellipse(-20, -2, 10, 5, "#3E2723"), ellipse(16, -2, 10, 5, "#3E2723")],
        "ImgHand": [path("M -6 0 C -10 -20 -8 -30 -12 -40 L 12 -40 C 8 -30 10 -20 6 0 Z", "#90CAF9", "#1565C0", 3),
                    path("M -22 -40 C -26 -60 -24 -76 -16 -78 C -12 -92 -2 -94 2 -84 C 6 -96 18 -94 18 -82 C 26 -88 34 -80 30 -70 "
                         "C 40 -70 42 -58 30 -48 C 22 -40 -12 -34 -22 -40 Z", "#FFFFFF", "#424242", 3),
                    circle(-6, -62, 3, "#263238"), circle(10, -62, 3, "#263238"),
                    path("M -6 -52 C 0 -46 6 -46 12 -52", None, "#424242", 3)],
        "ImgPokeTrumpet": [path("M -30 -36 L 10 -42 L 10 -30 L -30 -24 Z", "#FFC107", "#FF8F00", 3),
                           path("M 10 -44 C 24 -48 34 -62 40 -70 L 40 -4 C 34 -12 24 -26 10 -28 Z", "#FFCA28", "#FF8F00", 3),
                           circle(-14, -46, 6, "#FFC107", "#FF8F00", 2), circle(-2, -47, 6, "#FFC107", "#FF8F00", 2),
                           path("M -24 0 L -20 -26 M 2 0 L 0 -30", None, "#FF8F00", 4),
                           circle(26, -40, 3, "#263238"), circle(26, -28, 3, "#263238")],
        "ImgNoiseyBird": [circle(0, -34, 30, "#4FC3F7", "#0277BD", 3), ellipse(-20, -34, 14, 20, "#29B6F6", "#0277BD", 3),
                          circle(10, -44, 9, "#FFFFFF", "#0277BD", 2), circle(12, -44, 4, "#263238"),
                          path("M 26 -40 L 44 -34 L 26 -28 Z", "#FFA000", "#E65100", 2),
                          path("M -6 -4 L -10 4 M 8 -4 L 12 4", None, "#E65100", 4)],
        "ImgHeliBean": [ellipse(0, -32, 22, 30, "#8BC34A", "#33691E", 3), circle(-8, -38, 4, "#263238"), circle(8, -38, 4, "#263238"),
                        path("M -8 -24 C -2 -18 4 -18 10 -24", None, "#33691E", 3), path("M 0 -62 L 0 -72", None, "#455A64", 4),
                        ellipse(0, -74, 34, 5, "#FF7043", "#BF360C", 2)],
    }


TOY_ACTIONS = {
    "ImgFairy": [(6, {"dy": -30, "turn": -10}), (12, {"dy": -50, "turn": 10}), (18, {"dy": -70, "turn": -10}), (24, {"dy": -90})],
    "ImgHedgehog": [(4, {"dx": -6}), (8, {"dx": 6}), (12, {"dx": -6}), (16, {"dx": 6, "dy": 10}), (24, {"dy": 24})],
    "ImgHand": [(6, {"turn": 20}), (12, {"turn": -20}), (18, {"turn": 20}), (24, {"dy": 20})],
    "ImgPokeTrumpet": [(6, {"scale": 1.2}), (10, {"scale": 1}), (16, {"scale": 1.2}), (24, {"dy": -40, "dx": 30})],
    "ImgNoiseyBird": [(4, {"dy": -20}), (8, {"dy": -10}), (12, {"dy": -40}), (24, {"dy": -100, "dx": 60})],
    "ImgHeliBean": [(6, {"dy": -30, "turn": 8}), (12, {"dy": -60, "turn": -8}), (18, {"dy": -100, "turn": 8}), (24, {"dy": -150})],
}


def toy_library():
    shapes = {"toybox_base": [path("M -46 0 L 46 0 L 46 -56 L -46 -56 Z", "#EF5350", "#B71C1C", 4),
                              path("M -8 0 L 8 0 L 8 -56 L -8 -56 Z", "#FFEB3B")],
              "toybox_lid": [path("M -52 0 L 52 0 L 52 -16 L -52 -16 Z", "#E53935", "#B71C1C", 4),
                             path("M -8 0 L 8 0 L 8 -16 L -8 -16 Z", "#FFEB3B"),
                             path("M 0 -16 C -30 -44 -40 -10 0 -16 C 40 -10 30 -44 0 -16 Z", "#FFEB3B", "#F9A825", 3)],
              "toy_sparkle": [path(poly([(0, -18), (5, -5), (18, 0), (5, 5), (0, 18), (-5, 5), (-18, 0), (-5, -5)]), "#FFF59D", "#FBC02D", 2)]}
    clips = []
    for name, drawing in toy_drawings().items():
        shapes["toy_" + name] = drawing
        base = [layer("toybox_base"), layer("toy_" + name, 0, -20, scale=0.3, alpha=0), layer("toybox_lid", 0, -56),
                layer("toy_sparkle", 0, -70, alpha=0)]
        toy, box, lid, spark = "toy_" + name, "toybox_base", "toybox_lid", "toy_sparkle"
        out = {toy: {"dy": 20, "scale": 1 / 0.3, "alpha": 1}, box: {"alpha": 0}, lid: {"alpha": 0}}
        action = [(0, {"layers": out})] + [(f, {"layers": {**out, toy: {**out[toy], "dx": p.get("dx", 0), "dy": 20 + p.get("dy", 0),
                                                                           "turn": p.get("turn", 0),
                                                                           "scale": out[toy]["scale"] * p.get("scale", 1)}}})
                                           for f, p in TOY_ACTIONS[name]]
        last = action[-1][1]["layers"][toy]
        action.append((34, {"layers": {**out, toy: {**last, "scale": 0.01, "alpha": 0}, spark: {"alpha": 1, "scale": 1.6}}}))
        action.append((36, {"layers": {**out, toy: {**last, "scale": 0.01, "alpha": 0}}}))
        hidden = {**out, toy: {**out[toy], "scale": 0.01, "alpha": 0}}
        clips.append(animated_clip("kq.world.objects." + name, base, [
            ("closed", [(0, {})], "stop"),
            ("opening", [(0, {}), (8, {"layers": {lid: {"dy": -40, "turn": -30}}}),
                         (20, {"layers": {lid: {"dy": -70, "dx": -60, "turn": -80, "alpha": 0},
                                          toy: {"dy": -40, "scale": 1 / 0.3 * 0.9, "alpha": 1}, spark: {"alpha": 1}}}),
                         (40, {"layers": {lid: {"alpha": 0}, toy: {"dy": -10, "scale": 1 / 0.3, "alpha": 1}, box: {"alpha": 0.3}}}),
                         (50, {"layers": out})], "stop"),
            ("boxgone", [(0, {"layers": out}), (15, {"layers": {**out, toy: {**out[toy], "dy": 12}}}), (29, {"layers": out})], "loop"),
            ("action", action, "stop"),
            ("disappear", [(0, {"layers": out}), (10, {"layers": {**hidden, spark: {"alpha": 1, "scale": 1.5}}}), (14, {"layers": hidden})],
             "stop"),
            ("appear", [(0, {"layers": {**hidden, spark: {"alpha": 1, "scale": 1.5}}}),
                        (8, {"layers": {**out, toy: {**out[toy], "scale": out[toy]["scale"] * 1.25}}}), (14, {"layers": out})], "stop"),
        ]))
    return library("kq1/assets/images/objects/toys.json", shapes, clips)


# ---------------------------------------------------------------------------------------------------
# The spaceship's eight parts (drawn about their own centres) and the whole ship.

SHIP_PARTS = [  # symbol suffix, assembled position (the view's layout keeps its own copy of both positions)
    ("Engine", (-34, -21)), ("Booster", (-201, -2)), ("FuelTank", (-18, 67)), ("WingBottom", (-139, 132)),
    ("WingTop", (-145, -133)), ("Dish", (10, -115)), ("Body", (-33, -9)), ("Cockpit", (160, -23)),
]


def ship_part_drawings():
    hull, line, red = "#E8EEF2", "#5C6B7A", "#E63946"
    return {
        "Body": [path("M -130 -55 L 100 -55 C 125 -55 135 -30 135 0 C 135 30 125 55 100 55 L -130 55 C -140 40 -140 -40 -130 -55 Z",
                      hull, line, 6),
                 {"rect": [-110, -8, 210, 16], "fill": "#457B9D"}, circle(-60, -25, 14, "#7FD1FF", line, 4),
                 circle(0, -25, 14, "#7FD1FF", line, 4), circle(60, -25, 14, "#7FD1FF", line, 4)],
        "Cockpit": [path("M -60 -52 C 10 -52 60 -20 60 0 C 60 20 10 52 -60 52 Z", red, "#8D1B2A", 6),
                    path("M -40 -30 C 0 -30 30 -12 34 0 L -40 0 Z", "#BDE8FF", line, 4)],
        "Booster": [path("M -45 -40 L 45 -46 L 45 46 L -45 40 Z", "#A8B4BF", line, 5),
                    path("M -45 -30 L -70 -40 L -70 40 L -45 30 Z", "#5C6B7A", line, 4),
                    {"rect": [-20, -40, 10, 80], "fill": red}],
        "Dish": [path("M -45 -10 C -40 25 40 25 45 -10 Z", "#CFD8DC", line, 5), path("M 0 12 L 0 54", None, line, 8),
                 path("M 0 5 L 0 -25", None, line, 4), circle(0, -28, 7, red, "#8D1B2A", 3)],
        "FuelTank": [path("M -55 -20 L 55 -20 C 68 -20 68 20 55 20 L -55 20 C -68 20 -68 -20 -55 -20 Z", "#FFB703", "#B7791F", 5),
                     path("M -25 -20 L -25 20 M 25 -20 L 25 20", None, "#B7791F", 4)],
        "WingBottom": [path("M 60 -82 L -40 30 L -62 30 L -30 -82 Z", red, "#8D1B2A", 5)],
        "WingTop": [path("M 60 80 L -40 -30 L -62 -30 L -30 80 Z", red, "#8D1B2A", 5)],
        "Engine": [path("M -40 -24 L 40 -24 L 40 24 L -40 24 Z", "#6C757D", "#343A40", 5), circle(0, 0, 14, "#80DEEA", "#00838F", 4),
                   path("M -30 -12 L -16 -12 M -30 12 L -16 12 M 16 -12 L 30 -12 M 16 12 L 30 12", None, "#ADB5BD", 4)],
    }


def ship_parts_library():
    shapes, clips = {}, []
    for name, drawing in ship_part_drawings().items():
        shapes["shippart_" + name] = drawing
        clips.append(still_clip("kq.core.ui.ImgShip" + name, ["shippart_" + name]))
    clips.append({"class_name": "kq.core.ui.ImgShip", "frame_count": 1,
                  "layers": [{"show": "kq.core.ui.ImgShip" + n, "keys": [{"frame": 0, "x": x, "y": y}]} for n, (x, y) in SHIP_PARTS]})
    return library("kq1/assets/images/ship-parts/shipparts.json", shapes, clips)


def blueprint_background():
    w, h = 720, 520
    body = [f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="24" fill="#1E5AA8" stroke="#FFFFFF" stroke-width="6"/>']
    for x in range(40, w, 40):
        body.append(f'<path d="M {x} 10 L {x} {h - 10}" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="2"/>')
    for y in range(40, h, 40):
        body.append(f'<path d="M 10 {y} L {w - 10} {y}" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="2"/>')
    body.append(f'<rect x="24" y="24" width="{w - 48}" height="{h - 48}" rx="14" fill="none" stroke="#FFFFFF" '
                'stroke-opacity="0.6" stroke-width="3" stroke-dasharray="12 8"/>')
    return svg(w, h, body)


def tube_entrance_picture():
    body = [svg_element(ellipse(70, 46, 64, 26, "#3A7BD5", "#1C3F7A", 5)), svg_element(ellipse(70, 44, 48, 16, "#1C2340")),
            svg_element(path("M 30 40 C 40 30 60 28 70 28", None, "#BFE3F7", 4))]
    return svg(140, 80, body)


# ---------------------------------------------------------------------------------------------------
# The intro's planets and storm, the meadow's crash, and the monster's spaceship.

SHIP_HULL = [  # the monster's ship from the side, nose to the right (as the intro's side view)
    path("M -150 -20 L 60 -30 C 130 -30 180 -6 190 14 C 180 34 130 52 60 52 L -150 44 Z", "#E8EEF2", "#5C6B7A", 5),
    path("M -110 -18 L -170 -80 L -60 -24 Z", "#E63946", "#8D1B2A", 4),
    path("M -110 44 L -170 100 L -56 46 Z", "#E63946", "#8D1B2A", 4),
    {"rect": [-120, 18, 230, 10], "fill": "#457B9D"},
    circle(130, 20, 9, "#7FD1FF", "#5C6B7A", 3), circle(-90, 2, 7, "#7FD1FF", "#5C6B7A", 3)]
SHIP_RIM = [path("M -60 -32 L 70 -32 L 70 -22 L -60 -22 Z", "#A8B4BF", "#5C6B7A", 3)]
SHIP_DOME = [path("M -60 -28 C -60 -130 70 -130 70 -28 Z", "#BDE8FF", "#5C6B7A", 4, opacity=0.35),
             path("M -38 -50 C -36 -88 -12 -104 12 -106 C -8 -96 -26 -78 -30 -50 Z", "#FFFFFF", opacity=0.7)]
SHIP_FLAME = [path("M -150 -6 L -240 14 L -150 34 Z", "#FB8500"), path("M -150 2 L -200 14 L -150 26 Z", "#FFE066")]
SEAT = (5, -30)


def planet_shapes():
    return {
        "planet1": [circle(0, 0, 120, "#F4A261", "#B5651D", 6), ellipse(-30, -30, 40, 22, "#E76F51", opacity=0.6),
                    ellipse(40, 50, 30, 16, "#E76F51", opacity=0.6),
                    path("M -200 20 C -200 -20 200 -40 200 0 C 200 30 -200 60 -200 20 Z", None, "#FFE8B0", 10)],
        "planet2": [circle(0, 0, 90, "#4D96FF", "#1D3557", 6), path("M -86 -20 C -40 -8 40 -8 86 -20", None, "#A9DEF9", 12),
                    path("M -80 40 C -30 52 30 52 80 40", None, "#A9DEF9", 10)],
        "planet3": [circle(0, 0, 70, "#9B5DE5", "#5A189A", 6), circle(-22, -18, 16, "#7B2CBF"), circle(26, 20, 12, "#7B2CBF"),
                    circle(10, -40, 8, "#7B2CBF")],
        "planet4": [circle(0, 0, 55, "#52B788", "#2D6A4F", 5), circle(90, -50, 16, "#DEE2E6", "#6C757D", 3)],
    }


def intro_library():
    shapes = {"intro_" + k: v for k, v in planet_shapes().items()}
    clips = [still_clip(f"kq1.world.objects.planet{i}", [f"intro_planet{i}"]) for i in range(1, 5)]
    cloud = "#4A4E69"
    shapes["storm_clouds"] = [path(blob(x, y, rx, ry, 0.12, 9, x / 100), c, opacity=0.92)
                              for x, y, rx, ry, c in ((-300, -200, 260, 130, cloud), (0, -240, 320, 150, "#3A3D55"),
                                                      (280, -180, 240, 120, cloud), (-200, 60, 260, 140, "#3A3D55"),
                                                      (160, 90, 300, 150, cloud), (0, 260, 330, 120, "#2F3147"))]
    shapes["storm_rain"] = [path(" ".join(f"M {x} {y} L {x - 20} {y + 60}" for x in range(-380, 400, 45) for y in (-80, 120, 300)),
                                 None, "#A9DEF9", 3)]
    shapes["storm_bolt"] = [path("M 20 -120 L -40 20 L 0 20 L -50 170 L 70 -10 L 25 -10 L 70 -120 Z", "#FFE066", "#FFB703", 4)]
    shapes["storm_flash"] = [ellipse(0, 0, 460, 360, "#FFFFFF", opacity=0.35)]
    base = [layer("storm_rain", alpha=0.7), layer("storm_clouds"), layer("storm_bolt", -60, 60, alpha=0), layer("storm_bolt", 180, 0, alpha=0),
            layer("storm_flash", alpha=0)]
    flash1 = {"layers": {"storm_bolt": {"alpha": 1}, "storm_flash": {"alpha": 1}}}
    clip = animated_clip("kq1.world.objects.storm", base, [("rumble", [
        (0, {}), (10, {}), (11, flash1), (15, {"layers": {"storm_bolt": {"alpha": 1}}}), (17, {}), (30, {"dx": 10}),
        (40, {"dx": 10}), (41, {"dx": 10, **flash1}), (44, {"dx": 10}), (59, {})], "loop")])
    # The storm plays from its start when told to play: no label, so play without a name runs it.
    clip.pop("labels")
    clips.append(clip)
    return library("kq1/assets/images/intro/intro.json", shapes, clips)


def along(origin, turn_deg, offset):
    t = math.radians(turn_deg)
    ox, oy = offset
    return origin[0] + ox * math.cos(t) - oy * math.sin(t), origin[1] + ox * math.sin(t) + oy * math.cos(t)


def meadow_library():
    shapes = {"crash_hull": SHIP_HULL + [path("M 20 -20 L 40 0 L 30 12 L 52 30", None, "#37474F", 4),
                                         ellipse(-60, 30, 40, 14, "#37474F", opacity=0.5)],
              "crash_rim": SHIP_RIM, "crash_dome": SHIP_DOME, "crash_puff": [circle(0, 0, 40, "#9E9E9E", opacity=0.8)],
              "crash_smoke": [circle(0, 0, 70, "#BDBDBD", opacity=0.7)]}
    clips = [seat_clip("kq1.world.meadow.MonsterContainerCrash")]
    # The cockpit: the rim and the glass dome, which flies off and lands on the grass.
    clips.append(animated_clip("kq1.world.meadow.ImgCockpit", [layer("crash_rim"), layer("crash_dome")], [
        ("closed", [(0, {})], "stop"),
        ("landed", [(0, {}), (8, {"layers": {"crash_dome": {"dy": -160, "dx": 60, "turn": 40}}}),
                    (16, {"layers": {"crash_dome": {"dy": -120, "dx": 170, "turn": 100}}}),
                    (22, {"layers": {"crash_dome": {"dy": 40, "dx": 230, "turn": 170}}}),
                    (26, {"layers": {"crash_dome": {"dy": 30, "dx": 240, "turn": 180}}})], "stop")]))
    # The crash: the ship dives in from the top left, hits the meadow, skids and stops (clip units are
    # the map's divided by the object's scale 0.7; it stands at 648, 980).
    path_keys = [(1, (-1210, -1690), 40), (18, (-40, -660), 35), (26, (-70, -600), 20), (34, (-55, -565), 8), (40, (-60, -557), 12)]
    ship_layers = [("crash_hull", (0, 0)), ("kq1.world.meadow.MonsterContainerCrash", SEAT), ("kq1.world.meadow.ImgCockpit", (0, 0))]
    layers = []
    for show, off in ship_layers:
        # Nothing shows before the crash: an empty first frame leaves the clip's anchor at its origin.
        keys = [{"frame": 0, "show": None, "tween": False}]
        for f, at, turn in path_keys:
            x, y = along(at, turn, off)
            keys.append({"frame": f, "x": rnd(x), "y": rnd(y), "rotation": turn, "alpha": 1, "tween": f != 1})
        keys[1]["show"] = show
        if show.endswith("MonsterContainerCrash"):
            # The monster has climbed out when the scene shows it beside the wreck.
            keys.append({"frame": 125, "alpha": 1})
            keys.append({"frame": 126, "alpha": 0, "tween": False})
        layers.append({"show": show, "keys": keys})
    smoke = []
    for i in range(5):
        f0 = 20 + i * 6
        x0, y0 = -60 + (i - 2) * 40, -600
        smoke.append({"show": "crash_smoke", "keys": [{"frame": 0, "show": None, "tween": False},
                                                      {"frame": f0, "show": "crash_smoke", "alpha": 0, "scale": 0.3, "x": x0,
                                                       "y": y0, "tween": False},
                                                      {"frame": f0 + 30, "alpha": 0.8, "scale": 1, "x": x0 + 20, "y": y0 - 120},
                                                      {"frame": f0 + 80, "alpha": 0, "scale": 1.6, "x": x0 + 40, "y": y0 - 260}]})
    clips.append({"class_name": "kq1.world.meadow.ImgCrash", "frame_count": 131, "labels": {"ready": 0, "crash": 1},
                  "actions": {"0": ["stop"], "130": ["stop"]}, "layers": smoke + layers})
    # The explosion: nothing until it bangs.
    shapes["bang_star"] = [path(poly([(math.cos(a) * (200 if i % 2 == 0 else 90), math.sin(a) * (200 if i % 2 == 0 else 90))
                                      for i, a in enumerate(2 * math.pi * k / 16 for k in range(16))]), "#FFB703", "#FB8500", 8)]
    shapes["bang_core"] = [circle(0, 0, 80, "#FFF3B0")]
    clips.append({"class_name": "kq1.world.meadow.eplosion", "frame_count": 26, "labels": {"none": 0, "bang": 1},
                  "actions": {"0": ["stop"], "25": ["stop"]},
                  "layers": [{"show": "bang_star", "keys": [{"frame": 0, "show": None, "tween": False},
                                                            {"frame": 1, "show": "bang_star", "scale": 0.2, "alpha": 1, "tween": False},
                                                            {"frame": 8, "scale": 1.3, "rotation": 20, "alpha": 1},
                                                            {"frame": 24, "scale": 1.8, "rotation": 40, "alpha": 0},
                                                            {"frame": 25, "show": None, "tween": False}]},
                             {"show": "bang_core", "keys": [{"frame": 0, "show": None, "tween": False},
                                                            {"frame": 1, "show": "bang_core", "scale": 0.3, "alpha": 1, "tween": False},
                                                            {"frame": 6, "scale": 1.4, "alpha": 1},
                                                            {"frame": 18, "scale": 2, "alpha": 0},
                                                            {"frame": 25, "show": None, "tween": False}]}]})
    # The sky behind: the ship's smoke trail, drawn puff by puff from the top left down to the meadow.
    trail = []
    for i in range(14):
        t = i / 13
        x, y = -1300 + 1000 * t, -400 + 1100 * t ** 1.3
        f = 1 + i * 3
        trail.append({"show": "crash_puff", "keys": [{"frame": 0, "show": None, "tween": False},
                                                     {"frame": f, "show": "crash_puff", "x": rnd(x), "y": rnd(y), "alpha": 0,
                                                      "scale": 0.4, "tween": False},
                                                     {"frame": f + 6, "alpha": 0.85, "scale": 1 + t},
                                                     {"frame": 89, "alpha": 0.3, "scale": 1.4 + t}]})
    clips.append({"class_name": "kq1.world.meadow.ImgBGCrash", "frame_count": 90, "actions": {"89": ["stop"]}, "layers": trail})
    return library("kq1/assets/images/islands/meadow/crash.json", shapes, clips)


def spaceship_library():
    shapes = {"ship_hull": SHIP_HULL, "ship_rim": SHIP_RIM, "ship_dome": SHIP_DOME, "ship_flame": SHIP_FLAME,
              "ship_seat": [ellipse(0, 0, 34, 7, "#5C6B7A")]}
    # The seat is the container's first layer: the island map puts the monster's figure there.
    clips = [{"class_name": "kq.world.objects.MonsterContainer", "frame_count": 1,
              "layers": [{"show": "ship_seat", "keys": [{"frame": 0}]}]}]
    base = [layer("ship_flame"), layer("ship_hull"), layer("kq.world.objects.MonsterContainer", *SEAT), layer("ship_rim"),
            layer("ship_dome")]
    on = [(0, {"layers": {"ship_flame": {"scale": 1}}}), (4, {"layers": {"ship_flame": {"scale": 1.15}}}),
          (8, {"layers": {"ship_flame": {"scale": 0.9}}}), (11, {"layers": {"ship_flame": {"scale": 1}}})]
    clips.append(animated_clip("kq.world.objects.spaceship", base, [
        ("engineson", on, "loop"), ("enginesoff", [(0, {"layers": {"ship_flame": {"alpha": 0}}})], "stop")]))
    return library("kq1/assets/images/objects/spaceship.json", shapes, clips)


# ---------------------------------------------------------------------------------------------------
# What the edition names (besides the outputs above), for the bundle check. Sounds are listed as the
# game names them; a name without an extension gets ".mp3", which the audio format override replaces.

ISLAND_AUDIO = "kq1/assets/audio/islands/"
NAMED_SOUNDS = [
    "meadow/narr_onceuponatime.wav", "meadow/sfx_lightning.wav", "meadow/narr_intro_yourmonstersspaceshipspan.mp3",
    "meadow/sfx_goingdown.mp3", "meadow/narr_intro_yourlittlemonstercouldnotreadhisbook.mp3", "meadow/sfx_diveandcrash",
    "meadow/sfx_crash", "meadow/sfx_ship_lid",
    "cave/narr_intro_caveisland.mp3", "desert/narr_intro_desertisland.mp3", "jungle/narr_intro_jungleisland.mp3",
    "meadow/narr_yourlittlemonstercametotheking.mp3", "moon/narr_intro_spaceisland.mp3", "sea/narr_intro_underwaterisland.mp3",
    "snow/narr_intro_snowisland.mp3", "spaceship/narr_intro_spaceshipisland.mp3", "narr_yourlittlemonstercametotheking",
    "narration/narr_findtherestofmyletters.mp3", "narration/narr_thankyousaidtheking.mp3", "narration/narr_prizeintro.mp3",
    "narration/narr_iwillalsogiveyouanothergift", "narration/narr_ohlooktheresonlyoneprizeleft",
    "narration/narr_youchosemyfavouriteprizeofall",
    "narration/narr_goodchoicesaidthekingnowcanyouhelpmefindallthelettersthatsoundlike.mp3",
    "narration/narr_TryToFindTheLettersThatMakeTheSound", "narration/narr_heres_another_game_to_play",
    "narration/narr_whos_this_help_find", "narration/narr_ohOneMoreThingMonster.mp3",
    "narration/narr_WhatsThisItWantsToPlayHideAndSeek.mp3", "narration/narr_ipromisedyousomethingelsetoo.mp3",
    "narration/narr_thankyouforyourhelplittlemonster.mp3", "narration/narr_thekingwasveryhappy.mp3",
    "narration/narr_wavegoodbyetotheisland.mp3",
    "moon/narr_yourmonsterhadrecoveredalltheletters.mp3", "moon/narr_LetsSeeWhatYourMonsterCanRead.mp3",
    "moon/narr_CanYouReadItToo.mp3", "moon/narr_ICanFixItOffWeGo.mp3", "moon/narr_thankyouforhelpinguswithourletters.mp3",
]
CORE_SOUNDS = ["sfx_bounce.mp3", "sfx_collect.mp3", "sfx_chimes.mp3", "sfx_star.mp3", "sfx_fall.mp3", "sfx_boom.wav",
               "sfx_fanfare.wav", "sfx_launch.mp3", "sfx_pop.mp3", "sfx_puff.mp3", "sfx_magic.mp3", "sfx_fairy.mp3",
               "sfx_hedgehog_squeak.mp3", "sfx_hedgehog_dig.mp3", "sfx_trumpet.mp3", "sfx_bird.mp3", "sfx_heli-bean.mp3"]
NAMED_FILES = ["kqworld/assets/world/island-music.mp3", "kq1/assets/images/objects/tube-entrance.png",
               "kq1/assets/images/island-map/map.png", "kq1/assets/images/ship-parts/blueprintbackground.png"]
# Clips the edition plays, with the labels it plays on each (the kings, toys and ship parts are added
# from their tables).
NAMED_CLIPS = [
    ("kq1.world.objects.planet1", ""), ("kq1.world.objects.planet2", ""), ("kq1.world.objects.planet3", ""),
    ("kq1.world.objects.planet4", ""), ("kq1.world.objects.storm", ""),
    ("kq.world.objects.spaceshipsideonpath", "loop,dive"), ("kq.world.objects.spaceship", "engineson,enginesoff"),
    ("kq.world.objects.MonsterContainer", ""),
    ("kq1.world.meadow.ImgCrash", "crash"), ("kq1.world.meadow.ImgCockpit", "landed"),
    ("kq1.world.meadow.MonsterContainerCrash", ""), ("kq1.world.meadow.eplosion", "bang"), ("kq1.world.meadow.ImgBGCrash", ""),
] + [("kq.monster.gfx.MCMonster" + f, "standing,walking,victory,flip2,bounce,land,tada,heelclick,wiggle,bookappears,bookup,"
      "bookread,bookdown,bookdisappears") for f in ("N", "NW", "W", "SW", "S")]


def required_files(rows):
    lines = ["# Paths the first edition names: its maps, pictures, narration, sound effects and music."]
    lines += [f"kq1/data/islands/map_kq1_{r['name']}.json" for r in rows]
    lines += [f"kq1/assets/images/islands/{r['name']}/ground.png" for r in rows]
    lines += [f"kq1/assets/images/island-map/king-{n}.png" for n, _, _ in MAP_ICONS]
    lines += NAMED_FILES
    lines += [ISLAND_AUDIO + (p if "." in p.rsplit("/", 1)[-1] else p + ".mp3") for p in NAMED_SOUNDS]
    lines += ["kqcore/assets/sfx/" + p for p in CORE_SOUNDS]
    return "\n".join(lines) + "\n"


def required_symbols():
    lines = ["# Clips the first edition shows, with the labels it plays on them."]
    lines += [f"{n}\t{labels}" for n, labels in NAMED_CLIPS]
    for name in KINGS:
        sym = "kq1.characters.king" + name
        lines += [f"{sym}\tidle,opening,closing,takeoff", f"{sym}.eye\t", f"{sym}.eyelids\topen,happy,sleepy,closed",
                  f"{sym}.mouth\topen,closed", f"{sym}.rarm\twave", f"{sym}.larm\twave", f"world.{name}.MonsterContainer\t"]
    lines += [f"kq.world.objects.{t}\tclosed,opening,boxgone,action,disappear,appear" for t in toy_drawings()]
    lines += [f"kq.core.ui.ImgShip{p}\t" for p, _ in SHIP_PARTS] + ["kq.core.ui.ImgShip\t", "kq.images.hat_kingcrown_gold\t"]
    return "\n".join(lines) + "\n"


def check_phonics_lists(rows):
    """The island GPCs and words must be in the phonics data set's required lists, which its check reads."""
    def listed(name):
        with open(os.path.join(SRC, name), encoding="utf-8") as f:
            return {l.strip() for l in f if l.strip() and not l.startswith("#")}
    gpcs, words, trickys = listed("phonics/required-gpcs.txt"), listed("phonics/required-words.txt"), listed("phonics/required-trickys.txt")
    for r in rows:
        for token, ws in r["groups"]:
            if token not in gpcs:
                raise DataError(f"{r['name']}: GPC {token} is not in phonics/required-gpcs.txt")
            for w in ws:
                if w not in words:
                    raise DataError(f"{r['name']}: word {w} is not in phonics/required-words.txt")
        if r["tricky"] and (r["tricky"] not in words and r["tricky"] not in trickys):
            raise DataError(f"{r['name']}: tricky word {r['tricky']} is not in the required lists")


def hunt_line(lexicon, order, word, place, end=None):
    """The line of a tricky-word hunt (see reading.untaught_lines): the word's first demo sentence,
    played once the word is taught or after the first `end` steps of the order."""
    entry = lexicon.phonics[word]
    return (f"assets-src/phonics/words.tsv:{entry['line']}", f"{place}, the hunt of \"{word}\"",
            end or reading.taught_through(order, ("tricky", word)), entry["sentences"][0], word)


def check_older_kept(rows, lexicon):
    """Each kept word is tagged older and one of its letter sound's practice words, and with a reason;
    a practice word tagged older is refused unless its letter sound keeps it."""
    faults, groups = [], {token: words for r in rows for token, words in r["groups"]}
    for token, (words, why) in OLDER_KEPT.items():
        place = f"tools/kq1/make_kq1.py OLDER_KEPT: {token}"
        if not why.strip():
            faults.append(f"{place}: say why the sound keeps them")
        faults += [f"{place}: {w} is no practice word of {token} tagged older" for w in words.split()
                   if not lexicon.is_older(w) or w not in groups.get(token, [])]
    for token, words in groups.items():
        kept = OLDER_KEPT.get(token, ("", ""))[0].split()
        faults += [f"tools/kq1/make_kq1.py ISLANDS: {token}: {w} is {reading.OLDER_WHY}" for w in words
                   if lexicon.is_older(w) and w not in kept]
    return faults


def check_reading(rows):
    """Every island's hunt sentence and practice words use only what the edition has taught where they
    are played, and words a young child knows (or ones its letter sound keeps by name); each practice
    word holds its letter sound and a letter sound's words differ."""
    lexicon, order = reading.Lexicon(), teaching_order(rows)
    lines, faults = [], check_older_kept(rows, lexicon)
    for r in rows:
        if r["tricky"]:
            third = r["groups"][TRICKY_AFTER_GPC - 1][0]
            lines.append(hunt_line(lexicon, order, r["tricky"], f"the {r['name']} island, minigames of {third}"))
        for token, words in r["groups"]:
            place = f"tools/kq1/make_kq1.py ISLANDS: {r['name']}, {token}"
            if len(set(words)) != len(words):
                faults.append(f"{place}: a word repeats in {','.join(words)}")
            for w in words:
                if token not in (lexicon.gpcs(w) or []):
                    faults.append(f"{place}: {w} does not hold {token}")
                lines.append((f"tools/kq1/make_kq1.py ISLANDS", f"{r['name']}, {token}",
                              reading.taught_through(order, ("gpc", token)), w, None))
    # A practice word's age is checked above, against its own letter sound's exception.
    practice = {w for r in rows for _, words in r["groups"] for w in words}
    hunts = [line for line in lines if line[4]]
    faults += reading.untaught_lines(lexicon, order, hunts)
    faults += reading.untaught_lines(lexicon, order, [line for line in lines if not line[4]], kept=practice)
    if faults:
        raise DataError("what a child reads is not taught yet, or is a word a young child does not know:\n  " + "\n  ".join(faults))


def build():
    rows = parse_islands()
    if [r["name"] for r in rows] != [n for n, _, _ in MAP_ICONS] or sum(len(r["groups"]) for r in rows) != 31:
        raise DataError("the island table must hold the eight islands in map order, 31 GPCs in all")
    for r in rows:
        check_layout(r)
    check_phonics_lists(rows)
    check_reading(rows)
    out = {}
    for r in rows:
        out[f"files/kq1/data/islands/map_kq1_{r['name']}.json"] = island_map(r)
        out[f"raster/kq1/assets/images/islands/{r['name']}/ground.svg"] = ground_picture(r)
    for name, _, _ in MAP_ICONS:
        out[f"raster/kq1/assets/images/island-map/king-{name}.svg"] = king_icon(name)
    out["raster/kq1/assets/images/island-map/map.svg"] = island_map_picture(rows)
    out["raster/kq1/assets/images/ship-parts/blueprintbackground.svg"] = blueprint_background()
    out["raster/kq1/assets/images/objects/tube-entrance.svg"] = tube_entrance_picture()
    out["libraries/kq1_kings.json"] = dump_library(king_library())
    out["libraries/kq1_toys.json"] = dump_library(toy_library())
    out["libraries/kq1_shipparts.json"] = dump_library(ship_parts_library())
    out["libraries/kq1_intro.json"] = dump_library(intro_library())
    out["libraries/kq1_meadow.json"] = dump_library(meadow_library())
    out["libraries/kq1_spaceship.json"] = dump_library(spaceship_library())
    out["required.txt"] = required_files(rows)
    out["required-symbols.txt"] = required_symbols()
    return out


def main():
    generated.main(__doc__, "first-edition content", "tools/kq1/make_kq1.py", AREA, build, DataError)


if __name__ == "__main__":
    main()

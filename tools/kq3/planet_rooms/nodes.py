"""Transport nodes and sign posts in the planet maps: the launch pads that carry the monster across a
room (by teleporter, balloon ride or on foot), the signs that show a short text (plain, or popping up
when the monster comes near), their pictures and the sign's clip.

Both are objects of a room (placed relative to its centre, beside what the room already holds), so no
pad ever carries the monster past a gate. Planets 0 and 1 keep their maps as they are.
"""
from generated import dump_library  # beside the bundle builder, on the planet script's path
from make_kq3_planets import svg

PAD = "kq3.world.objects.TransportNode"
SIGN = "kq3.world.objects.SignPost"
SIGN_CLIP = "kq3.objects.sign"
SIGN_LIBRARY = "kq3/assets/images/objects/signs.json"
# The clip's labels: each opens or closes one size of board.
SIGN_LABELS = ("open small", "close small", "open large", "close large")
SIGN_STEP = 10  # frames of each label's range
SIGN_RADIUS = 130  # a pop-up sign opens when the monster is this near

# Placements by planet index: (room, [objects]). A room is "intro" (the first), "gate" (the balloon
# gate's) or "spellbook" (the last); each object is ("sign", dx, dy, message, size, popup) or
# ("pads", type, (dx, dy), (dx, dy)) for a pad carrying the monster from the first place to the second
# (the second pad is a walk pad, hidden until the monster arrives on it).
UPPER_LEFT, LOWER_RIGHT = (-300, -150), (250, 200)  # in the gate's room: clear of the book, the gate and its balloons
# A large board is 340 points wide: by the first room's west edge it stands at -300, so that the
# whole board lies inside the map, where the camera can frame it.
PLACES = {
    2: [("intro", [("sign", -340, 40, "The spell book is this way!", "small", False)])],
    3: [("intro", [("sign", -300, 40, "Stop and read on the way to the spell book!", "large", False)]),
        ("gate", [("sign", 20, 270, "Tap the balloons in the right order.", "small", True)])],
    4: [("gate", [("pads", "teleporter", UPPER_LEFT, LOWER_RIGHT)])],
    41: [("intro", [("sign", -340, 40, "Follow the path to the spell book.", "small", False)]),
         ("gate", [("pads", "walk", UPPER_LEFT, LOWER_RIGHT)])],
    42: [("gate", [("pads", "balloon_ride", LOWER_RIGHT, UPPER_LEFT)])],
    43: [("gate", [("sign", 20, 270, "Step on the pad to zap across the room!", "small", True),
                   ("pads", "teleporter", LOWER_RIGHT, UPPER_LEFT)])],
    44: [("spellbook", [("sign", -280, -200, "The spell book! Pick the right words.", "large", True)])],
    45: [("gate", [("pads", "balloon_ride", UPPER_LEFT, LOWER_RIGHT)])],
    46: [("intro", [("sign", -300, 40, "The last stop! Find the spell book.", "large", True)]),
         ("gate", [("pads", "teleporter", LOWER_RIGHT, UPPER_LEFT)])],
}

REQUIRED = ["kq3/assets/images/objects/launchpad.png", "kq3/assets/images/world/cast/balloon.png", SIGN_LIBRARY]
SYMBOLS = [SIGN_CLIP + "\t" + ",".join(SIGN_LABELS)]


def _rooms(m):
    rooms = [o for o in m["objects"] if o.get("class") == "kq3.world.Room"]
    gate = next(r for r in rooms if any(isinstance(d, dict) and d.get("door_words")
                                        for d in r["properties"].get("doors", {}).values()))
    return {"intro": rooms[0], "gate": gate, "spellbook": rooms[-1]}


def _sign(dx, dy, message, size, popup):
    sign = {"class": SIGN, "position": [dx, dy], "properties": {"message": message, "size": size, "popup": popup}}
    if popup:
        sign["detection_radius"] = SIGN_RADIUS
    return sign


def _pads(token, n, kind, start, end):
    a, b = f"pad_{token}_{n}a", f"pad_{token}_{n}b"
    return [{"name": a, "class": PAD, "position": list(start), "properties": {"type": kind, "to": b}},
            {"name": b, "class": PAD, "position": list(end), "properties": {"type": "walk", "to": a}}]


def extend_map(m, planet):
    rooms = _rooms(m)
    for n, (where, objects) in enumerate(PLACES.get(planet.index, [])):
        room = rooms[where]["properties"]
        placed = room.setdefault("objects", [])
        for o in objects:
            if o[0] == "sign":
                placed.append(_sign(*o[1:]))
            else:
                placed.extend(_pads(planet.token, n, *o[1:]))


# ---------------------------------------------------------------------------------------------------
# Pictures and the sign's clip

def launchpad_picture():
    """A round pad seen at a slant, with glowing rings."""
    return svg(170, 80, "\n  ".join([
        '<ellipse cx="85" cy="44" rx="82" ry="33" fill="#455A64" stroke="#263238" stroke-width="4"/>',
        '<ellipse cx="85" cy="40" rx="70" ry="26" fill="#00BCD4" stroke="#006064" stroke-width="3"/>',
        '<ellipse cx="85" cy="40" rx="48" ry="17" fill="none" stroke="#E0F7FA" stroke-width="4"/>',
        '<ellipse cx="85" cy="40" rx="24" ry="8" fill="#E0F7FA"/>',
        '<path d="M 20 40 L 32 36 M 150 40 L 138 36 M 85 12 L 85 20 M 85 60 L 85 68" stroke="#FFEB3B" stroke-width="4"/>']))


def ride_balloon_picture():
    """A hot-air balloon whose ropes end in a hook at its bottom centre, where the monster hangs."""
    return svg(220, 340, "\n  ".join([
        '<path d="M 110 6 C 40 6 8 60 8 120 C 8 180 60 220 80 250 L 140 250 C 160 220 212 180 212 120 '
        'C 212 60 180 6 110 6 Z" fill="#E53935" stroke="#8E0000" stroke-width="5"/>',
        '<path d="M 110 6 C 80 40 72 160 90 250 M 110 6 C 140 40 148 160 130 250" fill="none" stroke="#FFEB3B" stroke-width="6"/>',
        '<path d="M 82 250 L 86 276 M 138 250 L 134 276" stroke="#5D4037" stroke-width="3"/>',
        '<rect x="82" y="276" width="56" height="30" rx="4" fill="#8D6E63" stroke="#4E342E" stroke-width="4"/>',
        '<path d="M 96 306 L 110 330 L 124 306" fill="none" stroke="#5D4037" stroke-width="3"/>',
        '<path d="M 104 330 C 104 340 116 340 116 332" fill="none" stroke="#424242" stroke-width="4"/>']))


def _board(w, h):
    """A wooden board centred on its layer's origin, so it unfolds about the text's place."""
    return [{"rect": [-w / 2, -h / 2, w, h], "fill": "#8D6E63", "stroke": "#4E342E", "stroke_width": 5},
            {"rect": [-w / 2 + 10, -h / 2 + 10, w - 20, h - 20], "fill": "#6D4C41"}]


def _board_keys(open_at):
    """Folded until `open_at`, unfolding over its range, open over the next (its close), folded after."""
    shut, shown = {"alpha": 0, "scale_y": 0.05}, {"alpha": 1, "scale_y": 1}
    close_at = open_at + SIGN_STEP
    keys = [{"frame": 0, "x": 0, "y": -180, **shut}]
    if open_at > 1:
        keys.append({"frame": open_at - 1, **shut})
    keys += [{"frame": open_at, "alpha": 1, "scale_y": 0.05}, {"frame": open_at + SIGN_STEP - 1, **shown},
             {"frame": close_at, **shown}, {"frame": close_at + SIGN_STEP - 2, "alpha": 1, "scale_y": 0.05},
             {"frame": close_at + SIGN_STEP - 1, **shut}]
    return keys


def sign_library():
    """The post stands on the clip's origin; frame 0 shows it folded. Each label's range unfolds or
    folds one board about (0, -180), where the sign puts its text, and stops on its last frame."""
    shapes = {
        "sign_post": [{"rect": [-9, -150, 18, 150], "fill": "#795548", "stroke": "#3E2723", "stroke_width": 3},
                      {"ellipse": [0, -2, 30, 8], "fill": "#5D4037"},
                      {"rect": [-26, -168, 52, 22], "fill": "#A1887F", "stroke": "#4E342E", "stroke_width": 3}],
        "sign_board_small": _board(260, 110),
        "sign_board_large": _board(360, 140),
    }
    labels = {name: 1 + SIGN_STEP * i for i, name in enumerate(SIGN_LABELS)}
    actions = {"0": ["stop"]}
    actions.update({str(start + SIGN_STEP - 1): ["stop"] for start in labels.values()})
    clip = {"class_name": SIGN_CLIP, "frame_count": 1 + SIGN_STEP * len(SIGN_LABELS), "labels": labels, "actions": actions,
            "layers": [{"show": "sign_post", "keys": [{"frame": 0}]},
                       {"show": "sign_board_small", "keys": _board_keys(labels["open small"])},
                       {"show": "sign_board_large", "keys": _board_keys(labels["open large"])}]}
    return {"out": SIGN_LIBRARY, "shapes": shapes, "clips": [clip]}


def files():
    return {
        "raster/kq3/assets/images/objects/launchpad.svg": launchpad_picture(),
        "raster/kq3/assets/images/world/cast/balloon.svg": ride_balloon_picture(),
        "libraries/kq3_signs.json": dump_library(sign_library()),
    }

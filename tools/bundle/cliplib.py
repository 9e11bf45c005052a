"""Turns a compact clip-library description into the engine's clip-library JSON.

Description (JSON):
  "out":    bundle path of the library file (a definitions file: its clips' class names become graphic names)
  "shapes": name -> list of styled paths {"fill": "#RRGGBB", "fill_opacity", "stroke", "stroke_opacity",
            "stroke_width", and one outline: "d" (SVG path data with absolute M L H V Q C Z),
            "circle": [cx, cy, r], "ellipse": [cx, cy, rx, ry] or "rect": [x, y, w, h]}
  "clips":  list of {"class_name" (or "name" for a clip only used inside others), "frame_count",
            "labels": {label: frame}, "actions": {frame: ["stop" | "goto:N"]},
            "layers": [{"show": shape or clip name, "keys": [{"frame", "x", "y", "scale", "scale_x",
                        "scale_y", "rotation" (degrees), "alpha", "show", "tween": false}]}]}
Layer n of the list is depth n + 1. Between two keys of a layer every frame gets an interpolated
update unless the later key says "tween": false; a key's missing values carry over from the one before.
"""
import json
import math
import re

KAPPA = 0.5522847498  # cubic approximation of a quarter circle


def color(text):
    if text is None:
        return None
    if not re.fullmatch(r"#[0-9A-Fa-f]{6}", text):
        raise ValueError(f"bad colour {text!r}: use #RRGGBB")
    return int(text[1:], 16)


def num(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


class PathWriter:
    """Writes the engine's compact path text: each command letter, then its values, each value followed by ","."""

    def __init__(self):
        self.parts = []

    def cmd(self, letter, *values):
        self.parts.append(letter + "," + "".join(f"{num(v)}," for v in values))

    def text(self):
        return "".join(self.parts)


def ellipse_path(w, cx, cy, rx, ry):
    kx, ky = rx * KAPPA, ry * KAPPA
    w.cmd("M", cx + rx, cy)
    w.cmd("C", cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry)
    w.cmd("C", cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy)
    w.cmd("C", cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry)
    w.cmd("C", cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy)


def svg_path(w, d):
    # Every letter is a token, so a command this reader lacks is refused rather than skipped.
    tokens = re.findall(r"[A-Za-z]|-?\d*\.?\d+(?:[eE][-+]?\d+)?", d)
    i, x, y, sx, sy, op = 0, 0.0, 0.0, 0.0, 0.0, None

    def take(n):
        nonlocal i
        args = tokens[i:i + n]
        if len(args) != n or any(re.fullmatch(r"[A-Za-z]", t) for t in args):
            raise ValueError(f"path data {d!r}: {op} needs {n} numbers")
        i += n
        return [float(t) for t in args]

    while i < len(tokens):
        if re.fullmatch(r"[A-Za-z]", tokens[i]):
            op = tokens[i]
            i += 1
            if op.islower():
                raise ValueError(f"path data {d!r}: only absolute commands are supported")
        if op == "M":
            x, y = take(2)
            sx, sy = x, y
            w.cmd("M", x, y)
            op = "L"  # further pairs after a move are lines
        elif op == "L":
            x, y = take(2)
            w.cmd("L", x, y)
        elif op == "H":
            (x,) = take(1)
            w.cmd("L", x, y)
        elif op == "V":
            (y,) = take(1)
            w.cmd("L", x, y)
        elif op == "Q":
            cx, cy, ex, ey = take(4)
            w.cmd("C", x + 2 / 3 * (cx - x), y + 2 / 3 * (cy - y), ex + 2 / 3 * (cx - ex), ey + 2 / 3 * (cy - ey), ex, ey)
            x, y = ex, ey
        elif op == "C":
            vals = take(6)
            w.cmd("C", *vals)
            x, y = vals[4], vals[5]
        elif op == "Z":
            w.cmd("L", sx, sy)
            x, y = sx, sy
            op = None
        else:
            raise ValueError(f"path data {d!r}: unexpected {op or tokens[i]!r}")


def styled_path(spec):
    w = PathWriter()
    if "d" in spec:
        svg_path(w, spec["d"])
    elif "circle" in spec:
        cx, cy, r = spec["circle"]
        ellipse_path(w, cx, cy, r, r)
    elif "ellipse" in spec:
        ellipse_path(w, *spec["ellipse"])
    elif "rect" in spec:
        x, y, rw, rh = spec["rect"]
        w.cmd("M", x, y), w.cmd("L", x + rw, y), w.cmd("L", x + rw, y + rh), w.cmd("L", x, y + rh), w.cmd("L", x, y)
    else:
        raise ValueError("a styled path needs d, circle, ellipse or rect")
    out = {}
    if spec.get("fill"):
        out["fill"] = color(spec["fill"])
        if "fill_opacity" in spec:
            out["fill_opacity"] = spec["fill_opacity"]
    if spec.get("stroke"):
        out["stroke"] = color(spec["stroke"])
        out["stroke_width"] = spec.get("stroke_width", 1)
        if "stroke_opacity" in spec:
            out["stroke_opacity"] = spec["stroke_opacity"]
    out["path"] = w.text()
    return out


def matrix(state):
    sx = state.get("scale_x", state.get("scale", 1))
    sy = state.get("scale_y", state.get("scale", 1))
    r = math.radians(state.get("rotation", 0))
    c, s = math.cos(r), math.sin(r)
    return [num(c * sx), num(s * sx), num(-s * sy), num(c * sy), num(state.get("x", 0)), num(state.get("y", 0))]


NUMERIC = ("x", "y", "scale", "scale_x", "scale_y", "rotation", "alpha")


def layer_updates(layer, depth, cid_of, frame_count):
    """Per-frame updates of one layer: {frame: update}."""
    keys = sorted(layer.get("keys", [{"frame": 0}]), key=lambda k: k["frame"])
    updates = {}
    state = {"show": layer.get("show")}
    prev_frame, prev_state = None, None
    for key in keys:
        new_state = dict(state)
        new_state.update({k: v for k, v in key.items() if k not in ("frame", "tween")})
        if prev_state is not None and key.get("tween", True):
            for f in range(prev_frame + 1, key["frame"]):
                t = (f - prev_frame) / (key["frame"] - prev_frame)
                mid = dict(prev_state)
                for k in NUMERIC:
                    # A value neither key sets stays unset, so a plain "scale" is not masked by scale_x/y.
                    if k not in prev_state and k not in new_state:
                        continue
                    a = prev_state.get(k, 1 if k.startswith("scale") or k == "alpha" else 0)
                    b = new_state.get(k, a)
                    mid[k] = a + (b - a) * t
                updates[f] = update_for(mid, prev_state, depth, cid_of, first=False)
        updates[key["frame"]] = update_for(new_state, prev_state, depth, cid_of, first=prev_state is None)
        prev_frame, prev_state, state = key["frame"], new_state, new_state
        if key["frame"] >= frame_count:
            raise ValueError(f"key frame {key['frame']} is past the clip's {frame_count} frames")
    return updates


def update_for(state, prev_state, depth, cid_of, first):
    u = {"depth": depth}
    show = state.get("show")
    if first or show != prev_state.get("show"):
        u["cid"] = cid_of(show) if show else -1
    u["transform"] = matrix(state)
    alpha = state.get("alpha", 1)
    if alpha != 1:
        u["alpha"] = num(alpha)
    elif prev_state and prev_state.get("alpha", 1) != 1:
        u["color"] = [1, 1, 1, 1]  # back to opaque: an "alpha" of 1 alone changes nothing
    return u


def build(desc):
    shapes = desc.get("shapes", {})
    clips = desc.get("clips", [])
    cids = {}
    out_shapes, out_clips = [], []
    for name, paths in shapes.items():
        cids[name] = len(cids) + 1
        out_shapes.append({"cid": cids[name], "vector_image": [styled_path(p) for p in paths]})
    for clip in clips:
        name = clip.get("class_name") or clip.get("name")
        if not name or name in cids:
            raise ValueError(f"clip needs a unique class_name or name: {name!r}")
        cids[name] = len(cids) + 1

    def cid_of(name):
        if name not in cids:
            raise ValueError(f"unknown shape or clip {name!r}")
        return cids[name]

    for clip in clips:
        name = clip.get("class_name") or clip.get("name")
        frame_count = clip.get("frame_count", 1)
        frames = {}
        for depth, layer in enumerate(clip.get("layers", []), 1):
            for f, u in layer_updates(layer, depth, cid_of, frame_count).items():
                frames.setdefault(f, {"id": f, "updates": []})["updates"].append(u)
        for label, f in clip.get("labels", {}).items():
            frames.setdefault(f, {"id": f, "updates": []})["label"] = label
        for f, acts in clip.get("actions", {}).items():
            frames.setdefault(int(f), {"id": int(f), "updates": []})["actions"] = acts
        entry = {"cid": cids[name], "frame_count": frame_count, "frames": [frames[k] for k in sorted(frames)]}
        if clip.get("class_name"):
            entry = {"class_name": clip["class_name"], **entry}
        out_clips.append(entry)
    return {"library": {"shapes": out_shapes, "clips": out_clips}}


def build_file(src_path, out_path):
    with open(src_path, encoding="utf-8") as f:
        desc = json.load(f)
    lib = build(desc)
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump(lib, f, separators=(",", ":"))
        f.write("\n")


def output_of(src_path):
    with open(src_path, encoding="utf-8") as f:
        return json.load(f)["out"]

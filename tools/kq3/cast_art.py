"""The pictures of the planets' pook and books, as clip-library shapes (see tools/bundle/cliplib.py) and
the SVG of the book lying on the floor. Read by make_kq3_planets.py, which names and animates them."""
import math

POOK_FUR = "#FF9E40"
POOK_INK = "#C25E00"
BOOK_LEATHER = "#5E35B1"
BOOK_INK = "#311B92"
GOLD = "#FFD54F"
GOLD_INK = "#F57F17"
PAPER = "#FFF8E1"
PAPER_INK = "#8D6E63"
RIBBON = "#E53935"
# The open book's two pages, where the book overlay writes its text: left edge, spine, right edge, top, bottom.
OPEN_PAGES = (-150, 0, 150, -84, 84)


def n(v):
    v = round(v, 1)
    return int(v) if v == int(v) else v


def fuzzy_circle(cx, cy, r, tufts, depth):
    """A closed outline of `tufts` soft bumps around a circle: the pook's fur."""
    step = 2 * math.pi / tufts
    at = lambda a, rr: (n(cx + rr * math.cos(a)), n(cy + rr * math.sin(a)))
    x0, y0 = at(0, r)
    d = [f"M {x0} {y0}"]
    for i in range(tufts):
        qx, qy = at((i + 0.5) * step, r + depth)
        ex, ey = at((i + 1) * step, r)
        d.append(f"Q {qx} {qy} {ex} {ey}")
    return " ".join(d) + " Z"


def star(cx, cy, outer, inner, squash=1.0):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((n(cx + r * math.cos(a)), n(cy + r * math.sin(a) * squash)))
    return "M " + " L ".join(f"{x} {y}" for x, y in pts) + " Z"


def rounded(x, y, w, h, r):
    return (f"M {x + r} {y} L {x + w - r} {y} Q {x + w} {y} {x + w} {y + r} L {x + w} {y + h - r} "
            f"Q {x + w} {y + h} {x + w - r} {y + h} L {x + r} {y + h} Q {x} {y + h} {x} {y + h - r} "
            f"L {x} {y + r} Q {x} {y} {x + r} {y} Z")


def pook_shapes():
    """A round furry pook standing on its feet at the origin, about 84 points tall."""
    body = {"pook_body": [
        {"d": "M -12 -66 Q -16 -80 -24 -86", "stroke": POOK_INK, "stroke_width": 4},
        {"d": "M 12 -66 Q 16 -80 24 -86", "stroke": POOK_INK, "stroke_width": 4},
        {"circle": [-24, -86, 6], "fill": GOLD, "stroke": POOK_INK, "stroke_width": 3},
        {"circle": [24, -86, 6], "fill": GOLD, "stroke": POOK_INK, "stroke_width": 3},
        {"ellipse": [-15, -4, 13, 7], "fill": POOK_INK},
        {"ellipse": [15, -4, 13, 7], "fill": POOK_INK},
        {"ellipse": [-36, -32, 9, 6], "fill": POOK_FUR, "stroke": POOK_INK, "stroke_width": 3},
        {"ellipse": [36, -32, 9, 6], "fill": POOK_FUR, "stroke": POOK_INK, "stroke_width": 3},
        {"d": fuzzy_circle(0, -38, 30, 14, 6), "fill": POOK_FUR, "stroke": POOK_INK, "stroke_width": 4},
        {"ellipse": [0, -26, 18, 14], "fill": "#FFE0B2"},
        {"ellipse": [-12, -48, 9, 11], "fill": "#FFFFFF", "stroke": POOK_INK, "stroke_width": 2},
        {"ellipse": [12, -48, 9, 11], "fill": "#FFFFFF", "stroke": POOK_INK, "stroke_width": 2},
        {"circle": [-10, -46, 5], "fill": "#263238"},
        {"circle": [14, -46, 5], "fill": "#263238"},
        {"circle": [-8, -48, 1.6], "fill": "#FFFFFF"},
        {"circle": [16, -48, 1.6], "fill": "#FFFFFF"},
        {"ellipse": [-22, -32, 5, 3], "fill": "#FF8A80"},
        {"ellipse": [22, -32, 5, 3], "fill": "#FF8A80"},
        {"d": "M -9 -32 Q 0 -22 9 -32", "stroke": "#263238", "stroke_width": 3},
    ]}
    # The ice block the prince's spell leaves round it: see-through, with facets and a shine.
    ice = {"pook_ice": [
        {"d": "M -44 2 L -46 -70 L -30 -96 L 30 -98 L 46 -74 L 44 2 Z", "fill": "#B3E5FC", "fill_opacity": 0.7,
         "stroke": "#29B6F6", "stroke_width": 4},
        {"d": "M -46 -70 L 46 -74 M -30 -96 L -20 -72 M 30 -98 L 18 -73", "stroke": "#E1F5FE", "stroke_width": 3,
         "stroke_opacity": 0.9},
        {"d": "M -34 -60 L -26 -60 L -32 -12 L -38 -12 Z", "fill": "#FFFFFF", "fill_opacity": 0.7},
        {"d": "M 30 -20 L 36 -30 L 38 -16 Z", "fill": "#FFFFFF", "fill_opacity": 0.7},
    ]}
    return {**body, **ice}


def book_shapes():
    """The message and spell book: upright and closed (150 x 210 round the origin), and open on OPEN_PAGES."""
    # The back cover spans the closed book's whole box, which the book overlay measures to place its pages.
    cover = [
        {"d": rounded(-75, -105, 150, 210, 8), "fill": BOOK_LEATHER, "stroke": BOOK_INK, "stroke_width": 5},
        {"rect": [-64, -97, 134, 198], "fill": PAPER, "stroke": PAPER_INK, "stroke_width": 2},
        {"d": "M 66 -88 L 66 92 M 62 -90 L 62 94", "stroke": PAPER_INK, "stroke_width": 1.5},
        {"d": rounded(-75, -105, 140, 200, 8), "fill": BOOK_LEATHER, "stroke": BOOK_INK, "stroke_width": 5},
        {"rect": [-75, -105, 22, 204], "fill": BOOK_INK},
        {"d": "M -75 -80 L -53 -80 M -75 -70 L -53 -70 M -75 70 L -53 70 M -75 80 L -53 80", "stroke": GOLD, "stroke_width": 3},
        {"d": rounded(-40, -82, 92, 158, 6), "stroke": GOLD, "stroke_width": 3},
        {"circle": [6, -4, 30], "fill": BOOK_INK, "stroke": GOLD, "stroke_width": 3},
        {"d": star(6, -4, 24, 10), "fill": GOLD, "stroke": GOLD_INK, "stroke_width": 2},
        {"rect": [56, -14, 16, 22], "fill": GOLD, "stroke": GOLD_INK, "stroke_width": 3},
    ]
    left, spine, right, top, bottom = OPEN_PAGES
    pages = [
        {"d": rounded(left - 12, top - 12, right - left + 24, bottom - top + 26, 10), "fill": BOOK_LEATHER, "stroke": BOOK_INK,
         "stroke_width": 5},
        {"rect": [left - 4, top - 3, spine - left + 5, bottom - top + 8], "fill": "#EFE3C2", "stroke": PAPER_INK, "stroke_width": 2},
        {"rect": [spine - 1, top - 3, right - spine + 5, bottom - top + 8], "fill": "#EFE3C2", "stroke": PAPER_INK, "stroke_width": 2},
        {"rect": [left, top, spine - left, bottom - top], "fill": PAPER, "stroke": PAPER_INK, "stroke_width": 3},
        {"rect": [spine, top, right - spine, bottom - top], "fill": PAPER, "stroke": PAPER_INK, "stroke_width": 3},
        {"rect": [spine - 6, top, 12, bottom - top], "fill": "#5D4037", "fill_opacity": 0.1},
        # The ribbon ends inside the closed book's box (the overlay measures the closed clip, pages and all).
        {"d": f"M {spine - 4} {bottom} L {spine - 4} {bottom + 20} L {spine + 4} {bottom + 14} L {spine + 12} {bottom + 20} "
              f"L {spine + 12} {bottom} Z", "fill": RIBBON, "stroke": "#B71C1C", "stroke_width": 2},
    ]
    return {"book_cover": cover, "book_pages": pages}


def floor_book_svg(svg):
    """The closed book lying on the floor (120 x 80), drawn with the caller's svg(w, h, body)."""
    return svg(120, 80, "\n  ".join([
        '<path d="M 58 60 L 54 78 L 60 73 L 66 78 L 64 61 Z" fill="#E53935" stroke="#B71C1C" stroke-width="2"/>',
        f'<path d="M 6 52 L 104 64 L 104 72 L 6 60 Z" fill="{BOOK_INK}"/>',
        f'<path d="M 10 48 L 100 58 L 100 66 L 10 56 Z" fill="{PAPER}" stroke="{PAPER_INK}" stroke-width="2"/>',
        f'<path d="M 100 58 L 114 22 L 114 30 L 100 66 Z" fill="{PAPER}" stroke="{PAPER_INK}" stroke-width="2"/>',
        f'<path d="M 6 48 L 32 10 L 116 20 L 102 60 Z" fill="{BOOK_LEATHER}" stroke="{BOOK_INK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M 6 48 L 32 10 L 42 11 L 17 50 Z" fill="{BOOK_INK}"/>',
        f'<path d="{star(66, 35, 16, 7, 0.7)}" fill="{GOLD}" stroke="{GOLD_INK}" stroke-width="2" stroke-linejoin="round"/>',
    ]))

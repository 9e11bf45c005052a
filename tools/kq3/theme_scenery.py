"""The scenery of each planet theme, as SVG drawn in each sheet element's own box: the room's floor
marks, the path between rooms, the "rock" (the theme's prop, 130 x 100) and the "plant" (the theme's
plant or tall prop, 100 x 140). Colours are the theme's floor, shade and accent; everything else is the
theme's own. Read by make_kq3_planets.py, which places the boxes on the sheet."""


def darker(hexcolour, f=0.6):
    r, g, b = (int(hexcolour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def group(x, y, parts):
    return f'<g transform="translate({x} {y})">' + "".join(parts) + "</g>"


def ink(colour, width=4):
    return f'stroke="{darker(colour)}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


# ---------------------------------------------------------------------------------------------------
# Props (the "rock" box, 130 x 100)

def coral_rock(c):
    return [f'<path d="M 8 94 C 10 60 40 46 66 50 C 96 52 122 66 122 94 Z" fill="#8D6E63" {ink("#8D6E63")}/>',
            '<path d="M 30 52 L 26 22 M 26 34 L 14 24 M 26 34 L 38 18" fill="none" stroke="#FF7043" stroke-width="7" stroke-linecap="round"/>',
            f'<path d="M 84 80 L 92 62 L 100 80 L 118 82 L 104 92 L 110 98 L 92 92 L 76 98 L 82 90 L 70 82 Z" fill="{c[2]}" {ink(c[2], 3)}/>',
            '<path d="M 44 90 C 44 70 68 70 68 90 Z" fill="#FFF3E0" stroke="#BCAAA4" stroke-width="3"/>',
            '<path d="M 56 90 L 56 74 M 50 90 L 48 77 M 62 90 L 64 77" stroke="#BCAAA4" stroke-width="2"/>']


def duck_on_pond(c):
    return ['<ellipse cx="65" cy="82" rx="60" ry="16" fill="#4FC3F7" stroke="#0288D1" stroke-width="4"/>',
            f'<path d="M 30 78 C 26 52 60 48 76 62 C 84 52 96 52 96 64 L 110 60 L 98 72 C 96 82 80 86 30 78 Z" fill="#FFEB3B" {ink("#FBC02D")}/>',
            '<path d="M 38 66 C 48 58 62 60 66 70" fill="none" stroke="#FBC02D" stroke-width="4" stroke-linecap="round"/>',
            f'<circle cx="72" cy="34" r="18" fill="#FFEB3B" {ink("#FBC02D")}/>',
            f'<path d="M 88 32 L 108 36 L 88 42 Z" fill="{c[2]}" {ink(c[2], 3)}/>',
            '<circle cx="78" cy="28" r="4" fill="#263238"/>']


def octopus_rock(c):
    return [f'<path d="M 6 96 C 4 66 24 50 50 52 C 64 40 100 40 112 62 C 128 70 126 96 124 96 Z" fill="{c[1]}" {ink(c[1])}/>',
            f'<path d="M 40 70 C 20 72 16 90 28 92 M 54 74 C 46 88 54 98 62 92 M 80 72 C 92 84 110 80 106 70" fill="none" stroke="{c[2]}" stroke-width="8" stroke-linecap="round"/>',
            f'<ellipse cx="62" cy="50" rx="28" ry="26" fill="{c[2]}" {ink(c[2], 3)}/>',
            '<circle cx="52" cy="46" r="7" fill="#FFFFFF"/><circle cx="72" cy="46" r="7" fill="#FFFFFF"/>',
            '<circle cx="53" cy="47" r="3.5" fill="#263238"/><circle cx="73" cy="47" r="3.5" fill="#263238"/>']


def leafy_bush(c):
    leaf = "#7CB342"
    return [f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{f}" {ink(leaf, 3)}/>'
            for x, y, rx, ry, f in ((36, 70, 30, 24, leaf), (92, 68, 32, 26, leaf), (64, 50, 36, 32, "#9CCC65"))] + [
            f'<circle cx="{x}" cy="{y}" r="7" fill="{c[2]}" {ink(c[2], 2)}/>' for x, y in ((48, 40), (80, 46), (60, 70), (100, 62))]


def dragon_nest(c):
    return [f'<path d="M 8 70 C 20 100 110 100 122 70 Z" fill="#8D6E63" {ink("#8D6E63")}/>',
            '<path d="M 14 76 L 116 82 M 20 86 L 108 72 M 30 92 L 100 90" stroke="#5D4037" stroke-width="3"/>',
            f'<ellipse cx="44" cy="52" rx="20" ry="26" fill="{c[0]}" {ink(c[1], 3)}/>',
            f'<ellipse cx="86" cy="50" rx="20" ry="28" fill="{c[2]}" {ink(c[2], 3)}/>',
            f'<circle cx="38" cy="44" r="4" fill="{c[1]}"/><circle cx="50" cy="58" r="5" fill="{c[1]}"/>',
            f'<circle cx="82" cy="40" r="5" fill="{c[1]}"/><circle cx="92" cy="60" r="4" fill="{c[1]}"/>']


def dungeon_block(c):
    stone = c[0]
    return [f'<rect x="8" y="30" width="114" height="66" fill="{stone}" {ink(c[1])}/>',
            '<path d="M 8 52 L 122 52 M 8 74 L 122 74 M 46 30 L 46 52 M 84 30 L 84 52 M 28 52 L 28 74 M 66 52 L 66 74 '
            f'M 104 52 L 104 74 M 46 74 L 46 96 M 84 74 L 84 96" stroke="{c[1]}" stroke-width="3"/>',
            '<path d="M 66 30 C 66 10 52 6 52 16 M 66 30 C 66 10 80 6 80 16" fill="none" stroke="#546E7A" stroke-width="5"/>',
            '<circle cx="52" cy="16" r="6" fill="none" stroke="#546E7A" stroke-width="4"/>',
            '<circle cx="80" cy="16" r="6" fill="none" stroke="#546E7A" stroke-width="4"/>']


def moon_rock(c):
    return [f'<path d="M 6 96 C 4 56 40 34 70 38 C 104 40 126 62 124 96 Z" fill="{c[0]}" {ink(c[1])}/>',
            f'<ellipse cx="46" cy="66" rx="14" ry="9" fill="{c[1]}" fill-opacity="0.5"/>',
            f'<ellipse cx="88" cy="58" rx="10" ry="7" fill="{c[1]}" fill-opacity="0.5"/>',
            f'<ellipse cx="80" cy="84" rx="16" ry="8" fill="{c[1]}" fill-opacity="0.5"/>',
            f'<path d="M 106 20 L 109 28 L 117 30 L 109 33 L 106 41 L 103 33 L 95 30 L 103 28 Z" fill="{c[2]}"/>']


def gear_crate(c):
    teeth = "".join(f'<rect x="60" y="10" width="14" height="16" fill="{c[1]}" transform="rotate({a} 67 50)"/>'
                    for a in range(0, 360, 45))
    return [f'<rect x="6" y="58" width="118" height="38" rx="4" fill="{c[0]}" {ink(c[1])}/>',
            f'<circle cx="22" cy="77" r="5" fill="{c[1]}"/><circle cx="108" cy="77" r="5" fill="{c[1]}"/>',
            teeth, f'<circle cx="67" cy="50" r="28" fill="{c[1]}" {ink(c[1], 3)}/>',
            f'<circle cx="67" cy="50" r="10" fill="{c[0]}"/>',
            f'<circle cx="108" cy="70" r="6" fill="{c[2]}"/>']


def cloud_puff(c):
    return ['<path d="M 10 90 C -2 70 20 52 36 60 C 40 32 76 28 86 50 C 104 38 128 58 118 78 C 130 88 120 96 110 96 L 20 96 C 12 96 8 94 10 90 Z" '
            f'fill="#FFFFFF" {ink(c[1])}/>',
            f'<ellipse cx="56" cy="66" rx="16" ry="8" fill="{c[1]}" fill-opacity="0.4"/>']


def lava_rock(c):
    return [f'<path d="M 6 96 L 18 54 L 48 36 L 86 40 L 116 58 L 124 96 Z" fill="#4E342E" {ink("#4E342E")}/>',
            f'<path d="M 40 44 L 50 62 L 42 78 L 56 94 M 86 42 L 78 60 L 92 74 L 86 94 M 50 62 L 78 60" fill="none" stroke="{c[2]}" stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M 50 62 L 78 60" stroke="{c[0]}" stroke-width="2"/>']


def boulder(c):
    return [f'<path d="M 10 96 C 6 60 34 30 66 32 C 100 34 124 60 120 96 Z" fill="#BDBDBD" {ink("#9E9E9E")}/>',
            '<path d="M 42 50 C 52 44 64 44 70 48" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>',
            f'<path d="M 4 96 L 12 76 L 18 94 L 26 72 L 32 96 M 98 96 L 108 74 L 112 94 L 122 78 L 124 96" fill="{c[1]}" stroke="{c[1]}" stroke-width="4" stroke-linejoin="round"/>']


def snowman(c):
    return [f'<circle cx="65" cy="72" r="26" fill="#FFFFFF" {ink(c[1], 3)}/>',
            f'<circle cx="65" cy="34" r="18" fill="#FFFFFF" {ink(c[1], 3)}/>',
            '<circle cx="59" cy="30" r="3" fill="#263238"/><circle cx="71" cy="30" r="3" fill="#263238"/>',
            '<path d="M 65 36 L 80 40 L 65 41 Z" fill="#FF7043"/>',
            f'<path d="M 48 48 C 58 54 72 54 82 48 L 84 56 L 76 56 L 78 70 L 70 68 L 70 56 C 62 56 54 55 48 54 Z" fill="{c[2]}" {ink(c[2], 2)}/>',
            '<path d="M 40 64 L 18 50 M 90 64 L 112 50" stroke="#6D4C41" stroke-width="4" stroke-linecap="round"/>',
            '<circle cx="65" cy="66" r="3" fill="#263238"/><circle cx="65" cy="78" r="3" fill="#263238"/>']


def gravestone(c):
    return [f'<path d="M 30 96 L 30 30 C 30 4 100 4 100 30 L 100 96 Z" fill="#90A4AE" {ink("#607D8B")}/>',
            '<path d="M 65 26 L 65 66 M 50 40 L 80 40" stroke="#546E7A" stroke-width="7" stroke-linecap="round"/>',
            f'<path d="M 4 96 C 20 84 44 86 64 92 C 84 86 110 84 126 96 Z" fill="{c[1]}" {ink(c[1], 3)}/>',
            f'<circle cx="112" cy="74" r="5" fill="{c[2]}"/><circle cx="120" cy="74" r="5" fill="{c[2]}"/>']


def mushroom_cluster(c):
    out = []
    for x, y, r, cap in ((34, 62, 26, c[1]), (92, 70, 22, c[2]), (64, 80, 14, c[1])):
        out += [f'<rect x="{x - r / 3}" y="{y}" width="{2 * r / 3}" height="{96 - y}" rx="4" fill="#FFF8E1" {ink("#BCAAA4", 3)}/>',
                f'<path d="M {x - r} {y + 2} C {x - r} {y - r} {x + r} {y - r} {x + r} {y + 2} Z" fill="{cap}" {ink(cap, 3)}/>',
                f'<circle cx="{x - r / 3}" cy="{y - r / 3}" r="{r / 6}" fill="#FFFFFF"/>',
                f'<circle cx="{x + r / 3}" cy="{y - r / 4}" r="{r / 8}" fill="#FFFFFF"/>']
    return out


def crystal_cluster(c):
    out = []
    for x, h, w, fill in ((30, 50, 22, c[2]), (66, 80, 28, c[0]), (100, 56, 22, c[1])):
        out += [f'<path d="M {x - w / 2} 96 L {x - w / 2} {96 - h + 14} L {x} {96 - h} L {x + w / 2} {96 - h + 14} L {x + w / 2} 96 Z" '
                f'fill="{fill}" {ink(fill, 3)}/>',
                f'<path d="M {x} {96 - h} L {x} 96" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.7"/>']
    return out


# ---------------------------------------------------------------------------------------------------
# Plants and tall props (the "plant" box, 100 x 140)

def seaweed(c):
    return [f'<path d="M {x} 138 C {x - 16} 110 {x + 16} 80 {x} 50 C {x - 10} 36 {x + 4} 20 {x + 2} {top}" fill="none" '
            f'stroke="{col}" stroke-width="9" stroke-linecap="round"/>'
            for x, top, col in ((30, 30, "#43A047"), (52, 6, "#66BB6A"), (74, 40, "#2E7D32"))] + [
            '<circle cx="80" cy="24" r="6" fill="none" stroke="#E1F5FE" stroke-width="3"/>',
            '<circle cx="70" cy="8" r="4" fill="none" stroke="#E1F5FE" stroke-width="2"/>']


def bulrushes(c):
    return [f'<path d="M {x} 138 L {x + lean} 40" stroke="#689F38" stroke-width="4"/>'
            f'<rect x="{x + lean - 6}" y="{y}" width="12" height="34" rx="6" fill="#6D4C41" {ink("#6D4C41", 2)}/>'
            for x, lean, y in ((30, -6, 20), (50, 2, 6), (72, 8, 26))] + [
            '<path d="M 20 138 C 30 110 26 90 12 70 M 80 138 C 74 112 80 94 94 80" fill="none" stroke="#8BC34A" stroke-width="5"/>']


def curly_plant(c):
    return [f'<path d="M 50 138 C 40 100 70 80 56 50 C 46 30 24 40 30 56 C 34 66 48 60 44 52" fill="none" stroke="{c[1]}" stroke-width="10" stroke-linecap="round"/>',
            f'<path d="M 56 96 C 74 90 90 70 82 58 C 76 52 68 60 74 66" fill="none" stroke="{c[2]}" stroke-width="7" stroke-linecap="round"/>',
            f'<circle cx="36" cy="96" r="4" fill="{c[2]}"/><circle cx="64" cy="118" r="4" fill="{c[2]}"/>']


def flower(c):
    petals = "".join(f'<ellipse cx="50" cy="22" rx="12" ry="20" fill="{c[2]}" {ink(c[2], 2)} transform="rotate({a} 50 44)"/>'
                     for a in range(0, 360, 60))
    return ['<path d="M 50 138 L 50 60" stroke="#558B2F" stroke-width="7"/>',
            f'<path d="M 50 110 C 30 104 16 90 18 80 C 34 82 46 94 50 110 Z" fill="#7CB342" {ink("#7CB342", 2)}/>',
            f'<path d="M 50 96 C 70 90 84 76 82 66 C 66 68 54 80 50 96 Z" fill="#7CB342" {ink("#7CB342", 2)}/>',
            petals, f'<circle cx="50" cy="44" r="13" fill="#FFEB3B" {ink("#FBC02D", 3)}/>']


def fire_flower(c):
    return ['<path d="M 50 138 L 50 70" stroke="#6D4C41" stroke-width="7"/>',
            '<path d="M 50 76 C 20 70 14 40 30 18 C 32 38 40 40 42 28 C 44 14 54 6 52 0 C 70 14 62 30 68 36 C 74 30 74 20 72 14 C 90 34 86 70 50 76 Z" '
            f'fill="{c[1]}" {ink(c[1], 3)}/>',
            f'<path d="M 50 70 C 34 66 32 48 42 38 C 44 48 50 48 52 40 C 64 50 64 66 50 70 Z" fill="{c[2]}"/>']


def wall_torch(c):
    return ['<path d="M 40 138 L 60 138 L 56 60 L 44 60 Z" fill="#5D4037" stroke="#3E2723" stroke-width="3"/>',
            '<rect x="36" y="54" width="28" height="10" rx="3" fill="#78909C" stroke="#455A64" stroke-width="3"/>',
            f'<path d="M 50 54 C 28 50 28 28 40 12 C 42 24 48 26 50 16 C 52 8 58 4 58 0 C 74 16 74 48 50 54 Z" fill="{c[2]}" {ink(c[2], 3)}/>',
            '<path d="M 50 50 C 42 46 42 36 48 28 C 52 36 58 40 56 46 Z" fill="#FFF59D"/>']


def rocket(c):
    return [f'<path d="M 50 4 C 72 24 74 70 68 104 L 32 104 C 26 70 28 24 50 4 Z" fill="#ECEFF1" {ink("#90A4AE")}/>',
            f'<circle cx="50" cy="50" r="11" fill="{c[2]}" {ink("#90A4AE", 3)}/>',
            f'<path d="M 32 80 L 14 110 L 34 104 Z M 68 80 L 86 110 L 66 104 Z" fill="{c[1]}" {ink(c[1], 3)}/>',
            '<path d="M 38 106 L 62 106 L 56 134 L 50 124 L 44 134 Z" fill="#FF9800" stroke="#E65100" stroke-width="3" stroke-linejoin="round"/>']


def antenna(c):
    return [f'<path d="M 30 138 L 50 36 L 70 138 M 38 100 L 62 100 M 42 70 L 58 70" fill="none" stroke="{c[1]}" stroke-width="6" stroke-linejoin="round"/>',
            f'<circle cx="50" cy="26" r="14" fill="{c[2]}" {ink(c[2], 3)}/>',
            '<circle cx="45" cy="21" r="4" fill="#FFFFFF" fill-opacity="0.8"/>',
            f'<path d="M 24 14 C 16 22 16 32 24 40 M 76 14 C 84 22 84 32 76 40" fill="none" stroke="{c[2]}" stroke-width="4" stroke-linecap="round"/>']


def kite(c):
    return ['<path d="M 58 84 C 40 100 70 112 52 138" fill="none" stroke="#78909C" stroke-width="3"/>',
            f'<path d="M 58 6 L 90 44 L 58 84 L 26 44 Z" fill="{c[2]}" {ink(c[2], 3)}/>',
            f'<path d="M 58 6 L 58 84 M 26 44 L 90 44" stroke="{darker(c[2])}" stroke-width="3"/>',
            '<path d="M 60 100 L 70 96 L 68 106 Z M 54 118 L 44 114 L 46 124 Z" fill="#F06292"/>']


def volcano(c):
    return [f'<path d="M 4 138 L 36 52 L 64 52 L 96 138 Z" fill="#5D4037" {ink("#3E2723")}/>',
            f'<path d="M 36 54 C 40 70 34 84 44 96 C 48 84 52 70 56 62 C 60 76 58 90 66 102 C 70 84 64 66 64 54 Z" fill="{c[2]}" {ink(c[1], 2)}/>',
            f'<circle cx="50" cy="30" r="12" fill="{c[1]}" fill-opacity="0.8"/><circle cx="36" cy="14" r="8" fill="{c[1]}" fill-opacity="0.6"/>',
            f'<circle cx="62" cy="10" r="6" fill="{c[2]}"/>']


def round_tree(c):
    return ['<path d="M 44 138 L 46 80 L 54 80 L 56 138 Z" fill="#795548" stroke="#4E342E" stroke-width="3"/>',
            f'<circle cx="50" cy="52" r="42" fill="{c[1]}" {ink(c[1])}/>',
            f'<circle cx="34" cy="40" r="14" fill="{c[0]}" fill-opacity="0.6"/>',
            '<circle cx="64" cy="62" r="6" fill="#E53935"/><circle cx="40" cy="70" r="6" fill="#E53935"/>']


def snowy_pine(c):
    return ['<rect x="44" y="118" width="12" height="20" fill="#6D4C41"/>',
            f'<path d="M 50 4 L 80 50 L 66 50 L 92 88 L 74 88 L 98 122 L 2 122 L 26 88 L 8 88 L 34 50 L 20 50 Z" fill="#2E7D32" {ink("#2E7D32", 3)}/>',
            '<path d="M 50 4 L 66 28 C 58 32 42 32 34 28 Z M 30 58 C 44 64 58 64 72 58 L 76 64 C 60 70 40 70 24 64 Z '
            'M 18 96 C 38 102 62 102 82 96 L 86 102 C 62 108 38 108 14 102 Z" fill="#FFFFFF"/>']


def bare_tree(c):
    return ['<path d="M 40 138 C 46 110 44 80 30 60 C 20 46 10 44 4 30 M 36 70 C 50 56 46 40 52 24 M 48 100 C 58 80 78 70 90 50 '
            'M 72 72 C 82 72 92 80 96 90 M 52 24 L 46 8 M 52 24 L 62 12" fill="none" stroke="#4E342E" stroke-width="8" stroke-linecap="round"/>',
            '<ellipse cx="44" cy="112" rx="6" ry="8" fill="#1A1033"/>',
            f'<circle cx="42" cy="110" r="2" fill="{c[2]}"/><circle cx="47" cy="110" r="2" fill="{c[2]}"/>']


def toadstool(c):
    return [f'<path d="M 38 138 C 40 110 40 90 42 70 L 58 70 C 60 90 60 110 62 138 Z" fill="#FFF8E1" {ink("#BCAAA4", 3)}/>',
            f'<path d="M 4 74 C 4 20 96 20 96 74 C 70 80 30 80 4 74 Z" fill="#E53935" {ink("#B71C1C")}/>',
            '<circle cx="30" cy="48" r="9" fill="#FFFFFF"/><circle cx="64" cy="40" r="11" fill="#FFFFFF"/>'
            '<circle cx="80" cy="62" r="6" fill="#FFFFFF"/><circle cx="46" cy="66" r="5" fill="#FFFFFF"/>']


def crystal_spire(c):
    return [f'<path d="M 50 2 L 72 40 L 66 136 L 34 136 L 28 40 Z" fill="{c[2]}" {ink(c[2], 4)}/>',
            '<path d="M 50 2 L 50 136 M 28 40 L 72 40" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.6"/>',
            f'<path d="M 14 136 L 10 100 L 20 86 L 30 100 L 28 136 Z M 72 136 L 70 108 L 80 96 L 90 108 L 86 136 Z" fill="{c[0]}" {ink(c[1], 3)}/>']


# ---------------------------------------------------------------------------------------------------
# Floor marks inside the room's oval (820 x 640, centre 410 320)

FLOOR_SPOTS = ((230, 190), (580, 170), (190, 420), (630, 430), (410, 520), (330, 120))


def marks(kind, c):
    ring = lambda x, y, r: f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{c[1]}" stroke-width="4" stroke-opacity="0.5"/>'
    if kind == "bubbles":
        return [ring(x, y, 14) + ring(x + 24, y - 18, 8) for x, y in FLOOR_SPOTS]
    if kind == "grass":
        return [f'<path d="M {x - 14} {y} L {x - 8} {y - 20} L {x} {y} L {x + 6} {y - 24} L {x + 14} {y}" fill="none" '
                f'stroke="{c[1]}" stroke-width="5" stroke-linejoin="round" stroke-opacity="0.7"/>' for x, y in FLOOR_SPOTS]
    if kind == "tiles":
        lines = "".join(f"M {x} 40 L {x} 600 " for x in range(130, 800, 110)) + "".join(f"M 20 {y} L 800 {y} " for y in range(100, 600, 110))
        return ['<clipPath id="floor"><ellipse cx="410" cy="320" rx="396" ry="306"/></clipPath>',
                f'<path d="{lines}" stroke="{c[1]}" stroke-width="4" stroke-opacity="0.4" clip-path="url(#floor)"/>']
    if kind == "cracks":
        return [f'<path d="M {x - 30} {y} L {x - 8} {y - 10} L {x + 6} {y + 8} L {x + 30} {y - 4}" fill="none" stroke="{c[2]}" '
                'stroke-width="6" stroke-linejoin="round" stroke-opacity="0.8"/>' for x, y in FLOOR_SPOTS]
    if kind == "stars":
        return [f'<path d="M {x} {y - 12} L {x + 3} {y - 3} L {x + 12} {y} L {x + 3} {y + 3} L {x} {y + 12} L {x - 3} {y + 3} '
                f'L {x - 12} {y} L {x - 3} {y - 3} Z" fill="{c[2]}" fill-opacity="0.7"/>' for x, y in FLOOR_SPOTS]
    if kind == "puffs":
        return [f'<ellipse cx="{x}" cy="{y}" rx="40" ry="16" fill="{c[1]}" fill-opacity="0.4"/>' for x, y in FLOOR_SPOTS]
    if kind == "spots":
        return [f'<circle cx="{x}" cy="{y}" r="12" fill="{c[2]}" fill-opacity="0.5"/><circle cx="{x + 26}" cy="{y + 10}" r="7" '
                f'fill="{c[2]}" fill-opacity="0.5"/>' for x, y in FLOOR_SPOTS]
    raise ValueError(f"no floor marks called {kind}")


# Theme -> floor marks, prop, plant.
SCENERY = {
    "underwater": ("bubbles", coral_rock, seaweed),
    "duck": ("grass", duck_on_pond, bulrushes),
    "octopus": ("bubbles", octopus_rock, curly_plant),
    "plant": ("grass", leafy_bush, flower),
    "dragon": ("cracks", dragon_nest, fire_flower),
    "dungeon": ("tiles", dungeon_block, wall_torch),
    "space": ("stars", moon_rock, rocket),
    "robot": ("tiles", gear_crate, antenna),
    "clouds": ("puffs", cloud_puff, kite),
    "lava": ("cracks", lava_rock, volcano),
    "hills": ("grass", boulder, round_tree),
    "snowy": ("puffs", snowman, snowy_pine),
    "creepy": ("spots", gravestone, bare_tree),
    "mushroom": ("spots", mushroom_cluster, toadstool),
    "crystal": ("stars", crystal_cluster, crystal_spire),
}


def sheet_parts(theme, colours, boxes):
    """The SVG of one theme's sheet elements, each drawn in its box (name -> (x, y, w, h))."""
    floor, shade = colours[0], colours[1]
    kind, prop, plant = SCENERY[theme]
    rx, ry, rw, rh = boxes["room"]
    px, py, pw, ph = boxes["path"]
    room = [f'<ellipse cx="{rw / 2}" cy="{rh / 2}" rx="{rw / 2 - 4}" ry="{rh / 2 - 4}" fill="{floor}" stroke="{shade}" stroke-width="8"/>',
            f'<ellipse cx="{rw / 2}" cy="{rh / 2 + 40}" rx="{rw / 3}" ry="{rh / 4}" fill="{shade}" fill-opacity="0.2"/>',
            *marks(kind, colours)]
    path = [f'<rect x="4" y="20" width="{pw - 8}" height="{ph - 40}" rx="30" fill="{floor}" stroke="{shade}" stroke-width="6"/>',
            *(f'<ellipse cx="{x}" cy="{ph / 2}" rx="20" ry="12" fill="{shade}" fill-opacity="0.35"/>' for x in range(50, pw - 20, 55))]
    return [group(rx, ry, room), group(px, py, path), inset(boxes["rock"], prop(colours)),
            inset(boxes["plant"], plant(colours))]


# A piece is drawn from the sheet by its box alone: drawn a little smaller about the box's middle,
# art that reaches a few points past its box (a crown, a root, a tip) keeps clear of the box's
# edge rather than being cut straight there.
PIECE_INSET = 0.92


def inset(box, parts):
    x, y, w, h = box
    cx, cy = w / 2, h / 2
    return (f'<g transform="translate({x + cx} {y + cy}) scale({PIECE_INSET}) translate({-cx} {-cy})">'
            + "".join(parts) + "</g>")

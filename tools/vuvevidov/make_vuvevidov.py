#!/usr/bin/env python3
"""Writes the activity game's content: the robot's clips, its narration, notes and sounds, the pictures
of its activities, the flags of the herding meteors, the game planets' pictures that minigames lacked;
the bundle check lists name the monster rig's "ballerina" dance, which the activity game plays.

Outputs (committed, read by the bundle builder):
  assets-src/vuvevidov/libraries/space_robot.json   the robot ("kqshared.objects.robot") and its labels
  assets-src/vuvevidov/libraries/galaxy_flags.json  the red flag on a pole
  assets-src/vuvevidov/raster/...                   meteors, launch planet, clouds, pirate and ship,
                                                    football and black hole, alien, gems, helmet,
                                                    and kqgames/assets/<game>/planet.svg for the
                                                    minigames that had no planet picture
  assets-src/vuvevidov/narration.tsv, sfx.tsv       the robot's lines (named by their file names),
                                                    notes c, d, e and the other sounds
  assets-src/vuvevidov/required.txt, required-symbols.txt
With --check nothing is written: the run fails when an output differs from what it would write.
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
AREA = os.path.join(ROOT, "assets-src", "vuvevidov")
sys.path.insert(0, os.path.join(ROOT, "tools", "bundle"))
import generated  # noqa: E402  (beside the bundle builder)
ASSETS = "kqvuvevidov/assets/"

# The robot's lines, by file name: what each one says.
LINES = {
    "robot_hello_monster": "Hello, little monster! I am Robo, your space robot friend.",
    "robot_press_to_start": "Walk around the planet, pick up the stars, then press the spaceship to start!",
    "robot_help_each_other": "Welcome to space! Let's help each other on a big adventure.",
    "robot_gpc": "Look at all these planets! Press one to visit it and play a game.",
    "robot_collect": "Wow! Letters everywhere! Let's collect them!",
    "robot_tasty": "Yum! Those letters were tasty!",
    "robot_suck": "Slurp!",
    "robot_party": "You did it! Let's have a space party!",
    "robot_even_more": "Even more party treats!",
    "robot_goodbye": "That was great fun. Goodbye, little monster! See you soon!",
    "robot_more_adventures": "That was fun! Let's go on more adventures!",
    "robot_pirate": "Oh no! A space pirate took my map! Find where the pirate is hiding!",
    "robot_map_returned": "Hooray! You found the pirate. I have my map back!",
    "robot_notes": "These planets sing! Listen to the tune.",
    "robot_notes2": "Now you play the tune. Fly to the planets in the same order.",
    "robot_try_again": "Oops! Let's try that again.",
    "robot_sheep": "The space sheep are lost! Fly near them to help them walk home to their flags.",
    "robot_squibbly": "The squibblies are running away! Catch them all with your spaceship.",
    "robot_football": "Space football! Fly into the ball to kick it into the black hole.",
    "robot_pirate_chase": "Race the pirate to the end! Fly through all the meteors as fast as you can.",
    "robot_asteroids": "Asteroids ahead! Fly into them to break them into stars.",
    "robot_ducks": "The baby ducks are lost in space! Bring each one back to its mother.",
    "robot_teleport": "Teleport time! Press the meteors to jump from one to the next.",
    "robot_follow": "Follow the tricky creature as it flies through space!",
    "robot_ludicrous": "Hold on tight! We are going at ludicrous speed!",
}

# Sounds made by sox: notes c, d, e, the pirate, the sheep, the duck and the speed rush.
SFX = {
    "note_c": "synth 0.6 pluck C5 fade 0 0.6 0.4 gain -3",
    "note_d": "synth 0.6 pluck D5 fade 0 0.6 0.4 gain -3",
    "note_e": "synth 0.6 pluck E5 fade 0 0.6 0.4 gain -3",
    "pirate_yarr_yarr": "synth 0.35 sawtooth 160:120 tremolo 12 50 fade 0 0.35 0.1 gain -8 : synth 0.45 sawtooth 150:100 tremolo 12 50 fade 0 0.45 0.2 gain -8",
    "sheep_bah1": "synth 0.7 sawtooth 330 tremolo 9 70 lowpass 1500 fade 0.05 0.7 0.3 gain -10",
    "quack": "synth 0.18 square 700:450 lowpass 1800 fade 0 0.18 0.08 gain -10 : synth 0.2 square 680:420 lowpass 1800 fade 0 0.2 0.1 gain -10",
    "ludicrous_speed": "synth 2.5 brownnoise highpass 300 fade 0.3 2.5 1.0 gain -6 : synth 0.01 sine 100",
}


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def meteor(fill, dark):
    return svg(120, 120, f'<path d="M60 6 C88 8 114 30 112 62 C110 94 86 114 58 112 C28 110 6 88 8 58 C10 28 32 4 60 6 Z" fill="{fill}" stroke="{dark}" stroke-width="5"/>'
               f'<circle cx="40" cy="44" r="12" fill="{dark}" fill-opacity="0.45"/><circle cx="76" cy="70" r="16" fill="{dark}" fill-opacity="0.4"/>'
               f'<circle cx="50" cy="86" r="7" fill="{dark}" fill-opacity="0.4"/><circle cx="82" cy="34" r="6" fill="#FFFFFF" fill-opacity="0.35"/>')


def cloud(w, bumps):
    parts = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>' for x, y, r in bumps)
    return svg(w, 220, f'<rect x="40" y="110" width="{w - 80}" height="80" rx="40" fill="#FFFFFF"/>{parts}')


def gem(fill, light):
    return svg(64, 64, f'<path d="M14 22 L24 8 L40 8 L50 22 L32 58 Z" fill="{fill}" stroke="#263238" stroke-width="3" stroke-linejoin="round"/>'
               f'<path d="M14 22 L50 22 M24 8 L32 22 L40 8 M32 22 L32 58" fill="none" stroke="{light}" stroke-width="2"/>')


def planet(base, ring, detail):
    return svg(120, 120, f'<circle cx="60" cy="60" r="50" fill="{base}" stroke="#263238" stroke-width="4"/>{detail}'
               f'<ellipse cx="60" cy="64" rx="58" ry="14" fill="none" stroke="{ring}" stroke-width="6"/>')


RASTER = {
    ASSETS + "meteor-blue.svg": meteor("#64B5F6", "#1E5B99"),
    ASSETS + "meteor-green.svg": meteor("#81C784", "#2E7D32"),
    ASSETS + "meteor-yellow.svg": meteor("#FFD54F", "#B28704"),
    ASSETS + "launch-planet.svg": svg(576, 576, '<circle cx="288" cy="288" r="284" fill="#7CB342" stroke="#33691E" stroke-width="8"/>'
                                      '<path d="M40 200 C140 150 220 240 320 190 C420 140 500 200 548 180" fill="none" stroke="#9CCC65" stroke-width="30" stroke-linecap="round"/>'
                                      '<circle cx="180" cy="380" r="46" fill="#689F38"/><circle cx="400" cy="330" r="34" fill="#689F38"/><circle cx="300" cy="470" r="26" fill="#689F38"/>'
                                      '<circle cx="150" cy="140" r="14" fill="#F06292"/><circle cx="430" cy="120" r="14" fill="#FFF176"/><circle cx="470" cy="420" r="14" fill="#F06292"/>'),
    ASSETS + "cloud1.svg": cloud(420, [(140, 110, 70), (250, 90, 80), (330, 130, 55)]),
    ASSETS + "cloud2.svg": cloud(360, [(120, 120, 60), (210, 100, 70)]),
    ASSETS + "cloud3.svg": cloud(480, [(120, 130, 55), (220, 95, 75), (330, 105, 65), (400, 135, 45)]),
    ASSETS + "pirate.svg": svg(600, 700, '<ellipse cx="300" cy="470" rx="170" ry="200" fill="#8E24AA" stroke="#4A148C" stroke-width="14"/>'
                               '<circle cx="300" cy="230" r="150" fill="#A5D6A7" stroke="#2E7D32" stroke-width="14"/>'
                               '<path d="M140 170 C180 40 420 40 460 170 Z" fill="#212121"/><circle cx="300" cy="110" r="26" fill="#FFFFFF"/>'
                               '<circle cx="250" cy="230" r="26" fill="#FFFFFF"/><circle cx="256" cy="234" r="12" fill="#212121"/>'
                               '<path d="M320 200 L400 200 L390 260 L330 260 Z" fill="#212121"/><path d="M250 300 Q300 340 350 300" fill="none" stroke="#1B5E20" stroke-width="12" stroke-linecap="round"/>'
                               '<path d="M470 420 L560 330" stroke="#FFD54F" stroke-width="18" stroke-linecap="round"/>'),
    ASSETS + "pirate_ship.svg": svg(240, 160, '<path d="M20 90 L220 90 L190 140 L50 140 Z" fill="#6D4C41" stroke="#3E2723" stroke-width="6"/>'
                                    '<rect x="114" y="10" width="10" height="82" fill="#3E2723"/><path d="M124 16 L200 50 L124 80 Z" fill="#212121"/>'
                                    '<circle cx="160" cy="48" r="10" fill="#FFFFFF"/><circle cx="70" cy="112" r="9" fill="#FFD54F"/><circle cx="120" cy="112" r="9" fill="#FFD54F"/><circle cx="170" cy="112" r="9" fill="#FFD54F"/>'),
    ASSETS + "football.svg": svg(80, 80, '<circle cx="40" cy="40" r="36" fill="#FFFFFF" stroke="#212121" stroke-width="4"/>'
                                 '<path d="M40 24 L54 34 L49 50 L31 50 L26 34 Z" fill="#212121"/><path d="M40 24 L40 6 M54 34 L72 28 M49 50 L60 66 M31 50 L20 66 M26 34 L8 28" stroke="#212121" stroke-width="4"/>'),
    ASSETS + "football_black_hole.svg": svg(200, 200, '<circle cx="100" cy="100" r="94" fill="#4A148C"/><circle cx="100" cy="100" r="70" fill="#1A0033"/><circle cx="100" cy="100" r="44" fill="#000000"/>'),
    ASSETS + "football_black_hole_overlay.svg": svg(200, 200, '<path d="M100 10 C150 20 180 60 170 100 M190 100 C180 150 140 180 100 170 M100 190 C50 180 20 140 30 100 M10 100 C20 50 60 20 100 30" fill="none" stroke="#CE93D8" stroke-width="10" stroke-linecap="round"/>'),
    ASSETS + "catch_alien.svg": svg(80, 90, '<ellipse cx="40" cy="56" rx="30" ry="30" fill="#FF8A65" stroke="#BF360C" stroke-width="4"/>'
                                    '<circle cx="28" cy="48" r="9" fill="#FFFFFF"/><circle cx="52" cy="48" r="9" fill="#FFFFFF"/><circle cx="30" cy="50" r="4" fill="#212121"/><circle cx="54" cy="50" r="4" fill="#212121"/>'
                                    '<path d="M28 68 Q40 76 52 68" fill="none" stroke="#BF360C" stroke-width="4" stroke-linecap="round"/><path d="M24 30 L16 8 M56 30 L64 8" stroke="#BF360C" stroke-width="4"/><circle cx="16" cy="8" r="5" fill="#FFEB3B"/><circle cx="64" cy="8" r="5" fill="#FFEB3B"/>'),
    ASSETS + "gem_green.svg": gem("#66BB6A", "#C8E6C9"),
    ASSETS + "gem_blue.svg": gem("#42A5F5", "#BBDEFB"),
    ASSETS + "gem_purple.svg": gem("#AB47BC", "#E1BEE7"),
    ASSETS + "gem_yellow.svg": gem("#FFCA28", "#FFF8E1"),
    ASSETS + "helmet.svg": svg(120, 100, '<path d="M10 90 C10 20 110 20 110 90 Z" fill="#B3E5FC" fill-opacity="0.7" stroke="#0277BD" stroke-width="6"/><rect x="4" y="84" width="112" height="12" rx="6" fill="#0277BD"/><circle cx="40" cy="44" r="8" fill="#FFFFFF" fill-opacity="0.8"/>'),
    # The minigames whose records name a planet picture that no area made.
    "kqgames/assets/build/planet.svg": planet("#FFB74D", "#6D4C41", '<rect x="40" y="40" width="20" height="20" fill="#E65100"/><rect x="62" y="48" width="18" height="18" fill="#FFE0B2"/>'),
    "kqgames/assets/duck/planet.svg": planet("#4FC3F7", "#FFEB3B", '<ellipse cx="60" cy="56" rx="18" ry="12" fill="#FFEB3B"/><circle cx="74" cy="46" r="8" fill="#FFEB3B"/>'),
    "kqgames/assets/happyrun/planet.svg": planet("#F48FB1", "#FFFFFF", '<circle cx="46" cy="50" r="8" fill="#FFF59D"/><circle cx="72" cy="44" r="10" fill="#FFF59D"/>'),
    "kqgames/assets/run/planet.svg": planet("#66BB6A", "#A1887F", '<path d="M30 60 L46 34 L62 60 Z M58 60 L74 30 L90 60 Z" fill="#1B5E20"/>'),
    "kqgames/assets/sheep/planet.svg": planet("#9CCC65", "#FFFFFF", '<ellipse cx="60" cy="54" rx="16" ry="11" fill="#FFFFFF" stroke="#616161" stroke-width="2"/>'),
    "kqgames/assets/submarine/planet.svg": planet("#1E88E5", "#FFCA28", '<ellipse cx="60" cy="56" rx="20" ry="10" fill="#FFCA28"/><rect x="56" y="40" width="8" height="8" fill="#FFCA28"/>'),
    "kqgames/assets/superjump/planet.svg": planet("#BA68C8", "#FFD54F", '<path d="M40 66 L52 40 L60 56 L68 36 L80 66 Z" fill="#FFD54F"/>'),
}

# The robot: a round-headed helper with an antenna and a little jet, about 240 points tall.
ROBOT_SHAPES = {
    "robot_jet": [{"d": "M -18 70 L 18 70 L 0 120 Z", "fill": "#FFB300"}, {"d": "M -9 70 L 9 70 L 0 100 Z", "fill": "#FFF59D"}],
    "robot_body": [{"rect": [-50, -20, 100, 92], "fill": "#90A4AE", "stroke": "#37474F", "stroke_width": 6},
                   {"circle": [0, 26, 14], "fill": "#4FC3F7", "stroke": "#37474F", "stroke_width": 4}],
    "robot_arm_l": [{"rect": [-14, -6, 14, 56], "fill": "#78909C", "stroke": "#37474F", "stroke_width": 5}],
    "robot_arm_r": [{"rect": [0, -6, 14, 56], "fill": "#78909C", "stroke": "#37474F", "stroke_width": 5}],
    "robot_head": [{"d": "M 0 -150 L 0 -112", "stroke": "#37474F", "stroke_width": 6}, {"circle": [0, -154, 10], "fill": "#EF5350", "stroke": "#37474F", "stroke_width": 4},
                   {"rect": [-62, -112, 124, 92], "fill": "#CFD8DC", "stroke": "#37474F", "stroke_width": 6}],
    "robot_eyes_right": [{"circle": [-22, -74, 14], "fill": "#FFFFFF", "stroke": "#37474F", "stroke_width": 4}, {"circle": [26, -74, 14], "fill": "#FFFFFF", "stroke": "#37474F", "stroke_width": 4},
                         {"circle": [-16, -74, 6], "fill": "#263238"}, {"circle": [32, -74, 6], "fill": "#263238"}],
    "robot_eyes_left": [{"circle": [-26, -74, 14], "fill": "#FFFFFF", "stroke": "#37474F", "stroke_width": 4}, {"circle": [22, -74, 14], "fill": "#FFFFFF", "stroke": "#37474F", "stroke_width": 4},
                        {"circle": [-32, -74, 6], "fill": "#263238"}, {"circle": [16, -74, 6], "fill": "#263238"}],
    "robot_eyes_happy": [{"d": "M -36 -72 Q -22 -88 -8 -72", "stroke": "#263238", "stroke_width": 6}, {"d": "M 12 -72 Q 26 -88 40 -72", "stroke": "#263238", "stroke_width": 6}],
    "robot_eyes_panic": [{"circle": [-22, -76, 16], "fill": "#FFFFFF", "stroke": "#37474F", "stroke_width": 4}, {"circle": [26, -76, 16], "fill": "#FFFFFF", "stroke": "#37474F", "stroke_width": 4},
                         {"circle": [-22, -76, 4], "fill": "#263238"}, {"circle": [26, -76, 4], "fill": "#263238"}],
    "robot_mouth_closed": [{"d": "M -20 -40 Q 2 -30 24 -40", "stroke": "#37474F", "stroke_width": 6}],
    "robot_mouth_open": [{"ellipse": [2, -40, 16, 10], "fill": "#37474F"}],
    "robot_mouth_smile": [{"d": "M -26 -44 Q 2 -20 30 -44 Z", "fill": "#37474F"}],
    "robot_mouth_panic": [{"ellipse": [2, -38, 12, 14], "fill": "#37474F"}],
}


def key(frame, x=0, y=0, rotation=0, show=None, tween=True):
    k = {"frame": frame, "x": x, "y": y, "rotation": rotation, "scale_x": 1, "scale_y": 1, "alpha": 1, "tween": tween}
    if show:
        k["show"] = show
    return k


def robot_clip():
    # Labels: look right (0), look left (1), right talk (2-9, looping), happy (10-25, looping), panic (26-33, looping).
    labels = {"look right": 0, "look left": 1, "right talk": 2, "happy": 10, "panic": 26}
    actions = {"0": ["stop"], "1": ["stop"], "9": ["goto:2"], "25": ["goto:10"], "33": ["goto:26"]}
    bob = lambda f, amount: -amount * math.sin((f - 10) / 16 * 2 * math.pi)

    def layer(name, per_frame):
        keys = []
        for f in range(34):
            x, y, r, show = per_frame(f)
            keys.append(key(f, x, y, r, show, tween=False))
        return {"show": name, "keys": keys}

    def lift(f):
        if 10 <= f <= 25:
            return bob(f, 10)
        return 0

    def shake(f):
        return 5 if 26 <= f <= 33 and f % 2 == 0 else (-5 if 26 <= f <= 33 else 0)

    def eyes(f):
        if f == 1:
            return "robot_eyes_left"
        if 10 <= f <= 25:
            return "robot_eyes_happy"
        if f >= 26:
            return "robot_eyes_panic"
        return "robot_eyes_right"

    def mouth(f):
        if 2 <= f <= 9:
            return "robot_mouth_open" if (f - 2) % 4 < 2 else "robot_mouth_closed"
        if 10 <= f <= 25:
            return "robot_mouth_smile"
        if f >= 26:
            return "robot_mouth_panic"
        return "robot_mouth_closed"

    arm_up = lambda f, side: (-2.4 * side if 10 <= f <= 25 else (-0.6 * side if f >= 26 else 0.15 * side))
    layers = [
        layer("robot_jet", lambda f: (shake(f), lift(f), 0, "robot_jet")),
        layer("robot_arm_l", lambda f: (-50 + shake(f), -10 + lift(f), arm_up(f, -1) * -1, "robot_arm_l")),
        layer("robot_arm_r", lambda f: (50 + shake(f), -10 + lift(f), arm_up(f, 1) * -1, "robot_arm_r")),
        layer("robot_body", lambda f: (shake(f), lift(f), 0, "robot_body")),
        layer("robot_head", lambda f: (shake(f), lift(f), 0, "robot_head")),
        layer("robot_eyes_right", lambda f: (shake(f), lift(f), 0, eyes(f))),
        layer("robot_mouth_closed", lambda f: (shake(f), lift(f), 0, mouth(f))),
    ]
    return {"class_name": "kqshared.objects.robot", "frame_count": 34, "labels": labels, "actions": actions, "layers": layers}


FLAG_SHAPES = {
    "flag_pole": [{"rect": [-3, -90, 6, 90], "fill": "#6D4C41", "stroke": "#3E2723", "stroke_width": 2}],
    "flag_cloth": [{"d": "M 3 -88 L 56 -72 L 3 -54 Z", "fill": "#E53935", "stroke": "#8E0000", "stroke_width": 3}],
}


def flag_clip():
    return {"class_name": "kqshared.objects.flagred", "frame_count": 1, "layers": [
        {"show": "flag_pole", "keys": [key(0, show="flag_pole", tween=False)]},
        {"show": "flag_cloth", "keys": [key(0, show="flag_cloth", tween=False)]}]}


MONSTER_DIRECTIONS = ["kq.monster.gfx.MCMonster" + d for d in ("N", "NW", "W", "SW", "S")]


def outputs():
    out = {}
    lib = {"out": ASSETS + "space-robot.json", "shapes": ROBOT_SHAPES, "clips": [robot_clip()]}
    out[os.path.join(AREA, "libraries", "space_robot.json")] = json.dumps(lib, indent=1) + "\n"
    flags = {"out": "kqworld/assets/world/galaxy/flags.json", "shapes": FLAG_SHAPES, "clips": [flag_clip()]}
    out[os.path.join(AREA, "libraries", "galaxy_flags.json")] = json.dumps(flags, indent=1) + "\n"
    for path, text in RASTER.items():
        out[os.path.join(AREA, "raster", path)] = text
    narration = ["# The activity game's robot: each line is named by what it says."]
    narration += [f"{ASSETS}{name}.ogg\t{text}" for name, text in LINES.items()]
    out[os.path.join(AREA, "narration.tsv")] = "\n".join(narration) + "\n"
    sfx = ["# bundle path\tsox effects after \"sox -n -r 22050 -c 1 -b 16 out.wav\"",
           "# The activity game's notes and sounds."]
    sfx += [f"{ASSETS}{name}.ogg\t{recipe}" for name, recipe in SFX.items()]
    out[os.path.join(AREA, "sfx.tsv")] = "\n".join(sfx) + "\n"
    required = ["# Paths the activity game names: its pictures, the robot's clips, its narration and sounds."]
    required += [p[:-4] + ".png" for p in RASTER]
    required += [ASSETS + "space-robot.json", "kqworld/assets/world/galaxy/flags.json"]
    required += [f"{ASSETS}{name}.ogg" for name in list(LINES) + list(SFX)]
    out[os.path.join(AREA, "required.txt")] = "\n".join(required) + "\n"
    symbols = ["# Clips the activity game shows, with the labels it plays on them.",
               "kqshared.objects.robot\tlook right,look left,right talk,happy,panic",
               "kqshared.objects.flagred\t"]
    symbols += [f"{name}\tballerina" for name in MONSTER_DIRECTIONS]
    out[os.path.join(AREA, "required-symbols.txt")] = "\n".join(symbols) + "\n"
    return out


def main():
    generated.main(__doc__, "activity game content", "tools/vuvevidov/make_vuvevidov.py", AREA, outputs)


if __name__ == "__main__":
    main()

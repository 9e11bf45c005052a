"""The dragon mission: a room on the dragon planet ("ir") and on planets 34, 38 and 40 of the
records, with the dragon's clip and the narration it plays."""

NARRATION = "kq3/assets/audio/narration/"
PLANETS = {5, 34, 38, 40}

LINES = {
    "narr_DragonIntro": "Oh no! A dragon is coming!",
    "narr_DragonDefeatByFinding": "You can defeat the dragon by finding this sound.",
    "narr_DragonSoundsInTheWords": "Find the sound in the words. Touch a word to see its sounds.",
    "narr_DragonDefeated": "Hooray! You have defeated the dragon!",
    "narr_DragonThatWasntA": "Oops! That wasn't a",
    "narr_DragonSound": "sound.",
    "narr_DragonNewWord": "The dragon has taken back a word!",
}
REQUIRED = [f"{NARRATION}{name}.wav" for name in LINES] + [
    "kq3/assets/images/world/dragon.json", "kq3/assets/audio/sfx/sfx_poke.wav",
    "kqcore/assets/sfx/sfx_snarecrash.wav", "kqcore/assets/sfx/sfx_boom.wav", "kqcore/assets/sfx/sfx_cheer.wav"]
SYMBOLS = ["kq3.characters.dragon\tland,fail,win,reset,leave"]


def rooms(planet):
    if planet.index not in PLANETS:
        return []
    # The sound to find is the planet's GPC, in words of its own.
    words = planet.reading.words("dragon")
    return [("before_spellbook", {
        "door_style": planet.theme, "doors": {"e": 0},
        "missions": {"class": "kq3.world.missions.Dragon", "attributes": "auto_activate", "detection_radius": 150,
                     "properties": {"words": words, "correctgpcs": [planet.token] * min(2, len(words)),
                                    "monster_position": [220, 120]}}})]


def files():
    from generated import dump_library
    return {"libraries/kq3_dragon.json": dump_library(library())}


def library():
    green, dark, belly, wing = "#43A047", "#1B5E20", "#C5E1A5", "#66BB6A"
    s = {
        "dragon_tail": [{"d": "M -50 -40 C -110 -30 -130 -10 -175 -40 C -150 -5 -100 5 -40 -10 Z", "fill": green,
                         "stroke": dark, "stroke_width": 4},
                        {"d": "M -175 -40 L -195 -62 L -168 -56 Z", "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3}],
        "dragon_wing": [{"d": "M 0 0 L -60 -90 L -36 -62 L -16 -96 L 2 -58 L 26 -86 L 30 -10 Z", "fill": wing,
                         "stroke": dark, "stroke_width": 4}],
        "dragon_body": [{"rect": [-45, -30, 24, 30], "fill": green, "stroke": dark, "stroke_width": 4},
                        {"rect": [25, -30, 24, 30], "fill": green, "stroke": dark, "stroke_width": 4},
                        {"ellipse": [0, -70, 80, 55], "fill": green, "stroke": dark, "stroke_width": 5},
                        {"ellipse": [14, -60, 44, 32], "fill": belly},
                        {"d": "M 50 -100 C 60 -130 70 -150 80 -160 L 110 -140 C 95 -120 85 -100 75 -80 Z", "fill": green,
                         "stroke": dark, "stroke_width": 4},
                        {"circle": [88, -160, 36], "fill": green, "stroke": dark, "stroke_width": 5},
                        {"ellipse": [122, -148, 30, 18], "fill": green, "stroke": dark, "stroke_width": 4},
                        {"d": "M 70 -190 L 64 -222 L 86 -196 Z", "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3},
                        {"d": "M 96 -194 L 102 -226 L 110 -190 Z", "fill": "#FFD54F", "stroke": "#F57F17", "stroke_width": 3},
                        {"circle": [96, -168, 9], "fill": "#FFFFFF", "stroke": dark, "stroke_width": 2},
                        {"circle": [99, -168, 4], "fill": "#263238"},
                        {"circle": [140, -154, 3], "fill": dark}],
        "dragon_fire": [{"d": "M 150 -148 C 180 -176 210 -130 250 -160 C 230 -118 200 -110 150 -138 Z", "fill": "#FF7043",
                         "stroke": "#BF360C", "stroke_width": 3},
                        {"d": "M 156 -146 C 180 -160 200 -136 224 -148 C 206 -128 186 -126 156 -140 Z", "fill": "#FFEB3B"}],
        "dragon_stars": [{"d": f"M {x} {y - 12} L {x + 4} {y - 4} L {x + 12} {y} L {x + 4} {y + 4} L {x} {y + 12} "
                               f"L {x - 4} {y + 4} L {x - 12} {y} L {x - 4} {y - 4} Z", "fill": "#FFEB3B",
                          "stroke": "#F57F17", "stroke_width": 2} for x, y in ((60, -210), (100, -236), (130, -200))],
    }
    clips = [
        # reset: standing; land: a squash as it lands; fail: a roar of fire (it strikes); win: dazed
        # (it is hit), held until reset; leave: flapping for as long as it flies.
        {"class_name": "kq3.characters.dragon", "frame_count": 48,
         "labels": {"reset": 0, "land": 1, "fail": 12, "win": 24, "leave": 36},
         "actions": {"0": ["stop"], "11": ["goto:0", "stop"], "23": ["goto:0", "stop"], "35": ["stop"], "47": ["goto:36"]},
         "layers": [
             {"show": "dragon_tail", "keys": [{"frame": 0, "rotation": 0}, {"frame": 24, "rotation": 0},
                                              {"frame": 30, "rotation": 12}, {"frame": 35, "rotation": 0}]},
             {"show": "dragon_wing", "keys": [{"frame": 0, "x": -10, "y": -100, "rotation": 0}, {"frame": 36, "rotation": 0},
                                              {"frame": 41, "rotation": -30}, {"frame": 47, "rotation": 0}]},
             {"show": "dragon_body", "keys": [{"frame": 0, "scale_y": 1, "rotation": 0}, {"frame": 1, "scale_y": 0.8},
                                              {"frame": 6, "scale_y": 1.06}, {"frame": 11, "scale_y": 1},
                                              {"frame": 24, "rotation": 0}, {"frame": 28, "rotation": -8},
                                              {"frame": 35, "rotation": -8}, {"frame": 36, "rotation": 0, "tween": False}]},
             {"show": "dragon_fire", "keys": [{"frame": 0, "alpha": 0, "scale": 0.3}, {"frame": 12, "alpha": 0, "scale": 0.3},
                                              {"frame": 15, "alpha": 1, "scale": 1}, {"frame": 21, "alpha": 1, "scale": 1.1},
                                              {"frame": 23, "alpha": 0, "scale": 0.3}]},
             {"show": "dragon_stars", "keys": [{"frame": 0, "alpha": 0}, {"frame": 24, "alpha": 0},
                                               {"frame": 26, "alpha": 1}, {"frame": 35, "alpha": 1},
                                               {"frame": 36, "alpha": 0, "tween": False}]},
         ]},
    ]
    return {"out": "kq3/assets/images/world/dragon.json", "shapes": s, "clips": clips}

"""The goblin henchmen: a room on the mushroom planet ("aw") and on planets 35 and 39 of the records,
with the narration, the goblins' poke and the whimper they leave with. The goblin's clip is the match
cast's.

Each henchman holds the picture of one of the planet's words; the message names the ones to scare
away, in the order of the rounds: one on "aw", two on the later planets.
"""

NARRATION = "kq3/assets/audio/narration/"
SFX = "kq3/assets/audio/sfx/"
HENCHMEN = "kq3.world.missions.Henchmen"
# Planet index -> (henchmen, rounds).
PLANETS = {7: (3, 1), 35: (4, 2), 39: (3, 2)}

LINES = {
    "narr_GoblinsToStopYourMonster": "Oh no! The goblins have come to stop your monster!",
    "narr_GoblinsReadJessicasMessage": "Read Jessica's message to find out which goblin to scare away.",
    "narr_GoblinNotFrightenend": "That goblin is not frightened of you!",
    "narr_GoblinReminder": "Read the message again, and tap the goblin it tells you about.",
}
EFFECTS = {
    "sfx_whimper": "synth 0.5 sine 700:300 tremolo 9 60 fade 0 0.5 0.2 gain -8",
}
REQUIRED = [f"{NARRATION}{name}.wav" for name in LINES] + [f"{SFX}{name}.wav" for name in EFFECTS] + [
    "kq3/assets/images/world/match_cast.json", f"{SFX}sfx_poke.wav", f"{SFX}sfx_fanfare.wav",
    "kqcore/assets/sfx/sfx_snarecrash.wav"]
SYMBOLS = ["kq3.characters.goblin\tidle,scared"]


def rooms(planet):
    if planet.index not in PLANETS:
        return []
    count, rounds = PLANETS[planet.index]
    words = planet.reading.words("henchmen", count=count)
    targets = planet.reading.words("henchmen targets", count=rounds)
    return [("before_spellbook", {
        "door_style": planet.theme, "doors": {"e": 0},
        "missions": {"class": HENCHMEN, "attributes": "auto_activate", "detection_radius": 150,
                     "properties": {"text": planet.reading.text("henchmen message"), "words": words, "correct_words": targets}}})]

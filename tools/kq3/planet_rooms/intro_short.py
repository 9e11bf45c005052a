"""The short planet intro: a galaxy's first planet tells the story (the sage's message, the prince
freezing the pooks); on the galaxy's later planets the child knows it, so their intro room only shows
the task and says what to do. On the galaxies after the first up to the stage-one planet's: from
there on every player is advanced, and both intros end at once.

Where no intro shows the prince at work (the short intro's planets, and the galaxies after the
stage-one planet's) he has been there before the monster: the pooks stand frozen already, and the
short intro's task says so, so the spell book's ending (everyone free from the ice) tells of the
planet too."""

SHORT = "kq3.world.missions.PlanetIntroShort"
GALAXIES = range(1, 7)
INHABITANT = "kq3.world.critters.Inhabitant"
FROZEN = "kq3.characters.frozenpook"
TASK = "The goblin cast a frost spell on them all! Get to the spell book."

SYMBOLS = [FROZEN + "\t"]


def extend_map(m, planet):
    short = planet.group in GALAXIES and planet.index != planet.galaxy[0]
    if not short and planet.group <= GALAXIES[-1]:
        return
    room = next(o for o in m["objects"] if o.get("class") == "kq3.world.Room")["properties"]
    if short:
        room["missions"]["class"] = SHORT
        room["missions"]["properties"]["text"] = TASK
    # Plain world objects: an inhabitant always shows the pook unfrozen.
    for o in room["objects"]:
        if o.get("class") == INHABITANT:
            del o["class"]
            o["visual"] = FROZEN

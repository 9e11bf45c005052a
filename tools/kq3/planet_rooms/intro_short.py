"""The short planet intro: a galaxy's first planet tells the story (the sage's message, the prince
freezing the pooks); on the galaxy's later planets the child knows it, so their intro room only shows
the task and says what to do. On the galaxies after the first up to the stage-one planet's: from
there on every player is advanced, and both intros end at once."""

SHORT = "kq3.world.missions.PlanetIntroShort"
GALAXIES = range(1, 7)


def extend_map(m, planet):
    if planet.group not in GALAXIES or planet.index == planet.galaxy[0]:
        return
    intro = next(o for o in m["objects"] if o.get("class") == "kq3.world.Room")["properties"]["missions"]
    intro["class"] = SHORT

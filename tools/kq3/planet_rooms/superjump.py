"""The super jump: on every other planet (the odd ones of the records) the adventure's trampoline
leads to the super jump instead of the run, with the short words of the planet's sound that its
block of the reading table gives to spell (each GPC a meteor to catch)."""

GAME = "superjump"


def extend_map(m, planet):
    if planet.index % 2 == 0:
        return
    for o in m["objects"]:
        mission = o.get("properties", {}).get("missions", {})
        if mission.get("class") == "kq3.world.missions.AdventureEntrance":
            for game in mission["properties"]["adventures"]:
                game["game"] = GAME
                game["words"] = planet.reading.words("superjump")

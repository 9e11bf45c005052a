"""The super jump: on every other planet (the odd ones of the records) the adventure's trampoline
leads to the super jump instead of the run, with three short picture words holding the planet's GPC
to spell (the shortest first, topped up from the planet's other words)."""

GAME = "superjump"
WORDS = 3
LONGEST = 4  # GPCs a word may have: each is a meteor to catch


def words(planet):
    tokens_of = {text: toks for toks, text in planet.words}
    holding = [(len(toks), text) for toks, text in planet.words if planet.token in toks and len(toks) <= LONGEST]
    chosen = [text for _, text in sorted(holding, key=lambda h: h[0])][:WORDS]
    chosen += [t for t in planet.pick_words(WORDS + len(chosen)) if t not in chosen and len(tokens_of[t]) <= LONGEST]
    return chosen[:WORDS]


def extend_map(m, planet):
    if planet.index % 2 == 0:
        return
    for o in m["objects"]:
        mission = o.get("properties", {}).get("missions", {})
        if mission.get("class") == "kq3.world.missions.AdventureEntrance":
            for game in mission["properties"]["adventures"]:
                game["game"] = GAME
                game["words"] = words(planet)

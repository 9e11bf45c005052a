"""The planets' weather: an environment object on the snowy planet ("ue") and on planets 36 and 37 of
the records. Only "bubbles" and "clear" can be named."""

WEATHER = {6: "bubbles", 36: "bubbles", 37: "clear"}


def extend_map(m, planet):
    weather = WEATHER.get(planet.index)
    if weather is None:
        return
    m["objects"].append({"name": "environment", "class": "kq3.world.EnvironmentManager", "position": [60, 60],
                         "properties": {"weather": weather}})

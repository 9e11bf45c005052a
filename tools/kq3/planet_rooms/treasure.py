"""A treasure before the journey on: on each galaxy's last planet the balloon gate's room drops a
treasure chest when the monster reaches its middle (a mission that completes as it starts)."""
from make_kq3_planets import DataError

SPAWNER = "kq3.world.missions.TreasureSpawner"


def extend_map(m, planet):
    if planet.index != planet.galaxy[-1]:
        return
    rooms = [o["properties"] for o in m["objects"] if o.get("class") == "kq3.world.Room"]
    gate = next(r for r in rooms if any(isinstance(d, dict) and d.get("door_words") for d in r.get("doors", {}).values()))
    if "missions" in gate:
        raise DataError(f"{planet.map_id}: the balloon gate's room already holds a mission")
    gate["missions"] = {"class": SPAWNER, "attributes": "auto_activate", "detection_radius": 150}

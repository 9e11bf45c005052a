"""The knowledge tree: a room before the spellbook's on every planet whose GPC is a new way of writing
a sound the child already knows. The tree shows the first GPC taught with that sound, then the
planet's own GPC with its example word; its closing line sends the child on to the spellbook.
The first planet's tree also says that the child has found one."""


def known_gpc(planet):
    """The first GPC taught before the planet's with the same sound, or None when the sound is new."""
    sound = next((g.phoneme for g in planet.gpcs if g.token == planet.token), None)
    for g in planet.gpcs:
        if g.token == planet.token:
            return None
        if g.phoneme == sound:
            return g.token
    return None


def rooms(planet):
    known = known_gpc(planet)
    if known is None:
        return []
    return [("before_spellbook", {
        "door_style": planet.theme, "doors": {"e": 0},
        "missions": {"class": "kq3.world.missions.GPCIntroduction",
                     "attributes": "auto_activate", "detection_radius": 180,
                     "properties": {"text": "Go up to the tree, and hear it.", "known_gpc": known,
                                    "new_gpcs": [planet.token], "long_introduction": planet.index == 0}}})]

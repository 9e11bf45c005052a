"""The knowledge tree: a room before the spellbook's on every planet whose GPC is a new way of writing
a sound the child already knows. The tree shows the first GPC taught with that sound, then the
planet's own GPC with its example word; its closing line sends the child on to the spellbook.
The first planet's tree also says that the child has found one."""
import os

GPCS_TSV = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets-src", "phonics", "gpcs.tsv")


def _teaching_order():
    """(token, phoneme) of every GPC, in the phonics data set's teaching order."""
    rows = []
    with open(GPCS_TSV, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            rows.append((cells[0], cells[2]))
    return rows


def known_gpc(token):
    """The first GPC taught before `token` with the same sound, or None when the sound is new."""
    rows = _teaching_order()
    sound = dict(rows).get(token)
    for other, phoneme in rows:
        if other == token:
            return None
        if phoneme == sound:
            return other
    return None


def rooms(planet):
    known = known_gpc(planet.token)
    if known is None:
        return []
    return [("before_spellbook", {
        "door_style": planet.theme, "doors": {"e": 0},
        "missions": {"class": "kq3.world.missions.GPCIntroduction",
                     "attributes": "auto_activate", "detection_radius": 180,
                     "properties": {"text": "Listen to the knowledge tree.", "known_gpc": known,
                                    "new_gpcs": [planet.token], "long_introduction": planet.index == 0}}})]

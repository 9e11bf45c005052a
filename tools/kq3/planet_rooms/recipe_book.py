"""The recipe book: a book on the floor whose right page holds ingredient pictures. Tapped in the
recipe's order they cast its spell, which summons a picture balloon; brought to the east gate, that
balloon opens it. On "oy" and on the recipe planets of this family's range."""

from make_kq3_planets import svg

PLANETS = {4, 20, 23}
IMAGE = "kq3/assets/images/objects/recipebook-floor.png"

REQUIRED = [IMAGE, "kqcore/assets/sfx/sfx_magic.mp3"]


def rooms(planet):
    if planet.index not in PLANETS:
        return []
    options = planet.reading.words("recipe")
    recipe = planet.reading.words("recipe order")
    summoned = planet.reading.word("recipe summons")
    # The title, then the instructions: a line each.
    text1 = "\n".join(planet.reading.parts("recipe text"))
    return [("before_spellbook", {
        "door_style": planet.theme, "doors": {"e": summoned},
        "objects": [{"class": "kq3.world.objects.RecipeBook", "position": [-180, 150],
                     "properties": {"text1": text1, "options": options, "correct": recipe, "summoned": summoned}}]})]


def picture():
    return svg(120, 80, "\n  ".join([
        '<path d="M 8 20 L 60 6 L 112 20 L 112 70 L 60 78 L 8 70 Z" fill="#2E7D32" stroke="#1B5E20" stroke-width="4"/>',
        '<path d="M 60 6 L 60 78" stroke="#1B5E20" stroke-width="3"/>',
        '<path d="M 22 34 L 46 34 L 42 58 L 26 58 Z" fill="#37474F" stroke="#FFD54F" stroke-width="2"/>',
        '<circle cx="30" cy="28" r="4" fill="#B2FF59"/>', '<circle cx="38" cy="22" r="3" fill="#B2FF59"/>',
        '<path d="M 86 26 L 90 38 L 102 40 L 92 48 L 96 60 L 86 52 L 76 60 L 80 48 L 70 40 L 82 38 Z" fill="#FFD54F"/>']))


def files():
    return {"raster/kq3/assets/images/objects/recipebook-floor.svg": picture()}

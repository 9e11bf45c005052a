"""The third edition's reading table (assets-src/kq3planets/reading.txt): what a child reads and
chooses on each planet, written for that planet by hand, and the checks that refuse what a child
could not read or choose there.

A planet's block gives word lists (the gate's pictures, the spell's choices, the minigames' words)
and texts (the notes, the book's pages, the spell's sentences). The planet's missions read what they
need from it; a word list they ask for and the block lacks, or one it gives and no mission reads, is
a fault. Every word a child is asked to read or choose carries the planet's GPC (by words.tsv's
split), is a phonics word with a record, is no tricky word, is a word a young child knows (not
tagged "older"), and where a picture stands for it, is tagged "picturable". Every text uses only
the GPCs and tricky words taught by the planet, and names its task's words in their order.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "phonics"))
import make_phonics  # noqa: E402  (the phonics sources' reader)
import reading  # noqa: E402  (the phonics lexicon and what a child can read)

SPLIT = " / "
GAP = re.compile(r"_+")


class ReadingError(Exception):
    pass


# Word lists: (smallest, largest) number of words, whether a picture stands for each, the list its
# words must come from, the most GPCs a word may have.
LISTS = {
    "gate": (2, 3, True, None, None),
    "gate order": (2, 2, True, "gate", None),
    "spell words": (3, 4, False, None, None),
    "spell answers": (2, 2, False, "spell words", None),
    "superjump": (2, 3, False, None, 7),
    "stones": (1, 1, False, None, 4),
    "twins jumble": (2, 2, False, None, None),
    "twins jangle": (2, 2, False, None, None),
    "henchmen": (3, 4, True, None, None),
    "henchmen targets": (1, 2, True, "henchmen", None),
    "dragon": (2, 4, False, None, None),
    "challenge": (2, 3, True, None, None),
    "challenge order": (2, 2, True, "challenge", None),
    "recipe": (3, 3, True, None, None),
    "recipe order": (2, 2, True, "recipe", None),
    "recipe summons": (1, 1, True, None, None),
}
# Texts: how many parts " / " splits them into, and the word list they must name in order.
TEXTS = {
    "gate message": (1, 1, "gate order"),
    "book": (2, 2, "gate order"),
    "spell": (2, 2, None),
    "henchmen message": (1, 1, "henchmen targets"),
    "challenge message": (1, 1, "challenge order"),
    "recipe text": (2, 6, "recipe order"),
}
KEYS = {**LISTS, **TEXTS}


def read_table(path):
    """The blocks of the table, in order: [(token, line, {key: (line, value)})]."""
    blocks = []
    for n, line in make_phonics.content_lines(path):
        if line.startswith("== "):
            blocks.append((line[3:].strip(), n, {}))
            continue
        key, sep, value = line.partition(":")
        where = f"{os.path.basename(path)}:{n}"
        if not blocks:
            raise ReadingError(f"{where}: a line before the first planet")
        if not sep or key.strip() not in KEYS:
            raise ReadingError(f"{where}: \"{key.strip()}\" is none of: {', '.join(KEYS)}")
        entries = blocks[-1][2]
        if key.strip() in entries:
            raise ReadingError(f"{where}: {key.strip()} is given twice for {blocks[-1][0]}")
        entries[key.strip()] = (n, value.strip())
    return blocks


def named_in_order(text, words):
    """Whether the text names each word, as a word, and the first of them first."""
    places = []
    for w in words:
        m = re.search(r"\b" + re.escape(w) + r"\b", text, re.IGNORECASE)
        if not m:
            return False
        places.append(m.start())
    return places == sorted(places)


class PlanetReading:
    """One planet's block, checked; its missions take their words and texts from it."""

    def __init__(self, path, token, line, entries, reader):
        self.token, self.lexicon, self.reader = token, reader.lexicon, reader
        self.file = os.path.basename(path)
        self.where = f"{self.file}:{line} ({token})"
        self._entries = entries
        self._used = set()
        self.faults = []
        self._lists = {k: self._checked_list(k) for k in LISTS if k in entries}
        for key in (k for k in TEXTS if k in entries):
            self._check_text(key)
        self._check_spell()

    def _at(self, key):
        return f"{self.file}:{self._entries[key][0]} ({self.token}, {key})"

    def _checked_list(self, key):
        smallest, largest, picture, source, longest = LISTS[key]
        words = self._entries[key][1].split()
        fault = self._fault_at(key)
        if not smallest <= len(words) <= largest:
            fault(f"{len(words)} words, where {smallest} to {largest} are needed")
        if len(set(words)) != len(words):
            fault("a word is given twice")
        for w in words:
            entry = self.lexicon.phonics.get(w)
            if not entry:
                fault(f"{w} is no phonics word (words.tsv)")
                continue
            if "tricky" in entry["tags"]:
                fault(f"{w} is a tricky word, in a task about a letter sound")
            if reading.YOUNG_UNKNOWN in entry["tags"]:
                fault(f"{w} is tagged as a word a young child does not know")
            if picture and reading.PICTURABLE not in entry["tags"]:
                fault(f"{w} stands as a picture but is not tagged picturable")
            if longest and len(entry["gpcs"]) > longest:
                fault(f"{w} has {len(entry['gpcs'])} GPCs, more than {longest}")
            why = self.reader.why_not(w)
            if why:
                fault(f"{w}: {why}")
        if source and source not in self._entries:
            fault(f"needs \"{source}\" to choose from")
        elif source:
            missing = [w for w in words if w not in self._entries[source][1].split()]
            if missing:
                fault(f"{' '.join(missing)} not among the {source} words")
        return words

    def _check_text(self, key):
        smallest, largest, names = TEXTS[key]
        text = self._entries[key][1]
        fault = self._fault_at(key)
        parts = text.split(SPLIT)
        if not smallest <= len(parts) <= largest or not all(p.strip() for p in parts):
            fault(f"{len(parts)} parts (\" / \" between them), where {smallest} to {largest} are needed")
        bad = self.reader.unreadable(GAP.sub(" ", text))
        if bad:
            fault(f"not readable here: {'; '.join(bad)}")
        if names and names in self._entries and not named_in_order(text, self._entries[names][1].split()):
            fault(f"does not name the {names} words in their order")

    def _check_spell(self):
        if "spell" not in self._entries:
            return
        for part in self._entries["spell"][1].split(SPLIT):
            if len(GAP.findall(part)) != 1:
                self._fault_at("spell")(f"\"{part}\" needs one gap")

    def _fault_at(self, key):
        return lambda what: self.faults.append(f"{self._at(key)}: {what}")

    def _use(self, key):
        if key not in self._entries:
            raise ReadingError(f"{self.where}: the planet needs \"{key}\", which its block lacks")
        self._used.add(key)

    def words(self, key, count=None, sound=None, avoid=None):
        """A word list, each word carrying `sound` (the planet's GPC unless given) and not `avoid`."""
        self._use(key)
        words = self._lists[key]
        at = self._at(key)
        if count is not None and len(words) != count:
            raise ReadingError(f"{at}: {len(words)} words, where the mission needs {count}")
        sound = sound or self.token
        for w in words:
            gpcs = self.lexicon.phonics[w]["gpcs"]
            if sound not in gpcs:
                raise ReadingError(f"{at}: {w} ({'.'.join(gpcs)}) does not hold the sound {sound}")
            if avoid and avoid in gpcs:
                raise ReadingError(f"{at}: {w} ({'.'.join(gpcs)}) holds {avoid}, which this task leaves out")
        return list(words)

    def word(self, key):
        return self.words(key, count=1)[0]

    def text(self, key):
        self._use(key)
        return self._entries[key][1]

    def parts(self, key):
        return self.text(key).split(SPLIT)

    def check_all_used(self):
        unused = [k for k in self._entries if k not in self._used]
        if unused:
            raise ReadingError(f"{self.where}: no mission of the planet reads {', '.join(unused)}")


def planet_readings(path, tokens, readers):
    """Each planet's checked block, by token; `tokens` are the planets' GPCs in record order and
    `readers` what a child can read on each of them (and with which lexicon)."""
    blocks = read_table(path)
    got = [t for t, _, _ in blocks]
    if got != list(tokens):
        raise ReadingError(f"{os.path.basename(path)}: its planets must be the planet records', in order: "
                           f"{' '.join(tokens)} (it has {' '.join(got)})")
    books = {t: PlanetReading(path, t, n, entries, readers[t]) for t, n, entries in blocks}
    faults = [f for b in books.values() for f in b.faults]
    if faults:
        raise ReadingError(f"{len(faults)} faults:\n  " + "\n  ".join(faults))
    return books

"""The third edition's reading table (assets-src/kq3planets/reading.txt): what a child reads and
chooses on each planet, written for that planet by hand, and the checks that refuse what a child
could not read or choose there.

A planet's block gives word lists (the gate's pictures, the spell's choices, the minigames' words)
and texts (the notes, the book's pages, the spell's sentences). The planet's missions read what they
need from it; a word list they ask for and the block lacks, or one it gives and no mission reads, is
a fault. Every word a child is asked to read or choose carries the planet's GPC (by words.tsv's
split), is a phonics word with a record, is no tricky word, is a word a young child knows (not
tagged "older"), and where a picture stands for it, is tagged "picturable"; the pictures of one task
are plainly different (none shows another's word), and a gate or challenge door has two balloons
only where the sound has no third picture word a child knows and can read there. Every text uses
only the GPCs and tricky words taught by the planet, and names its task's words in their order; a
spell that names the goblin as he has the princess's version ("spell princess"), which the game
shows where it plays the princess's narration.

A word a young child does not know stays only where the sound has too few others, named in the
block's "older kept" line with the reason: its words, " / ", why.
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
    "spell princess": (2, 2, None),
}
OLDER_KEPT = "older kept"
KEYS = {**LISTS, **TEXTS, OLDER_KEPT: None}
# The lists a child chooses among by their pictures (a recipe's summoned thing is given, not chosen).
PICTURE_TASKS = ("gate", "henchmen", "challenge", "recipe")
# The balloon rows, which hold three pictures wherever the sound has three.
BALLOONS = ("gate", "challenge")
# How a spell names the goblin as a boy, and the princess's version of each word.
HE = {"he": "she", "him": "her", "his": "her", "prince": "princess", "himself": "herself"}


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

    def __init__(self, path, token, line, entries, reader, strict=True):
        self.token, self.lexicon = token, reader.lexicon
        self.file = os.path.basename(path)
        self.where = f"{self.file}:{line} ({token})"
        self._entries = entries
        self._used = set()
        self.strict = strict  # a mission's fault raises at once (else it joins `faults`)
        self.faults = []
        self.kept = self._older_kept()
        self.reader = reader.with_kept(self.kept)
        self._lists = {k: self._checked_list(k) for k in LISTS if k in entries}
        for key in (k for k in TEXTS if k in entries):
            self._check_text(key)
        self._check_spell()
        self._check_pictures()
        self._check_balloons()
        self._check_kept_used()

    def _older_kept(self):
        """The block's named exception: the older words it keeps, each tagged older, with a reason."""
        if OLDER_KEPT not in self._entries:
            return set()
        fault = self._fault_at(OLDER_KEPT)
        words, _, why = self._entries[OLDER_KEPT][1].partition(SPLIT)
        if not why.strip():
            fault("give the words, \" / \", then why the sound needs them")
        for w in words.split():
            if not self.lexicon.is_older(w):
                fault(f"{w} is not tagged older, so it needs no exception")
        return set(words.split())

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
            if reading.YOUNG_UNKNOWN in entry["tags"] and w not in self.kept:
                fault(f"{w} is {reading.OLDER_WHY}")
            if picture and reading.PICTURABLE not in entry["tags"]:
                fault(f"{w} stands as a picture but is not tagged picturable")
            if longest and len(entry["gpcs"]) > longest:
                fault(f"{w} has {len(entry['gpcs'])} GPCs, more than {longest}")
            why = self.reader.why_not(w)
            if why and why != reading.OLDER_WHY:
                fault(f"{w}: {why}")
        if source and source not in self._entries:
            fault(f"needs \"{source}\" to choose from")
        elif source:
            missing = [w for w in words if w not in self._entries[source][1].split()]
            if missing:
                fault(f"{' '.join(missing)} not among the {source if source.endswith(' words') else source + ' words'}")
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
        for key in ("spell", "spell princess"):
            for part in self._entries[key][1].split(SPLIT) if key in self._entries else []:
                if len(GAP.findall(part)) != 1:
                    self._fault_at(key)(f"\"{part}\" needs one gap")
        if "spell" not in self._entries:
            return
        spell = self._entries["spell"][1]
        princess = self._entries.get("spell princess", (0, None))[1]
        names_he = as_princess(spell) != spell
        if princess is None and names_he:
            self._fault_at("spell")("names the goblin as he: give the princess's version (\"spell princess\")")
        elif princess is not None and not names_he:
            self._fault_at("spell princess")("the spell names no goblin as he, so it needs no princess's version")
        elif princess is not None and princess != as_princess(spell):
            self._fault_at("spell princess")(f"must be the spell with the goblin as she: \"{as_princess(spell)}\"")

    def _check_pictures(self):
        """No picture of a task shows another's word."""
        for key in (k for k in PICTURE_TASKS if k in self._entries):
            pictures = [(w, reading.Picture(w, None, None)) for w in self._entries[key][1].split()]
            for word, other in self.lexicon.alike(pictures):
                self._fault_at(key)(f"the pictures of {word} and {other} are not plainly different")

    def candidates(self):
        """The picture words a child knows and can read here that carry the planet's sound."""
        return [w for w, e in self.lexicon.phonics.items()
                if self.token in e["gpcs"] and reading.PICTURABLE in e["tags"] and "tricky" not in e["tags"]
                and not self.lexicon.is_older(w) and not self.reader.why_not(w)]

    def _check_balloons(self):
        """A row of balloons holds three wherever the sound has a third picture word a child knows,
        plainly different from the others, and an older word only where it has no such word."""
        for key in (k for k in BALLOONS if k in self._entries):
            words = self._entries[key][1].split()
            if len(words) >= 3 and not self.kept & set(words):
                continue
            others = [c for c in self.candidates() if c not in words and not any(
                self.lexicon.looks_like(reading.Picture(c, None, None), reading.Picture(w, None, None))
                for w in words if w not in self.kept)]
            if others and len(words) < 3:
                self._fault_at(key)(f"{len(words)} balloons, but {' '.join(others)} would make a third")
            elif others:
                self._fault_at(key)(f"{' '.join(self.kept & set(words))} kept, but a young child knows "
                                    f"{' '.join(others)}")

    def _check_kept_used(self):
        """An exception names only words the block uses."""
        used = {e["word"] for k, (_, v) in self._entries.items() if k != OLDER_KEPT
                for e, _ in map(self.lexicon.entry, reading.WORD.findall(v)) if e}
        unused = sorted(self.kept - used)
        if unused:
            self._fault_at(OLDER_KEPT)(f"{' '.join(unused)} kept but not used")

    def _fault_at(self, key):
        return lambda what: self.faults.append(f"{self._at(key)}: {what}")

    def _use(self, key):
        if key not in self._entries:
            raise ReadingError(f"{self.where}: the planet needs \"{key}\", which its block lacks")
        self._used.add(key)

    def _mission_fault(self, what):
        if self.strict:
            raise ReadingError(what)
        self.faults.append(what)

    def words(self, key, count=None, sound=None, avoid=None):
        """A word list, each word carrying `sound` (the planet's GPC unless given) and not `avoid`."""
        self._use(key)
        words = self._lists[key]
        at = self._at(key)
        if count is not None and len(words) != count:
            self._mission_fault(f"{at}: {len(words)} words, where the mission needs {count}")
        sound = sound or self.token
        for w in words:
            gpcs = self.lexicon.phonics[w]["gpcs"] if w in self.lexicon.phonics else []
            if sound not in gpcs:
                self._mission_fault(f"{at}: {w} ({'.'.join(gpcs)}) does not hold the sound {sound}")
            if avoid and avoid in gpcs:
                self._mission_fault(f"{at}: {w} ({'.'.join(gpcs)}) holds {avoid}, which this task leaves out")
        return list(words)

    def word(self, key):
        return self.words(key, count=1)[0]

    def text(self, key):
        self._use(key)
        return self._entries[key][1]

    def parts(self, key):
        return self.text(key).split(SPLIT)

    def parts_if_given(self, key):
        """The parts of a text the block may leave out (None then)."""
        return self.parts(key) if key in self._entries else None

    def check_all_used(self):
        unused = [k for k in self._entries if k not in self._used and k != OLDER_KEPT]
        if unused:
            self._mission_fault(f"{self.where}: no mission of the planet reads {', '.join(unused)}")


def as_princess(text):
    """The text with the goblin as she."""
    return reading.WORD.sub(lambda m: _same_case(m.group(0), HE.get(m.group(0).lower(), m.group(0))), text)


def _same_case(model, word):
    return word[:1].upper() + word[1:] if model[:1].isupper() else word


def raise_faults(books, more=()):
    """Every fault of the blocks (and `more`) at once."""
    faults = [f for b in books.values() for f in b.faults] + list(more)
    if faults:
        raise ReadingError(f"{len(faults)} faults:\n  " + "\n  ".join(faults))


def planet_readings(path, tokens, readers, strict=True):
    """Each planet's checked block, by token; `tokens` are the planets' GPCs in record order and
    `readers` what a child can read on each of them (and with which lexicon). Strict, the table's
    faults raise here and a mission's at once; else the caller raises them all (raise_faults) once
    the missions have read the blocks."""
    blocks = read_table(path)
    got = [t for t, _, _ in blocks]
    if got != list(tokens):
        raise ReadingError(f"{os.path.basename(path)}: its planets must be the planet records', in order: "
                           f"{' '.join(tokens)} (it has {' '.join(got)})")
    books = {t: PlanetReading(path, t, n, entries, readers[t], strict) for t, n, entries in blocks}
    if strict:
        raise_faults(books)
    return books

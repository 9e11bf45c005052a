"""What a child can read, for the content generators' checks: every word's GPCs (the phonics words of
words.tsv and the sentence words of sentence-words.tsv), which are tricky, which words of a line a
child cannot read yet with the GPCs and tricky words taught by some point of an edition (or does not
know at all: tagged "older", unless an edition keeps the word by a named exception), and which
pictures of one task look alike.

Run as a script it tells a writer what a line holds that is not taught yet:
  reading.py --gpcs "s a t p" --trickys "is" "Sam sat on a mat."
"""
import os
import re
import sys
from collections import namedtuple

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_phonics  # noqa: E402  (beside this file)

# Tags of words.tsv that only the generators' checks read: the game's records leave them out.
YOUNG_UNKNOWN = make_phonics.OLDER     # a word a 4-7-year-old does not know
PICTURABLE = make_phonics.PICTURABLE   # a thing a picture shows as itself
AUTHORING_TAGS = tuple(t for t in make_phonics.TAGS if t not in make_phonics.RECORD_TAGS)

WORD = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)?")
# Endings a child reads on a word she can read: the plural or verb "s", and "es" after a hissing
# sound (the e of "boxes" is the short e), and the possessive "'s".
HISSING = ("s", "ss", "x", "z", "zz", "sh", "ch", "tch")
OLDER_WHY = "tagged as a word a young child does not know"
# A picture as a task draws it: the thing, tinted by a colour word and scaled by a size word (None
# for neither).
Picture = namedtuple("Picture", "thing colour size")


class Lexicon:
    """Every word a line may hold, by its plain lower-case text."""

    def __init__(self):
        gpcs = make_phonics.read_gpcs()
        tokens = {g["token"] for g in gpcs}
        longest = max([3] + [len(t) for t in tokens])
        self.phonics = {w["word"]: w for w in make_phonics.read_words(tokens, longest)}
        self.sentence = {w["word"]: w for w in make_phonics.read_sentence_words(tokens, longest)}
        self.words = {**self.sentence, **self.phonics}

    def entry(self, text):
        """The lexicon's entry of a word, or of its stem, with the GPCs of its ending; (None, None) when
        the lexicon holds neither."""
        text = text.lower()
        word = self.words.get(text)
        if word:
            return word, []
        for ending, gpcs in (("'s", ["s"]), ("es", ["e", "s"]), ("s", ["s"])):
            stem = self.words.get(text[:-len(ending)]) if text.endswith(ending) else None
            if stem and "tricky" not in stem["tags"] and (ending != "es" or stem["gpcs"][-1] in HISSING):
                return stem, gpcs
        return None, None

    def gpcs(self, text):
        """The GPCs of a word, with its ending's; None when the lexicon does not hold it."""
        entry, ending = self.entry(text)
        return entry["gpcs"] + ending if entry else None

    def is_older(self, text):
        """Whether the word (or its stem) is one a young child does not know."""
        entry, _ = self.entry(text)
        return bool(entry) and YOUNG_UNKNOWN in entry.get("tags", [])

    def shows(self, thing):
        """What a picture of the thing shows: the thing, every word its picture is drawn with as a
        named part ("*ball" in the boy's), and the last word of a compound of two words, which names
        what the thing is (a cowboy is a boy, a football a ball; a bulldog is no bull)."""
        shown = {thing}
        entry = self.phonics.get(thing)
        if entry:
            shown |= {p for p in re.findall(r"\*([a-z]+)", entry["picture"]) if p in self.words}
        shown |= {thing[i:] for i in range(2, len(thing) - 1) if thing[:i] in self.words and thing[i:] in self.words}
        return shown

    def looks_like(self, a, b):
        """Whether two pictures (Picture) are not plainly different: one shows the other's thing, in
        the same colour, and they are not big against small (a size word against none is a quarter's
        difference in size, not plain)."""
        return ((b.thing in self.shows(a.thing) or a.thing in self.shows(b.thing)) and a.colour == b.colour
                and {a.size, b.size} != {"big", "small"})

    def alike(self, pictures):
        """The pictures of one task that look like an earlier one: [(label, earlier label)], from
        (label, Picture) pairs in the task's order."""
        return [(label, other) for n, (label, picture) in enumerate(pictures)
                for other, earlier in pictures[:n] if self.looks_like(picture, earlier)]

    def is_tricky(self, text):
        word = self.words.get(text.lower())
        return bool(word) and "tricky" in word["tags"]


class Reader:
    """A child at one point of an edition: the GPCs and tricky words she has been taught, and the
    words an older child would know that the edition keeps by a named exception."""

    def __init__(self, lexicon, gpcs, trickys, kept=()):
        self.lexicon, self.gpcs, self.trickys = lexicon, set(gpcs), {t.lower() for t in trickys}
        self.kept = {k.lower() for k in kept}

    def why_not(self, text):
        """Why a child cannot read the word yet, or None when she can."""
        text = text.lower()
        if self.lexicon.is_tricky(text):
            return None if text in self.trickys else "a tricky word not taught yet"
        gpcs = self.lexicon.gpcs(text)
        if gpcs is None:
            return "not in words.tsv or sentence-words.tsv"
        untaught = [g for g in gpcs if g not in self.gpcs]
        if untaught:
            return f"GPCs {' '.join(untaught)} not taught yet"
        if self.lexicon.is_older(text) and not self.kept & {text, self.lexicon.entry(text)[0]["word"]}:
            return OLDER_WHY
        return None

    def with_kept(self, kept):
        """This child, with more words kept by a named exception."""
        return Reader(self.lexicon, self.gpcs, self.trickys, self.kept | set(kept))

    def unreadable(self, line):
        """The words of a line the child cannot read yet, each with the reason."""
        out = []
        for text in WORD.findall(line):
            why = self.why_not(text)
            if why and f"{text} ({why})" not in out:
                out.append(f"{text} ({why})")
        return out


def taught(order, end=None):
    """The GPCs and tricky words taught by the first `end` steps of an edition's teaching order (every
    step without `end`). A step is ("gpc", token) or ("tricky", word)."""
    steps = order if end is None else order[:end]
    return ({v for kind, v in steps if kind == "gpc"}, {v for kind, v in steps if kind == "tricky"})


def taught_through(order, step):
    """How many steps of the order a child has met once she has met the given step."""
    return order.index(step) + 1


def untaught_lines(lexicon, order, lines, kept=()):
    """The content checks' verdict on lines a child reads, each (file, place, end, text, hunted): the
    line is played after the first `end` steps of the edition's teaching order, and in a tricky-word
    hunt the hunted word counts as readable (None elsewhere). One message a line that holds a word
    neither taught nor hunted, or one a young child does not know that is not `kept` by a named
    exception, naming the file, the place and each such word."""
    faults = []
    for file, place, end, text, hunted in lines:
        gpcs, trickys = taught(order, end)
        bad = Reader(lexicon, gpcs, trickys | ({hunted} if hunted else set()), kept).unreadable(text)
        if bad:
            faults.append(f'{file}: {place}: "{text}": ' + "; ".join(bad))
    return faults


def main():
    import argparse
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--gpcs", default="", help="the GPC tokens taught, split by spaces")
    ap.add_argument("--trickys", default="", help="the tricky words taught, split by spaces")
    ap.add_argument("lines", nargs="+")
    args = ap.parse_args()
    reader = Reader(Lexicon(), args.gpcs.split(), args.trickys.split())
    for line in args.lines:
        bad = reader.unreadable(line)
        print(("ok   " if not bad else "NOT  ") + line + ("" if not bad else "\n     " + "; ".join(bad)))


if __name__ == "__main__":
    main()

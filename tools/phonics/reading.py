"""What a child can read, for the content generators' checks: every word's GPCs (the phonics words of
words.tsv and the sentence words of sentence-words.tsv), which are tricky, and which words of a line a
child cannot read yet with the GPCs and tricky words taught by some point of an edition.

Run as a script it tells a writer what a line holds that is not taught yet:
  reading.py --gpcs "s a t p" --trickys "is" "Sam sat on a mat."
"""
import os
import re
import sys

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


class Lexicon:
    """Every word a line may hold, by its plain lower-case text."""

    def __init__(self):
        gpcs = make_phonics.read_gpcs()
        tokens = {g["token"] for g in gpcs}
        longest = max([3] + [len(t) for t in tokens])
        self.phonics = {w["word"]: w for w in make_phonics.read_words(tokens, longest)}
        self.sentence = {w["word"]: w for w in make_phonics.read_sentence_words(tokens, longest)}
        self.words = {**self.sentence, **self.phonics}

    def gpcs(self, text):
        """The GPCs of a word, with its ending's; None when the lexicon does not hold it."""
        text = text.lower()
        word = self.words.get(text)
        if word:
            return word["gpcs"]
        for ending, gpcs in (("'s", ["s"]), ("es", ["e", "s"]), ("s", ["s"])):
            stem = self.words.get(text[:-len(ending)]) if text.endswith(ending) else None
            if stem and "tricky" not in stem["tags"] and (ending != "es" or stem["gpcs"][-1] in HISSING):
                return stem["gpcs"] + gpcs
        return None

    def is_tricky(self, text):
        word = self.words.get(text.lower())
        return bool(word) and "tricky" in word["tags"]


class Reader:
    """A child at one point of an edition: the GPCs and tricky words she has been taught."""

    def __init__(self, lexicon, gpcs, trickys):
        self.lexicon, self.gpcs, self.trickys = lexicon, set(gpcs), {t.lower() for t in trickys}

    def why_not(self, text):
        """Why a child cannot read the word yet, or None when she can."""
        text = text.lower()
        if self.lexicon.is_tricky(text):
            return None if text in self.trickys else "a tricky word not taught yet"
        gpcs = self.lexicon.gpcs(text)
        if gpcs is None:
            return "not in words.tsv or sentence-words.tsv"
        untaught = [g for g in gpcs if g not in self.gpcs]
        return f"GPCs {' '.join(untaught)} not taught yet" if untaught else None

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


def untaught_lines(lexicon, order, lines):
    """The content checks' verdict on lines a child reads, each (file, place, end, text, hunted): the
    line is played after the first `end` steps of the edition's teaching order, and in a tricky-word
    hunt the hunted word counts as readable (None elsewhere). One message a line that holds a word
    neither taught nor hunted, naming the file, the place and each such word."""
    faults = []
    for file, place, end, text, hunted in lines:
        gpcs, trickys = taught(order, end)
        bad = Reader(lexicon, gpcs, trickys | ({hunted} if hunted else set())).unreadable(text)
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

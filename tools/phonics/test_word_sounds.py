"""Every word that is not tricky, of words.tsv and of sentence-words.tsv, is split into GPCs whose
sounds the word has, in the accent the narration speaks: the sounds of its GPCs, in order, must be
espeak-ng's own transcription of the word in the narration's voice. One espeak-ng run reads every
word.

The -all words follow one rule, tricky or not: where "all" is said as in "ball", it is split al3.l
(the al of "walk", then an l): all, ball, small, football. The first edition teaches "all" as a
tricky word long before al; when al comes, the split shows the al the child has just learnt. Where
the a has its own sound ("shall", "balloon") it is a.ll. A tricky word skips the sound check, so the
rule is checked on its own, on every word."""
import os
import re
import subprocess
import sys
import unittest
from functools import lru_cache

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_phonics  # noqa: E402  (puts tools/bundle on the path)
from build_bundle import VOICE  # noqa: E402

# A GPC's phoneme (gpcs.tsv) as espeak-ng writes it: each entry one way, its symbols split by spaces.
# "a" may be the long a of "bath" and "mask" (aa): the south of England says it so, the
# north as in "ant", and phonics teaching takes either.
SOUNDS = {
    "s": ["s"], "a": ["a", "aa"], "t": ["t"], "p": ["p"], "i": ["I"], "n": ["n"], "m": ["m"], "d": ["d"],
    "g": ["g"], "o": ["0"], "k": ["k"], "e": ["E"], "u": ["V"], "r": ["r"], "h": ["h"], "b": ["b"],
    "f": ["f"], "l": ["l"], "j": ["dZ"], "kw": ["k w"], "v": ["v"], "w": ["w"], "ks": ["k s"], "y": ["j"],
    "z": ["z"], "ch": ["tS"], "sh": ["S"], "th": ["T"], "dh": ["D"], "ng": ["N"], "nk": ["N k"],
    "ai": ["eI"], "ee": ["i:", "i"], "igh": ["aI"], "oa": ["oU"], "oo": ["u:"], "oo2": ["U"],
    "ar": ["A@", "A:"], "or": ["O:", "O@", "o@"], "ur": ["3:"], "ow": ["aU"], "oi": ["OI"],
    "ear": ["i@3", "i@"], "air": ["e@"], "ure": ["j U@"], "er": ["@", "3"], "yoo": ["j u:"],
    "ul": ["@ l"],
}
# An unstressed vowel may be reduced to one of these: the schwas and the short i of unstressed
# syllables (the a of "manure", the e of "secure").
REDUCED = {"@", "3", "I", "I2", "I#", "a#", "@2", "@5", "i"}
VOWEL_SOUNDS = {"a", "e", "i", "o", "u", "ai", "ee", "igh", "oa", "oo", "oo2", "ar", "or", "ur", "ow",
                "oi", "ear", "air", "ure", "er", "yoo"}
STRESS = "',%="
# Words whose transcription by espeak-ng is wrong, with the reason; they are still spelled honestly.
EXCEPTIONS = {
    "oboe": "espeak-ng says its first o as in 'on'; dictionaries give the o of 'go' (o2)",
    "a": "said alone, espeak-ng names the letter; in a sentence it is the short a, or a schwa",
}


def transcribe(texts):
    """espeak-ng's phonemes of each text, as lists of (symbol, stressed); one process for all."""
    run = subprocess.run(["espeak-ng", "-v", VOICE, "-q", "-x", "--sep=_"], input="".join(t + ".\n" for t in texts),
                         capture_output=True, text=True, check=True)
    lines = [line.strip() for line in run.stdout.splitlines() if line.strip()]
    if len(lines) != len(texts):
        raise AssertionError(f"espeak-ng gave {len(lines)} lines for {len(texts)} words")
    out = []
    for line in lines:
        symbols = []
        for piece in line.split("_"):
            bare = piece.lstrip(STRESS)
            if bare == "@L":  # syllabic l: a schwa and an l, as the GPC le2 says it
                symbols += [("@", bare != piece), ("l", False)]
            elif bare:
                symbols.append((bare, bare != piece))
        out.append(symbols)
    return out


def agrees(gpcs, phonemes, symbols):
    """Whether the GPCs' sounds, in order, make up the symbols. phonemes maps a GPC token to its phoneme."""
    names = [s for s, _ in symbols]

    @lru_cache(maxsize=None)
    def from_(i, j):
        if i == len(gpcs):
            return j == len(names)
        token, sound = gpcs[i], phonemes[gpcs[i]]
        ways = [alt.split() for alt in SOUNDS[sound]]
        # British English sounds the r of "air", "or", "ere" before a vowel (fairy, chorus): the linking r.
        if re.sub(r"[0-9]", "", token).endswith(("r", "re")) and i + 1 < len(gpcs):
            ways += [w + ["r"] for w in ways]
        # An n before a k or g sound is said ng in every English word (anchor).
        if sound == "n" and names[j + 1:j + 2] in (["k"], ["g"]):
            ways.append(["N"])
        if sound in VOWEL_SOUNDS and j < len(names) and names[j] in REDUCED and not symbols[j][1]:
            ways.append([names[j]])
        return any(names[j:j + len(w)] == w and from_(i + 1, j + len(w)) for w in ways)

    return from_(0, 0)


# The two ways to split the letters "all": the or of "walk" then l, or a then the ll of "hill".
ALL_SPLITS = (("al3", "l"), ("a", "ll"))


def against_the_all_rule(gpcs, phonemes, symbols):
    """Whether a split writes the letters "all" the other way from how the word says them: the word
    does not agree with its sounds, and does once that "all" is split the other way (an unstressed
    "all", said either way as a schwa, passes)."""
    if agrees(gpcs, phonemes, symbols):
        return False
    for i in range(len(gpcs) - 1):
        pair = tuple(gpcs[i:i + 2])
        if pair in ALL_SPLITS:
            other = ALL_SPLITS[1 - ALL_SPLITS.index(pair)]
            if agrees(gpcs[:i] + list(other) + gpcs[i + 2:], phonemes, symbols):
                return True
    return False


def holds_all(word):
    return any(tuple(word["gpcs"][i:i + 2]) in ALL_SPLITS for i in range(len(word["gpcs"]) - 1))


def spoken(word):
    """The text the narration speaks for a word (narration.tsv)."""
    return word["speech"] or word["formatted"] or word["word"]


class WordSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        gpcs = make_phonics.read_gpcs()
        cls.phonemes = {g["token"]: g["phoneme"] for g in gpcs}
        longest = max([3] + [len(t) for t in cls.phonemes])
        words = make_phonics.read_words(set(cls.phonemes), longest)
        words += make_phonics.read_sentence_words(set(cls.phonemes), longest)
        cls.words = [w for w in words if "tricky" not in w["tags"]]
        cls.all_words = [w for w in words if holds_all(w)]
        heard = {w["word"]: w for w in cls.words + cls.all_words}
        cls.heard = dict(zip(heard, transcribe([spoken(w) for w in heard.values()])))

    def test_every_phoneme_has_its_espeak_symbols(self):
        self.assertEqual(sorted(set(self.phonemes.values()) - set(SOUNDS)), [])

    def test_words_are_split_into_the_sounds_they_are_said_with(self):
        wrong = []
        for w in self.words:
            if w["word"] not in EXCEPTIONS and not agrees(w["gpcs"], self.phonemes, self.heard[w["word"]]):
                wrong.append(f"{w['word']} ({'.'.join(w['gpcs'])}) is said "
                             + " ".join(("'" if st else "") + s for s, st in self.heard[w["word"]]))
        self.assertEqual(wrong, [], "words.tsv or sentence-words.tsv splits words into sounds they do not have:\n"
                         + "\n".join(wrong))

    def test_the_all_words_follow_one_rule(self):
        wrong = [f"{w['word']} ({'.'.join(w['gpcs'])}) is said " + " ".join(s for s, _ in self.heard[w["word"]])
                 for w in self.all_words if against_the_all_rule(w["gpcs"], self.phonemes, self.heard[w["word"]])]
        self.assertIn("all", [w["word"] for w in self.all_words])  # tricky, and still held to the rule
        self.assertEqual(wrong, [], "where all is said as in ball it is split al3.l, elsewhere a.ll:\n"
                         + "\n".join(wrong))

    def test_each_exception_is_a_word_that_still_disagrees(self):
        by_word = {w["word"]: w for w in self.words}
        for word in EXCEPTIONS:
            with self.subTest(word=word):
                self.assertIn(word, by_word)
                self.assertFalse(agrees(by_word[word]["gpcs"], self.phonemes, self.heard[word]))

    def test_the_checker_tells_honest_splits_from_wrong_ones(self):
        cases = [
            ("cake", "c.a_e.k", True),
            ("these", "th2.e_e.s", False),       # the s says z
            ("egg", "e.g.g", False),             # a double letter is one sound
            ("few", "f.ew", False),              # ew says oo, the word says yoo
            ("picture", "p.i.c.t.ure", False),   # t.ure says ch
            ("germ", "g2.er.m", False),          # er is the unstressed schwa, germ is stressed
            ("salt", "s.al3.t", False),          # al3 is the or of walk, the l of salt is sounded
            ("sister", "s.i.s.t.er", True),
            ("cousin", "c.ou4.s.i.n", False),
            ("fairy", "f.air.y3", True),         # the linking r
            ("anchor", "a.n.ch2.or", True),      # n before k, er-like unstressed or
            ("secure", "s.e.c.ure", True),       # an unstressed e reduced
            ("path", "p.a.th", True),            # the bath vowel
        ]
        heard = transcribe([c[0] for c in cases])
        for (word, split, honest), symbols in zip(cases, heard):
            with self.subTest(word=word):
                self.assertEqual(agrees(split.split("."), self.phonemes, symbols), honest)

    def test_the_all_rule_refuses_an_all_split_the_other_way(self):
        cases = [
            ("all", "a.ll", True),               # said or-l: al3.l
            ("all", "al3.l", False),
            ("football", "f.oo2.t.b.a.ll", True),
            ("shall", "sh.al3.l", True),         # its a is the a of "ant": a.ll
            ("shall", "sh.a.ll", False),
            ("balloon", "b.a.ll.oo.n", False),   # an unstressed a: a schwa either way
            ("finally", "f.i2.n.a.ll.y3", False),
            ("hill", "h.i.ll", False),           # no all at all
        ]
        heard = transcribe([c[0] for c in cases])
        for (word, split, refused), symbols in zip(cases, heard):
            with self.subTest(word=word, split=split):
                self.assertEqual(against_the_all_rule(split.split("."), self.phonemes, symbols), refused)


if __name__ == "__main__":
    unittest.main()

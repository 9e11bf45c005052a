"""The first edition's check of what a child reads: a practice word a young child does not know is
refused unless its letter sound keeps it by a named exception, and an exception must name practice
words of its own letter sound that are tagged older, with the reason."""
import os
import sys
import unittest
from unittest import mock

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_kq1  # noqa: E402  (beside this file)
import reading  # noqa: E402  (on the path through make_kq1)

LEXICON = reading.Lexicon()
ISLANDS = "tools/kq1/make_kq1.py ISLANDS: "
KEPT = "tools/kq1/make_kq1.py OLDER_KEPT: "


class OlderWords(unittest.TestCase):
    def test_an_older_practice_word_stays_only_by_its_letter_sounds_exception(self):
        rows = make_kq1.parse_islands()
        older = f"is {reading.OLDER_WHY}"
        cases = [
            ({}, [f"{ISLANDS}v: vat {older}", f"{ISLANDS}v: vast {older}"]),
            ({"v": ("vat vast", " ")}, [f"{KEPT}v: say why the sound keeps them"]),
            ({"v": ("vat vast van", "why")}, [f"{KEPT}v: van is no practice word of v tagged older"]),
            ({"v": ("vat", "why"), "x": ("vast", "why")},  # kept for another letter sound
             [f"{KEPT}x: vast is no practice word of x tagged older", f"{ISLANDS}v: vast {older}"]),
            (make_kq1.OLDER_KEPT, []),
        ]
        for kept, faults in cases:
            with self.subTest(kept=kept), mock.patch.object(make_kq1, "OLDER_KEPT", kept):
                self.assertEqual(make_kq1.check_older_kept(rows, LEXICON), faults)

    def test_an_older_word_in_a_hunt_is_refused_though_a_practice_word_keeps_it(self):
        rows = make_kq1.parse_islands()
        with mock.patch.object(make_kq1, "hunt_line", lambda lexicon, order, word, place, end=None: (
                "words.tsv:1", place, reading.taught_through(order, ("tricky", word)), "I sat in a vat.", word)):
            with self.assertRaises(make_kq1.DataError) as caught:
                make_kq1.check_reading(rows)
        self.assertIn(f'"I sat in a vat.": vat ({reading.OLDER_WHY})', str(caught.exception))
        make_kq1.check_reading(rows)  # the edition's own lines pass


if __name__ == "__main__":
    unittest.main()

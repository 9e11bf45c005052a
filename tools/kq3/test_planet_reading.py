"""The reading table's check refuses what a child could not read or choose on a planet: a table of
bad blocks, each with the fault it must name, against one good block."""
import os
import sys
import tempfile
import unittest
from unittest import mock

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import planet_reading  # noqa: E402
from planet_reading import ReadingError  # noqa: E402
import reading  # noqa: E402  (on the path since planet_reading)

# A child on the first planet: the first two editions' GPCs and tricky words, and "ay".
FIRST_TWO = ("s a t p i n m d g o c k ck e u r h b f ff l ll ss j qu v w x y z zz ch sh th th2 ng ai ee "
             "igh oa oo oo2 ar or ur ow oi ear air ure er").split()
TRICKYS = "is to no go i of we the he she me be was you all are my so do said some come".split()
GOOD = {
    "gate": "tray hay crayon",
    "gate order": "crayon tray",
    "gate message": "Tap the crayon, then tap the tray.",
    "book": "Tap the balloons to get past. / Tap the crayon, and then the tray.",
    "spell": "Melt the frost, so we can all go and ____! / Goblin, run off, and do not ____ for lunch!",
    "spell words": "tray play crayon stay",
    "spell answers": "play stay",
}


def block(changes=None, drop=()):
    entries = {**GOOD, **(changes or {})}
    return "== ay\n" + "".join(f"{k}: {v}\n" for k, v in entries.items() if k not in drop)


class PlanetReadingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lexicon = reading.Lexicon()

    def read(self, text, gpcs=FIRST_TWO + ["ay"], token="ay", strict=True):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(text)
        self.addCleanup(os.remove, f.name)
        readers = {token: reading.Reader(self.lexicon, gpcs, TRICKYS)}
        return planet_reading.planet_readings(f.name, [token], readers, strict)[token]

    def test_the_good_block_gives_its_words_and_texts(self):
        book = self.read(block())
        self.assertEqual(book.words("gate"), ["tray", "hay", "crayon"])
        self.assertEqual(book.parts("spell"), ["Melt the frost, so we can all go and ____!",
                                               "Goblin, run off, and do not ____ for lunch!"])

    def test_bad_blocks_are_refused_with_their_fault(self):
        cases = [
            ({"gate": "tray"}, (), "1 words, where 2 to 3 are needed"),
            ({"gate": "tray hay play"}, (), "play stands as a picture but is not tagged picturable"),
            ({"spell words": "tray play crayon said"}, (), "said is a tricky word"),
            ({"spell words": "tray play crayon zorb"}, (), "zorb is no phonics word"),
            ({"superjump": "tray play day", "spell words": "tray play crayon dolphin"}, (),
             "dolphin: GPCs ph not taught yet"),
            ({"spell answers": "play day"}, (), "day not among the spell words"),
            ({"gate order": "crayon pie"}, (), "pie not among the gate words"),
            ({"gate message": "Tap the tray, then tap the crayon."}, (), "does not name the gate order words in their order"),
            ({"book": "Tap the balloons. / First the crayon, then the tray."}, (), "First (GPCs ir not taught yet)"),
            ({"gate message": "Tap the crayon, then the tray. Have fun!"}, (), "Have (a tricky word not taught yet)"),
            ({"gate message": "Tap the crayon, then the tray. Zorp!"}, (), "Zorp (not in words.tsv or sentence-words.tsv)"),
            ({"spell": "Melt the frost! / Goblin, run off, and do not ____ for lunch!"}, (), "needs one gap"),
            ({"book": "Tap the crayon, and then the tray."}, (), "1 parts"),
            ({"spel": "x"}, (), "is none of"),
            ({"gate": "tray crayon"}, (), "2 balloons, but hay spray would make a third"),
            ({"older kept": "tray / the sound has too few"}, (), "tray is not tagged older, so it needs no exception"),
            ({"older kept": "flue"}, (), "then why the sound needs them"),
            ({"older kept": "flue / the sound has too few"}, (), "flue kept but not used"),
            ({"spell": "Spin the goblin until he is ____! / Goblin, run off, and do not ____ for lunch!"}, (),
             "names the goblin as he: give the princess's version"),
            ({"spell princess": "Melt the frost, so we can all go and ____! / Goblin, run off, and do not ____ for lunch!"},
             (), "(ay, spell princess): the spell names no goblin as he"),
            ({"spell": "Spin the goblin until he is ____! / Goblin, run off, and do not ____ for lunch!",
              "spell princess": "Spin the goblin until he is ____! / Goblin, run off, and do not ____ for lunch!"},
             (), "(ay, spell princess): must be the spell with the goblin as she: \"Spin the goblin until she is"),
        ]
        for changes, drop, fault in cases:
            with self.subTest(fault=fault):
                with self.assertRaises(ReadingError) as caught:
                    self.read(block(changes, drop))
                self.assertIn(fault, str(caught.exception))
                self.assertNotIn("words words", str(caught.exception))

    def test_a_word_of_a_letter_sound_not_taught_yet_is_refused(self):
        with self.assertRaises(ReadingError) as caught:
            self.read(block(), gpcs=FIRST_TWO)
        self.assertIn("tray: GPCs ay not taught yet", str(caught.exception))

    def test_an_older_word_is_refused(self):
        with self.assertRaises(ReadingError) as caught:
            self.read(block({"spell words": "tray play crayon flue"}))
        self.assertIn("flue is tagged as a word a young child does not know", str(caught.exception))

    def test_an_older_word_stays_by_a_named_exception(self):
        book = self.read(block({"spell words": "tray play stay flue", "older kept": "flue / the sound has too few"}),
                         gpcs=FIRST_TWO + ["ay", "ue"])
        self.assertEqual(book.faults, [])
        self.assertEqual([book.reader.why_not(w) for w in ("flue", "flues")], [None, None])

    def test_a_spell_that_names_the_goblin_as_he_has_the_princess_version(self):
        spell = "Spin the goblin until he is ____! / Goblin, run off, and do not ____ for lunch!"
        princess = "Spin the goblin until she is ____! / Goblin, run off, and do not ____ for lunch!"
        book = self.read(block({"spell": spell, "spell princess": princess}))
        self.assertEqual(book.parts_if_given("spell princess")[0], "Spin the goblin until she is ____!")
        self.assertIsNone(self.read(block()).parts_if_given("spell princess"))
        self.assertEqual(planet_reading.as_princess("He ran, and his prince sat."), "She ran, and her princess sat.")

    def test_the_pictures_of_one_task_differ_plainly(self):
        oy = FIRST_TWO + "ay ou ie ea oy".split()
        lines = {"gate": "boy cowboy joystick", "gate order": "joystick boy",
                 "gate message": "Tap the joystick. Then tap the boy.",
                 "book": "Tap the balloons. / Tap the joystick, and then the boy.",
                 "spell": "Shout ____ to the goblin! / We will jump for ____!",
                 "spell words": "boy ahoy toy joy", "spell answers": "ahoy joy"}
        text = "== oy\n" + "".join(f"{k}: {v}\n" for k, v in lines.items())
        with self.assertRaises(ReadingError) as caught:
            self.read(text, gpcs=oy, token="oy")
        self.assertIn("(oy, gate): the pictures of cowboy and boy are not plainly different", str(caught.exception))
        self.read(text.replace("boy cowboy joystick", "boy oyster joystick"), gpcs=oy, token="oy")

    def test_every_fault_of_a_run_is_reported_at_once(self):
        book = self.read(block({"gate message": "Tap the tray, then tap the crayon.", "twins jangle": "hay day",
                                "stones": "play"}), strict=False)
        book.words("twins jangle", sound="oa")
        book.check_all_used()
        with self.assertRaises(ReadingError) as caught:
            planet_reading.raise_faults({"ay": book}, ["ay-map: a fault of the map"])
        for fault in ("5 faults", "does not name the gate order words in their order", "hay (h.ay) does not hold the sound oa",
                      "day (d.ay) does not hold the sound oa", "no mission of the planet reads", "ay-map: a fault of the map"):
            self.assertIn(fault, str(caught.exception))

    def test_what_the_missions_ask_for_must_match_the_block(self):
        book = self.read(block({"superjump": "tray hay play", "stones": "play"}))
        with self.assertRaises(ReadingError) as caught:
            book.words("twins jumble")
        self.assertIn("needs \"twins jumble\", which its block lacks", str(caught.exception))
        book.words("superjump")
        with self.assertRaises(ReadingError) as caught:
            book.check_all_used()
        self.assertIn("no mission of the planet reads", str(caught.exception))
        self.assertIn("stones", str(caught.exception))

    def test_a_task_word_must_hold_its_sound_and_leave_out_the_other(self):
        book = self.read(block({"twins jumble": "tray play", "twins jangle": "hay day"}))
        with self.assertRaises(ReadingError) as caught:
            book.words("twins jangle", sound="oa")
        self.assertIn("hay (h.ay) does not hold the sound oa", str(caught.exception))
        with self.assertRaises(ReadingError) as caught:
            book.words("twins jumble", avoid="p")
        self.assertIn("play (p.l.ay) holds p", str(caught.exception))
        with self.assertRaises(ReadingError) as caught:
            book.words("twins jumble", count=3)
        self.assertIn("2 words, where the mission needs 3", str(caught.exception))


class WholeRunTest(unittest.TestCase):
    def test_a_run_reports_the_sound_faults_of_every_planet_at_once(self):
        import make_kq3_planets
        with open(make_kq3_planets.READING, encoding="utf-8") as f:
            text = f.read()
        for good, bad in (("superjump: out loud shout", "superjump: out loud tray"),
                          ("twins jangle: paw straw", "twins jangle: paw tray")):
            self.assertIn(good, text)
            text = text.replace(good, bad)
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(text)
        self.addCleanup(os.remove, f.name)
        with mock.patch.object(make_kq3_planets, "READING", f.name), self.assertRaises(make_kq3_planets.DataError) as caught:
            make_kq3_planets.build()
        self.assertIn("(ou, superjump): tray (t.r.ay) does not hold the sound ou", str(caught.exception))
        self.assertIn("(wh, twins jangle): tray (t.r.ay) does not hold the sound aw", str(caught.exception))


class PicturesTest(unittest.TestCase):
    def test_pictures_that_show_another_word_look_alike(self):
        lexicon = reading.Lexicon()
        P = reading.Picture
        cases = [
            (P("cowboy", None, None), P("boy", None, None), True),        # a cowboy is a boy
            (P("football", None, None), P("ball", None, None), True),     # the compound's last word
            (P("boy", None, None), P("ball", None, None), True),          # drawn with a ball
            (P("peach", None, None), P("leaf", None, None), True),        # drawn with a leaf
            (P("bulldog", None, None), P("bull", None, None), False),     # a bulldog is no bull
            (P("signpost", None, None), P("sign", None, None), False),
            (P("cat", "red", None), P("cat", "black", None), False),
            (P("cat", "red", "big"), P("cat", "red", "small"), False),
            (P("cat", "red", "big"), P("cat", "red", None), True),        # a quarter bigger is not plain
            (P("cowboy", "red", None), P("boy", "black", None), False),
        ]
        for a, b, alike in cases:
            with self.subTest(a=a, b=b):
                self.assertEqual(lexicon.looks_like(a, b), alike)
                self.assertEqual(lexicon.looks_like(b, a), alike)


if __name__ == "__main__":
    unittest.main()

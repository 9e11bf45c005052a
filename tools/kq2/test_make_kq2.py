"""The second edition's content check refuses what a child cannot read where it is played: hunt
sentences and picture-choice phrases with letter sounds or tricky words not taught yet, or words no
list holds, picture choices whose pictures are not told apart or do not come out in their colour,
and goal words a young child does not know that no letter sound keeps by name."""
import os
import sys
import unittest
from unittest import mock

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_kq2  # noqa: E402  (beside this file)
import reading  # noqa: E402  (on the path through make_kq2)

LEXICON = reading.Lexicon()
ORDER = make_kq2.teaching_order()
# Where a line is played: the first village's goals of "the" and of "he" (after its first letter
# sound, ch), and the first journey (after the whole first village).
AT_THE = reading.taught_through(ORDER, ("tricky", "the"))
AT_HE = reading.taught_through(ORDER, ("tricky", "he"))
AT_J1 = reading.taught_through(ORDER, ("tricky", "she"))


class HuntsAndPhrases(unittest.TestCase):
    def test_each_word_neither_taught_nor_hunted_is_named_with_its_reason(self):
        cases = [
            # (where played, line, hunted word, what the check names)
            (AT_HE, "He had a fish.", "he", ["fish (GPCs sh not taught yet)"]),
            (AT_HE, "He is my dad.", "he", ["my (a tricky word not taught yet)"]),
            (AT_HE, "He can zigzag.", "he", ["zigzag (not in words.tsv or sentence-words.tsv)"]),
            (AT_HE, "He said no.", "he", ["said (a tricky word not taught yet)"]),  # the sixth village's
            (AT_J1, "the red ball", None, ["ball (GPCs al3 not taught yet)"]),
            (AT_THE - 1, "The cat sat on a mat.", None, ["The (a tricky word not taught yet)"]),
            (AT_THE, "The cat sat on a mat.", "the", []),  # the hunted word counts as read
            (AT_HE, "He can run fast.", "he", []),
            (AT_J1, "She is in the shop.", "she", []),
        ]
        for end, line, hunted, named in cases:
            with self.subTest(line=line, end=end):
                faults = reading.untaught_lines(LEXICON, ORDER, [("words.tsv:9", "village v1", end, line, hunted)])
                self.assertEqual(faults, [f'words.tsv:9: village v1: "{line}": ' + "; ".join(named)] if named else [])

    def test_the_editions_own_lines_all_pass(self):
        rows = make_kq2.parse_villages()
        goals, known, used, words = [], set(make_kq2.FIRST_EDITION_GPCS), set(), make_kq2.phonics_words()
        for row in rows:
            goals.append(make_kq2.village_goals(row, words, known, used)[0])
        lines = make_kq2.reading_lines(rows, goals, make_kq2.parse_picture_choices(), LEXICON, ORDER)
        places = {place for _, place, _, _, _ in lines}
        self.assertIn('village v1, goal eg_v1_tricky_the, the hunt of "the"', places)
        self.assertIn('journey j6, the hunt of "said"', places)
        self.assertIn("journey j6", places)
        self.assertEqual(reading.untaught_lines(LEXICON, ORDER, lines), [])


class OlderWords(unittest.TestCase):
    def test_goal_words_are_ones_a_young_child_knows_or_kept_by_their_letter_sound(self):
        known, used, words = set(make_kq2.FIRST_EDITION_GPCS), set(), make_kq2.phonics_words()
        for row in make_kq2.parse_villages():
            for goal in make_kq2.village_goals(row, words, known, used)[0]:
                for w in goal.get("word", []):
                    with self.subTest(word=w):
                        gpc = row["gpcs"][int(goal["id"][-1]) - 1]
                        kept = make_kq2.OLDER_KEPT.get(gpc, ("", ""))[0].split()
                        self.assertTrue(not LEXICON.is_older(w) or w in kept)
        self.assertIn("manure", used)  # ure keeps its words by name

    def test_an_exception_names_older_words_of_its_sound_that_it_needs(self):
        where = "tools/kq2/make_kq2.py OLDER_KEPT: "
        cases = [
            ({"ure": ("pure cure", "every ure word is one")}, []),
            ({"ure": ("pure", "")}, [where + "ure: say why the sound keeps them"]),
            ({"ure": ("pure chip", "why")}, [where + "ure: chip is no word of ure tagged older"]),
        ]
        for kept, faults in cases:
            with self.subTest(kept=kept), mock.patch.object(make_kq2, "OLDER_KEPT", kept):
                self.assertEqual(make_kq2.check_older_kept(LEXICON), faults)
        with mock.patch.object(make_kq2, "OLDER_KEPT", {"ch": ("chip", "why")}):
            faults = make_kq2.check_older_kept(LEXICON)
        self.assertEqual(faults[0], where + "ch: chip is no word of ch tagged older")
        self.assertTrue(faults[1].startswith(where + "ch: ch has words a young child knows: chess chick chip"))


class PictureChoices(unittest.TestCase):
    TABLE = """
j1 | the red cup | the red cup | - | the black cup, the red hat |
j2 | the black cat | the black cat | - | the big black cat, the small black hat, the big black hat |
j3 | the red zog | the red zog | the king | the red hat | reminder
j4 | the green book | the green book | - | the red book | sparkle
j5 | the red cup | the red cup | - | the black cup, the red fig |
j6 | the red cup | the red cup | - | the red cup, the she |
"""

    def test_pictures_are_things_and_told_apart(self):
        faults = make_kq2.check_picture_choices(make_kq2.parse_picture_choices(self.TABLE), LEXICON)
        where = "tools/kq2/make_kq2.py PICTURE_CHOICES: "
        self.assertEqual(faults, [
            where + 'j2: "the big black cat" looks like "the black cat"',  # big and small differ, big and none not
            where + 'j3: "the red zog" names no thing its picture shows (tagged picturable in words.tsv)',
            where + "j4: unknown extra sparkle",
            where + 'j5: "the red fig" names no thing its picture shows (tagged picturable in words.tsv)',  # drawn, not shown
            where + 'j6: "the red cup" looks like "the red cup"',
            where + 'j6: "the she" names no thing its picture shows (tagged picturable in words.tsv)',  # a tricky word draws nothing
        ])

    def test_a_thing_tinted_black_comes_out_black(self):
        cases = [
            # (phrase, the fault named, as a pattern, or None)
            ("the black fox", r'"the black fox" comes out #[0-9a-f]{6} under the black tint, not black '
                              r'\(fox is to be drawn in greys\)'),  # an orange fox comes out dark brown
            ("the red fox", None),          # a strong tint gives its colour whatever the picture's
            ("the black cat", None),        # drawn in greys
            ("the big black hat", None),    # navy: its quarter is near enough grey
            ("the black owl", r'"the black owl": owl has its picture drawn elsewhere'),  # not measured, not passed
        ]
        for phrase, named in cases:
            with self.subTest(phrase=phrase):
                choices = make_kq2.parse_picture_choices(f"j1 | {phrase} | {phrase} | - | the green cup |")
                faults = [f for f in make_kq2.check_picture_choices(choices, LEXICON) if "black tint" in f]
                self.assertEqual(len(faults), int(named is not None), faults)
                if named:
                    self.assertRegex(faults[0], "^tools/kq2/make_kq2.py PICTURE_CHOICES: j1: " + named)

    def test_a_journey_without_its_choice_is_refused(self):
        choices = make_kq2.parse_picture_choices(self.TABLE)[:5]
        self.assertIn("one picture choice a journey, j1 to j6, in order", make_kq2.check_picture_choices(choices, LEXICON))


class JourneyReaches(unittest.TestCase):
    """A journey mission's reach spans the journey from wall to wall, so it must not take in the spawn
    or where another mission stands the monster: the child would be caught there at once."""

    def test_a_spawn_or_stand_inside_another_missions_reach_is_refused(self):
        def mission(name, x):
            return {"name": name, "position": [x, 500], "detection_radius": make_kq2.wall_to_wall(x, 500)}
        spots = make_kq2.JOURNEY_MISSION_SPOTS
        for what, missions, named in [
            ("the journeys' own spots", [mission(n, spots[n][0]) for n in ("pictures", "tricky", "beast")], None),
            ("a picture choice near the spawn", [mission("pictures", make_kq2.JOURNEY_SPAWN[0] + 300)], "the spawn"),
            # The tricky word stands the monster 100 points to its left, inside the choice's reach.
            ("a tricky word whose stand is in the choice's reach",
             [mission("pictures", 830), mission("tricky", 1380)], "tricky"),
        ]:
            with self.subTest(what):
                if named is None:
                    make_kq2.check_journey_reaches(1, missions)
                    continue
                with self.assertRaisesRegex(make_kq2.DataError, f"journey 1: {named} lies inside the reach"):
                    make_kq2.check_journey_reaches(1, missions)


if __name__ == "__main__":
    unittest.main()

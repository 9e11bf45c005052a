"""The bundle builder on a small source tree: the same bytes whatever the number of workers, a
failed recipe leaves finished outputs stamped and no half-made file, a rerun redoes nothing, a
dropped source takes its output away, a letter sound follows its effects, and sources outside an area
folder are refused."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # leave no cache beside the sources
TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "build_bundle.py")
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f80"/></svg>\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def tree_bytes(root):
    out = {}
    for folder, _, names in os.walk(root):
        for name in names:
            full = os.path.join(folder, name)
            with open(full, "rb") as f:
                out[os.path.relpath(full, root)] = f.read()
    return out


class BuildBundleTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="bundle-test-")
        self.src = os.path.join(self.dir, "src")
        write(os.path.join(self.src, "core", "files", "data", "a.json"), "{}\n")
        write(os.path.join(self.src, "core", "sfx.tsv"),
              "".join(f"sfx/tone{i}.ogg\tsynth 0.05 sine {300 + 50 * i} gain -6\n" for i in range(6)))
        write(os.path.join(self.src, "game", "raster", "pics", "dot.svg"), SVG)
        write(os.path.join(self.src, "game", "music.tsv"), "music/loop.ogg\tsynth 0.2 pinknoise gain -12\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def build(self, name, jobs=2):
        out = os.path.join(self.dir, name, "bundle")
        run = subprocess.run([sys.executable, TOOL, "--src", self.src, "--out", out, "--fontgen", "/bin/false",
                              "--jobs", str(jobs)], capture_output=True, text=True)
        return out, run

    def test_same_bytes_with_one_worker_or_several(self):
        one, r1 = self.build("one", jobs=1)
        many, r2 = self.build("many", jobs=4)
        self.assertEqual((r1.returncode, r2.returncode), (0, 0), r1.stderr + r2.stderr)
        self.assertEqual(len(tree_bytes(one)), 9)
        self.assertEqual(tree_bytes(one), tree_bytes(many))

    def test_failure_keeps_finished_outputs_and_leaves_no_partial_file(self):
        with open(os.path.join(self.src, "core", "sfx.tsv"), "a", encoding="utf-8") as f:
            f.write("sfx/broken.ogg\tsynth 0.05 nosuchwave 440\n")
        out, run = self.build("broken", jobs=1)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("failed to make sfx/broken.ogg", run.stderr)
        self.assertFalse(os.path.exists(os.path.join(out, "sfx", "broken.ogg")))
        self.assertFalse(os.path.exists(out + ".staging"))
        with open(out + ".stamps.json") as f:
            stamped = set(json.load(f))
        self.assertTrue(stamped)
        self.assertEqual(stamped, set(tree_bytes(out)))

    def test_rerun_redoes_nothing_and_a_dropped_source_drops_its_output(self):
        out, run = self.build("again")
        self.assertEqual(run.returncode, 0, run.stderr)
        out, run = self.build("again")
        self.assertIn("0 rebuilt", run.stdout)
        os.remove(os.path.join(self.src, "game", "raster", "pics", "dot.svg"))
        out, run = self.build("again")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertFalse(os.path.exists(os.path.join(out, "pics", "dot.png")))

    def test_a_letter_sound_is_shaped_by_its_effects_and_rebuilt_when_they_change(self):
        table = os.path.join(self.src, "core", "sounds.tsv")
        sound = os.path.join(self.dir, "letters", "bundle", "letters", "s.ogg")

        def seconds():
            return float(subprocess.run(["sox", "--i", "-D", sound], capture_output=True, text=True, check=True).stdout)

        write(table, "letters/s.ogg\t[[s]]\n")
        _, run = self.build("letters")
        self.assertEqual(run.returncode, 0, run.stderr)
        plain = seconds()
        write(table, "letters/s.ogg\t[[s]]\ttempo -s 0.5\n")
        _, run = self.build("letters")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("1 rebuilt", run.stdout)
        # Twice as long a hiss; the silence around it stays as it was.
        self.assertGreater(seconds() - plain, 0.08)

    def test_sources_outside_an_area_or_named_with_their_area_are_refused(self):
        for bad in ("narration.tsv", os.path.join("game", "narration.game.tsv")):
            with self.subTest(bad=bad):
                write(os.path.join(self.src, bad), "x.ogg\thello\n")
                _, run = self.build("refused")
                os.remove(os.path.join(self.src, bad))
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(bad, run.stderr)


if __name__ == "__main__":
    unittest.main()

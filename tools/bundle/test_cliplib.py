"""Path data the clip-library writer accepts, and the path data it must refuse rather than misread."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cliplib  # noqa: E402


def path_text(d):
    w = cliplib.PathWriter()
    cliplib.svg_path(w, d)
    return w.text()


class SvgPathTest(unittest.TestCase):
    def test_absolute_commands(self):
        cases = [
            ("M 0 0 L 10 0 Z", "M,0,0,L,10,0,L,0,0,"),
            ("M1,2 3,4", "M,1,2,L,3,4,"),  # pairs after a move are lines
            ("M 0 0 H 5 V 6", "M,0,0,L,5,0,L,5,6,"),
            ("M 0 0 Q 3 3 6 0", "M,0,0,C,2,2,4,2,6,0,"),
            ("M 0 0 C 1 2 3 4 5 6", "M,0,0,C,1,2,3,4,5,6,"),
            ("M -1.5e1 .5", "M,-15,0.5,"),
        ]
        for d, want in cases:
            with self.subTest(d=d):
                self.assertEqual(path_text(d), want)

    def test_refused_path_data(self):
        for d in ["M 0 0 S 1 1 2 2", "M 0 0 A 5 5 0 0 1 10 10", "M 0 0 l 1 1", "M 0 0 L 1 L 2 3", "5 5"]:
            with self.subTest(d=d):
                with self.assertRaises(ValueError):
                    path_text(d)


if __name__ == "__main__":
    unittest.main()

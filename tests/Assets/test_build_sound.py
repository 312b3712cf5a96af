#!/usr/bin/python3
"""The sound build refuses bad sounds, and follows changes to its sources."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts/assets/build_sound.py"


class BuildSoundTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "Sound").mkdir()

    def build(self, recipes):
        (self.root / "Sound/Test.sounds").write_text(recipes)
        environment = os.environ | {"BLIMKS_ASSET_CACHE": str(self.root / "cache")}
        command = [sys.executable, SCRIPT, self.root, self.root / "Built"]
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def test_a_bad_sound_fails_with_its_line(self):
        for recipe, complaint in [
            ("tone 0.1 440 vol 0", "silent"),
            ("tone 0.1 440; then gain 40", "clipped"),
            ('play kazoo 100 "c"', "no instrument"),
            ("tone 0.1", "wrong arguments"),
            ("tone 0.1 440; level loud", "cannot read"),
        ]:
            with self.subTest(recipe):
                result = self.build(f"Good: tone 0.1 440\nBad: {recipe}\n")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"Test.sounds:2: .*{complaint}")

    def test_only_what_changed_is_rebuilt(self):
        built = self.root / "Built/Sound"
        self.build("Kept: tone 0.1 440\nChanged: tone 0.1 440\nGone: tone 0.1 440\n")
        written = (built / "Test/Kept.ogg").stat().st_mtime_ns
        self.build("Kept: tone 0.1 440\nChanged: tone 0.7 440; loop 0.5\n")

        self.assertEqual((built / "Test/Kept.ogg").stat().st_mtime_ns, written)
        self.assertFalse((built / "Test/Gone.ogg").exists())
        self.assertIn("Test/Changed\t0.5000", (built / "sounds.tsv").read_text())


if __name__ == "__main__":
    unittest.main()

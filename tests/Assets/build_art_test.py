#!/usr/bin/python3
"""Runs the art build on small throw-away source trees."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

ROOT = Path(__file__).resolve().parents[2]
BUILD_ART = ROOT / "scripts/assets/build_art.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def plain(colour, width=10, height=10, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>'
            f'<rect width="100%" height="100%" fill="{colour}"/></svg>')


class BuildArtTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.atlases = self.root / "out/Atlases"

    def write(self, name, text):
        path = self.root / "Art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def run_build(self, own_cache=True):
        cache = {"BLIMKS_ASSET_CACHE": str(self.root / "cache")} if own_cache else {}
        return subprocess.run([sys.executable, BUILD_ART, self.root, self.root / "out"], capture_output=True, text=True,
                              env=os.environ | cache, check=False)

    def build(self, own_cache=True):
        result = self.run_build(own_cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = (line.split("\t") for line in (self.atlases / "sprites.tsv").read_text().splitlines())
        return {row[0]: row[1:] for row in rows}

    def colours(self, row, margin=0):
        x, y, width, height = map(int, row[3:7])
        with Image.open(self.atlases / f"{row[0]}.png") as page:
            self.assertEqual(page.size, (int(row[1]), int(row[2])))
            area = page.convert("RGBA").crop((x - margin, y - margin, x + width + margin, y + height + margin))
        return {colour for _, colour in area.getcolors()}

    def test_the_index_carries_the_root_attributes(self):
        self.write("UI/Deep/Frame.svg",
                   plain("red", 20, 10, 'data-density="1.5" data-pivot="0.5 0" data-slice="1 2 3 4"'))
        self.write("UI/Pattern.svg", plain("blue", 16, 16, 'data-tile="true"'))
        self.write("Map/Ground.svg", plain("green", attributes='data-still="true"'))
        sprites = self.build()
        self.assertEqual(sprites["UI/Deep/Frame"][5:], "30 15 20 10 0.5 0 1 2 3 4 0 0".split())
        self.assertEqual(sprites["UI/Pattern"][1:], "16 16 0 0 16 16 16 16 0.5 0.5 0 0 0 0 1 0".split())
        # Still, and so on a page of its own, whose GPU copy may leave its full-size level out.
        self.assertEqual(sprites["Map/Ground"][0], "Map_Ground")
        self.assertEqual(sprites["Map/Ground"][-2:], ["0", "1"])

    def test_pictures_overflow_to_further_pages_and_keep_their_padding(self):
        for index in range(7):
            self.write(f"Big/{index}.svg", plain("blue" if index % 2 else "red", 701 + index, 903 - index))
        sprites = self.build()
        self.assertEqual(len({row[0] for row in sprites.values()}), 2)
        for index in range(7):
            self.assertEqual(self.colours(sprites[f"Big/{index}"], margin=4), {BLUE if index % 2 else RED})

    def test_each_figure_of_the_characters_has_its_parts_on_pages_of_its_own(self):
        # Packed by height alone, A and B would each have a part on both pages; D and E would share a page with C.
        heights = {"A": (500, 475), "B": (495, 480), "C": (490, 485), "D": (100, 90), "E": (80, 70)}
        for figure, parts in heights.items():
            for index, height in enumerate(parts):
                self.write(f"Characters/{figure}/{index}.svg", plain("red", 500, height))
        # A figure too big for one page takes several, and shares none of them.
        for index in range(3):
            self.write(f"Characters/F/{index}.svg", plain("blue", 1000, 900))
        sprites = self.build()
        pages = {figure: {sprites[f"Characters/{figure}/{index}"][0] for index in range(2)} for figure in heights}
        # Each page is named after its figure, so that the figure's page can be asked for by name.
        self.assertEqual(pages, {figure: {f"Characters-{figure}"} for figure in heights})
        big = {sprites[f"Characters/F/{index}"][0] for index in range(3)}
        self.assertEqual(big, {"Characters-F", "Characters-F-1", "Characters-F-2"})
        self.assertFalse(big & set().union(*pages.values()))
        # A page is only as large as its figure, and a figure's pages are small enough to come to the GPU in a frame.
        self.assertEqual(sprites["Characters/E/0"][1:3], ["1016", "88"])
        self.assertTrue(all(int(size) <= 1536 for row in sprites.values() if row[0].startswith("Characters")
                            for size in row[1:3]))

    def test_a_figure_listing_gets_the_index_lines_of_its_folders_alone(self):
        for name in ("Blimk/Shadow", "A/Body", "A/Chef/Hat", "B/Body"):
            self.write(f"Characters/{name}.svg", plain("red"))
        self.write("Characters/Boys.atlas", "Characters/Blimk\nCharacters/A\n")
        sprites = self.build()
        lines = (self.atlases / "Boys.atlas.tsv").read_text().splitlines()
        self.assertEqual([line.split("\t")[0] for line in lines], ["Characters/A/Body", "Characters/A/Chef/Hat",
                                                                  "Characters/A/Shared/Shadow",
                                                                  "Characters/Blimk/Shadow"])
        self.assertEqual(lines[0].split("\t")[1:], sprites["Characters/A/Body"])

        self.write("Characters/Boys.atlas", "Characters/Nobody\n")
        self.assertIn("no picture lies in its folders", self.run_build().stderr)

    def test_each_listed_figure_gets_copies_of_the_shared_parts_on_its_own_page(self):
        for name in ("Blimk/Shadow", "Blimk/Mouth", "Blimk/Aura"):
            self.write(f"Characters/{name}.svg", plain("blue", 40, 8))
        self.write("Characters/A/Body.svg", plain("red", 100, 60))
        # B's second row ends short of its first.
        for name, width, height in (("Body", 1000, 60), ("Hat", 500, 50), ("Wide", 1000, 40), ("Mouth", 40, 8)):
            self.write(f"Characters/B/{name}.svg", plain("red", width, height))
        self.write("Characters/C/Body.svg", plain("red", 50, 50))
        unshared = self.build()
        self.write("Characters/Boys.atlas", "Characters/Blimk\nCharacters/A\nCharacters/B\n")
        sprites = self.build()
        # Only the folders listed, only what they lack, and never the large effects.
        self.assertEqual(sorted(set(sprites) - set(unshared)), ["Characters/A/Shared/Mouth", "Characters/A/Shared/Shadow",
                                                                "Characters/B/Shared/Shadow"])
        self.assertEqual(sprites["Characters/A/Shared/Shadow"][0], "Characters-A")
        self.assertEqual(self.colours(sprites["Characters/B/Shared/Shadow"], margin=4), {BLUE})
        # A copy fills the gap at the end of a row, clear of its neighbour there, and moves nothing: the page keeps its
        # size, so that whatever else draws the figure's pictures draws the same.
        self.assertEqual(sprites["Characters/B/Shared/Shadow"][:5], ["Characters-B", "1516", "116", "1076", "88"])
        self.assertEqual({key: sprites[key] for key in unshared if key.startswith("Characters/B/")},
                         {key: row for key, row in unshared.items() if key.startswith("Characters/B/")})
        index = (self.atlases / "Boys.atlas.tsv").read_text()
        self.assertIn("Characters/A/Shared/Shadow\tCharacters-A\t", index)

    def test_an_alias_is_a_second_id_for_the_same_pixels(self):
        self.write("A/family.art.py", f"def pictures():\n    yield 'A/One', {plain('red')!r}\n    yield 'A/Two', 'alias:A/One'\n")
        sprites = self.build()
        self.assertEqual(sprites["A/Two"], sprites["A/One"])
        self.write("A/family.art.py", "def pictures():\n    yield 'A/Two', 'alias:A/None'\n")
        self.assertIn("no picture A/None", self.run_build().stderr)

    def test_each_folder_of_icons_has_pages_of_its_own(self):
        names = ("Coin", "Heart", "Chests/Wood", "Chests/Gold", "Boosters/Zap")
        for name in names:
            self.write(f"Icons/{name}.svg", plain("red", 100, 100))
        sprites = self.build()
        pages = {name: sprites[f"Icons/{name}"][0] for name in names}
        self.assertEqual(pages["Coin"], pages["Heart"])
        self.assertEqual(pages["Chests/Wood"], pages["Chests/Gold"])
        self.assertEqual(len(set(pages.values())), 3)

    def test_a_rebuild_follows_imported_modules_and_removed_sources(self):
        self.write("A/family.art.py", "from shared import SVG\ndef pictures():\n    yield 'A/One', SVG\n")
        self.write("A/shared.py", f"SVG = {plain('red')!r}")
        removed = self.write("B/Two.svg", plain("red"))
        self.assertEqual(self.colours(self.build()["A/One"]), {RED})

        self.write("A/shared.py", f"SVG = {plain('blue')!r}")
        removed.unlink()
        sprites = self.build()
        self.assertEqual(list(sprites), ["A/One"])
        self.assertEqual(self.colours(sprites["A/One"]), {BLUE})
        self.assertEqual(len(list(self.atlases.glob("*.png"))), 1)

    def test_a_faulty_source_fails_every_build_and_is_named(self):
        self.write("A/Good.svg", plain("red"))
        faults = (("A/Torn.svg", "<svg", "A/Torn"),
                  ("A/Sliced.svg", plain("red", attributes='data-slice="1 2"'), "data-slice"),
                  ("A/Tiles.svg", plain("red", 16, 12, 'data-tile="true"'), "power of two"),
                  ("A/twin.art.py", f"def pictures():\n    yield 'A/Good', {plain('red')!r}", "A/Good"),
                  ("A/crash.art.py", "def pictures():\n    yield 1 / 0", "crash.art.py"))
        for name, text, expected in faults:
            with self.subTest(name):
                source = self.write(name, text)
                for result in (self.run_build(), self.run_build()):
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(expected, result.stderr)
                source.unlink()

    def test_the_map_ground_tiles_join_in_any_order_and_mirrored(self):
        shutil.copytree(ROOT / "Blimks/Resources/Art/Map", self.root / "Art/Map",
                        ignore=shutil.ignore_patterns("pieces*"))
        # The game's own build has most likely rendered these already, into the shared cache.
        sprites = self.build(own_cache=False)
        edges = []
        for name in ("Meadow", "Fernwood", "Harvest", "Frost", "Thornmarsh"):
            with Image.open(self.atlases / f"{sprites[f'Map/Ground/{name}'][0]}.png") as page:
                tile = page.convert("RGB")
            bottom = tile.height - 1
            edges.append((name, tile.crop((0, 0, tile.width, 1)), tile.crop((0, bottom, tile.width, bottom + 1))))
        for upper, top, _ in edges:
            for lower, _, bottom in edges:
                for mirrored in (False, True):
                    with self.subTest(upper=upper, lower=lower, mirrored=mirrored):
                        below = bottom.transpose(Image.FLIP_LEFT_RIGHT) if mirrored else bottom
                        self.assertLess(max(ImageStat.Stat(ImageChops.difference(top, below)).mean), 3)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
"""Lays the chosen sprites out on one labelled sheet, straight from their sources."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatchcase
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

from pictures import TOOLS_DIR, ArtError, Picture, find_pictures

GAP = 10
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


def contact_sheet(pictures, files, scale, sheet_width, backdrop):
    cells = []
    x = y = bottom = GAP
    for picture, file in zip(pictures, files):
        size = max(1, round(picture.width * scale)), max(1, round(picture.height * scale))
        label = picture.id.split("/", 1)[-1]
        width = max(size[0], LETTER_WIDTH * len(label))
        if x > GAP and x + width > sheet_width:
            x, y = GAP, bottom
        cells.append((Image.open(file).convert("RGBA").resize(size, Image.LANCZOS), label, x, y))
        x += width + GAP
        bottom = max(bottom, y + size[1] + LABEL_HEIGHT + GAP)

    sheet = Image.new("RGBA", (sheet_width, bottom), backdrop)
    for image, label, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 1), label, fill="white")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("patterns", nargs="+", help="sprite ids; * and ? are wildcards")
    parser.add_argument("--scale", type=float, default=1, help="0.375 is a window 405 px wide")
    parser.add_argument("--width", type=int, default=1500)
    parser.add_argument("--backdrop", default="#55788a")
    parser.add_argument("--grey", action="store_true")
    arguments = parser.parse_args()

    try:
        with ProcessPoolExecutor() as pool:
            chosen = [picture for picture in find_pictures(TOOLS_DIR.parents[1] / "Blimks/Resources/Art", pool)
                      if any(fnmatchcase(picture.id, pattern) for pattern in arguments.patterns)]
            files = list(pool.map(Picture.render, chosen))
    except ArtError as error:
        sys.exit(f"error: {error}")
    if not chosen:
        sys.exit("error: no sprite matches")

    sheet = contact_sheet(chosen, files, arguments.scale, arguments.width, arguments.backdrop)
    sheet.convert("L" if arguments.grey else "RGB").save(arguments.output)


if __name__ == "__main__":
    main()

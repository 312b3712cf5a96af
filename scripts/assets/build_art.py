#!/usr/bin/python3
"""Renders RESOURCES_DIR/Art into OUTPUT_DIR/Atlases: PNG pages and their index, sprites.tsv."""

import argparse
import dataclasses
import io
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

sys.dont_write_bytecode = True

from pictures import ArtError, Picture, cached, digest, find_pictures, replace_file, source_files

PAGE_SIZE = 2048
# A figure's pages are smaller: a frame that brings one to the GPU pays for its memory, and a small page fits in a frame.
GROUPED_PAGE_SIZE = 1536
LARGEST_SHARED_PICTURE = 1024
# Cells are padded by this much and start on multiples of it, so the first mipmaps never mix neighbours.
PADDING = 4


@dataclass
class Page:
    """One texture: pictures with the texel position of their top left corner."""

    name: str
    width: int = 0
    height: int = 0
    padding: int = PADDING
    placed: list = field(default_factory=list)

    def place(self, picture, x, y, cell_width, cell_height):
        self.placed.append((picture, x + self.padding, y + self.padding))
        self.width = max(self.width, x + cell_width)
        self.height = max(self.height, y + cell_height)


def cell_size(picture):
    return tuple(-(-side // PADDING) * PADDING + 2 * PADDING for side in picture.texels)


# Atlases whose folders each hold the parts of one rigged figure, which is drawn whole or not at all, or pictures of one
# kind that a screen shows few of: a screen that shows a coin and a chest then holds two pages and not every icon.
GROUPED_ATLASES = {"Characters", "Icons", "Decorations"}
# Atlases whose every folder, at any depth, has pages of its own: a location's decorations standing in it, their
# pictures and their thumbnails are each shown without the others.
NESTED_ATLASES = {"Decorations"}

# The parts that every character of a built figure shares. Each other folder of the figure's listing gets copies of
# those that it has none of its own for, in its folder "Shared" and so on its own page: the village's skins list that
# folder, and a walking character there is drawn from one page in one call, rather than send the GPU back and forth
# between its page and this one. The effects of a celebration, large and seldom shown, stay on the shared page alone.
SHARED_FIGURE_FOLDER = "Characters/Blimk"
SHARED_FIGURE_EFFECTS = {"Aura", "Sparkles"}
SHARED_COPIES = "Shared"
COPY_CLEARANCE = 4 * PADDING


def group_of(picture):
    """The folder below the atlas's, where that atlas keeps its folders together."""
    atlas, *folders = picture.id.split("/")
    if atlas in NESTED_ATLASES:
        return "/".join(folders[:-1])
    return folders[0] if atlas in GROUPED_ATLASES and len(folders) > 1 else ""


def pack_shelves(atlas, pictures):
    """Fills pages row by row, tallest pictures first; a grouped atlas gives each folder pages of its own, so that a
    figure on the screen needs one page instead of a part of each, and brings no other figure's pixels with it."""
    tallest = {}
    for picture in pictures:
        tallest[group_of(picture)] = max(tallest.get(group_of(picture), 0), picture.texels[1])
    grouped = atlas in GROUPED_ATLASES
    size = GROUPED_PAGE_SIZE if grouped else PAGE_SIZE
    names = {}

    def page_for(group):
        # A folder's pages are named after it, so that a figure can ask for its own page by name.
        key = group if grouped else ""
        count = names[key] = names.get(key, -1) + 1
        stem = f"{atlas}-{group}" if grouped and group else atlas
        return Page(stem if grouped and group and count == 0 else f"{stem}-{count}")

    # A folder's copies of the shared parts come after its own pictures, which then lie where they would without them.
    first = sorted(pictures, key=lambda picture: (-tallest[group_of(picture)], group_of(picture),
                                                  f"/{SHARED_COPIES}/" in picture.id, -picture.texels[1]))
    pages = [page_for(group_of(first[0]))] if first else []
    x = y = 0
    group = None
    rows = []  # The current page's rows: where each starts, how tall it is, and where its last picture ends.
    for picture in first:
        width, height = cell_size(picture)
        if f"/{SHARED_COPIES}/" in picture.id and group_of(picture) == group:
            # A copy takes a gap at the end of a row if one is free, so that its page keeps its size; it stands clear
            # of its neighbours there, since a shadow is drawn far smaller than its texels and its mipmaps reach wide.
            wide, tall = width + 2 * COPY_CLEARANCE, height + 2 * COPY_CLEARANCE
            gap = next((row for row in rows if row[2] + wide <= pages[-1].width and tall <= row[1]), None)
            if gap is not None:
                pages[-1].place(picture, gap[2] + COPY_CLEARANCE, gap[0] + COPY_CLEARANCE, width, height)
                gap[2] += wide
                continue
        if x + width > size:
            x, y = 0, pages[-1].height
        if y + height > size or (pages[-1].placed and group_of(picture) != group):
            pages.append(page_for(group_of(picture)))
            x = y = 0
            rows = []
        if x == 0:
            rows.append([y, height, 0])
        pages[-1].place(picture, x, y, width, height)
        rows[-1][2] = x + width
        group = group_of(picture)
        x += width
    return pages


def lay_out(pictures):
    """Shares pages within each top folder; repeating, still and big pictures get one to themselves."""
    pages, atlases = [], {}
    for picture in pictures:
        if picture.tile or picture.still or max(picture.texels) > LARGEST_SHARED_PICTURE:
            pages.append(Page(picture.id.replace("/", "_"), padding=0))
            pages[-1].place(picture, 0, 0, *picture.texels)
        else:
            atlases.setdefault(picture.id.split("/")[0], []).append(picture)
    return pages + [page for atlas, members in atlases.items() for page in pack_shelves(atlas, members)]


def compose(page):
    """The path of the page as a PNG."""
    if page.padding == 0:
        return page.placed[0][0].render()

    def paint():
        from PIL import Image  # Imported late: a build with nothing to do should not pay for it.

        sheet = Image.new("RGBA", (page.width, page.height))
        for picture, x, y in page.placed:
            image = Image.open(picture.render()).convert("RGBA")
            right, bottom = x + image.width, y + image.height
            sheet.paste(image, (x, y))
            # Repeat the edges outwards, so that filtering at a border samples the picture's own colours.
            for step in range(1, PADDING + 1):
                sheet.paste(sheet.crop((x, y, x + 1, bottom)), (x - step, y))
                sheet.paste(sheet.crop((right - 1, y, right, bottom)), (right - 1 + step, y))
            for step in range(1, PADDING + 1):
                sheet.paste(sheet.crop((x - PADDING, y, right + PADDING, y + 1)), (x - PADDING, y - step))
                sheet.paste(sheet.crop((x - PADDING, bottom - 1, right + PADDING, bottom)),
                            (x - PADDING, bottom - 1 + step))
        data = io.BytesIO()
        sheet.save(data, "PNG", compress_level=3)
        return data.getvalue()

    key = digest(PADDING, *((picture.key, x, y) for picture, x, y in page.placed))
    return cached(f"page-{key}.png", paint)


def index_lines(pages):
    for page in pages:
        for picture, x, y in page.placed:
            numbers = (page.width, page.height, x, y, *picture.texels, picture.width, picture.height,
                       *picture.pivot, *picture.slices, int(picture.tile), int(picture.still))
            yield "\t".join([picture.id, page.name, *(f"{number:g}" for number in numbers)]) + "\n"




def shared_part_copies(art_dir, pictures):
    """The copies, in each listed folder's "Shared", of the shared parts that it does not draw itself."""
    shared = [picture for picture in pictures if picture.id.startswith(f"{SHARED_FIGURE_FOLDER}/")
              and picture.id.rsplit("/", 1)[1] not in SHARED_FIGURE_EFFECTS]
    ids = {picture.id for picture in pictures}
    copies = []
    for listing in sorted(art_dir.rglob("*.atlas")):
        for folder in (line.strip() for line in listing.read_text("utf-8").splitlines()):
            # A folder that has no pictures gets none: the listing is then told of, rather than made up.
            if not folder or folder == SHARED_FIGURE_FOLDER or not any(key.startswith(f"{folder}/") for key in ids):
                continue
            for picture in shared:
                name = picture.id.rsplit("/", 1)[1]
                copy = f"{folder}/{SHARED_COPIES}/{name}"
                if f"{folder}/{name}" not in ids and copy not in ids:
                    ids.add(copy)
                    copies.append(dataclasses.replace(picture, id=copy))
    return copies


def figure_indexes(art_dir, lines):
    """For each "<name>.atlas" of the art, which lists folders one to a line, the index lines of the pictures in them:
    a figure that is built at run time reads only its own pictures' lines."""
    indexes = {}
    for listing in sorted(art_dir.rglob("*.atlas")):
        folders = [f"{line.strip()}/" for line in listing.read_text("utf-8").splitlines() if line.strip()]
        chosen = [line for line in lines if line.startswith(tuple(folders))]
        if not chosen:
            raise ArtError(f"{listing}: no picture lies in its folders")
        indexes[f"{listing.stem}.atlas.tsv"] = "".join(chosen)
    return indexes


def build(art_dir, atlas_dir):
    stamp = atlas_dir / ".stamp"
    state = digest(*((path, path.stat().st_mtime_ns, path.stat().st_size) for path in source_files(art_dir)))
    if stamp.exists() and stamp.read_text() == state:
        return
    stamp.unlink(missing_ok=True)

    aliases = {}
    with ProcessPoolExecutor(int(os.environ.get("BLIMKS_JOBS") or os.cpu_count())) as pool:
        pictures = find_pictures(art_dir, pool, aliases)
        pictures = sorted(pictures + shared_part_copies(art_dir, pictures), key=lambda picture: picture.id)
        list(pool.map(Picture.render, pictures))
        pages = lay_out(pictures)
        files = {atlas_dir / f"{page.name}.png": png for page, png in zip(pages, pool.map(compose, pages))}

    for target, png in files.items():
        data = png.read_bytes()
        if not target.exists() or target.read_bytes() != data:
            replace_file(target, data)
    for stale in set(atlas_dir.glob("*.png")) - set(files):
        stale.unlink()
    lines = list(index_lines(pages))
    by_id = {line.split("\t", 1)[0]: line for line in lines}
    lines = sorted(lines + [alias + by_id[target][len(target):] for alias, target in aliases.items()])
    replace_file(atlas_dir / "sprites.tsv", "".join(lines).encode())
    indexes = figure_indexes(art_dir, lines)
    for name, text in indexes.items():
        replace_file(atlas_dir / name, text.encode())
    for stale in {path.name for path in atlas_dir.glob("*.atlas.tsv")} - set(indexes):
        (atlas_dir / stale).unlink()
    replace_file(stamp, state.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources_dir", type=Path)
    parser.add_argument("output_dir", type=Path)
    arguments = parser.parse_args()
    try:
        build(arguments.resources_dir.resolve() / "Art", arguments.output_dir / "Atlases")
    except ArtError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()

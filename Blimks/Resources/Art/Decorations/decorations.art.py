"""Every decoration of the village three times: standing on its tiles, as a picture for request bubbles and the detail
view, and as the thumbnail of its cell.

Decorations/<location>/<id> is the world sprite. It is drawn at 50 px to a tile (100 to a world unit, as everything in
the world is), its pivot is the centre of its footprint, and its foot stands in the front part of that footprint, so
that what stands behind it in the grid's depth order is drawn behind it. Decorations/<location>/Pictures/<id> and
.../Thumbnails/<id> are the same drawing, square and centred.
"""

import math
from random import Random

from parts import *  # First, since the scenery has a moon of its own.

import beach  # noqa: E402
import gym  # noqa: E402
import jungle  # noqa: E402
import moon  # noqa: E402
import theatre  # noqa: E402
import village  # noqa: E402
import winter  # noqa: E402

LOCATIONS = (village, gym, winter, beach, jungle, theatre, moon)
DESIGN_PER_TILE = 100
WORLD_PER_TILE = 50
WORLD_DENSITY = 2
PICTURE_SIZE = 240
THUMBNAIL_SIZE = 150
PAD = 4


def extent(drawing):
    """Left, top, right and bottom of the drawing, in its own units."""
    reach = 1400
    left, top, right, bottom = measure(picture(2 * reach, 2 * reach, drawing))
    return left - reach, top - reach, right - reach, bottom - reach


def framed(drawing, box, scale, width, height, **options):
    left, top, right, bottom = box
    origin = ((width - (right + left) * scale) / 2 / width, (height - (bottom + top) * scale) / 2 / height)
    return picture(width, height, group(drawing, scale=scale), origin=origin, **options)


def world_sprite(drawing, box):
    left, top, right, bottom = box
    scale = WORLD_PER_TILE / DESIGN_PER_TILE
    width, height = (math.ceil((far - near) * scale) + 2 * PAD for near, far in ((left, right), (top, bottom)))
    origin = ((PAD - left * scale) / width, (PAD - top * scale) / height)
    return picture(width, height, group(drawing, scale=scale), origin=origin, pivot=(round(origin[0], 4),
                                                                                   round(1 - origin[1], 4)),
                   density=WORLD_DENSITY)


def square(drawing, box, side, density=None):
    left, top, right, bottom = box
    scale = (side - 2 * PAD) / max(right - left, bottom - top)
    return framed(drawing, box, scale, side, side, density=density)


def pictures():
    for module in LOCATIONS:
        for decoration_id, (size, draw) in module.ITEMS.items():
            drawing = standing(size, draw, Random(decoration_id))
            box = extent(drawing)
            folder = f"Decorations/{module.LOCATION}"
            yield f"{folder}/{decoration_id}", world_sprite(drawing, box)
            yield f"{folder}/Pictures/{decoration_id}", square(drawing, box, PICTURE_SIZE)
            yield f"{folder}/Thumbnails/{decoration_id}", square(drawing, box, THUMBNAIL_SIZE, 1.25)

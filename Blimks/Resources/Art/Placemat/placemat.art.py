"""The placemat's own marks: the bubble in which a character asks for a decoration, the badge of a fulfilled request,
the badge over an item held where it cannot stand, the buttons over an item, and what flies up while a decoration is
built."""

from drawing import *


def bubble():
    """A cream thought bubble with a tail to the lower left, room for a decoration's picture inside."""
    body = box(-88, -96, 176, 156, 64)
    tail = "M-46 52Q-52 86 -78 98Q-30 96 -8 58Z"
    dots = outlined(oval(-84, 114, 11, 9), CREAM.light, 5)
    outline = outlined(body, CREAM.light, 6) + outlined(tail, CREAM.light, 6)
    seam = fill(box(-60, 36, 60, 30, 12), CREAM.light)
    return picture(220, 240, outline, seam, dots, shine(-50, -72, 26, 10), origin=(0.5, 0.42), pivot=(0.12, 0.04))


def store():
    """White, for a button: a box with an arrow going into it."""
    lid = fill("M-40 -2L40 -2L46 14L-46 14Z", WHITE)
    crate = fill(box(-38, 14, 76, 40, 8), WHITE)
    slot = fill(box(-14, 24, 28, 8, 4), PLUM, opacity=0.35)
    arrow = fill("M-12 -52L12 -52L12 -30L28 -30L0 -6L-28 -30L-12 -30Z", WHITE)
    return picture(120, 120, lid, crate, slot, arrow, origin=(0.5, 0.5))


def fulfilled():
    """A green badge with a white tick."""
    badge = solid(disc(0, 0, 34), GO, depth=5)
    tick = stroke("M-16 0L-4 13L18 -12", WHITE, 11)
    return picture(80, 80, badge, tick, shine(-12, -16, 10, 5), density=1.5)


def blocked():
    """A red badge with a white cross: the tile under the held item is taken."""
    badge = solid(disc(0, 0, 34), RED, depth=5)
    cross = stroke("M-13 -13L13 13", WHITE, 11) + stroke("M13 -13L-13 13", WHITE, 11)
    return picture(80, 80, badge, cross, shine(-12, -16, 10, 5), density=1.5)


def hammer():
    """A little mallet that bobs over a building site."""
    head = solid(box(-34, -46, 68, 34, 8), WOOD, depth=5)
    handle = cord("M0 -12L0 44", WOOD, 12)
    bands = fill(box(-34, -38, 8, 18, 2), WOOD.dark) + fill(box(26, -38, 8, 18, 2), WOOD.dark)
    return picture(90, 110, handle, head, bands, shine(-18, -38, 9, 4), origin=(0.5, 0.5))


def plank():
    """A short board that tumbles out of the dust."""
    board = solid(box(-30, -9, 60, 18, 5), WOOD, depth=4)
    nail = fill(disc(-20, 0, 3.5), STONE.dark) + fill(disc(20, 0, 3.5), STONE.dark)
    return picture(72, 30, board, nail)


def pictures():
    yield "Placemat/Bubble", bubble()
    yield "Placemat/Store", store()
    yield "Placemat/Fulfilled", fulfilled()
    yield "Placemat/Blocked", blocked()
    yield "Placemat/Hammer", hammer()
    yield "Placemat/Plank", plank()

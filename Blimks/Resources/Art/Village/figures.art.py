"""What the village shows of an item that has no art of its own, and what a decoration wears while it is built.

Both stand on the middle of their bottom edge, as the items of a location do.
"""

from drawing import *


def placeholder():
    """A crate-paper tile with a berry dashed edge and a torn picture on it: plainly not the item's art."""
    tile = box(-92, -176, 184, 168, 26)
    edge = stroke(box(-80, -164, 160, 144, 18), BERRY.base, 7, stroke_dasharray="18 12")
    frame = box(-50, -130, 100, 76, 10)
    hills = fill("M-50 -64L-22 -98L2 -74L20 -90L50 -62L50 -54L-50 -54Z", GREEN.base)
    sun = fill(disc(24, -110, 10), GOLD.base)
    tear = stroke("M-8 -132L4 -112L-6 -96L8 -76L-2 -52", PLUM, 6)
    inside = group(fill(frame, SKY.light), sun, hills, clip=frame) + stroke(frame, PLUM, 6) + tear
    return picture(200, 190, contact_shadow(0, -6, 86, 14), solid(tile, CREAM, edge, inside, depth=9),
                   shine(-56, -156, 18, 8), origin=(0.5, 1), pivot=(0.5, 0))


def toolbox():
    """A wooden crate with a hammer and a wrench leaning on it, and a little flag: building under way."""
    crate = box(-84, -112, 168, 104, 14)
    planks = "".join(stroke(f"M-84 {y}L84 {y}", WOOD.dark, 5) for y in (-78, -44))
    cross = stroke("M-70 -104L70 -16M70 -104L-70 -16", WOOD.dark, 7, opacity=0.55)
    nails = "".join(fill(disc(x, y, 4), STONE.dark) for x in (-70, 70) for y in (-98, -22))
    hammer = cord("M46 -112L70 -176", WOOD, 10) + solid(box(46, -196, 52, 24, 6), STONE, depth=4)
    wrench = cord("M-52 -112L-74 -166", SILVER, 10) + solid(disc(-78, -176, 16), SILVER, depth=3) \
        + fill(box(-86, -196, 16, 16, 3), SKY.light)
    pole = cord("M0 -112L0 -206", WOOD, 6)
    flag = solid("M4 -206L58 -192L4 -176Z", BERRY, depth=3)
    return picture(210, 220, contact_shadow(0, -6, 92, 15), pole, flag, hammer, wrench,
                   solid(crate, WOOD, planks, cross, nails, depth=10), shine(-58, -100, 16, 6),
                   origin=(0.5, 1), pivot=(0.5, 0))


def pictures():
    yield "Village/Placeholder", placeholder()
    yield "Village/Toolbox", toolbox()

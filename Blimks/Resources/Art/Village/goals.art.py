"""The berry bush of the village and of the store, and the world map that the dialogues show.

The bush is touchable, so it has the plum outline; the map is a picture to look at, in soft colours without one.
"""

import random

from drawing import *
from props import berry
from scenery import BARK, PINE, FROST, put, tree, pine, gourd_house, windmill, tower, mushroom, reeds, lily_pad

BERRY_SPOTS = ((-62, -64), (-26, -110), (20, -126), (64, -88), (-8, -58), (40, -46), (-70, -20), (76, -36))


def bush_leaves():
    """Three round clumps of leaves standing on (0, 0), each with a few darker leaves on it."""
    lobes = disc(-52, -52, 52) + disc(52, -50, 52) + disc(0, -96, 64) + box(-92, -58, 184, 58, 26)
    veins = "".join(fill(blade(x, y, 30, turn, 0.45), LEAF.dark, opacity=0.35)
                    for x, y, turn in ((-70, -70, 130), (-30, -128, 200), (30, -120, 160), (74, -62, 220),
                                       (0, -40, 180), (-40, -24, 120), (46, -24, 240)))
    return contact_shadow(0, -4, 100, 18) + solid(lobes, LEAF, veins, depth=9)


def bush(with_berries):
    small = "".join(group(berry(), at=(x, y), scale=0.34) for x, y in BERRY_SPOTS) if with_berries else ""
    buds = "" if with_berries else "".join(fill(disc(x, y, 7), LEAF.light) + stroke(disc(x, y, 7), LEAF.dark, 3)
                                           for x, y in BERRY_SPOTS[::2])
    return picture(240, 220, bush_leaves(), small, buds, shine(-38, -120, 22, 10), origin=(0.5, 0.96),
                   pivot=(0.5, 0.04))


def map_pin():
    head = disc(0, -74, 30)
    point = "M-22 -56L0 -4L22 -56Z"
    return picture(80, 112, contact_shadow(0, -2, 16, 5), solid(head + point, BERRY, fill(disc(0, -76, 12), WHITE)),
                   shine(-10, -88, 8, 4), origin=(0.5, 0.98), pivot=(0.5, 0.02))


def world_map():
    """A sheet of old paper with the land of the Blimks on it: hills, a river, woods, the village and the castle."""
    rng = random.Random(11)
    paper = box(-440, -290, 880, 580, 46)
    parchment = fill(paper, linear(CREAM.light, CREAM.base)) + fill(paper, "none", stroke=CREAM.dark,
                                                                      stroke_width=10, opacity=0.6)
    land = fill(spline([(-400, 120), (-300, -180), (-60, -250), (200, -230), (390, -120), (400, 180), (160, 250),
                        (-200, 240)], closed=True), mix(LEAF.light, CREAM.base, 0.45))
    marsh = fill(spline([(120, 60), (250, 40), (330, 130), (230, 200), (110, 170)], closed=True),
                 mix(PINE.base, CREAM.base, 0.55))
    river = fill("M-420 -40C-300 -20 -220 60 -120 40S40 -60 120 -20S300 110 440 70L440 100C300 140 150 30 120 10"
                 "S-20 90 -120 72S-300 10 -420 -10Z", mix(SKY.base, CREAM.base, 0.25))
    meadow = fill(spline([(-330, -180), (-180, -210), (-120, -120), (-250, -90)], closed=True),
                  mix("#ffb8d9", CREAM.base, 0.35))
    woods = "".join(put(tree(rng), x, y, 0.22) for x, y in ((-90, -120), (-40, -150), (10, -110), (-60, 170),
                                                           (-10, 200), (60, -170)))
    pines = "".join(put(pine(), x, y, 0.25) for x, y in ((300, -160), (340, -110), (260, -120)))
    village = put(gourd_house(), -250, 150, 0.32) + put(windmill(sails=True), -170, 130, 0.26)
    castle = put(tower(40, 150, STONE, DUSK), 200, -60, 0.56) + put(tower(28, 110, STONE, DUSK), 246, -48, 0.56)
    details = "".join(put(mushroom(), x, y, 0.3) for x, y in ((-300, -110), (130, 210))) + put(reeds(), 180, 120, 0.4)
    pads = put(lily_pad(), 250, 150, 0.35)
    inside = group(land, meadow, river, marsh, woods, pines, village, castle, details, pads, clip=paper)
    return picture(900, 600, parchment, inside, density=1.2)


def pictures():
    yield "Village/BerryBush", bush(True)
    yield "Village/BerryBushBare", bush(False)
    yield "Village/MapPin", map_pin()
    yield "Village/WorldMap", world_map()

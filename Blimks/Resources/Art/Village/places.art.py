"""Pictures of the drawer's locations.

Village/Places/ComingSoon stands in a location cell for the places still to come, at the size of a location's
thumbnail (360 x 300): a far land under a bank of cloud, with a sprouting seed on the near hill and a builder's
stake beside it, so it reads as "something is growing here" without a word on it.
"""

import random

from drawing import *
from scenery import FROST, cloud, put

THUMB_WIDTH, THUMB_HEIGHT = 360, 300


def coming_soon():
    rng = random.Random(7)
    frame = box(-180, -150, 360, 300)
    sky = fill(frame, linear(mix(DUSK.light, SKY.light, 0.55), mix(DUSK.light, CREAM.light, 0.6)))
    far = fill(spline([(-190, 40), (-120, -10), (-40, 20), (40, -30), (120, 0), (190, -20), (190, 160), (-190, 160)],
                      closed=True), mix(DUSK.light, STONE.base, 0.5), opacity=0.8)
    near = fill(spline([(-190, 90), (-80, 50), (40, 70), (190, 40), (190, 160), (-190, 160)], closed=True),
                mix(LEAF.light, DUSK.light, 0.45))
    clouds = "".join(put(cloud(rng, FROST), x, y, scale) for x, y, scale in
                     ((-120, -80, 0.7), (40, -100, 0.85), (150, -60, 0.6), (-40, -20, 0.55), (110, 10, 0.5)))
    mist = fill(box(-180, -40, 360, 90), linear("#ffffff00", "#ffffffaa", "#ffffff00"))
    mound = solid(oval(0, 78, 54, 16), SAND, depth=4)
    stem = cord("M0 72C-2 52 4 36 0 18", LEAF, 8)
    leaves = solid(blade(-2, 22, 34, 230), LEAF) + solid(blade(2, 18, 30, 320), LEAF)
    stake = solid(box(44, 10, 12, 74, 4), WOOD) + solid(polygon([(50, 0), (96, 14), (50, 30)], 3), BERRY)
    sparkles = "".join(fill(twinkle(x, y, r), WHITE, opacity=0.9) for x, y, r in ((-30, -4, 9), (34, -22, 7),
                                                                                 (-58, 30, 6)))
    inside = group(sky, far, clouds, mist, near, contact_shadow(0, 84, 60, 10), mound, stake, stem, leaves,
                   sparkles, clip=frame)
    return picture(THUMB_WIDTH, THUMB_HEIGHT, inside)


def pictures():
    yield "Village/Places/ComingSoon", coming_soon()

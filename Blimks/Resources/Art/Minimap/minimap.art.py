from drawing import *


def pictures():
    # A footprint of the trail between two levels of the event's map.
    yield "Minimap/Step", picture(40, 40, solid(disc(0, 0, 14), SAND, shine(-5, -6, 5, 3), depth=3, width=3))
    # The ring that the avatar stands in, under the portrait.
    ring = solid(disc(0, 0, 70), GOLD, fill(disc(0, 0, 58), CREAM.light), shine(-30, -40, 14, 7), depth=6)
    yield "Minimap/AvatarRing", picture(160, 160, contact_shadow(0, 66, 56, 14), ring)

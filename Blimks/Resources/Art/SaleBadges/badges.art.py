"""The store's badges: the ribbon of a bundle's banner, and the rosettes of a sale."""

from drawing import *


def ribbon(tone):
    # A banner with folded tails, wide enough for one word.
    body = "M-150-34H150L132 0L150 34H-150L-132 0Z"
    return solid(body, tone, shine(-96, -16, 34, 6, degrees=0, opacity=0.45), depth=6)


def rosette(tone, points=14):
    edge = star(0, 0, 92, points=points, inner=0.84, rounding=4)
    return solid(edge, tone, fill(disc(0, 0, 68), mix(tone.base, WHITE, 0.18)),
                 stroke(disc(0, 0, 68), tone.dark, 3), shine(-30, -44, 24, 10))


def pictures():
    yield "SaleBadges/RibbonBerry", picture(320, 84, ribbon(BERRY), slices=(60, 0, 60, 0), density=1.2)
    yield "SaleBadges/RibbonGold", picture(320, 84, ribbon(GOLD), slices=(60, 0, 60, 0), density=1.2)
    yield "SaleBadges/RosetteBerry", picture(200, 200, rosette(BERRY), density=1.2)
    yield "SaleBadges/RosetteGo", picture(200, 200, rosette(GO), density=1.2)

"""The sales' pictures: the flash sale's bolt, the sale button's tag with its clock, and the limited-time bundle's
hamper."""

from drawing import *


def bolt():
    edge = polygon([(-18, -78), (40, -78), (12, -18), (44, -18), (-30, 80), (-8, 10), (-40, 10)], rounding=4)
    return solid(edge, GOLD, shine(8, -60, 12, 6), depth=6)


def burst(tone):
    edge = star(0, 0, 96, points=16, inner=0.82, rounding=5)
    return solid(edge, tone, fill(disc(0, 0, 70), mix(tone.base, WHITE, 0.16)), shine(-32, -46, 24, 10))


def tag():
    body = "M-70-46H52L86 0L52 46H-70Q-84 46-84 32V-32Q-84-46-70-46Z"
    hole = disc(48, 0, 11)
    return group(solid(body, BERRY, shine(-40, -28, 26, 7, degrees=0, opacity=0.5), depth=6),
                 fill(hole, CREAM.base), stroke(hole, width=4))


def clock_face():
    return group(solid(disc(0, 0, 30), CREAM), stroke(polyline([(0, -18), (0, 0), (14, 8)]), width=5))


def hamper():
    """A gold box tied with a berry ribbon, and a bow on its lid."""
    body = box(-56, -20, 112, 84, 12)
    lid = box(-66, -44, 132, 30, 10)
    ribbon = box(-12, -44, 24, 108, 0)
    bow_left = "M0-44C-18-76-52-74-44-54C-38-42-16-44 0-44Z"
    bow_right = "M0-44C18-76 52-74 44-54C38-42 16-44 0-44Z"
    return group(contact_shadow(0, 66, 60, 10),
                 solid(body, GOLD, shine(-30, 0, 14, 22), depth=6),
                 fill(ribbon, BERRY.base), stroke(ribbon, width=4),
                 solid(lid, GOLD, depth=4),
                 fill(box(-12, -44, 24, 30, 0), BERRY.base), stroke(box(-12, -44, 24, 30, 0), width=4),
                 solid(bow_left, BERRY, depth=3), solid(bow_right, BERRY, depth=3),
                 solid(disc(0, -46, 10), BERRY, depth=2))


def pictures():
    yield "Sales/Hamper", picture(160, 160, hamper(), density=1.4)
    yield "Sales/Bolt", picture(120, 180, bolt(), density=1.4)
    yield "Sales/BurstBerry", picture(200, 200, burst(BERRY), density=1.2)
    yield "Sales/BurstGold", picture(200, 200, burst(GOLD), density=1.2)
    yield "Sales/Tag", picture(190, 110, tag(), density=1.4)
    yield "Sales/TagClock", picture(190, 110, tag(), group(clock_face(), at=(-30, 0)), density=1.4)

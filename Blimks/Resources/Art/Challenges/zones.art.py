"""The area challenge's zones: a round badge for each, with what grows or stands there, and a trophy for the rest."""

from random import Random

from props import prize_star
from scenery import *

SIZE = 260
RADIUS = 118


def badge(sky, ground, *scenery):
    """A porthole onto the zone: sky above, ground below, the scenery clipped inside a plum rim."""
    window = disc(0, 0, RADIUS)
    inside = group(
        fill(box(-RADIUS, -RADIUS, 2 * RADIUS, 2 * RADIUS), linear((0, sky.light), (1, sky.base))),
        fill(oval(0, 92, 170, 70), ground.base),
        fill(oval(-30, 78, 110, 30), ground.light, opacity=0.6),
        *scenery,
        clip=window)
    return group(
        contact_shadow(0, RADIUS - 4, RADIUS * 0.8, 16),
        fill(disc(0, 0, RADIUS + 8), GOLD.dark),
        inside,
        stroke(window, width=8),
        shine(-58, -70, 34, 14, opacity=0.5))


def trophy():
    cup = solid(polygon([(-58, -70), (58, -70), (40, 10), (-40, 10)], rounding=18), GOLD,
                shine(-26, -44, 12, 24))
    handles = stroke(disc(-56, -36, 24), GOLD.dark, 14) + stroke(disc(56, -36, 24), GOLD.dark, 14)
    foot = solid(box(-44, 24, 88, 26, 10), WOOD)
    return group(handles, cup, fill(box(-12, 8, 24, 20), GOLD.dark), foot, group(prize_star(), scale=0.4, at=(0, -34)))


def zones():
    rng = Random(27)
    yield "Default", badge(SKY, GO, group(trophy(), at=(0, 10)))
    yield "Village", badge(SKY, LEAF, put(toadstool_house(), -20, 70, 0.55), put(tree(rng), 64, 80, 0.45))
    yield "Jungle", badge(tinted(SKY, "#bdf58c", 0.4), LEAF,
                          put(fern(LEAF, 190), -50, 96, 0.9), put(fern(GREEN, 160), 56, 100, 0.8, flip=True))
    yield "Theater", badge(DUSK, BERRY,
                           fill(box(-RADIUS, -RADIUS, 70, 2 * RADIUS), BERRY.base),
                           fill(box(RADIUS - 70, -RADIUS, 70, 2 * RADIUS), BERRY.base),
                           group(prize_star(), scale=0.9, at=(0, -6)))
    yield "Beach", badge(SKY, SAND, fill(disc(48, -44, 30), YELLOW.base),
                         fill(box(-RADIUS, 30, 2 * RADIUS, 20), SKY.dark), put(reeds(), -56, 92, 0.6))
    yield "Desert", badge(tinted(SKY, "#ffd08a", 0.5), SAND, fill(disc(-40, -46, 26), ORANGE.light),
                          put(rock(rng, tone=AMBER), 30, 92, 0.7), put(rock(rng, tone=SAND), -60, 96, 0.5))
    yield "Ice", badge(FROST, SNOW, put(crystals(SKY), 0, 84, 0.9), put(pine(PINE, snow=SNOW), 70, 92, 0.45))
    yield "Space", badge(DUSK, STONE, moon(-40, -40, 30, CREAM), fill(twinkle(50, -60, 16), YELLOW.light),
                         fill(twinkle(24, -14, 10), YELLOW.light), fill(twinkle(-72, 14, 9), YELLOW.light),
                         put(crystals(PURPLE), 40, 92, 0.6))
    yield "Forest", badge(SKY, LEAF, put(pine(), -50, 96, 0.6), put(pine(), 10, 100, 0.75), put(tree(rng), 74, 96, 0.45))


def pictures():
    for name, art in zones():
        yield f"Challenges/Zones/{name}", picture(SIZE, SIZE, art, density=1.25)

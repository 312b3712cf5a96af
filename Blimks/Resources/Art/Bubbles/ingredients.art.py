"""The 26 ingredients: thirteen things from the forest, each of two sorts."""

from special_parts import *


def part(outline, tone, *details):
    return solid(outline, tone, *details, depth=3, width=2.5)


def sprig(y):
    return part(blade(0, y, 17, 50, 0.55), LEAF) + stroke(f"M0 {y + 2}q-1-7-4-10", PLUM, 3)


def spots(*points):
    return fill("".join(disc(x, y, 2.6) for x, y in points), WHITE, opacity=0.85)


SHAPES = (
    lambda tone: part(box(-7, -2, 14, 24, 6), CREAM) + part("M-23 3A23 23 0 0 1 23 3Q0 10-23 3Z", tone,
                                                            spots((-11, -6), (2, -12), (12, -3))),
    lambda tone: part("M-15-4H15Q16 16 0 23Q-16 16-15-4Z", tone) + part("M-19-3A19 16 0 0 1 19-3Z", WOOD),
    lambda tone: part(disc(-6, 4, 16) + disc(6, 4, 16), tone) + sprig(-11),
    lambda tone: part(disc(0, 9, 15) + oval(0, -5, 9, 12), tone) + sprig(-15),
    lambda tone: sprig(-13) + part(polygon([(-12, -14), (12, -14), (0, 27)], 7), tone),
    lambda tone: part("M0-22C12-22 18-2 18 6A18 16 0 0 1-18 6C-18-2-12-22 0-22Z", tone, spots((-6, -4), (7, 6), (-4, 12))),
    lambda tone: part(scalloped(13, 5, 9), tone) + part(disc(0, 0, 6), GOLD),
    lambda tone: part(polygon([(0, -24), (15, -8), (11, 21), (-11, 21), (-15, -8)], 2), tone,
                      stroke("M0-22V20", WHITE, 2, opacity=0.6)),
    lambda tone: stroke("M-11 6Q-6-14 5-20Q4-6 11 8", LEAF.dark, 3) + part(disc(-11, 9, 10), tone) + part(disc(11, 11, 10), tone),
    lambda tone: sprig(-12) + part(oval(0, 4, 23, 17), tone, stroke(oval(0, 4, 9, 18), tone.dark, 2)),
    lambda tone: part(box(-5, -24, 10, 10, 2), WOOD) + part(disc(0, 7, 16) + box(-7, -16, 14, 16, 3), tone, spots((-6, 4))),
    lambda tone: part(blade(-14, 18, 52, 38, 0.42), tone) + stroke("M-18 23L8-10", PLUM, 2),
    lambda tone: sprig(-14) + "".join(part(disc(x, y, 7), tone)
                                      for x, y in ((0, 17), (-7, 5), (7, 5), (-13, -7), (13, -7), (0, -7))),
)
SORTS = ((RED, WOOD, RED, LEAF, ORANGE, SKY, BERRY, PURPLE, RED, ORANGE, GREEN, BLUE, PURPLE),
         (BLUE, GOLD, GREEN, YELLOW, PURPLE, SAND, SKY, SKY, GOLD, LEAF, BERRY, ORANGE, LEAF))


def pictures():
    for sort, tones in enumerate(SORTS):
        for place, (shape, tone) in enumerate(zip(SHAPES, tones)):
            yield f"Bubbles/Ingredients/Item{sort * len(SHAPES) + place + 1}", sprite(shape(tone), size=64)
    for colour, (tone, _) in BUBBLE_COLOURS.items():
        window = outlined(disc(0, -3, 31), CREAM.light, 2, tone.dark)
        badge = outlined(disc(28, 29, 16), tone.base, 2.2) + mark(colour, 0.46, (28, 29))
        yield f"Bubbles/Ingredients/{colour}", sprite(bubble_shell(tone), window, badge, size=100)

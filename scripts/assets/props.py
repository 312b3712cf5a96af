"""Things that turn up in many pictures. Each is centred on (0, 0) and about 140 px across."""

from drawing import *

HEART = "M0 60C-22 44-66 18-66-18C-66-60-16-68 0-32C16-68 66-60 66-18C66 18 22 44 0 60Z"
BOLT = polygon([(22, -70), (10, -16), (48, -16), (-20, 70), (-8, 14), (-46, 14)], 5)
STAR = star(0, 5, 78, inner=0.53, rounding=13)
SEEDLING = "M0-52C12-30 50-6 50 26C50 54 26 62 0 62C-26 62-50 54-50 26C-50-6-12-30 0-52Z"
CORAL = Tone("#ffd9c9", "#ff9f8a", "#d9605e")


def glint(x, y, radius):
    return outlined(twinkle(x, y, radius), WHITE, 2.5)


def coin():
    leaf = group(fill(MARKS["Leaf"], GOLD.light), at=(0, 2.5)) + fill(MARKS["Leaf"], "#d97400")
    return solid(disc(0, 0, 64), GOLD, outlined(disc(0, -2, 45), linear("#f5a309", "#ffd23e"), 3, GOLD.dark),
                 group(leaf, stroke("M-13 14Q-3 1 9-8", GOLD.base, 3), scale=1.35, at=(0, -2)),
                 stroke(arc(0, -1, 55, -70, -22), WHITE, 6, opacity=0.85))


def heart(tone=BERRY, *details):
    return solid(HEART, tone, shine(-36, -32, 15, 8, -40), fill(disc(-52, -12, 3.5), WHITE, opacity=0.7), *details,
                 depth=9)


def prize_star(tone=GOLD):
    facets = "".join(polygon([(0, 3), polar(80, 72 * i, 0, 5), polar(42, 72 * i + 36, 0, 5)]) for i in range(5))
    return solid(STAR, tone, fill(facets, tone.dark, opacity=0.22),
                 shine(-11, -27, 14, 5, -62))


def berry():
    tone = Tone("#ffa6d5", "#e0348f", "#8c1668")
    drupes = ((0, 46), (-22, 27), (22, 27), (-36, -2), (36, -2), (-20, -22), (20, -22), (0, 6))
    leaves = "".join(solid(blade(0, -36, length, turn, 0.55), LEAF, depth=4, width=4)
                     for length, turn in ((54, -70), (54, 70), (37, 8)))
    return (leaves + outlined("".join(disc(x, y, 21) for x, y in drupes), tone.dark)
            + "".join(outlined(disc(x, y, 20), ball(tone), 1.5, tone.dark) + shine(x - 7, y - 9, 6, 3.5)
                      for x, y in drupes))


def bolt(tone=GOLD):
    return solid(BOLT, tone, stroke("M8-46L-24 2", WHITE, 4, opacity=0.8))


def padlock(tone=GOLD):
    keyhole = fill(disc(0, 18, 10) + polygon([(0, 16), (8, 46), (-8, 46)], 3), PLUM)
    return cord("M-28 0V-30A28 28 0 0 1 28-30V0", SILVER, 16) + solid(box(-50, -14, 100, 80, 18), tone, keyhole)


def face(gap=19):
    """Two big eyes, cheeks and a smile."""
    eyes = "".join(fill(oval(x, 0, 8, 10.5), PLUM) + fill(disc(x - 2.5, -4, 3.4), WHITE) for x in (-gap, gap))
    return (eyes + mirrored(fill(oval(gap + 12, 14, 8, 5), "#ff6f8e", opacity=0.55))
            + outlined("M-7 13H7Q6 22 0 22Q-6 22-7 13Z", BERRY.dark, 1.6))


def blossom(radius, petals=SNOW, width=3.5):
    ring = "".join(disc(*polar(radius * 0.6, 72 * i), radius * 0.42) for i in range(5))
    return (outlined(ring, radial((0.3, petals.dark), (0.75, petals.base)), width)
            + outlined(disc(0, 0, radius * 0.3), ball(GOLD), width * 0.6))


def seedling(tone=CORAL):
    """A Blimk's face, for where the animated character would be too much."""
    sprout = "".join(solid(blade(0, -46, 36, turn, 0.55), LEAF, depth=3, width=4) for turn in (-58, 50))
    return sprout + solid(SEEDLING, tone, shine(-24, -6, 12, 5, -50), group(face(), at=(0, 18)))


def inked_bubble(colour):
    """A bubble with the plum line that icons have."""
    return fill(disc(0, 0, BUBBLE_RADIUS + 5), PLUM) + bubble(colour)


def rainbow_bubble():
    swirl = "".join(group(fill("M0 0Q-26-22 0-54L52-54L52-22Q10-36 0 0Z", tone.base), rotate=60 * i)
                    for i, tone in enumerate(RAINBOW))
    shade = radial((0, WHITE, 0.55), (0.45, WHITE, 0), (0.7, PLUM, 0), (1, PLUM, 0.45), centre=(0.42, 0.36),
                   radius=0.7)
    shell = disc(0, 0, BUBBLE_RADIUS - 1)
    return bubble_shell(STONE, group(swirl, clip=shell), fill(shell, shade), fill(twinkle(0, 0, 22), WHITE))

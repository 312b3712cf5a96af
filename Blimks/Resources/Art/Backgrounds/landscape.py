"""Strokes as wide as the screen, for the level backgrounds and the title.

x runs from 0 to WIDTH. y is 0 at the bottom of the screen and negative above it, because taller screens show more sky.
"""

from scenery import *

WIDTH = 1080
HEIGHT = 2520


def backdrop(*elements):
    return picture(WIDTH, HEIGHT, *elements, origin=(0, 1), pivot=(0.5, 0))


def sky(*stops):
    return fill(box(0, -HEIGHT, WIDTH, HEIGHT), linear(*stops))


def ridge(heights):
    """Land whose skyline passes evenly through these heights."""
    step = (WIDTH + 80) / (len(heights) - 1)
    return spline([(i * step - 40, -height) for i, height in enumerate(heights)]) + f"L{WIDTH + 40} 10H-40Z"


def hill(heights, top, bottom, *details, rim=None):
    """A ridge that shades from `top` to `bottom`, with a lit edge."""
    land = ridge(heights)
    return fill(land, rim or mix(top, WHITE, 0.3)) + group(
        group(fill(land, linear((0, top), (0.55, bottom))), at=(0, 9)), *details, clip=land)


def peaks(rng, base, summits, colour, haze, cap=None):
    drawn = ""
    for x, height in summits:
        half, top = height * rng.uniform(0.8, 1), -base - height
        shape = polygon([(x - half, -base), (x - half * 0.4, top + height * 0.42), (x, top),
                         (x + half * 0.5, top + height * 0.56), (x + half, -base)], 34)
        shade = polygon([(x, top), (x + half * 1.3, -base), (x + half * 0.2, -base), (x - 24, top + height * 0.5),
                         (x + 20, top + height * 0.3)])
        snow = fill(scalloped(rng, x, top, half * 0.5, height * 0.26), cap) if cap else ""
        drawn += fill(shape, linear(colour, haze)) + group(
            snow, fill(shade, linear((0, PLUM, 0.16), (1, PLUM, 0))), clip=shape)
    return drawn


def treeline(rng, height, size, colour):
    crowns = "".join(scalloped(rng, x, -height - rng.uniform(0, size), size, size * 0.9, 9)
                     for x in range(0, WIDTH + size, int(size * 1.2)))
    return fill(crowns + box(0, -height, WIDTH, height), colour)


def mist(height, thickness, colour, opacity=0.6):
    return fill(box(0, -height - thickness, WIDTH, 2 * thickness),
                linear((0, colour, 0), (0.5, colour, opacity), (1, colour, 0)))


def sunbeams(x, y, colour, turns, opacity=0.2):
    beams = "".join(polygon([(x, y), polar(2300, turn - 2.4, x, y), polar(2300, turn + 2.4, x, y)]) for turn in turns)
    return group(fill(beams, linear((0, colour, opacity), (0.6, colour, opacity * 0.7), (0.95, colour, 0))), blur=7)


def scatter(rng, count, low, high, draw, keep_clear=0):
    """draw() at random places between two heights, far ones first, and none within `keep_clear` of the middle."""
    spots = sorted((-rng.uniform(low, high), WIDTH / 2 + rng.choice((-1, 1)) * rng.uniform(keep_clear, WIDTH / 2))
                   for _ in range(count))
    return "".join(put(draw(), x, y, rng.uniform(0.7, 1.2)) for y, x in spots)


def fireflies(rng, count, low, high, colour=LAMPLIGHT):
    return scatter(rng, count, low, high, lambda: glow(0, 0, 20, colour, 0.55) + fill(disc(0, 0, 3), colour))


def stars(rng, count, low):
    return scatter(rng, count, low, HEIGHT, lambda: fill(twinkle(0, 0, rng.choice((4, 5, 6, 11))), WHITE,
                                                         opacity=rng.uniform(0.25, 0.8)))


def canopy(rng, low, tone):
    """Leaves that hang over the top of the picture and down its sides."""
    clumps = [(x, -low - 420 * math.sin(math.pi * x / WIDTH) - row * 190 + rng.uniform(-40, 40))
              for row in (0, 1, 2, 3) for x in range(-20 + row % 2 * 90, WIDTH + 100, 185)]
    return "".join(foliage(rng, x, y, 150, 115, tone) for x, y in clumps if y > -HEIGHT - 100)


def meadow(rng, tone, blooms=(WHITE, "#ffc4dd", "#fff3a0"), earth=SAND):
    """The ground that the shooter stands on, worn bare in the middle."""
    dapples = scatter(rng, 16, 20, 430, lambda: fill(patch(rng, 0, 0, 110, 20), tone.light, opacity=0.22))
    pebbles = "".join(shaded(oval(rng.uniform(310, 770), rng.uniform(-330, -245), size, size * 0.55), earth,
                             shift=(-2, -3))
                      for size in (7, 9, 12, 8, 14, 6, 10, 7))
    bare = (fill(oval(540, -290, 460, 130), radial((0.3, tone.light, 0.7), (1, tone.light, 0)))
            + fill(oval(540, -288, 340, 86), radial((0.5, earth.base, 0.85), (1, earth.base, 0))) + pebbles)
    return (hill((470, 440, 462, 476, 446, 480), mix(tone.base, tone.light, 0.45), mix(tone.base, tone.dark, 0.35),
                 dapples, bare)
            + scatter(rng, 46, 20, 430, lambda: tuft(rng, rng.choice((tone.dark, tone.light))), 300)
            + scatter(rng, 22, 30, 190, lambda: tuft(rng, tone.dark))
            + (scatter(rng, 26, 40, 430, lambda: flower(rng.choice(blooms), tone.dark), 310) if blooms else ""))


def corners(element, y=-130):
    """The same foreground plant in both bottom corners."""
    return put(element, -10, y) + put(element, WIDTH + 10, y, flip=True)


def dusk_edges(colour, opacity=0.35):
    return fill(box(0, -HEIGHT, WIDTH, HEIGHT),
                linear((0, colour, opacity), (0.2, colour, 0), (0.8, colour, 0), (1, colour, opacity), to=(1, 0)))

"""The bubbles that move or move others, the booster shots, and the Droffle's shell."""

from drawing import *
from props import bolt

PETAL = Tone(WHITE, "#fff1f6", "#f0a9c6")
PAD = Tone("#9be3a0", "#3fae78", "#1d6e56")
GOURD = Tone("#ffe9b0", "#e8b45c", "#a8682a")
POD = Tone("#ffb3d6", "#d9488f", "#86205c")
STORM = Tone("#a98cff", "#5b3fd1", "#2f1f85")
GALE = Tone("#7fe3e0", "#1c93a8", "#0f4f73")


def sprite(*elements, size=100, height=None):
    return picture(size, height or size, *elements, density=BUBBLE_DENSITY)


def petals():
    return "".join(solid(blade(*polar(14, turn), 48, turn, 0.62), PETAL, depth=3, width=2.5)
                   for turn in [*range(0, 360, 72), *range(36, 360, 72)])


def pad():
    """Two cells long, around the point between them."""
    leaf = disc(-50, 0, 52) + disc(50, 0, 52) + box(-50, -44, 100, 88)
    veins = "".join(stroke(polyline([(x, 0), polar(47, turn, x, 0)]), PAD.dark, 2.5, opacity=0.55)
                    for x in (-50, 50) for turn in range(15, 360, 30))
    return solid(leaf, PAD, veins, depth=4, width=3)


def pad_arrows():
    arrow = outlined(polygon([(-17, -39), (3, -39), (3, -48), (19, -34), (3, -20), (3, -29), (-17, -29)], 2),
                     CREAM.light, 2.5)
    return arrow + group(arrow, rotate=180)


def spawner_body():
    eyes = mirrored(fill(oval(13, -6, 6, 8), PLUM) + fill(disc(11, -9, 2.5), WHITE)
                    + fill(oval(24, 10, 9, 7), "#ff7f8e", opacity=0.7))
    ribs = mirrored(stroke("M14-38Q40 0 14 40", GOURD.dark, 2.5, opacity=0.4))
    return (solid(oval(0, 4, 41, 40), GOURD, ribs, eyes, fill(disc(0, 13, 4.5), PLUM), shine(-18, -22, 9, 4), depth=5,
                  width=3.5)
            + cord("M0-34Q0-44 7-47", LEAF, 5, 3) + solid(blade(-2, -36, 26, -70, 0.5), LEAF, depth=2, width=3))


def spout():
    """Points right, from the middle of the gourd."""
    return (solid("M20-9Q44-8 54-23V31Q44 16 20 17Z", SKY, depth=4, width=3.5)
            + outlined(oval(55, 4, 8, 27), SKY.light, 3) + fill(oval(56, 4, 4.5, 20), DUSK.dark))


def wing(tone):
    """The right one."""
    fore = "M2-4C8-38 34-52 50-44C60-30 48-4 30 2Z"
    hind = "M2 0C24-4 46 8 44 28C38 48 8 44 2 12Z"
    return (solid(hind, tone, fill(disc(29, 27, 5.5), WHITE, opacity=0.9), depth=4, width=3.5)
            + solid(fore, tone, fill(disc(41, -32, 6.5) + disc(28, -34, 3), WHITE, opacity=0.9), depth=4, width=3.5))


def butterfly_body(colour):
    feelers = mirrored(stroke("M3-26Q6-42 15-46", PLUM, 3) + fill(disc(15, -46, 4), PLUM))
    eyes = mirrored(fill(disc(4.5, -25, 3.2), WHITE) + fill(disc(4.5, -24.5, 1.6), PLUM))
    return (feelers + solid(oval(0, 10, 7, 26) + disc(0, -23, 10), DUSK, depth=3, width=3) + eyes
            + group(colour_mark(colour), at=(0, 6), scale=0.72))


def blaster():
    """A seed pod that points up."""
    fins = mirrored(solid(blade(8, 14, 46, 128, 0.5), LEAF, depth=3, width=3))
    muzzle = (solid("M-16-14Q-16-36-31-46H31Q16-36 16-14Z", GOLD, depth=3, width=3.5)
              + outlined(oval(0, -46, 31, 8), GOLD.light, 3) + fill(oval(0, -46, 24, 4.5), DUSK.dark))
    arrow = outlined(polygon([(0, -17), (20, 7), (8, 7), (8, 25), (-8, 25), (-8, 7), (-20, 7)], 3), WHITE, 2.5, POD.dark)
    return fins + muzzle + solid(disc(0, 7, 35), POD, arrow, shine(-19, -12, 8, 4), depth=5, width=3.5)


def zap(tone, degrees):
    heads = mirrored(solid(polygon([(40, -22), (64, 0), (40, 22)], 4), GOLD, depth=3, width=3))
    return group(bubble_shell(tone), scale=0.94) + group(heads, rotate=degrees) + group(bolt(YELLOW), scale=0.52)


def paint_swirl():
    arms = "".join(group(fill("M0 0Q26-14 0-46A46 46 0 0 1 39.8-23Q25 15 0 0Z", tone.base), rotate=60 * i)
                   for i, tone in enumerate(RAINBOW))
    return arms


def pictures():
    yield "Bubbles/Flower/Petals", sprite(petals(), size=132)
    yield "Bubbles/Flower/Petal", sprite(solid(blade(0, 16, 34, 0, 0.62), PETAL, depth=2, width=1.5), size=40)
    yield "Bubbles/Pad/Leaf", sprite(pad(), size=216, height=116)
    yield "Bubbles/Pad/Arrows", sprite(pad_arrows(), size=108)
    yield "Bubbles/Spawner/Body", sprite(spawner_body(), size=112)
    yield "Bubbles/Spawner/Spout", sprite(spout(), size=140, height=76)
    for colour, (tone, _) in BUBBLE_COLOURS.items():
        yield f"Bubbles/Butterfly/Wings{colour}", sprite(mirrored(wing(tone)), size=120, height=108)
        yield f"Bubbles/Butterfly/Body{colour}", sprite(butterfly_body(colour), size=56, height=104)
    yield "Bubbles/Blaster", sprite(blaster(), size=120)
    yield "Bubbles/Zap/Horizontal", sprite(zap(STORM, 0), size=140)
    yield "Bubbles/Zap/Vertical", sprite(zap(GALE, 90), size=140)
    yield "Bubbles/Zap/Bolt", sprite(group(bolt(YELLOW), scale=0.4), size=64)
    yield "Bubbles/Paint/Swirl", sprite(paint_swirl())
    yield "Bubbles/Paint/Pail", sprite(
        bubble_gloss(), stroke(disc(0, 0, 47), PLUM, 4), fill(disc(0, 0, 29), WHITE, opacity=0.85),
        cord("M-17-8C-20-34 20-34 17-8", SILVER, 3, 2), solid("M-19-10H19L15 21Q0 28-15 21Z", SILVER, depth=3, width=3),
        outlined("M-19-10Q0-18 19-10V0Q14 4 11-1V8Q6 13 2 8V0Q-4-4-8 2Q-14 7-19 1Z", BERRY.base, 2.5), size=104)
    blobs = "".join(disc(*polar(reach, turn), size) for reach, turn, size in (
        (30, 10, 15), (36, 75, 11), (29, 135, 16), (37, 195, 10), (30, 250, 14), (35, 310, 12), (52, 40, 5),
        (54, 165, 4), (52, 280, 6)))
    yield "Bubbles/Paint/Splat", sprite(fill(disc(0, 0, 30) + blobs, WHITE), size=124)
    shell = disc(0, 0, BUBBLE_RADIUS - 1)
    yield "Bubbles/Nest/Back", sprite(fill(shell, radial((0, "#fff6c4", 0.9), (1, GOLD.base, 0.85))))
    yield "Bubbles/Nest/Front", sprite(bubble_gloss(), stroke(shell, PLUM, 6), stroke(shell, GOLD.light, 2.5),
                                       mirrored(solid(blade(0, 48, 46, 62, 0.4), LEAF, depth=2, width=2.5)), size=112)

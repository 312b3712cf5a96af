"""The game's logo and the window icon."""

from drawing import *
from props import *

THICKNESS = 62
# The centre line of each letter from the left end of its baseline, where it stands, its tilt and its colour.
LETTERS = (
    ("M0 0V-214H44C118-214 118-116 44-116H0H52C140-116 140 0 52 0Z", (-410, 112), -7, BERRY),
    ("M0-222V-26Q0 0 24 0", (-214, 92), -4, WARM),
    ("M0-122V0", (-112, 84), -2, GOLD),
    ("M0 0V-126V-84C6-140 76-140 76-84V0V-84C82-140 152-140 152-84V0", (-24, 82), 1, GO),
    ("M0-222V0V-46L70-126L22-70L76 0", (216, 88), 4, SKY),
    ("M72-120C20-146-22-96 22-70L46-58C92-28 44 16-4-8", (366, 106), 8, PURPLE),
)


def each_letter(paint):
    return "".join(group(paint(line, tone), at=at, rotate=tilt) for line, at, tilt, tone in LETTERS)


def jelly(line, tone):
    return (stroke(line, PLUM, THICKNESS + 16) + stroke(line, tone.dark, THICKNESS)
            + group(stroke(line, tone.base, THICKNESS - 12), at=(-1, -5))
            + group(stroke(line, mix(tone.base, tone.light, 0.6), THICKNESS - 32), at=(-4, -10), blur=4)
            + group(stroke(line, WHITE, 9, opacity=0.85, stroke_dasharray="34 16 1 900"), at=(-14, -12)))


def logo():
    def plate(paint, extra):
        return (each_letter(lambda line, _: stroke(line, paint, THICKNESS + extra))
                + stroke("M-380 0H360M-330 30H330M-330-50H-130M210-20H280M-170-90H-118"
                         + disc(-118, -124, 10), paint, THICKNESS + extra))

    def leaf(x, y, length, turn):
        vein = stroke(polyline([(x, y), polar(length * 0.75, turn, x, y)]), LEAF.dark, 4)
        return solid(blade(x, y, length, turn, 0.45), LEAF, vein, width=7)

    wreath = mirrored(leaf(390, 70, 130, 112), leaf(360, 100, 130, 150), leaf(300, 90, 120, 176))
    dot = group(leaf(0, -34, 92, -52), leaf(0, -34, 108, 38), group(inked_bubble("Red"), scale=0.82), at=(-118, -124))
    return (wreath + leaf(330, -20, 170, 30) + group(plate(PLUM, 62), at=(0, 16))
            + plate(PLUM, 62) + plate(CREAM.base, 44) + each_letter(jelly) + dot
            + group(inked_bubble("Blue"), at=(60, -142), scale=0.72)
            + group(inked_bubble("Teal"), at=(124, -196), scale=0.5)
            + group(blossom(44, width=6), at=(-440, 140), rotate=12)
            + glint(-300, -176, 24) + glint(452, -136, 18))


def app_icon():
    tile = box(-120, -120, 240, 240, 54)
    bubbles = "".join(group(inked_bubble(colour), at=at, scale=0.66)
                      for colour, at in (("Purple", (-82, -38)), ("Teal", (82, -38)), ("Blue", (-84, 78)),
                                         ("Red", (84, 78))))
    return outlined(tile, linear(SKY.base, SKY.light), 6) + group(
        glow(0, 0, 140), fill(oval(0, 130, 190, 70), linear(LEAF.light, LEAF.dark)),
        group(seedling(), at=(0, 8), scale=1.5), bubbles, clip=tile)


def pictures():
    yield "Title/Logo", picture(1060, 540, logo(), origin=(0.5, 0.54), density=1.25)
    yield "Title/AppIcon", picture(256, 256, app_icon())

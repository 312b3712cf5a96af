"""The level editor's boxes, marks and tool icons."""

from drawing import *


def line(*points, colour=WHITE, width=8, **attributes):
    return stroke(polyline(points), colour, width, **attributes)


def cross(reach, colour, width):
    return (line((-reach, -reach), (reach, reach), colour=colour, width=width)
            + line((-reach, reach), (reach, -reach), colour=colour, width=width))


def rows(tone, *sign):
    beads = [fill(disc(x, y, 13), STONE.light) for y in (-33, 33) for x in (-30, 0, 30)]
    return group(*beads, solid(disc(0, 0, 28), tone, depth=4), *sign)


def icons():
    dash = line((-13, 0), (13, 0))
    flip = group(fill(polygon([(-10, -30), (-10, 30), (-46, 30)], 4), WHITE),
                 stroke(polygon([(14, -22), (14, 27), (42, 27)], 3), WHITE, 6), line((1, -44), (1, 44), width=4))
    return {
        "Cell": stroke(disc(0, 0, 44), WHITE, 3) + fill(disc(0, 0, 44), WHITE, opacity=0.15),
        "WillErase": fill(disc(0, 0, 44), BERRY.dark, opacity=0.55) + cross(17, WHITE, 8),
        "Erase": group(solid(box(-42, -22, 84, 44, 10), BERRY, fill(box(-42, -22, 32, 44), CREAM.light)), rotate=-40),
        "Peel": solid(disc(-8, 8, 36), BLUE) + solid(blade(-16, -30, 72, 35), SILVER, depth=4),
        "InsertRows": rows(GO, dash, group(dash, rotate=90)),
        "RemoveRows": rows(BERRY, dash),
        "TwoColors": solid(disc(0, 0, 45), BLUE, fill(box(0, -50, 50, 100), RED.base)),
        "Pad": solid(box(-47, -26, 94, 52, 26), LEAF, depth=4) + line((-24, 0), (24, 0)) + line((10, -13), (25, 0), (10, 13)),
        "Select": stroke(box(-38, -32, 76, 64, 6), WHITE, 7, stroke_dasharray="10 13"),
        "Rotate": stroke(arc(0, 4, 32, 40, 290), WHITE, 9) + fill(polygon([(14, -48), (44, -16), (2, -8)], 3), WHITE),
        "FlipAcross": flip,
        "FlipOver": group(flip, rotate=90),
        "Camera": fill(box(-44, -24, 88, 62, 12), WHITE) + fill(box(-18, -38, 36, 24, 8), WHITE) + stroke(disc(0, 6, 16), DUSK.base, 8),
        "Folder": fill(box(-46, -38, 44, 30, 8), GOLD.dark) + fill(box(-46, -24, 92, 62, 10), GOLD.base),
    }


def pictures():
    yield "Editor/Box", picture(28, 28, fill(box(-14, -14, 28, 28, 9), WHITE), slices=(10, 10, 10, 10), density=2)
    yield "Editor/Frame", picture(32, 32, stroke(box(-14, -14, 28, 28, 11), WHITE, 3), slices=(14, 14, 14, 14), density=2)
    for name, icon in icons().items():
        yield f"Editor/{name}", picture(100, 100, icon)

"""What the families of special bubbles share."""

from drawing import *

INK = 3.5
ICE = Tone("#ffffff", "#b9ecff", "#6ab4e8")
IRON = Tone("#8f86ad", "#4d4468", "#2a2340")


def sprite(*elements, size=116):
    """A little larger than a cell, for what sticks out."""
    return picture(size, size, *elements, density=BUBBLE_DENSITY)


def body(outline, tone, *details, depth=6):
    return solid(outline, tone, *details, depth=depth, width=INK)


def ring(outer, inner):
    return disc(0, 0, outer) + f"M{-inner} 0A{inner} {inner} 0 0 0 {inner} 0A{inner} {inner} 0 0 0 {-inner} 0Z"


def scalloped(radius, count, lobe):
    return disc(0, 0, radius) + "".join(disc(*polar(radius, 360 * i / count), lobe) for i in range(count))


def eyes(gap, y, size=6):
    return mirrored(fill(oval(gap, y, size, size * 1.25), PLUM)) + "".join(
        fill(disc(x - size * 0.3, y - size * 0.45, size * 0.4), WHITE) for x in (-gap, gap))


def closed_eyes(gap, y):
    return mirrored(stroke(f"M{gap - 7} {y}q7 7 14 0", PLUM, 3.2))


def cross_eyes(gap, y):
    """Glaring from under a frown."""
    return mirrored(outlined(f"M{gap - 9} {y}L{gap + 9} {y - 8}A10 10 0 1 1 {gap - 9} {y}Z", "#fff6c8", 1.8),
                    fill(disc(gap, y + 3, 3.8), PLUM))


def mark(colour, scale=1, at=(0, 2)):
    return group(colour_mark(colour), scale=scale, at=at)

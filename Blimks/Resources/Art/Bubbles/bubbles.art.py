"""The six plain bubbles, their marks alone, and the pieces from which other bubbles are put together."""

from drawing import *


def sprite(*elements, size=100):
    return picture(size, size, *elements, density=BUBBLE_DENSITY)


def pictures():
    for colour in BUBBLE_COLOURS:
        yield f"Bubbles/{colour}", sprite(bubble(colour))
        yield f"Bubbles/Marks/{colour}", sprite(colour_mark(colour), size=60)
    yield "Bubbles/Blank", sprite(bubble_shell(Tone(WHITE, "#e9e6f0", "#9a94ad")))
    shell = disc(0, 0, BUBBLE_RADIUS - 1)
    yield "Bubbles/Glass", sprite(fill(shell, radial((0.6, SKY.light, 0.08), (1, SKY.light, 0.6))), bubble_gloss(),
                                  stroke(arc(0, 0, 39, 110, 175), WHITE, 3, opacity=0.6), stroke(shell, WHITE, 2.5))

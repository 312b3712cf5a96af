"""A bubble of each colour with a sprout on top."""

from special_parts import *


def sprout(colour):
    leaves = body(oval(-11, -44, 12, 6) + oval(11, -44, 12, 6), GO, depth=2)
    stem = stroke("M0 -30L0 -40", GO.dark, 4)
    return bubble(colour) + stem + leaves


def pictures():
    for colour in BUBBLE_COLOURS:
        yield f"Bubbles/Sprout/{colour}", sprite(sprout(colour))

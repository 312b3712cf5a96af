"""The launcher's stump, the aim line's dots, and the bough that the bubbles hang from."""

import random

from drawing import *
from scenery import BARK, PINE, foliage


def stump():
    trunk = "M-84-104C-84-60-92-30-116-14C-122-4-108 0-92-2C-50 8 50 8 92-2C108 0 122-4 116-14C92-30 84-60 84-104Z"
    grain = [stroke(f"M{x} -84C{x} -60 {x * 1.08} -40 {x * 1.2} -16", WOOD.dark, 4, opacity=0.45) for x in (-68, 68)]
    top = oval(0, -104, 84, 26)
    rings = [stroke(oval(0, -104, rx, rx * 0.29), SAND.dark, 3.5) for rx in (58, 32)]
    sprouts = [solid(blade(x, -14, length, degrees), LEAF, depth=3, width=4)
               for x, length, degrees in ((-104, 46, -34), (-96, 36, 4), (102, 40, 24))]
    return [contact_shadow(0, 0, 128, 18), solid(trunk, WOOD, *grain), outlined(top, linear(CREAM.light, CREAM.dark)),
            *rings, *sprouts]


def queue_leaf():
    leaf = "M-62-2C-40-24 34-24 64-8C40 22-36 24-62-2Z"
    return [contact_shadow(0, 16, 56, 10), solid(leaf, LEAF, stroke("M-48-2C-20 4 20 2 48-6", LEAF.dark, 3), depth=4, width=4)]


def beam():
    """One cell of it, with a leaf that hangs between two bubbles."""
    wood = box(-60, -40, 120, 62)
    leaves = [solid(blade(x, 0, 42, 180, 0.46), LEAF, depth=3, width=4) for x in (-50, 50)]
    return [fill(wood, linear(WOOD.light, BARK.dark)), stroke("M-60-40H60M-60 22H60"),
            stroke("M-50-20C-25-26 25-14 50-20M-50 2C-25 8 25-4 50 2", WOOD.dark, 3, opacity=0.5), *leaves]


def canopy():
    rng = random.Random(4)
    back = [foliage(rng, x, -250 + rng.uniform(-14, 14), 130, 95, PINE) for x in range(-600, 601, 150)]
    front = [foliage(rng, x, -80 + rng.uniform(-12, 12), 120, 105, LEAF) for x in range(-525, 526, 150)]
    return [fill(box(-600, -250, 1200, 250), PINE.dark), *back, *front]


def pictures():
    yield "Gameplay/Stump", picture(280, 160, *stump(), origin=(0.5, 0.86), pivot=(0.5, 0.14), density=1.5)
    yield "Gameplay/QueueLeaf", picture(144, 64, *queue_leaf(), density=1.5)
    yield "Gameplay/Beam", picture(100, 100, *beam(), density=1.28, tile=True)
    yield "Gameplay/Canopy", picture(1200, 380, *canopy(), origin=(0.5, 1), pivot=(0.5, 0), density=0.8)
    yield "Gameplay/AimDot", picture(20, 20, fill(disc(0, 0, 8.5), WHITE), density=2)
    yield "Gameplay/AimDotRim", picture(30, 30, fill(disc(0, 0, 14), PLUM, opacity=0.35), fill(disc(0, 0, 12), WHITE), density=2)
    loop = "M0 0C14-22 36-18 36 0C36 18 14 22 0 0C-14-22-36-18-36 0C-36 18-14 22 0 0Z"
    yield "Gameplay/Infinity", picture(100, 60, cord(loop, SNOW, 10), density=1.5)

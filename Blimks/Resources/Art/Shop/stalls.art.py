"""The furniture of the hub's shop, wardrobe and leaderboard."""

from drawing import *
from props import *


def awning():
    stripe = 108
    flaps = [f"M{x} -10h{stripe}V96a{stripe / 2} 44 0 0 1 {-stripe} 0Z" for x in range(-54, 1080, stripe)]
    shadow = group(fill("".join(flaps), "#1d1030", opacity=0.35), at=(0, 14), blur=5)
    cloth = "".join(solid(flap, CREAM if i % 2 else BERRY, depth=12) for i, flap in enumerate(flaps))
    beam = solid(box(-20, -10, 1120, 40, 4), WOOD)
    return picture(1080, 170, shadow, cloth, beam, origin=(0, 0))


def stump():
    bark = "M-230 0V70Q-250 96-280 112Q-200 134-130 122Q0 160 130 122Q200 134 280 112Q250 96 230 70V0Z"
    grooves = "".join(f"M{x} 30q{x / 22} 44 {x / 12} 84" for x in range(-180, 181, 60))
    rings = "".join(stroke(oval(0, 0, 230 * share, 58 * share), SAND.dark, 4) for share in (0.3, 0.55, 0.8))
    leaves = mirrored(*(solid(blade(236, 116, length, turn), LEAF, depth=4, width=4)
                        for length, turn in ((96, -70), (80, -30))))
    return picture(680, 240, contact_shadow(0, 122, 320, 38), leaves, solid(bark, WOOD, stroke(grooves, WOOD.dark, 6)),
                   solid(oval(0, 0, 230, 58), SAND, rings, depth=5), origin=(0.5, 0.3))


def step(tone):
    block = solid(box(-144, -70, 288, 146, 22), tone, shine(-112, 10, 30, 6, -90, 0.5), depth=10)
    return picture(320, 170, block, solid(box(-154, -78, 308, 34, 15), tone, depth=6), slices=(40, 50, 40, 36))


def pictures():
    yield "Shop/Awning", awning()
    yield "Shop/Stump", stump()
    for name, tone in {"Gold": GOLD, "Silver": SILVER, "Bronze": Tone("#ffc99a", "#dd8a4a", "#9c5226")}.items():
        yield f"Shop/Step{name}", step(tone)

"""The choose-one event: Wimbo, who hides a bomb in one box; Orvane, whose boxes are always safe; their boxes."""

from drawing import *
from props import face

MOSS = Tone("#c8f59a", "#6fcf5a", "#2f8a3f")
PLUMSKIN = Tone("#e9c2ff", "#9b5ce0", "#55278f")
EMBER = Tone("#ffe08a", "#ff9a2e", "#c2560f")
NIGHT = Tone("#8f8aa8", "#4a4563", "#24203a")


def bomb(x=0, y=0, scale=1.0):
    """A round bomb with a lit fuse."""
    body = solid(disc(0, 0, 40), NIGHT, shine(-16, -16, 12, 7), depth=6)
    cap = solid(box(-14, -50, 28, 16, 4), STONE, depth=3, width=4)
    fuse = stroke("M0-50Q8-66 22-68", SAND.dark, 6)
    spark = group(fill(star(0, 0, 14, 8, 0.42), GOLD.base), fill(disc(0, 0, 5), WHITE), at=(24, -70))
    return group(body, cap, fuse, spark, at=(x, y), scale=scale)


def wimbo():
    """The prankster: a round plum imp with pointed ears, a sly grin and a bomb behind his back."""
    ears = mirrored(solid(polygon([(58, -70), (118, -128), (92, -40)], 8), PLUMSKIN, depth=4))
    body = solid(oval(0, 0, 112, 118), PLUMSKIN, shine(-46, -62, 28, 14), depth=9)
    belly = fill(oval(0, 50, 64, 50), mix(PLUMSKIN.light, WHITE, 0.4), opacity=0.8)
    # One brow up, one down: he knows which box it is.
    brows = stroke("M-58-48Q-38-62-18-50", PLUM, 7) + stroke("M18-58Q38-50 58-56", PLUM, 7)
    eyes = "".join(fill(oval(x, -18, 13, 16), PLUM) + fill(disc(x - 4, -24, 5), WHITE) for x in (-36, 36))
    grin = outlined("M-46 18Q0 66 46 18Q0 40-46 18Z", BERRY.dark, 2) + fill("M-26 28L-18 40L-10 30Z", WHITE)
    cheeks = mirrored(fill(oval(66, 14, 14, 8), "#ff6f8e", opacity=0.5))
    feet = mirrored(solid(oval(50, 118, 34, 16), PLUMSKIN, depth=3))
    hat = solid(polygon([(-54, -104), (54, -104), (20, -176), (-8, -150)], 10), BERRY, depth=5)
    pompom = solid(disc(-12, -160, 16), GOLD, depth=3, width=4)
    return (contact_shadow(0, 140, 110) + bomb(108, 70, 0.9) + ears + feet + body
            + group(belly, brows, eyes, grin, cheeks) + hat + pompom)


def orvane():
    """The kind one: a tall, round amber owl with a leaf crest, who only ever hands out gifts."""
    tufts = mirrored(solid(blade(44, -112, 54, 28, 0.5), EMBER, depth=3))
    wings = mirrored(solid(oval(104, 30, 30, 64), EMBER, depth=4))
    body = solid(oval(0, 0, 100, 126), EMBER, shine(-40, -70, 26, 13), depth=9)
    chest = fill(oval(0, 46, 62, 62), CREAM.base)
    speckles = "".join(fill(oval(x, y, 7, 5), SAND.dark, opacity=0.6) for x, y in ((-22, 30), (18, 40), (-4, 66),
                                                                                   (26, 74), (-30, 70)))
    rims = mirrored(fill(disc(36, -36, 30), CREAM.light))
    eyes = "".join(fill(disc(x, -36, 15), PLUM) + fill(disc(x - 5, -42, 6), WHITE) for x in (-36, 36))
    beak = solid(polygon([(-12, -10), (12, -10), (0, 10)], 3), GOLD, depth=2, width=3)
    cheeks = mirrored(fill(oval(66, -4, 12, 7), "#ff6f8e", opacity=0.45))
    leaves = solid(blade(0, -124, 46, -90, 0.45), LEAF, depth=3) + solid(blade(6, -124, 36, -50, 0.45), LEAF, depth=3)
    feet = mirrored(solid(oval(34, 126, 26, 12), GOLD, depth=2))
    gift = group(solid(box(-30, -24, 60, 48, 8), SKY, depth=4), fill(box(-6, -24, 12, 48), GOLD.base),
                 fill(box(-30, -6, 60, 12), GOLD.base), at=(-112, 84))
    return (contact_shadow(0, 146, 100) + tufts + wings + feet + body
            + group(chest, speckles, rims, eyes, beak, cheeks) + leaves + gift)


def crate(tone, band, lid):
    """One half of a box: the lid (with its bow) or the base."""
    if lid:
        top = solid(box(-96, -36, 192, 60, 14), tone, fill(box(-14, -36, 28, 60), band.base), depth=5)
        bow = mirrored(solid("M0 -36C18-80 58-72 40-40C32-30 14-32 0-36Z", band, depth=3, width=4))
        return top + bow + solid(disc(0, -38, 12), band, depth=2, width=4)
    base = solid(box(-84, -50, 168, 130, 12), tone, fill(box(-14, -50, 28, 130), band.base),
                 fill(box(-84, -50, 168, 14), tone.dark, opacity=0.5), depth=7)
    return contact_shadow(0, 82, 86) + base


def pictures():
    yield "Events/ChooseOneWimbo", picture(380, 420, wimbo(), origin=(0.46, 0.52), density=1.2)
    yield "Events/ChooseOneOrvane", picture(360, 420, orvane(), origin=(0.54, 0.5), density=1.2)
    yield "Events/ChooseOneBomb", picture(140, 160, bomb(-6, 14), density=1.2)
    for name, tone, band in (("", WOOD, BERRY), ("Orvane", EMBER, SKY)):
        yield f"Events/ChooseOneLid{name}", picture(230, 150, crate(tone, band, True), origin=(0.5, 0.6))
        yield f"Events/ChooseOneBase{name}", picture(200, 160, crate(tone, band, False), origin=(0.5, 0.4))

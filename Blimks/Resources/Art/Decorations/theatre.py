"""The leafy theatre: a stage under a leafy arch, curtains of petals, benches of logs."""

from parts import *

LOCATION = "theatreLocation"
BRASS = Tone("#fff3b0", "#f2c230", "#b07a10")


def benches(rng):
    back = put(put(stump(), -120, 0, 0.5) + put(stump(), 120, 0, 0.5) + put(log(320, 24), 0, -34), 10, -70)
    front = put(put(stump(), -130, 0, 0.55) + put(stump(), 130, 0, 0.55) + put(log(340, 26), 0, -36), -10, 10)
    return back + front, ""


def drum(rng):
    body = put(barrel(74, 150, Tone("#ff9f8a", "#e0504a", "#9c2434"), BRASS), 0, 0)
    skin = fill(oval(0, -150, 70, 20), linear(CREAM.light, CREAM.base)) + stroke(oval(0, -150, 70, 20), BRASS.dark, 4)
    cords = lines("M-60-136L-30-30L0-136L30-30L60-136", CREAM.light, 4, 0.9)
    sticks = stroke("M-30-160L-110-250M30-160L100-256", BARK.dark, 10) + fill(disc(-110, -250, 12) + disc(100, -256, 12),
                                                                              ball(BERRY))
    return body + cords + skin + sticks + put(tuft(rng, LEAF.dark), 90, 10), ""


def footlights(rng):
    edge = shaded(box(-160, -40, 320, 40, 10), WOOD, lines("M-150-20H150", WOOD.dark, 3, 0.4))
    shades = "".join(shaded(f"M{x - 26} -40L{x - 18} -84H{x + 18}L{x + 26} -40Z", BRASS) for x in (-110, 0, 110))
    bulbs = "".join(lamp(x, -92, LAMPLIGHT, 16) for x in (-110, 0, 110))
    return edge + shades + bulbs, "".join(halo(x, -100, 80, LAMPLIGHT, 0.45) for x in (-110, 0, 110))


def booth(rng):
    awning = "M-150-250H150L130-210Q105-190 80-210Q55-190 30-210Q5-190-20-210Q-45-190-70-210Q-95-190-120-210Q-140-200-150-250Z"
    stripes = fill("".join(box(x, -252, 30, 60) for x in range(-135, 150, 60)), WHITE, opacity=0.8)
    counter = plank(-110, -110, 220, 24, WOOD)
    return (put(gourd(130, 120, VELVET, stalk=LEAF), 0, 0) + fill(box(-70, -200, 140, 90, 40), PLUM)
            + fill(box(-60, -190, 120, 76, 34), "#fff1c2") + counter + shaded(awning, BERRY, stripes)
            + put(flower("#ffc4dd"), -120, 12, 1.3) + put(flower(WHITE), 130, 14, 1.2), "")


def stage(rng):
    platform = box(-250, -96, 500, 96, 12)
    boards = lines("M-250-70H250M-170-92V-4M-60-92V-4M60-92V-4M170-92V-4", WOOD.dark, 3, 0.45)
    top = fill(box(-250, -110, 500, 22, 8), WOOD.light)
    back = fill(box(-220, -380, 440, 280, 16), linear("#3b2a5e", "#6a3f86"))
    curtains = "M-230-390H-60Q-90-250-140-100H-230ZM230-390H60Q90-250 140-100H230Z"
    folds = lines("M-200-380V-110M-160-380Q-170-240-190-110M-110-380Q-130-250-160-110M200-380V-110"
                  "M160-380Q170-240 190-110M110-380Q130-250 160-110", PETAL.dark, 4, 0.5)
    valance = "".join(foliage(rng, x, -392, 64, 46, LEAF) for x in range(-220, 240, 88))
    blooms = "".join(put(bloom(18, PETAL), x, -372) for x in (-176, -44, 88, 200))
    return (back + fill(star(0, -250, 40, rounding=4), ball(BRASS)) + shaded(curtains, PETAL, folds, shift=(-8, 0))
            + valance + blooms + shaded(platform, WOOD, boards, shift=(-10, -6)) + top
            + put(bush(rng, LEAF, BLOSSOM), -270, 12, 0.6) + put(bush(rng, LEAF, BLOSSOM), 270, 12, 0.6), "")


def bouquet(rng):
    vase = put(gourd(50, 56, SKY, False, LEAF), 0, 0)
    stems = stroke("M0-100L-40-190M0-100L0-210M0-100L40-186M0-100L-70-160M0-100L70-150", LEAF.dark, 6)
    heads = "".join(put(bloom(radius, tone), x, y) for x, y, radius, tone in (
        (-40, -196, 26, PETAL), (0, -222, 30, Tone("#fff6b0", "#ffd23e", "#d19100")), (40, -190, 24, VELVET),
        (-70, -160, 20, Tone("#ffffff", "#f4eefc", "#b7a9d9")), (70, -152, 20, PETAL)))
    return stems + heads + vase, ""


def star_prop(rng):
    stand = stroke("M0 0V-120M-50 0L0-40L50 0", BARK.dark, 12)
    return stand + group(shaded(star_shape(100), BRASS, shine(-30, -40, 18, 8)), at=(0, -190), rotate=8), ""


def spotlight(rng):
    legs = stroke("M-70 0L0-140L70 0M0 0V-140", STONE.dark, 10)
    lamp_ = group(shaded("M-50-30H40L60 30H-40Z", STONE, shift=(-6, -4)), fill(oval(60, 0, 14, 32), "#fffbe0"),
                  at=(0, -170), rotate=-20)
    beam = group(fill("M60-20L230-90V90L60 20Z", linear((0, "#fffbe0", 0.6), (1, "#fffbe0", 0), to=(1, 0))),
                 at=(0, -170), rotate=-20)
    return legs + lamp_, beam


def prop_tree(rng):
    cut = "M-110-180Q-150-260-90-320Q-60-400 10-390Q90-400 110-320Q160-260 110-180Z"
    trunk = box(-22, -190, 44, 150, 8)
    stand = shaded("M-60 0L0-60L60 0Z", WOOD)
    return (shaded(trunk, BARK) + shaded(cut, LEAF, fill(disc(-40, -290, 16) + disc(50, -250, 14) + disc(10, -340, 12),
                                                         BERRY.base, opacity=0.9), shift=(-14, -8))
            + stand + stroke("M0-60V-40", WOOD.dark, 8), "")


def lyre(rng):
    arms = stroke("M-60-60Q-120-200-70-290M60-60Q120-200 70-290M-80-280H80", BARK.dark, 16) + stroke(
        "M-60-60Q-120-200-70-290M60-60Q120-200 70-290M-80-280H80", BARK.light, 6, opacity=0.6)
    strings = stroke("M-30-70V-276M0-70V-280M30-70V-276", "#fff6d0", 3)
    base = shaded(oval(0, -60, 74, 22), BRASS)
    stand = stroke("M0-40V0M-40 0H40", BARK.dark, 12)
    return stand + base + arms + strings, ""


ITEMS = {
    "TheatreBenchesDecor": ((4, 2), benches),
    "TheatreDrumDecor": ((2, 2), drum),
    "TheatreFootlightsDecor": ((3, 2), footlights),
    "TheatreBoothDecor": ((3, 3), booth),
    "TheatreStageDecor": ((5, 4), stage),
    "TheatreBouquetDecor": ((2, 2), bouquet),
    "TheatreStarPropDecor": ((2, 2), star_prop),
    "TheatreSpotlightDecor": ((2, 2), spotlight),
    "TheatrePropTreeDecor": ((2, 3), prop_tree),
    "TheatreLyreDecor": ((2, 2), lyre),
}

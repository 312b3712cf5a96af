"""The practice yard: a training meadow with its target, hay bales and bunting."""

from parts import *

LOCATION = "gymLocation"
BUNTING = (BERRY, GOLD, SKY, GO, WARM)


def target(rng):
    rings = "".join(fill(disc(0, -150, radius), colour)
                    for radius, colour in ((92, CREAM.base), (76, RED.base), (58, CREAM.light), (40, RED.base),
                                           (22, GOLD.base)))
    face = (group(fill(disc(0, -150, 96), RED.dark), at=(6, 6)) + rings
            + fill(disc(-34, -186, 16), WHITE, opacity=0.35))
    easel = (stroke("M-50-40L-20-230M50-40L20-230", WOOD.dark, 16) + stroke("M-50-40L-20-230M50-40L20-230", WOOD.base, 9)
             + stroke("M0-230L36 0", WOOD.dark, 14))
    return (easel + face + put(inked_bubble_like(BLUE), 30, -128, 0.32) + put(tuft(rng, LEAF.dark), -80, 6, 1.3)
            + put(flower(WHITE), 84, 10, 1.2), "")


def inked_bubble_like(tone):
    """A stray bubble, stuck where it landed."""
    return fill(disc(0, 0, 50), ball(tone)) + shine(-18, -22, 14, 7)


def hay_bale(width, height):
    straw = lines("".join(f"M{x:g} {-height + 8:g}Q{x + 6:g} {-height / 2:g} {x - 4:g} -6"
                          for x in range(int(-width / 2 + 14), int(width / 2 - 6), 18)), STRAW.dark, 3, 0.5)
    ties = fill(box(-width / 2 + 2, -height * 0.36, width - 4, 9, 4) + box(-width / 2 + 2, -height * 0.72, width - 4, 9, 4),
                BARK.base, opacity=0.7)
    return shaded(box(-width / 2, -height, width, height, 18), STRAW, straw, ties, shift=(-10, -6))


def hay_bales(rng):
    return (put(hay_bale(150, 80), -70, 0) + put(hay_bale(150, 80), 80, 6) + put(hay_bale(140, 74), 4, -78)
            + put(tuft(rng, STRAW.base), -150, 8) + put(tuft(rng, STRAW.dark), 150, 14), "")


def bunting(rng):
    line = sag((-170, -190), (170, -200), 60)
    return (post(-176, 220, 18) + post(176, 230, 18) + fill(disc(-176, -226, 12) + disc(176, -236, 12), ball(GOLD))
            + flags(line, BUNTING, 44) + put(tuft(rng, LEAF.dark), -190, 10) + put(tuft(rng, LEAF.dark), 190, 10), "")


def hurdle(width):
    bar = box(-width / 2, -96, width, 22, 10)
    stripes = fill("".join(box(x, -98, 20, 26) for x in range(int(-width / 2 + 14), int(width / 2 - 10), 44)), WHITE,
                   opacity=0.9)
    return post(-width / 2 + 10, 110, 14) + post(width / 2 - 10, 110, 14) + shaded(bar, RED, stripes, shift=(-3, -3))


def hurdles(rng):
    return put(hurdle(170), -50, -20) + put(hurdle(170), 60, 24) + put(tuft(rng, LEAF.dark), -150, 20), ""


def podium(rng):
    steps = ""
    for x, height, tone in ((-120, 90, SILVER), (120, 60, WOOD), (0, 140, GOLD)):
        trunk = box(x - 62, -height, 124, height + 4, 14)
        rings = lines(f"M{x - 40} {-height + 30}Q{x} {-height + 40} {x + 40} {-height + 30}", BARK.dark, 3, 0.4)
        steps += (shaded(trunk, BARK, rings, shift=(-12, 0)) + fill(oval(x, -height, 62, 18), SAND.base)
                  + lines(oval(x, -height, 38, 10), SAND.dark, 3, 0.6) + put(medal(tone), x, -height - 48, 0.5))
    return steps, ""


def medal(tone):
    return (stroke("M-16-60L0-20L16-60", BERRY.base, 10) + fill(disc(0, 0, 40), ball(tone))
            + fill(star(0, 2, 24, rounding=3), tone.dark, opacity=0.55))


def gourd_ball(rng):
    body = disc(0, -70, 68)
    stripes = fill("M-68-70Q0-40 68-70V-58Q0-26-68-58Z" + "M-20-136Q-2-70-20-4H2Q20-70 2-136Z", WHITE, opacity=0.85)
    return shaded(body, WARM, stripes, shine(-26, -104, 14, 8), shift=(-18, -10)) + stroke(
        "M4-136q2-16 16-22", LEAF.dark, 8) + put(tuft(rng, LEAF.dark), 70, 8), ""


def pennant(rng):
    flag = "M10-250L130-214L10-170Z"
    return (post(0, 260, 14) + fill(disc(0, -264, 12), ball(GOLD)) + shaded(flag, BERRY, fill(
        star(56, -212, 18, rounding=3), WHITE, opacity=0.9), shift=(-6, -4))
            + put(rock(rng), -50, 10, 0.5) + put(tuft(rng, LEAF.dark), 40, 8), "")


def water_barrel(rng):
    return put(barrel(62, 130, WOOD, STONE, "water"), 0, 0) + put(flower(WHITE), -76, 12, 1.2) + put(
        tuft(rng, LEAF.dark), 70, 10), ""


def bell(rng):
    frame = stroke("M-70 0L-56-210H56L70 0", BARK.dark, 16) + stroke("M-70 0L-56-210H56L70 0", BARK.base, 9)
    hanging = stroke("M0-210V-178", SAND.dark, 5) + put(acorn(46, GOLD, BARK), 0, -120)
    return frame + hanging + put(tuft(rng, LEAF.dark), 80, 8), ""


def mats(rng):
    stack = ""
    for i, tone in enumerate((tinted(LEAF, "#1f6b44", 0.3), LEAF, GO)):
        y, lean = -i * 24, (-8, 10, -4)[i]
        leaf = f"M-150 {y + lean}Q-80 {y - 44} 0 {y - 40}Q90 {y - 44} 150 {y - lean}Q80 {y + 8} 0 {y + 6}Q-80 {y + 8} -150 {y + lean}Z"
        veins = lines(f"M-130 {y - 14}Q0 {y - 26} 130 {y - 14}" + "".join(
            f"M{x} {y - 22}l{18 if x < 0 else -18} -12" for x in (-90, -40, 40, 90)), tone.dark, 3, 0.45)
        stack += shaded(leaf, tone, veins, shift=(-6, -5))
    return stack + put(flower("#fff3a0"), 150, 12, 1.2), ""


ITEMS = {
    "GymTargetDecor": ((3, 3), target),
    "GymHayBalesDecor": ((3, 2), hay_bales),
    "GymBuntingDecor": ((4, 2), bunting),
    "GymHurdlesDecor": ((3, 2), hurdles),
    "GymPodiumDecor": ((4, 3), podium),
    "GymBallDecor": ((2, 2), gourd_ball),
    "GymPennantDecor": ((2, 2), pennant),
    "GymBarrelDecor": ((2, 2), water_barrel),
    "GymBellDecor": ((2, 2), bell),
    "GymMatsDecor": ((3, 2), mats),
}

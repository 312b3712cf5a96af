"""The bubbles that are in the way: blocks, ice, and what lies over other bubbles."""

from special_parts import *


def wood():
    bark = polygon([polar(48 - 3 * (i % 2), 30 * i + 8) for i in range(12)], 5)
    grain = "".join(stroke(oval(2 - r / 16, -1, r, r * 0.96), WOOD.base, 2.6) for r in (6, 15, 25))
    cut = outlined(disc(0, -2, 34), linear(SAND.light, WOOD.light), 2, WOOD.dark)
    split = fill(polygon([(5, 2), (31, 14), (26, 22)]), WOOD.dark)
    moss = body(disc(-27, -34, 9) + disc(-15, -40, 8) + disc(-36, -24, 7), LEAF, depth=3)
    return body(bark, Tone(WOOD.base, WOOD.dark, "#55290f"), cut, grain, split) + moss


def spike():
    thorns = "".join(group(outlined(polygon([(-10, -28), (0, -56), (10, -28)], 2), linear(WHITE, SILVER.dark), 2.8),
                           rotate=36 * i + 18) for i in range(10))
    teeth = outlined("M-14 19Q0 9 14 19Q0 24-14 19Z", WHITE, 2)
    return thorns + body(disc(0, 0, 34), IRON, shine(-13, -22, 9, 4, opacity=0.5), cross_eyes(14, -3), teeth)


def cut_glass():
    outer, inner = ([polar(r, 60 * i) for i in range(6)] for r in (52, 29))
    facets = "".join(fill(polygon([outer[i], outer[(i + 1) % 6], inner[(i + 1) % 6], inner[i]]), colour, opacity=share)
                     for i, (colour, share) in enumerate(((WHITE, 0.55), ("#8ff0dc", 0.5), ("#3fb8b0", 0.55),
                                                          ("#8ff0dc", 0.5), (WHITE, 0.45), (WHITE, 0.85))))
    edge = polygon(outer, 5)
    return (fill(edge, "#c8fff2", opacity=0.3) + facets + stroke(polygon(inner), WHITE, 2)
            + stroke("M-14 8L8-14M-4 14L13-3", WHITE, 4, opacity=0.85) + stroke(edge, PLUM, INK)
            + fill(twinkle(-24, -30, 13), WHITE))


def snowflake(radius, colour, width):
    arm = f"M0 0V{-radius}M{-radius * 0.28} {-radius * 0.82}L0 {-radius * 0.55}L{radius * 0.28} {-radius * 0.82}"
    return "".join(group(stroke(arm, colour, width), rotate=60 * i) for i in range(6))


def ice(colour=None):
    tone = tinted(BUBBLE_COLOURS[colour][0], WHITE, 0.08) if colour else ICE
    emblem = mark(colour, 0.92, (0, 7)) if colour else group(snowflake(23, SKY.dark, 7), snowflake(23, WHITE, 3.6),
                                                             at=(0, 6))
    frost = outlined("M-50-50H50V-27Q40-29 36-13Q32-28 22-27Q12-20 4-27Q-8-30-14-24Q-22-29-27-10Q-32-27-50-25Z",
                     linear(WHITE, ICE.base), 1.3, ICE.dark)
    return body(box(-43, -42, 86, 84, 20), tone, emblem, frost, stroke("M-34 2V18", WHITE, 4, opacity=0.6))


def cover():
    bars = "M-21-41Q-38 0-21 41M21-41Q38 0 21 41M-41-22Q0-34 41-22M-41 22Q0 34 41 22"
    leaves = "".join(body(blade(*polar(41, turn), 23, turn + 75, 0.55), LEAF, depth=2) for turn in (-50, 50, 170))
    return (fill(disc(0, 0, 46), PLUM, opacity=0.16) + cord(bars, WOOD, 5.5, 2) + cord(disc(0, 0, 44), WOOD, 7, 2.5)
            + leaves)


def fog():
    curl = spline([polar(3 + 2.4 * i, 55 * i) for i in range(13)])
    return body(scalloped(38, 9, 13), Tone("#f4f2fa", "#bfc3d9", "#7f84a8"), stroke(curl, "#8a8fb3", 5),
                group(stroke(curl, WHITE, 2), at=(0, -2)))


def foam():
    suds = ((-18, -18, 25), (21, -20, 20), (24, 16, 22), (-16, 22, 21), (3, 1, 16), (-38, 4, 9), (4, -40, 8))
    return "".join(fill(disc(x, y, r), radial((0.5, WHITE, 0.3), (0.85, "#ffd9f2", 0.75), (1, "#bfeaff", 0.95)))
                   + stroke(disc(x, y, r), "#7c6aa8", 2) + shine(x - r * 0.35, y - r * 0.45, r * 0.3, r * 0.15)
                   for x, y, r in suds)


def cat_mat():
    tassels = "".join(outlined(disc(x, y, 5), GOLD.base, 2) for x in (-43, 43) for y in (-39, 41))
    mat = body(box(-44, -40, 88, 82, 14), BERRY,
               stroke(box(-36, -32, 72, 63, 9), GOLD.light, 2.5, stroke_dasharray="5 6"))
    ears = polygon([(-30, -2), (-28, -38), (-4, -20)], 4) + polygon([(4, -20), (28, -38), (30, -2)], 4)
    cat = body(oval(0, 3, 32, 26) + ears, CREAM, stroke("M-8-22V-13M0-23V-11M8-22V-13", WARM.base, 3.5),
               closed_eyes(14, 1), fill(polygon([(-4, 9), (4, 9), (0, 14)], 1), BERRY.base),
               mirrored(stroke("M20 12L31 10M20 16L30 19", PLUM, 1.5)), depth=4)
    return tassels + mat + cat + mirrored(body(oval(13, 29, 9, 6), CREAM, depth=2))


def studs():
    return "".join(outlined(disc(*polar(38, 45 * i + 22), 4.5), ball(SILVER), 1.8) for i in range(8))


def spikes():
    return "".join(group(outlined(polygon([(-9, -30), (0, -60), (9, -30)], 2), linear(WHITE, SILVER.dark), 2.6),
                         rotate=45 * i + 22) for i in range(8)) + cord(disc(0, 0, 32), IRON, 6, 2)


def unsupported():
    return bubble_shell(STONE, stroke(disc(0, 0, 25) + "M-17 17L17-17", STONE.dark, 8))


def pictures():
    for draw in (wood, spike, cut_glass, ice, cover, fog, foam, cat_mat, studs, unsupported):
        yield "Bubbles/" + draw.__name__.title().replace("_", ""), sprite(draw())
    yield "Bubbles/Spikes", sprite(spikes(), size=128)
    for colour in BUBBLE_COLOURS:
        yield f"Bubbles/Ice/{colour}", sprite(ice(colour))
    yield "Bubbles/Bits/Splinter", sprite(solid(polygon([(-5, -20), (7, -14), (5, 20), (-7, 12)], 2), WOOD, depth=3,
                                                width=2), size=48)
    yield "Bubbles/Bits/Thorn", sprite(outlined(polygon([(-7, 14), (0, -18), (7, 14)], 2), SILVER.base, 2), size=44)
    yield "Bubbles/Bits/Snowflake", sprite(snowflake(18, WHITE, 3.5), size=44)
    yield "Bubbles/Bits/Sud", sprite(fill(disc(0, 0, 14), WHITE, opacity=0.3), stroke(disc(0, 0, 14), WHITE, 2.5),
                                     shine(-5, -6, 4, 2), size=36)

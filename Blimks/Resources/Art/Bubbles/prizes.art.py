"""The bubbles that are worth hitting: blasts, extra shots, and those that feed or drain the super meter."""

from props import bolt, rainbow_bubble
from special_parts import *


def plus():
    cross = box(-19, -46, 38, 92, 14) + box(-46, -19, 92, 38, 14)
    shots = "".join(group(fill(disc(0, 0, 58), PLUM), bubble_shell(SKY), scale=0.24, at=polar(14, 120 * i))
                    for i in range(3))
    return glow(0, 0, 57, GOLD.light) + body(cross, GOLD, shine(-7, -36, 7, 3.5, -15)) + shots


def pod_asleep():
    tone = Tone("#d9d2bd", "#9d9679", "#5f5a48")
    ribs = stroke("M-12-36Q-34 0-16 38M12-36Q34 0 16 38", tone.dark, 2.2, opacity=0.5)
    return (cord("M0-32Q0-48 13-47", WOOD, 5, 2.5)
            + body(oval(0, 4, 42, 39), tone, ribs, closed_eyes(15, 3), fill(oval(0, 19, 3.5, 4), PLUM))
            + body(star(0, -31, 17, 6, 0.55, 3), Tone("#a9bd8a", "#738c5c", "#475c3c"), depth=3))


def pod_armed():
    tone = Tone("#fff3a0", "#ff7a26", "#c21e2b")
    return (body(star(0, 0, 55, 12, 0.76, 2), RED, depth=3)
            + outlined(disc(0, 0, 36), radial(*tone, radius=0.6), 2.2)
            + mirrored(outlined(disc(14, -6, 11), WHITE, 2.2), fill(disc(12, -5, 4.5), PLUM))
            + outlined(box(-14, 12, 28, 11, 5), WHITE, 2.2) + stroke("M-5 12V23M5 12V23", PLUM, 1.8))


def rainbow_rock():
    rock = polygon([(-47, 8), (-36, -30), (-6, -47), (30, -38), (48, -4), (38, 34), (2, 46), (-32, 38)], 9)
    hollow = polygon([(-33, 5), (-24, -21), (-3, -32), (21, -26), (34, -3), (26, 22), (1, 31), (-22, 25)], 5)
    bands = "".join(fill(disc(0, 34, 66 - 9.5 * i), tone.base) for i, tone in enumerate(RAINBOW))
    facets = fill(polygon([(-40, -10), (0, -40), (-4, 2)]) + polygon([(-4, 2), (40, -8), (20, 30)]), WHITE, opacity=0.25)
    return (body(rock, STONE, stroke(hollow, PLUM, 5), group(bands, facets, clip=hollow),
                 stroke("M-44 20L-30 17M30-36L23-27M20 42L17 30", STONE.dark, 2.5))
            + outlined(twinkle(23, -24, 12), WHITE, 1.5))


def bomb():
    return (cord("M19-31Q26-48 38-41", SAND, 4, 2) + group(body(box(-10, -43, 20, 16, 4), SILVER, depth=3), rotate=30)
            + outlined(disc(-2, 5, 40), ball(IRON), INK) + shine(-19, -16, 12, 6, -40, 0.6)
            + outlined(star(-2, 8, 21, 8, 0.55, 1), linear(GOLD.light, WARM.base), 1.5))


def fireball():
    flame = "M0-46C26-46 42-26 40-4Q48 8 40 28Q34 20 29 20Q30 40 14 52Q14 42 8 38Q2 50-8 55Q-14 42-14 36Q-24 40-28 46Q-34 30-30 18Q-38 20-43 26Q-46 8-40-4C-42-26-26-46 0-46Z"
    return (outlined(flame, linear(WARM.base, RED.base), INK) + group(fill(flame, GOLD.base), scale=0.7, at=(0, -7))
            + fill(disc(0, -13, 18), radial(WHITE, GOLD.light)))


def triple():
    tone = Tone("#ffd9ef", "#f578c0", "#a82c80")
    lobes = [polar(23, 120 * i, 0, 5) for i in range(3)]
    return (outlined("".join(disc(x, y, 25) for x, y in lobes), tone.dark, INK)
            + "".join(outlined(disc(x, y, 24), ball(tone), 1.2, tone.dark) + shine(x - 8, y - 11, 8, 4)
                      for x, y in lobes) + outlined(star(0, 5, 15, 3, 0.5, 3), GOLD.light, 2.2))


def bird():
    tone = Tone("#d3fbf2", "#4fd0c4", "#1f8492")
    crest = "".join(body(blade(0, -30, 24, turn, 0.5), tone, depth=2) for turn in (-32, 32, 0))
    return (crest + mirrored(stroke("M12 38V49M6 49H18", WARM.dark, 4))
            + body(oval(0, 3, 39, 38), tone, fill(oval(0, 28, 25, 20), CREAM.light), eyes(15, -7),
                   mirrored(fill(oval(26, 5, 6, 4), BERRY.light, opacity=0.8)))
            + outlined(polygon([(-8, 2), (0, -3), (8, 2), (0, 13)], 2), GOLD.base, 2))


def super_fill():
    return (outlined(star(0, 0, 55, 12, 0.82, 2) + "M-37 0A37 37 0 0 0 37 0A37 37 0 0 0-37 0Z",
                     linear(GOLD.light, GOLD.base, GOLD.dark), 2.2) + group(bolt(), scale=0.36, at=(31, -29)))


def super_drain():
    goo = ("M-47-8A48 48 0 0 1 47-8V14A6 6 0 0 1 35 14V-12Q33-22 26-20Q18-16 14-25Q4-31-6-25Q-14-20-20-24Q-30-26-31-12"
           "V22A6 6 0 0 1-43 22V2Z")
    return (cord(disc(0, 0, 45), DUSK, 5, 2) + body(goo, DUSK, shine(-16, -38, 10, 3, -18, 0.6), depth=3)
            + outlined(disc(29, 31, 15), ball(DUSK), 2.5) + stroke("M21 31H37", WHITE, 5))


def pictures():
    for draw in (plus, pod_asleep, pod_armed, rainbow_rock, bomb, fireball, triple, bird, super_fill, super_drain):
        yield "Bubbles/" + draw.__name__.title().replace("_", ""), sprite(draw())
    yield "Bubbles/Rainbow", sprite(rainbow_bubble())
    yield "Bubbles/BirdWing", picture(56, 56, body(blade(-20, -12, 42, 125, 0.5), Tone("#8be8dc", "#2fb0b0", "#1f8492"),
                                                   depth=3), pivot=(0.15, 0.72), density=BUBBLE_DENSITY)
    yield "Bubbles/Bits/Pebble", sprite(solid(polygon([polar(13 + 3 * (i % 2), 72 * i) for i in range(5)], 3), STONE,
                                              depth=3, width=2), size=40)
    yield "Bubbles/Bits/Bolt", sprite(group(bolt(), scale=0.34), size=56)

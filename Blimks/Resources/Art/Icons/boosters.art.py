"""Boosters, named after their BoosterType, and the goals of levels and events."""

from drawing import *
from props import *


def small_bubble(colour, x, y, scale=0.6):
    return group(inked_bubble(colour), at=(x, y), scale=scale)


def plus(x, y):
    return group(solid(box(-25, -9, 50, 18, 6) + box(-9, -25, 18, 50, 6), GO, depth=4), at=(x, y))


def aim_line():
    dots = ((-22, 38), (2, 28), (26, 18), (48, 6), (30, -8))
    target = "".join(solid(disc(-14, -36, radius), tone, depth=3, width=width)
                     for radius, tone, width in ((35, RED, 5), (23, SNOW, 0), (12, RED, 0)))
    return (solid(box(58, -30, 12, 74, 6), WOOD, depth=4) + target + small_bubble("Blue", -50, 48, 0.46)
            + "".join(solid(disc(x, y, 6.5), YELLOW, depth=2, width=3.5) for x, y in dots))


def horizontal_zap():
    arrows = polygon([(-76, 0), (-46, -30), (-46, -13), (46, -13), (46, -30), (76, 0), (46, 30), (46, 13), (-46, 13),
                      (-46, 30)], 4)
    return (solid(arrows, GOLD, depth=5) + fill(disc(0, 0, 43), PLUM)
            + group(bubble_shell(Tone("#a98cff", "#5b3fd1", "#2f1f85")), scale=0.82)
            + group(bolt(YELLOW), scale=0.84))


def vertical_whirl():
    rings = ((-2, 58, 12), (6, 40, 22), (8, 20, 33), (2, -2, 44), (-4, -24, 54))
    funnel = "".join(solid(oval(x, y, rx, 15), SKY,
                           stroke(f"M{x - rx * 0.7} {y + 2}Q{x - rx * 0.3} {y + 8} {x} {y + 7}",
                                                           WHITE, 3), depth=5, width=4) for x, y, rx in rings)
    arrow = polygon([(0, -76), (28, -46), (11, -46), (11, -24), (-11, -24), (-11, -46), (-28, -46)], 4)
    return (funnel + fill(oval(-4, -28, 38, 7), SKY.dark) + group(solid(arrow, GOLD, depth=4), at=(-4, 0))
            + solid(blade(44, 44, 30, 40, 0.5), LEAF, depth=3, width=3.5))


def paint_bucket():
    paint = ("M-48-26Q0-50 48-26V-4Q42 6 36-4Q30-12 26 0V16Q18 28 10 16V4Q2-6-6 4Q-14 14-22 2"
             "Q-28-8-34 6Q-42 18-48 4Z")
    colours = linear(*(tone.base for tone in RAINBOW), to=(1, 0))
    pail = solid("M-48-26H48L38 54Q0 72-38 54Z", SILVER, stroke("M-46 36Q0 56 46 36", SILVER.dark, 4))
    return group(cord("M-48-20C-56-84 56-84 48-20", SILVER, 6, 4), pail, outlined(paint, colours, 4),
                 stroke("M-44-24Q0-8 44-24", PLUM, 3, opacity=0.35), shine(-18, -28, 14, 3.5, -6), rotate=-12,
                 at=(0, 4))


def dragonfly():
    wings = mirrored(*(solid(blade(4, -14, length, turn, 0.42), Tone(WHITE, "#c4f1ff", "#79c4e8"),
                             stroke(polyline([(4, -14), polar(length * 0.7, turn, 4, -14)]), SKY.base, 2), depth=4,
                             width=4) for length, turn in ((66, 112), (76, 72))))
    teal = Tone("#9ff5dc", "#25c2ad", "#127c85")
    tail = solid("M-10-10H10L6 66Q0 76-6 66Z", teal, stroke("M-12 20H12M-12 36H12M-12 52H12", teal.dark, 3), depth=3)
    head = solid(oval(0, -44, 24, 20), teal, group(face(20), at=(0, -47), scale=0.58), depth=4)
    return group(wings, tail, solid(oval(0, -12, 14, 20), teal, depth=4), head, rotate=24)


def super_flask(level, *extras):
    flask = "M-15-52H15V-30A50 50 0 1 1-15-30Z"
    brew = fill(f"M-60 {level}q15-9 30 0t30 0t30 0t30 0V80H-60Z", linear("#ff9ae0", "#c22fd6"))
    return (solid(box(-13, -72, 26, 24, 6), WOOD, depth=4)
            + solid(flask, Tone(WHITE, "#d9f3ff", "#9cc6e6"), brew, shine(-30, -4, 15, 6, -55))
            + solid(box(-22, -56, 44, 12, 6), SILVER, depth=3, width=4)
            + group(bolt(YELLOW), at=(0, 20), scale=0.5) + "".join(extras))


def star_shower():
    def falling(x, y, scale):
        trail = outlined("M-34-34L120-150L36 30Z", linear("#ff8fc0", "#fff0a8", to=(0, 1)), 7)
        return group(trail, prize_star(), at=(x, y), scale=scale)

    return falling(-46, -26, 0.3) + falling(40, 44, 0.28) + falling(-16, 28, 0.58)


def droffle():
    puff = disc(0, 0, 48) + "".join(disc(*polar(48, 30 * i), 17) for i in range(12))
    tufts = "".join(polyline([polar(44, 30 * i), polar(55, 30 * i)]) for i in range(12))
    return solid(puff, Tone(WHITE, "#fff9e6", "#dccba8"), stroke(tufts, "#e6d5ae", 3), group(face(), scale=1.1))


def boss():
    fur = Tone("#b08ae0", "#7448b5", "#43257a")
    wings = mirrored(solid("M8 6L58 14Q70 40 52 50L46 66Q18 56 8 6Z", DUSK, depth=4),
                     solid("M6 0Q24-52 76-50Q70-34 74-18Q62-8 62 10Q34 22 6 0Z", fur,
                           outlined(disc(52, -24, 9), BERRY.base, 3, GOLD.base), depth=5),
                     solid(blade(8, -26, 50, 18, 0.3), CREAM, depth=3, width=4))
    eye = outlined("M5-2L27-13Q30 9 16 9Q6 9 5-2Z", YELLOW.base, 2.5) + fill(disc(16, 1, 3.5), PLUM)
    return (wings + solid(star(0, 16, 48, 9, 0.7, 2), Tone("#7d9a6a", "#4a6b50", "#2c4238"), depth=4)
            + solid(oval(0, 4, 36, 34), fur, mirrored(eye), stroke("M-11 23Q0 15 11 23", PLUM, 4)))


def top_hat():
    return group(solid(oval(0, 36, 68, 22), PURPLE),
                 solid("M-44-50Q0-66 44-50L36 32Q0 46-36 32Z", PURPLE, fill("M-50 2Q0 20 50 2V50H-50Z", GOLD.base),
                       shine(-26, -24, 20, 5, 84, 0.5)), group(blossom(24), at=(28, 16)), rotate=-10)


def pictures():
    chevron = polygon([(0, -16), (22, 4), (14, 13), (0, 1), (-14, 13), (-22, 4)], 3)
    boosters = {
        "Aimline": aim_line(),
        "RainbowBubble": group(fill(disc(0, 0, 52), PLUM), rainbow_bubble(), scale=1.3) + glint(54, -52, 17),
        "QueueExtend": (small_bubble("Purple", 46, 8, 0.5) + small_bubble("Green", 6, 14, 0.64)
                        + small_bubble("Red", -36, 22, 0.76) + plus(14, -46)),
        "MoreBubbles": (small_bubble("Blue", -4, -32, 0.74) + small_bubble("Red", -36, 26, 0.74)
                        + small_bubble("Teal", 32, 26, 0.74) + plus(48, -40)),
        "SuperFill": super_flask(-18, glint(52, -42, 16)),
        "IncreasedSuperFillRate": super_flask(14, *(group(solid(chevron, GO, depth=3, width=4), at=(50, y))
                                                    for y in (-26, -52))),
        "HorizontalZap": horizontal_zap(),
        "VerticalZap": vertical_whirl(),
        "ColorClear": paint_bucket(),
        "DragonFly": dragonfly(),
        "StarShower": star_shower(),
        "BlimkThessaBoosterOnce": seedling(SKY) + group(prize_star(), at=(46, 42), scale=0.36),
        "NPCUnlock": seedling(Tone("#eeffb8", "#b5dd55", "#6c9e30")) + plus(48, -34),
        "NpcCostume": top_hat(),
    }
    goals = {
        "PopBubbles": (outlined(star(0, 0, 76, 9, 0.72, 3), linear(WHITE, SKY.light), 4)
                       + small_bubble("Blue", 0, 0, 0.94)),
        "RescueDroffles": droffle(),
        "BeatBoss": boss(),
        "UseSuper": solid(star(0, 0, 74, 10, 0.76, 5), PURPLE) + group(bolt(YELLOW), scale=0.78),
        "WinLevels": (mirrored(solid(polygon([(0, 10), (34, 4), (48, 64), (28, 56), (14, 72)], 3), BERRY, depth=4))
                      + solid(disc(0, -18, 50), SKY) + group(prize_star(), at=(0, -21), scale=0.52)),
    }
    for folder, drawings in (("Boosters", boosters), ("Goals", goals)):
        for name, drawing in drawings.items():
            yield f"Icons/{folder}/{name}", picture(164, 164, drawing, density=1.75)

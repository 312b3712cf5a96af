"""Icons for finding one's way: coloured ones for tabs and notices, white glyphs for buttons."""

from drawing import *
from props import *


def glyph(outline, *details):
    return solid(outline, SNOW, *details, depth=5)


def line(outline, thickness=16, tone=SNOW):
    return cord(outline, tone, thickness)


def gear():
    teeth = [polar(radius, 45 * i + turn) for i in range(8)
             for radius, turn in ((31, -16), (43, -10), (43, 10), (31, 16))]
    return glyph(polygon(teeth, 3) + "M-16 0A16 16 0 0 0 16 0A16 16 0 0 0-16 0Z")


def glyphs():
    speaker = glyph(polygon([(-42, -15), (-22, -15), (4, -38), (4, 38), (-22, 15), (-42, 15)], 6))
    sound = speaker + line(arc(2, 0, 20, 55, 125), 7) + line(arc(2, 0, 38, 45, 135), 7)
    music = glyph(oval(-24, 27, 15, 12) + oval(22, 19, 15, 12) + box(-18, -28, 9, 56) + box(28, -36, 9, 56)
                  + polygon([(-18, -32), (37, -42), (37, -22), (-18, -12)], 3))
    slash = line("M-36 36L36-36", 9, RED)
    arrow = glyph(polygon([(42, 0), (2, 38), (2, 16), (-38, 16), (-38, -16), (2, -16), (2, -38)], 7))
    globe = stroke(oval(0, 0, 17, 40) + "M-40 0H40M-32-24Q0-14 32-24M-32 24Q0 14 32 24", PLUM, 4)
    return {
        "Close": line("M-25-25L25 25M25-25L-25 25", 19),
        "Check": line("M-32 2L-10 25L33-25", 19),
        "CheckGreen": line("M-32 2L-10 25L33-25", 19, GO),
        "Plus": line("M-30 0H30M0-30V30", 20),
        "Minus": line("M-30 0H30", 20),
        "Pause": glyph(box(-31, -35, 22, 70, 8) + box(9, -35, 22, 70, 8)),
        "Play": glyph(polygon([(-28, -44), (46, 0), (-28, 44)], 14)),
        "Skip": "".join(glyph(polygon([(x, -34), (x + 48, 0), (x, 34)], 9)) for x in (-2, -40)),
        "Info": glyph(disc(0, -29, 12) + box(-11, -7, 22, 49, 9)),
        "Help": line("M-20-19C-18-44 24-42 21-16C19-4 0-6 0 9", 15) + glyph(disc(0, 35, 9)),
        "Alert": glyph(polygon([(-14, -42), (14, -42), (8, 13), (-8, 13)], 8) + disc(0, 33, 10)),
        "Gear": gear(),
        "Home": glyph(polygon([(0, -42), (46, 2), (31, 2), (31, 38), (10, 38), (10, 12), (-10, 12), (-10, 38),
                               (-31, 38), (-31, 2), (-46, 2)], 5)),
        "Retry": line(arc(0, 4, 29, 95, 372), 14) + glyph(polygon([(6, -46), (38, -18), (-1, -4)], 5)),
        "Swap": "".join(group(line(arc(0, 0, 30, -72, 30), 11), glyph(polygon([(26, -44), (40, -9), (4, -14)], 4)),
                              rotate=turn) for turn in (0, 180)),
        "Sound": sound, "SoundOff": speaker + line("M20-12L40 12M40-12L20 12", 8, RED),
        "Music": music, "MusicOff": music + slash,
        "Language": glyph(disc(0, 0, 40), globe),
        "Mail": glyph(box(-42, -30, 84, 60, 9), stroke("M-42-26L0 8L42-26", PLUM, 5)),
        "Bell": glyph(disc(0, 31, 10)) + glyph("M0-40C34-40 22 4 38 18V26H-38V18C-22 4-34-40 0-40Z"),
        "Profile": glyph("M-36 40Q-36 4 0 4Q36 4 36 40Z") + glyph(disc(0, -18, 21)),
        "Edit": group(glyph(polygon([(-13, -46), (13, -46), (13, 24), (0, 50), (-13, 24)], 5),
                            stroke("M-14-28H14M-14 22H14", PLUM, 4)), rotate=45),
        **{f"Arrow{name}": group(arrow, rotate=90 * i) for i, name in enumerate(("Right", "Down", "Left", "Up"))},
    }


def video():
    holes = "".join(box(x, y, 11, 12, 3) for x in (-57, 46) for y in (-37, -17, 3, 23))
    return solid(box(-66, -48, 132, 98, 18), PURPLE, fill(holes, PURPLE.dark),
                 outlined(box(-37, -34, 74, 66, 9), linear(SKY.light, SKY.base), 3),
                 outlined(polygon([(-14, -25), (26, -1), (-14, 23)], 6), WHITE, 3.5))


def shop():
    stripes = "".join(fill(polygon([(x * 0.8, -70), (x * 0.8 + 22, -70), (x + 27, -20), (x + 27, 10), (x, 10),
                                    (x, -20)]),
                           WHITE) for x in (-40.5, 13.5))
    awning = "M-52-62H52L67.5-18" + "a13.5 15 0 0 1-27 0" * 5 + "Z"
    return (solid(box(-54, -20, 108, 84, 8), WOOD, outlined(box(-40, -30, 80, 58, 6), DUSK.dark, 3))
            + group(coin(), at=(0, 20), scale=0.36) + solid(box(-62, 32, 124, 16, 7), WOOD, depth=4)
            + solid(awning, BERRY, stripes))


def folded_map():
    sheet = polygon([(-66, -40), (-22, -54), (22, -40), (66, -54), (66, 48), (22, 62), (-22, 48), (-66, 62)], 5)
    pin = solid("M30 8C20-8 8-20 8-38A22 22 0 0 1 52-38C52-20 40-8 30 8Z", BERRY, fill(disc(30, -39, 8), WHITE),
                depth=4)
    return solid(sheet, CREAM, fill(oval(-46, -22, 36, 26) + oval(50, 46, 40, 24), LEAF.light),
                 fill(box(-22, -70, 44, 140), WOOD.dark, opacity=0.16),
                 stroke("M-48 38C-20 44-30 4-4 14S20 24 30 10", BERRY.base, 5, stroke_dasharray="7 10")) + pin


def wardrobe():
    shirt = polygon([(-20, -34), (0, -20), (20, -34), (68, -12), (54, 18), (36, 10), (40, 66), (-40, 66), (-36, 10),
                     (-54, 18), (-68, -12)], 7)
    return (line("M-12-58C-12-76 14-76 13-58C12-48 0-50 0-36L-26-28H26L0-36", 7, GOLD)
            + solid(shirt, SKY, fill(box(-60, 44, 120, 9), WHITE, opacity=0.8), group(blossom(19), at=(0, 12))))


def village():
    gourd = "M0-50C24-50 27-26 30-16C72 4 68 66 34 66H-34C-68 66-72 4-30-16C-27-26-24-50 0-50Z"
    windows = "".join(outlined(disc(x, y, 8), GOLD.light, 3.5) for x, y in ((0, -18), (-37, 24), (37, 24)))
    return (line("M0-48Q2-64 18-67", 10, LEAF)
            + solid(gourd, WARM, windows, outlined("M-16 70V38A16 16 0 0 1 16 38V70Z", WOOD.dark, 3.5)))


def hand():
    """The fingertip is at (0, 0)."""
    glove = ("M-15 15A15 15 0 0 1 15 15V58C20 46 42 48 43 64C50 54 68 58 69 74C78 66 94 72 94 88V118Q94 146 76 160H6"
             "Q-18 140-44 104C-54 88-32 76-15 100Z")
    return group(solid(glove, SNOW, stroke("M15 58V84M43 64V88M69 74V92", PLUM, 4), depth=9, width=6),
                 solid(box(-4, 154, 90, 30, 13), WARM, width=6), rotate=-24)


def coloured():
    ticks = "".join(polyline([polar(36, 90 * i), polar(42, 90 * i)]) for i in range(4))
    dial = outlined(disc(0, -1, 47), CREAM.light, 3) + stroke(ticks, WOOD.dark, 4) + stroke("M0-28V0L20 12", PLUM, 8)
    days = "".join(box(x, y, 20, 16, 4) for x in (-40, -10, 20) for y in (-4, 22))
    cloud = disc(-36, 14, 30) + disc(0, -10, 40) + disc(40, 18, 26) + box(-36, 10, 76, 34)
    podium = "".join(solid(box(x, top, 44, 64 - top, 6), tone)
                     for x, top, tone in ((-68, 14, SILVER), (24, 30, WOOD), (-22, -8, GOLD)))
    flag = "M-40-58Q-10-72 12-56T66-54L52-24L66 6Q38 18 12 2T-40 2Z"
    return {
        "Lock": padlock(),
        "Video": video(),
        "NoAds": group(video(), scale=0.72) + line(disc(0, 0, 64) + "M-45 45L45-45", 12, RED),
        "Clock": solid(disc(0, 0, 64), SKY, dial),
        "Calendar": (solid(box(-58, -52, 116, 114, 16), CREAM, outlined(box(-70, -70, 140, 50), BERRY.base, 3),
                           fill(days, SAND.dark)) + mirrored(line("M28-64V-42", 10, SILVER))),
        "Cloud": solid(cloud, Tone(WHITE, "#d9f3ff", "#8dbfe6")),
        "Warning": solid(polygon([(0, -74), (78, 60), (-78, 60)], 20), GOLD,
                         stroke("M0-22V12", PLUM, 15), fill(disc(0, 35, 8.5), PLUM)),
        "Shop": shop(),
        "Map": folded_map(),
        "Ranks": podium + group(prize_star(), at=(0, -42), scale=0.44),
        "Wardrobe": wardrobe(),
        "Village": village(),
        "Challenge": solid(flag, BERRY, fill(star(6, -28, 21, rounding=2), WHITE)) + line("M-44-62V66", 12, WOOD),
        "Blimk": seedling(),
    }


def pictures():
    for name, drawing in glyphs().items():
        yield f"Icons/{name}", picture(104, 104, drawing, density=1.5)
    for name, drawing in coloured().items():
        yield f"Icons/{name}", picture(160, 160, drawing, density=1.5)
    yield "Icons/Hand", picture(200, 200, hand(), origin=(0.15, 0.06), pivot=(0.15, 0.94), density=1.5)

"""The level backgrounds and the title picture. Behind the board, above 900 px, they stay calm."""

from random import Random

from landscape import *
from props import inked_bubble

DEEP_FERN = Tone("#4fae6a", "#26805a", "#14503f")


def trunk(x, half, paint, lean=0, base=520):
    top = x + lean
    return fill(f"M{top - half * 0.8} {-HEIGHT}H{top + half * 0.8}C{x + half * 0.6} -1500 {x + half * 0.7} {-base - 160} "
                f"{x + half * 1.9} {-base}H{x - half * 1.9}C{x - half * 0.7} {-base - 160} {x - half * 0.6} -1500 "
                f"{top - half * 0.8} {-HEIGHT}Z", paint)


def forest(rng):
    def far(colour, strength):
        return linear((0, "#1d3f55", strength), (0.7, colour, strength), (1, colour, strength * 0.6))

    def giant(x, side):
        grain = "".join(stroke(spline([(x + dx + rng.uniform(-9, 9), -y) for y in range(start, start + 500, 120)]),
                               "#16303c", 5, opacity=0.35)
                        for dx, start in ((-20, 620), (30, 800), (0, 1250), (36, 1500)))
        bark = linear("#24424a", "#3c5f55", "#6b8a62", to=(1, 0)) if side > 0 else linear("#5a7a5c", "#24424a",
                                                                                          to=(1, 0))
        return trunk(x, 80, bark, -side * 30, 420) + grain

    def vine(x, low):
        points = [(x + 14 * math.sin(y / 70), -y) for y in range(2300, low, -44)]
        return stroke(spline(points), DEEP_FERN.base, 4) + fill(
            "".join(blade(*point, 34, 125 if i % 2 else 235, 0.5) for i, point in enumerate(points)), DEEP_FERN.base)

    brook = "M560-640C470-600 700-580 620-540S380-500 430-440H760C640-500 860-520 760-570S560-600 590-640Z"
    return (sky((0, "#182c4d"), (0.3, "#27587a"), (0.52, "#4e9c9c"), (0.68, "#b5e6b8"), (0.76, "#fdf3bd"))
            + glow(600, -720, 620, "#fffbd6", 0.8)
            + "".join(trunk(x, 18, far("#3f8c8c", 0.3), rng.uniform(-60, 60), 620)
                      for x in (170, 330, 450, 700, 790, 930))
            + treeline(rng, 640, 56, "#9ad6ae") + mist(640, 110, "#f4fbd0", 0.5)
            + "".join(trunk(x, 38, far("#2c7076", 0.6), rng.uniform(-70, 70), 580) for x in (240, 860))
            + hill((640, 600, 630, 640, 590, 630), "#8fd29a", "#4aa374", fill(brook, linear("#e6fbf2", "#6fcfdc")))
            + put(toadstool_house(tinted(RED, "#a9dcb0", 0.3)), 850, -520, 0.62)
            + "".join(put(bush(rng, tinted(DEEP_FERN, "#a9dcb0", 0.35)), x, -y, 1.1)
                      for x, y in ((170, 540), (300, 490), (970, 490)))
            + sunbeams(900, -2700, "#fffbd0", (184, 193, 201), 0.22) + giant(10, 1) + giant(1075, -1)
            + vine(150, 1250) + vine(220, 1600) + vine(930, 1380)
            + canopy(rng, 1800, Tone("#2f7a6c", "#1f5a58", "#153c48"))
            + meadow(rng, LEAF) + put(rock(rng, moss=LEAF), 930, -390) + put(mushroom(), 120, -400, 0.9)
            + put(mushroom(WARM), 180, -385, 0.55) + corners(fern(DEEP_FERN, 380), -110)
            + fireflies(rng, 34, 450, 1500))


def fields(rng, haze):
    return (peaks(rng, 700, ((130, 420), (900, 480), (520, 320)), "#8fb4e6", haze, "#f2f9ff")
            + treeline(rng, 730, 34, mix("#6fbf9a", haze, 0.45))
            + hill((760, 720, 690, 740, 770, 720), "#b5e3a0", "#7cc784"))


def bunting(start, end, sag):
    points = [(start[0] + (end[0] - start[0]) * i / 12, start[1] + (end[1] - start[1]) * i / 12
               + sag * math.sin(math.pi * i / 12))
              for i in range(13)]
    flags = "".join(fill(polygon([a, b, ((a[0] + b[0]) / 2, a[1] + 40)], 2), mix(RAINBOW[i % 6].base, WHITE, 0.3))
                    for i, (a, b) in enumerate(zip(points, points[1:])))
    return flags + stroke(spline(points), BARK.base, 3)


def hamlet(rng):
    haze = "#e3f5d6"
    lane = "M540-690C470-650 640-620 560-570S400-500 400-430H700C640-500 720-540 660-590S520-650 556-690Z"
    return (fields(rng, haze) + put(windmill(), 690, -700, 0.42)
            + "".join(put(tree(rng, tinted(LEAF, haze, 0.4), tinted(BARK, haze, 0.4)), x, -y, 0.4)
                      for x, y in ((330, 690), (420, 672), (810, 715)))
            + hill((640, 670, 650, 640, 660, 680), "#a5de7c", "#5cb862", fill(lane, linear(SAND.light, SAND.base)))
            + put(gourd_house(tinted(BERRY, haze, 0.4)), 385, -590, 0.45)
            + put(gourd_house(tinted(GOLD, haze, 0.3)), 750, -575, 0.5)
            + put(tree(rng), 30, -500, 1.5) + put(tree(rng, BLOSSOM), 1050, -510, 1.45)
            + bunting((190, -770), (900, -760), 70)
            + put(gourd_house(), 190, -470, 0.98)
            + put(gourd_house(Tone("#e4f58f", "#a5cc4a", "#628f33")), 900, -470, 0.92, True)
            + meadow(rng, LEAF) + put(fence(3), 70, -400, 0.9) + put(bush(rng, fruit=BERRY), 1020, -390)
            + corners(fern(DEEP_FERN, 330), -90))


def clouds(rng, places, tone=FROST, opacity=0.85):
    return "".join(group(put(cloud(rng, tone), x, -y, scale), opacity=opacity) for x, y, scale in places)


def village(rng):
    return (sky((0, "#23509e"), (0.3, "#3f86cf"), (0.52, "#86cdee"), (0.7, "#fdf6d2"))
            + glow(250, -1000, 520, "#fffbd6", 0.7)
            + clouds(rng, ((140, 2200, 1.5), (930, 1900, 1.7), (120, 1520, 1.2)), opacity=0.25)
            + clouds(rng, ((900, 1230, 1.1), (330, 1090, 0.8), (660, 980, 0.55)), opacity=0.7) + hamlet(rng))


def title(rng):
    floating = (("Blue", 120, 1130, 1.15), ("Red", 950, 1190, 1.3), ("Teal", 820, 1010, 0.8), ("Green", 270, 980, 0.72),
                ("Purple", 1010, 960, 0.66), ("Yellow", 60, 930, 0.6))
    rainbow = "".join(stroke(arc(540, -640, 620 - 24 * i, -90, 90), tone.base, 25) for i, tone in enumerate(RAINBOW))
    return (sky((0, "#2f7fd6"), (0.35, "#5cbcf2"), (0.56, "#b8ebf7"), (0.7, "#fff6c9"))
            + sunbeams(540, -760, WHITE, range(-60, 61, 15), 0.3) + glow(540, -900, 640, "#fffbd6", 0.9)
            + group(rainbow, opacity=0.36, blur=5)
            + clouds(rng, ((90, 1290, 1.3), (1000, 1340, 1.4), (330, 1990, 0.9), (800, 1820, 0.7)))
            + hamlet(rng) + canopy(rng, 1900, LEAF)
            + "".join(put(inked_bubble(colour), x, -y, scale) for colour, x, y, scale in floating)
            + fireflies(rng, 24, 500, 1700, WHITE))


def berry_hills(rng):
    haze = "#ffd9b8"
    berries = Tone("#ffa6d5", "#e0348f", "#8c1668")

    def rows(heights, scale, fade):
        return "".join(put(bush(rng, tinted(LEAF, haze, fade), tinted(berries, haze, fade)), x, -y, scale)
                       for x, y in heights)

    def furrows(colour, lean):
        return stroke("".join(f"M{x} -900Q{x + lean * 0.3} -650 {x + lean} -400" for x in range(-500, 1700, 90)),
                      colour, 30,
                      opacity=0.3)

    return (sky((0, "#35307e"), (0.28, "#7150ad"), (0.48, "#e07fb0"), (0.62, "#ffc39a"), (0.7, "#fff0b8"))
            + stars(rng, 40, 1800)
            + glow(640, -860, 620, "#fff0b0", 0.9) + fill(disc(640, -880, 120), linear("#fffde8", "#ffe08a"))
            + clouds(rng, ((170, 1180, 1.2), (930, 1330, 1.3), (300, 1700, 1.5), (880, 1000, 0.7)),
                     Tone("#ffe6d6", "#ffb8c4", "#cf82b8"), 0.55)
            + hill((900, 960, 850, 800, 880, 930), "#d99ac4", haze)
            + hill((780, 740, 790, 770, 820, 850), "#c7b0a8", "#f0cfa5")
            + put(windmill(tinted(CREAM, haze, 0.3), tinted(berries, haze, 0.3)), 890, -800, 0.55)
            + hill((790, 770, 700, 640, 620, 640), "#c4d67c", "#7fb565", furrows("#b5568f", -300))
            + rows(((x, 745 - x * 0.2) for x in range(40, 560, 85)), 0.4, 0.35)
            + hill((520, 530, 570, 640, 690, 680), "#b5dc6e", "#5aa856", furrows("#3f8f4f", 320))
            + rows(((x, 380 + x * 0.26) for x in range(1040, 560, -115)), 0.58, 0.15)
            + put(tree(rng, BLOSSOM), 110, -460, 1.55) + meadow(rng, tinted(LEAF, "#ffcf7a", 0.14))
            + put(fence(4), 880, -420, 0.9) + rows(((40, 330), (1050, 320)), 1.4, 0)
            + corners(bush(rng, DEEP_FERN, berries), -150)
            + corners(fern(DEEP_FERN, 260), -30) + fireflies(rng, 16, 480, 1100))


def flock(places, colour):
    wing = "M0-6Q16-26 44-16Q34-10 34 2Q24-4 18 6Q8 2 0 12Z"
    return "".join(group(mirrored(fill(wing, colour)), at=(x, -y), scale=scale, rotate=(x % 50) - 25)
                   for x, y, scale in places)


def halloween(rng):
    night = Tone("#7a6aa8", "#4c4680", "#2b2850")
    turf = Tone("#7f9a7a", "#4a6668", "#2a3848")
    return (sky((0, "#150f33"), (0.35, "#2f1d5e"), (0.56, "#7a3582"), (0.72, "#f0875a")) + stars(rng, 110, 1150)
            + moon(720, -1010, 170, Tone("#fffbe0", "#ffe3a0", "#f0b070"))
            + clouds(rng, ((900, 900, 1.2), (220, 1180, 1.3), (800, 1700, 1.6)), night, 0.55)
            + flock(((560, 1120, 0.9), (860, 1200, 0.7), (420, 1000, 0.55)), "#2b1a48")
            + hill((760, 800, 720, 690, 740, 780), "#70397c", "#a5527a", rim="#b8608a")
            + "".join(put(bare_tree(rng, "#562c6b", 60, 12), x, -y) for x, y in ((250, 780), (520, 690), (930, 740)))
            + mist(660, 90, "#e8a0b8", 0.4) + hill((620, 660, 620, 570, 590, 640), "#453a70", "#33305c", rim="#8a5c94")
            + put(gourd_house(Tone("#c9784f", "#9c4f45", "#4f2a48"), night), 290, -590, 0.72)
            + put(fence(5, night), 760, -540, 0.8) + mist(500, 80, "#b8a5e6", 0.35)
            + put(bare_tree(rng, "#1f1638", 400, 70), 10, -430)
            + put(bare_tree(rng, "#1f1638", 340, 60), 1080, -430, flip=True)
            + meadow(rng, turf, None, night) + put(lamp_post("#ffb347"), 960, -420, 1.2, True)
            + put(pumpkin(True), 120, -390, 1.15) + put(pumpkin(), 230, -420, 0.6) + put(pumpkin(True), 1000, -330, 0.9)
            + corners(fern(Tone("#3f5c66", "#27384f", "#181f38"), 320), -80) + fireflies(rng, 22, 420, 1000, "#ffb347"))


def flagstones(rng, tone):
    stones, y = "", -470
    for row in range(7):
        height, width = 36 + row * 12, 130 + row * 30
        for column in range(-6, 6):
            slab = box(WIDTH / 2 + (column + row % 2 * 0.5) * width + 4, y + 4, width - 8, height - 7, 12)
            stones += shaded(slab, tinted(Tone(mix(tone.base, tone.light, 0.5), *tone[1:]), tone.dark,
                                          rng.uniform(0, 0.3) + row * 0.06), shift=(0, -5))
        y += height
    return fill(box(0, -474, WIDTH, 474), mix(tone.dark, "#120c24", 0.4)) + stones


def vorrask_castle(rng):
    walls, roof = Tone("#7565ab", "#4d3f85", "#2a2157"), Tone("#a8489c", "#6b2a7c", "#38184f")
    magic, bramble = "#ff9ae8", "#1a1233"
    towers = ((250, 34, 300), (830, 34, 330), (380, 44, 420), (700, 44, 440), (540, 62, 540))
    battlements = box(230, -740, 620, 200) + "".join(box(x, -764, 26, 30) for x in range(240, 850, 48))
    castle = ("".join(put(tower(half, height, walls, roof, magic), x, -560) for x, half, height in towers)
              + shaded(battlements, walls, shift=(0, -60)) + glow(540, -620, 200, magic, 0.5)
              + outlined("M490-540V-640Q490-690 540-712Q590-690 590-640V-540Z", linear("#c24fb8", magic), 9, walls.dark)
              + stroke("M515-690V-540M540-706V-540M565-690V-540M492-640H588M492-600H588", walls.dark, 5))
    balustrade = ("".join(shaded(oval(x, -510, 15, 42), walls, shift=(-7, 0)) for x in range(20, 330, 50))
                  + shaded(box(-10, -566, 350, 26, 8), walls) + shaded(box(316, -600, 58, 134, 8), walls)
                  + glow(345, -640, 130, magic, 0.7) + fill(blade(345, -596, 96, 4, 0.5), linear(magic, WHITE)))
    vines = (thorn_vine([(-20, -380), (40, -520), (10, -660), (60, -800), (20, -940)]
                        + curl(110, -1080, 110, 265, 430), bramble)
             + thorn_vine([(0, -1200), (40, -1350), (5, -1500), (50, -1650), (10, -1800), (70, -1950), (150, -2100),
                           (170, -2260),
                           (300, -2380), (420, -2540)], bramble, 24)
             + thorn_vine([(-20, -60)] + curl(70, -240, 120, 230, 420), bramble, 20))
    return (sky((0, "#0f0a26"), (0.35, "#261650"), (0.58, "#5e2a80"), (0.76, "#c2569c")) + stars(rng, 90, 1200)
            + moon(540, -1180, 250, Tone("#d9c2f5", "#a884d9", "#7a56b5"))
            + clouds(rng, ((150, 1080, 1.5), (950, 1230, 1.4), (300, 1750, 1.8), (900, 2100, 1.8)), roof, 0.4)
            + peaks(rng, 520, ((60, 480), (1020, 520), (260, 300), (820, 320)), "#3f2670", "#8f4594") + castle
            + fill(box(0, -545, WIDTH, 80), walls.base) + mist(540, 100, "#d98fd9", 0.5)
            + flock(((230, 1250, 0.6), (860, 1050, 0.7), (780, 1400, 0.5)), bramble)
            + flagstones(rng, walls) + glow(540, -400, 420, magic, 0.2)
            + put(mirrored(put(balustrade + vines, -540, 0)), 540, 0)
            + fireflies(rng, 26, 450, 1500, magic) + dusk_edges("#0f0a26"))


def skarn_lair(rng):
    stone, moss = Tone("#6f9494", "#43626e", "#243848"), Tone("#9ad66a", "#4f9c58", "#27614a")
    spark, teal = "#9dffe0", Tone("#d0fff2", "#4fe0c4", "#1f8f9c")

    def vault(inset, top, colour, size):
        """An arch of boulders with solid rock behind it, and spikes and moss hanging from its roof."""
        tone = Tone(mix(colour, spark, 0.2), mix(colour, spark, 0.05), mix(colour, "#06121f", 0.45))
        steps = int((top - 480) / size * 1.9)
        arch = [(WIDTH / 2 - (WIDTH / 2 - inset) * math.cos(turn), -590 - (top - 590) * math.sin(turn))
                for turn in (math.pi / 2 * (1 - math.cos(math.pi * i / steps) * 0.3 + (2 * i / steps - 1) * 0.7)
                             for i in range(steps + 1))]
        wall = polygon([(-200, -400)] + arch + [(WIDTH + 200, -400), (WIDTH + 200, -HEIGHT), (-200, -HEIGHT)])
        roof = [(x, y) for x, y in arch if y < -top * 0.8]
        spikes = "".join(shaded(polygon([(x - 44, y), (x + 44, y), (x, y + size + rng.uniform(70, 210))], 14), tone)
                         for x, y in roof)
        boulders = "".join(shaded(polygon([polar(size * rng.uniform(0.85, 1.2), 60 * i + rng.uniform(-16, 16), x, y)
                                           for i in range(6)], 30), tone, shift=(16 if x > WIDTH / 2 else -16, -22))
                           + (fill(scalloped(rng, x, y - size * 0.7, size * 0.6, size * 0.2),
                                   mix(moss.base, colour, 0.6))
                              if rng.random() < 0.4 else "") for x, y in sorted(arch, key=lambda point: point[1]))
        return fill(wall, tone.dark) + spikes + boulders

    falls = (fill(box(470, -1700, 140, 1100), linear((0, spark, 0), (0.5, spark, 0.3), (1, WHITE, 0.75)))
             + "".join(stroke(f"M{x} {-rng.randint(850, 1150)}V{-rng.randint(620, 760)}", WHITE, 5, opacity=0.3)
                       for x in range(484, 606, 22)))
    pool = (fill(box(0, -620, WIDTH, 220), linear("#7fe8d6", "#1f7c8c"))
            + "".join(stroke(oval(540, -596, radius, radius * 0.14), WHITE, 3, opacity=0.35)
                      for radius in (130, 220, 330))
            + fill(scalloped(rng, 540, -620, 100, 22), WHITE, opacity=0.8))
    cave_mushroom = mushroom(teal, Tone("#e6fff8", "#a5d9d0", "#5c9499"))
    return (sky((0, "#0c1c2b"), (0.45, "#17505e"), (0.74, "#3fb5a8")) + glow(540, -760, 560, spark, 0.55) + falls + pool
            + vault(170, 1560, "#236672", 100) + put(crystals(tinted(teal, "#1f5c69", 0.3)), 270, -560, 0.8)
            + vault(20, 1950, "#1a4859", 130)
            + put(crystals(PURPLE), 900, -540, 1.15) + vault(-150, 2400, "#132f42", 170) + mist(520, 70, spark, 0.3)
            + put(lily_pad(moss, BLOSSOM), 420, -520, 1.1) + put(lily_pad(moss), 680, -530)
            + hill((480, 450, 466, 456, 470, 490), stone.base, stone.dark,
                   scatter(rng, 22, 30, 440,
                           lambda: fill(patch(rng, 0, 0, 90, 20), rng.choice((moss.base, stone.light)), opacity=0.35)))
            + put(rock(rng, stone, moss), 90, -420, 1.7) + put(rock(rng, stone, moss), 1010, -400, 1.5, True)
            + put(crystals(teal), 60, -520, 1.2) + glow(220, -470, 130, spark, 0.5)
            + put(cave_mushroom, 220, -410, 0.85)
            + put(cave_mushroom, 870, -400, 0.6) + scatter(rng, 26, 30, 420, lambda: tuft(rng, moss.base), 280)
            + corners(fern(Tone("#2f8070", "#1a5252", "#0f3038"), 330), -80) + fireflies(rng, 44, 480, 2000, spark))


def pictures():
    scenes = {"Backgrounds/Forest": forest, "Backgrounds/Village": village,
              "Backgrounds/BlimkberriesHills": berry_hills,
              "Backgrounds/Halloween": halloween, "Backgrounds/VorraskCastle": vorrask_castle,
              "Backgrounds/SkarnLair": skarn_lair, "Title/Picture": title}
    for sprite_id, scene in scenes.items():
        yield sprite_id, backdrop(scene(Random(sprite_id)))

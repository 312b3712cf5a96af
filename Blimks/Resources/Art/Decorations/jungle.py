"""The deep jungle: giant leaves, vines and a waterfall."""

from parts import *

LOCATION = "jungleLocation"
VINE = Tone("#9be07a", "#3f9e4a", "#1d6040")
FRUIT = (Tone("#fff08a", "#ffc21f", "#c77d00"), Tone("#ffb8a0", "#ff6a4a", "#b8322e"), Tone("#d6ff8a", "#8fd43a", "#4f8a1c"))


def big_leaf(length, turn, tone=JUNGLE, split=True):
    """A wide leaf with its stalk at (0, 0), leaning `turn` degrees from straight up."""
    leaf = blade(0, 0, length, turn, 0.62)
    vein = stroke(f"M0 0L{polar(length * 0.95, turn)[0]:.0f} {polar(length * 0.95, turn)[1]:.0f}", tone.dark, 4,
                  opacity=0.5)
    cuts = "".join(stroke(f"M{polar(length * share, turn)[0]:.0f} {polar(length * share, turn)[1]:.0f}"
                          f"L{polar(length * share * 1.06, turn + side * 22)[0]:.0f} "
                          f"{polar(length * share * 1.06, turn + side * 22)[1]:.0f}", tone.dark, 3, opacity=0.4)
                   for share in (0.4, 0.6, 0.8) for side in (-1, 1)) if split else ""
    return shaded(leaf, tone, vein, cuts, shift=(-8, -6))


def vine_swing(rng):
    frame = (stroke("M-120 0L-100-300Q0-330 100-300L120 0", BARK.dark, 20)
             + stroke("M-120 0L-100-300Q0-330 100-300L120 0", BARK.base, 11))
    ropes = stroke("M-50-310Q-56-200-48-120M50-310Q56-200 48-120", VINE.dark, 7)
    seat = shaded("M-70-120H70Q60-96 0-92Q-60-96-70-120Z", JUNGLE)
    leaves = "".join(put(big_leaf(50, turn, VINE, False), x, -310) for x, turn in ((-90, -50), (-40, -10), (30, 20),
                                                                                    (90, 60)))
    return frame + ropes + seat + leaves + put(fern(JUNGLE, 80), -130, 10) + put(bloom(26, PETAL), 130, -10), ""


def gourd_tower(rng):
    tower = ""
    for i, (rx, ry, tone) in enumerate(((64, 50, WARM), (56, 44, GO), (48, 40, Tone("#ffd0f0", "#e76fc0", "#9c2f80")))):
        y = -sum((100, 88)[:i])
        face_ = (fill(oval(-18, y - ry * 1.1, 8, 10) + oval(18, y - ry * 1.1, 8, 10), PLUM)
                 + stroke(f"M-14 {y - ry * 0.7:g}Q0 {y - ry * 0.5:g} 14 {y - ry * 0.7:g}", PLUM, 5))
        tower += put(gourd(rx, ry, tone, stalk=VINE), 0, y) + face_
    return tower + put(big_leaf(80, -60), -40, 0) + put(big_leaf(70, 70), 40, 4), ""


def leaf_hut(rng):
    stilts = "".join(post(x, 90, 20, BARK) for x in (-140, -40, 60, 150))
    floor = plank(-170, -110, 340, 30, WOOD)
    walls = shaded(box(-140, -230, 280, 124, 12), Tone("#f2d29a", "#d9a760", "#9c6a34"),
                   lines("M-100-226V-110M-40-226V-110M20-226V-110M80-226V-110", BARK.dark, 3, 0.35))
    roof = "".join(put(big_leaf(170, turn, JUNGLE, False), x, -214) for x, turn in ((-60, -80), (60, 80), (0, -30),
                                                                                   (10, 28)))
    ladder = stroke("M-20 0V-110M20 0V-110M-20-30H20M-20-60H20M-20-90H20", BARK.base, 7)
    return stilts + ladder + floor + walls + put(door(30, 90, BARK), -60, -110) + window(70, -176, 22) + roof, ""


def treehouse(rng):
    trunk = shaded("M-50 2Q-30-120-40-300H40Q30-120 50 2Q0 12-50 2Z", BARK, shift=(-14, 0))
    canopy = foliage(rng, 0, -420, 200, 130, JUNGLE)
    hut = put(gourd_house(WARM, VINE), 20, -300, 0.75)
    platform = plank(-150, -310, 300, 26, WOOD)
    ladder = stroke("M70 0V-300M100 0V-300" + "".join(f"M70 {-y}H100" for y in range(30, 300, 40)), BARK.light, 7)
    vines = stroke("M-150-360Q-170-280-150-200M160-380Q180-300 170-220", VINE.dark, 6)
    return canopy + trunk + platform + hut + ladder + vines + put(fern(JUNGLE, 90), -90, 10), ""


def waterfall(rng):
    cliff = "M-230 0V-280Q-200-380-110-400Q0-430 110-400Q210-380 230-280V0Z"
    stone = Tone("#b9d6b0", "#74a27a", "#3f6a52")
    falls = fill(box(-70, -380, 140, 330, 30), linear(WATER.light, WATER.base))
    streaks = lines("M-40-370V-80M0-370V-60M40-370V-90", WHITE, 5, 0.6)
    pool = put(water(200, 50), 0, -20)
    foam = fill("".join(disc(x, -48, r) for x, r in ((-60, 22), (-20, 28), (24, 26), (62, 20))), WHITE, opacity=0.9)
    moss = "".join(put(fern(JUNGLE, 70), x, y) for x, y in ((-200, -300), (190, -320), (-120, -400)))
    cracks = lines("M-190-200L-150-220L-140-180M150-120L190-150M120-300L170-310L180-280M-180-80L-130-60",
                   stone.dark, 4, 0.5)
    return (shaded(cliff, stone, cracks, shift=(-20, -10)) + moss + falls + streaks + pool + foam
            + put(big_leaf(120, -50), -200, 10) + put(big_leaf(110, 55), 210, 10), "")


def giant_leaf(rng):
    return (put(big_leaf(180, -30), -10, 0) + put(big_leaf(150, 35, tinted(JUNGLE, "#0f5e44", 0.3)), 20, 4)
            + put(big_leaf(110, -70, VINE), -30, 6), "")


def jungle_bloom(rng):
    return (put(big_leaf(90, -60), -30, 0) + put(big_leaf(90, 60), 30, 0) + stalk(110, JUNGLE.dark, 10, 10)
            + put(bloom(70, RED, GOLD, 5), 10, -150), "")


def fruit_pile(rng):
    leaf = shaded("M-130-10Q0-70 130-10Q0 20-130-10Z", JUNGLE)
    fruit = "".join(put(shaded(disc(0, -radius, radius), tone, shine(-radius * 0.4, -radius * 1.4, radius * 0.3,
                                                                      radius * 0.16), shift=(-8, -6)), x, y)
                    for (x, y, radius), tone in zip(((-60, -16, 34), (0, -10, 38), (58, -16, 32), (-30, -70, 32),
                                                     (30, -72, 30), (0, -120, 28)), FRUIT * 2))
    return leaf + fruit, ""


def mossy_log(rng):
    return (put(log(280, 48), 0, 0) + fill(scalloped(rng, -20, -94, 120, 16, 9), linear(MOSS.light, MOSS.base))
            + put(mushroom(WARM), 90, -90, 0.5) + put(mushroom(WARM), 120, -86, 0.35) + put(fern(JUNGLE, 70), -150, 10),
            "")


def rope_bridge(rng):
    posts = post(-180, 170, 20, BARK) + post(180, 170, 20, BARK)
    boards = "".join(plank(x - 16, -70 + 30 * (1 - ((x / 160) ** 2)) - 16, 32, 22, WOOD, False)
                     for x in range(-150, 170, 36))
    ropes = stroke(spline(sag((-180, -160), (180, -160), 40)), VINE.dark, 6) + stroke(
        spline(sag((-180, -80), (180, -80), 36)), VINE.dark, 5)
    return posts + ropes + boards + put(fern(JUNGLE, 70), -210, 10) + put(fern(JUNGLE, 60), 210, 10), ""


ITEMS = {
    "JungleVineSwingDecor": ((3, 3), vine_swing),
    "JungleTotemDecor": ((2, 3), gourd_tower),
    "JungleLeafHutDecor": ((4, 3), leaf_hut),
    "JungleTreehouseDecor": ((4, 4), treehouse),
    "JungleWaterfallDecor": ((5, 4), waterfall),
    "JungleGiantLeafDecor": ((2, 2), giant_leaf),
    "JungleBloomDecor": ((2, 2), jungle_bloom),
    "JungleFruitDecor": ((2, 2), fruit_pile),
    "JungleLogDecor": ((3, 2), mossy_log),
    "JungleRopeBridgeDecor": ((4, 2), rope_bridge),
}

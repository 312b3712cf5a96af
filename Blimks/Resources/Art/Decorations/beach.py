"""The lake shore: pale sand, reeds, driftwood and shells."""

import math

from parts import *

LOCATION = "beachLocation"
TOWEL = Tone("#ffe0a6", "#ff9f6b", "#d0583e")


def sand_mound(rx, ry):
    return shaded(f"M{-rx} 0Q{-rx * 0.5} {-ry * 2} 0 {-ry * 1.6}Q{rx * 0.6} {-ry * 2} {rx} 0Z", SAND, shift=(-8, -4))


def pier(rng):
    lake = put(water(210, 60), 30, -50)
    posts = "".join(post(x, 86, 26, DRIFT, y=-6) for x in (-120, 0, 120))
    deck = box(-190, -150, 390, 70, 14)
    boards = lines("".join(f"M{x} -146V-84" for x in range(-160, 200, 40)), DRIFT.dark, 4, 0.45)
    mooring = post(176, 150, 22, DRIFT, -100) + stroke("M176-220q-30 40 10 70", SAND.dark, 6)
    return (lake + posts + shaded(deck, DRIFT, boards, shift=(-8, -8)) + fill(box(-190, -88, 390, 14, 7), DRIFT.dark)
            + mooring + put(reeds(), 230, -40, 0.6) + put(sand_mound(100, 18), -190, 14), "")


def parasol(rng):
    leaf = "M-160-230Q-120-330 0-336Q120-330 160-230Q120-250 80-236Q40-258 0-240Q-40-258-80-236Q-120-250-160-230Z"
    veins = lines("M0-336V-240M0-320L-90-250M0-320L90-250M0-300L-140-236M0-300L140-236", JUNGLE.dark, 3, 0.5)
    towel = shaded("M-130 0L-80-60H110L130 0Z", TOWEL, fill("M-110-20H118V-36H-100Z", WHITE, opacity=0.6))
    return (towel + stroke("M10 10L0-240", BARK.dark, 12) + stroke("M10 10L0-240", BARK.light, 4, opacity=0.6)
            + shaded(leaf, LEAF, veins, shift=(-10, -8)) + put(shell(), -100, 6, 0.5), "")


def shell(tone=SHELL):
    fan = "M0 0L-60-40Q-50-96 0-104Q50-96 60-40Z"
    ribs = lines("M0 0L-42-70M0 0L-16-96M0 0L16-96M0 0L42-70", tone.dark, 4, 0.5)
    return shaded(fan, tone, ribs, shift=(-8, -6)) + shaded(oval(0, -4, 20, 10), tone)


def spiral_shell(size, tone=SHELL):
    body = f"M{-size} 0Q{-size} {-size * 1.2} 0 {-size * 1.5}Q{size * 1.2} {-size * 1.3} {size} {-size * 0.3}Q{size * 0.8} 0 0 0Z"
    whorl = lines(spline([polar(size * (0.8 - 0.12 * i), 80 * i + 200, size * 0.1, -size * 0.75) for i in range(7)]),
                  tone.dark, 4, 0.55)
    return shaded(body, tone, whorl, shift=(-size * 0.2, -size * 0.1))


def boat(rng):
    hull = "M-190-70Q-180 0 0 0Q180 0 190-70Q0-40-190-70Z"
    grain = lines("M-170-54Q0-20 170-54M-140-30Q0-8 140-30", BARK.dark, 4, 0.5)
    sail = "M10-90V-330Q120-250 150-110Z"
    return (put(sand_mound(170, 14), 0, 10) + stroke("M0-80V-340", BARK.dark, 12) + shaded(hull, BARK, grain)
            + shaded(sail, LEAF, lines("M10-300L120-130M10-230L140-110", LEAF.dark, 3, 0.5), shift=(-8, -6))
            + fill("M0-340L-50-324L0-310Z", BERRY.base), "")


def shell_house(rng):
    coral = Tone("#ffe4d6", "#ffa98f", "#d0605a")
    points = "".join(shaded(polygon([polar(150, turn, -10, -160), polar(215, turn + 7, -10, -160),
                                     polar(150, turn + 16, -10, -160)], 8), coral) for turn in range(-66, 50, 24))
    house = put(spiral_shell(210, coral), 0, 0)
    return (points + house + put(door(46, 128, DRIFT), -40, 0) + window(96, -120, 26) + window(-120, -160, 22)
            + put(shell(), 210, 16, 0.55) + put(reeds(), -230, 12, 0.7) + put(sand_mound(120, 14), 150, 18), "")


def sandcastle(rng):
    walls = box(-110, -110, 220, 110, 10)
    battlement = "".join(box(x, -134, 30, 30, 6) for x in range(-110, 110, 50))
    towers = "".join(shaded(box(x - 34, -190, 68, 190, 12), SAND, shift=(-8, 0))
                     + shaded(polygon([(x - 40, -190), (x + 40, -190), (x, -250)], 8), SAND) for x in (-110, 110))
    keep = shaded(box(-44, -220, 88, 120, 10), SAND) + shaded(polygon([(-52, -220), (52, -220), (0, -300)], 8), SAND)
    flag = stroke("M0-300V-350", BARK.dark, 6) + fill("M0-350L50-338L0-324Z", BERRY.base)
    gate = fill("M-30 0V-50A30 30 0 0 1 30-50V0Z", SAND.dark)
    return (shaded(walls + battlement, SAND, lines("M-100-60H100", SAND.dark, 3, 0.4), shift=(-10, 0)) + towers
            + keep + flag + gate + put(shell(), 150, 14, 0.4) + put(spiral_shell(24), -150, 14), "")


def shells(rng):
    return (put(shell(), -40, 0, 0.9) + put(spiral_shell(40, Tone("#fff7d6", "#ffd98a", "#c9903e")), 50, 6)
            + put(shell(Tone("#f2e6ff", "#cdb3f5", "#8a6ac2")), 10, 20, 0.6) + put(pebble(16, 10), -90, 16), "")


def lake_reeds(rng):
    return (put(water(90, 26), 0, -20) + put(reeds(), -30, -10, 1.1) + put(reeds(MOSS), 40, 0, 0.9)
            + put(lily_pad(LEAF, BLOSSOM), 70, -24, 0.8), "")


def starfish(rng):
    fish = star(0, -60, 70, inner=0.45, rounding=16)
    dots = fill("".join(disc(*polar(r, a, 0, -60), 5) for a in range(0, 360, 72) for r in (24, 42)), WARM.light,
                opacity=0.9)
    return put(sand_mound(110, 18), 0, 8) + group(shaded(fish, WARM, dots), at=(0, -10), rotate=-8), ""


def pebble_stack(rng):
    stack = ""
    for i, (rx, ry) in enumerate(((70, 30), (58, 26), (46, 22), (34, 18), (22, 14))):
        stack += put(pebble(rx, ry, tinted(ROCK, SAND.base, 0.2 * (i % 2))), (i % 2) * 8 - 4, -sum(
            2 * r[1] - 6 for r in ((70, 30), (58, 26), (46, 22), (34, 18))[:i]))
    return stack + put(shell(), 90, 12, 0.35), ""


def deck_chair(rng):
    frame = stroke("M-110 0L40-150M110 0L-60-120M-80-60H90", DRIFT.dark, 14) + stroke(
        "M-110 0L40-150M110 0L-60-120M-80-60H90", DRIFT.base, 7)
    cloth = shaded("M-70-62L60-62L30-150L-20-140Z", TOWEL, fill("M-50-90H48V-104H-44Z", WHITE, opacity=0.7))
    return frame + cloth + put(spiral_shell(20), 120, 10), ""


ITEMS = {
    "BeachPierDecor": ((4, 2), pier),
    "BeachParasolDecor": ((3, 3), parasol),
    "BeachBoatDecor": ((4, 3), boat),
    "BeachShellHouseDecor": ((5, 4), shell_house),
    "BeachSandcastleDecor": ((3, 3), sandcastle),
    "BeachShellsDecor": ((2, 2), shells),
    "BeachReedsDecor": ((2, 2), lake_reeds),
    "BeachStarfishDecor": ((2, 2), starfish),
    "BeachPebblesDecor": ((2, 2), pebble_stack),
    "BeachDeckChairDecor": ((3, 2), deck_chair),
}

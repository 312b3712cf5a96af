"""The first clearing: gourd houses, a brook and its footbridge, fern and mushroom borders."""

from random import Random

from parts import *

LOCATION = "villageLocation"
HOUSE_LEAVES = Tone("#a8e070", "#4fae45", "#24753a")


def posy(rng, spread, colours=(WHITE, "#ffc4dd", "#fff3a0")):
    return "".join(put(flower(colours[i % len(colours)]), x, 6 + (i % 2) * 8, 1.3)
                   for i, x in enumerate((-spread, -spread * 0.78, spread * 0.8, spread)))


def blue_house(rng):
    return put(gourd_house(Tone("#bfe6ff", "#5aa9ec", "#2c62b8"), HOUSE_LEAVES), 0, 0, 1.45) + posy(rng, 215) + put(
        fence(2), 190, 14, 0.9), ""


def pink_house(rng):
    return (put(gourd_house(BLOSSOM, HOUSE_LEAVES), 0, 0, 1.45) + put(mushroom(WARM), -200, 18, 0.9)
            + put(mushroom(), -160, 30, 0.55) + posy(rng, 205, (WHITE, "#fff3a0")), "")


def footbridge(rng):
    brook = put(water(200, 46), 0, -40)
    deck = "M-170-30Q0-120 170-30L170-6Q0-92-170-6Z"
    boards = lines("".join(f"M{x}-{int(96 - abs(x) * 0.42)}L{x}-{int(70 - abs(x) * 0.38)}" for x in range(-140, 160, 28)),
                   WOOD.dark, 3, 0.5)
    rail = "M-150-40Q0-150 150-40"
    posts = "".join(post(x, 58 + (150 - abs(x)) * 0.5, 14, y=-8 - (150 - abs(x)) * 0.48) for x in (-150, -50, 50, 150))
    return (brook + put(reeds(), -190, -30, 0.6) + put(rock(rng), 200, -26, 0.5) + shaded(deck, WOOD, boards)
            + posts + stroke(rail, BARK.base, 10) + stroke(rail, BARK.light, 3, opacity=0.6), "")


def well(rng):
    stones = lines("M-80-36Q0-6 80-36M-40-50V-26M30-48V-24M-4-20V8M-58-28V0M56-26V0", ROCK.dark, 3, 0.6)
    return (shaded("M-80-70H80V-14Q0 30-80-14Z", ROCK, stones, shift=(-18, 0))
            + fill(oval(0, -70, 80, 24), ROCK.light) + put(water(66, 18, ripples=False), 0, -70)
            + post(-68, 150, 14, BARK, -66) + post(68, 150, 14, BARK, -66) + stroke("M-68-176H68", BARK.base, 12)
            + stroke("M0-176V-126", SAND.dark, 4) + put(barrel(17, 30, WOOD, STONE), 0, -98)
            + shaded(polygon([(-80, -268), (80, -268), (112, -184), (-112, -184)], 10), RUST,
                     lines("M-110-212H110M-110-240H110", RUST.dark, 3, 0.6))
            + put(flower("#ffc4dd"), -104, 14, 1.2) + put(tuft(rng, LEAF.dark), 100, 10, 1.2), "")


def windmill_(rng):
    return (put(windmill(CREAM, RUST), 0, 0, 1.25) + put(fence(3), -150, 20, 0.8)
            + put(bush(rng, LEAF, BERRY), 150, 24, 0.7), "")


def mushrooms(rng):
    return (put(mushroom(RED), -30, 0, 1.15) + put(mushroom(WARM), 42, 12, 0.75) + put(mushroom(BLOSSOM), -70, 18, 0.5)
            + put(tuft(rng, LEAF.dark), 60, 20), "")


def ferns(rng):
    return put(fern(LEAF, 110), -24, 8) + put(fern(tinted(LEAF, "#1f6b44", 0.25), 90), 40, 14) + put(
        rock(rng, ROCK, MOSS), -50, 20, 0.45), ""


def flower_bed(rng):
    bed = shaded(oval(0, -20, 130, 34), Tone("#c98f5a", "#8c5a36", "#5e3626"), shift=(-6, -4))
    flowers = "".join(put(flower(colour), x, y - 14, 1.6)
                      for (x, y), colour in zip(((-90, -16), (-50, -30), (-10, -18), (30, -32), (70, -20), (100, -8),
                                                 (-70, 2), (-20, 6), (40, 2)),
                                                (WHITE, "#ffc4dd", "#fff3a0", "#ff8fac", "#c7b3ff", WHITE, "#fff3a0",
                                                 "#ffc4dd", "#ff8fac")))
    return bed + ring_of_stones(130, 30, size=14, count=9, back=False) + flowers, ""


def lantern_post(rng):
    return put(lamp_post(), -20, 0, 1.35) + put(stump(), 50, 14, 0.6), halo(58, -232, 90, LAMPLIGHT, 0.35)


def bench(rng):
    legs = put(stump(), -88, 0, 0.55) + put(stump(), 88, 0, 0.55)
    return legs + put(log(260, 26), 0, -40) + put(tuft(rng, LEAF.dark), -130, 10) + put(flower(WHITE), 130, 12, 1.2), ""


ITEMS = {
    "BlimkHouseBlueDecor": ((5, 4), blue_house),
    "BlimkHousePinkDecor": ((5, 4), pink_house),
    "VillageFootbridgeDecor": ((4, 2), footbridge),
    "VillageWellDecor": ((3, 3), well),
    "VillageWindmillDecor": ((4, 4), windmill_),
    "VillageMushroomsDecor": ((2, 2), mushrooms),
    "VillageFernsDecor": ((2, 2), ferns),
    "VillageFlowerBedDecor": ((3, 2), flower_bed),
    "VillageLanternDecor": ((2, 2), lantern_post),
    "VillageBenchDecor": ((3, 2), bench),
}

"""The moon meadow: a night meadow of glowing mushrooms and fireflies under a huge low moon."""

from parts import *

LOCATION = "moonLocation"
GLOW_CAP = Tone("#d2fff4", "#4fe0c4", "#1f8f9c")
DUSK_CAP = Tone("#f2d6ff", "#b36ef0", "#6a2fb0")
MOONSTONE = Tone("#e6e4f5", "#a9a5cc", "#6b6796")
SILVERY = Tone("#ffffff", "#dfe6f5", "#9aa6c9")
BRASS_LIKE = Tone("#fff3b0", "#f2c230", "#b07a10")


def glow_mushrooms(rng):
    return (put(mushroom(GLOW_CAP, SILVERY), -50, 0, 1.5) + put(mushroom(DUSK_CAP, SILVERY), 70, 10, 1.05)
            + put(mushroom(GLOW_CAP, SILVERY), 20, 30, 0.6) + put(tuft(rng, "#2f5c66"), -130, 20),
            halo(-50, -110, 150, NIGHT_GLOW, 0.45) + halo(70, -80, 110, "#e0b3ff", 0.4))


def firefly_jar(rng):
    jar = "M-56-40Q-64-150-40-170H40Q64-150 56-40Q50 0 0 0Q-50 0-56-40Z"
    lid = shaded(box(-46, -196, 92, 30, 10), WOOD)
    flies = "".join(lamp(x, y, "#fff6a0", 8) for x, y in ((-20, -60), (16, -100), (-10, -130), (26, -50), (-30, -104)))
    glass = fill(jar, linear((0, "#e6f6ff", 0.35), (1, "#9fd8ff", 0.55))) + stroke("M-38-140Q-46-90-38-50", WHITE, 6,
                                                                                    opacity=0.6)
    return put(stump(), 0, 0, 0.9) + put(flies + glass + lid, 0, -50), halo(0, -150, 130, "#fff6a0", 0.5)


def crescent_swing(rng):
    frame = stroke("M-130 0L-110-340Q0-370 110-340L130 0", BARK.dark, 18) + stroke(
        "M-130 0L-110-340Q0-370 110-340L130 0", BARK.base, 9)
    ropes = stroke("M-40-348V-230M40-348V-226", SAND.dark, 5)
    moon_seat = group(shaded(crescent(90), Tone("#fffbe0", "#ffe38a", "#d9a030"), shift=(-10, -8)), at=(0, -160),
                      rotate=200)
    return frame + ropes + moon_seat + put(flower("#c7b3ff"), 140, 10, 1.3), halo(0, -170, 140, MOON_GLOW, 0.35)


def stone_circle(rng):
    back = "".join(put(standing_stone(38, 130 + (i % 2) * 30), x, y) for i, (x, y) in enumerate(
        ((-150, -70), (-60, -100), (60, -100), (150, -70))))
    front = "".join(put(standing_stone(40, 110 + (i % 2) * 24), x, y) for i, (x, y) in enumerate(((-170, 10), (170, 10))))
    centre = put(pebble(60, 22, MOONSTONE), 0, -30)
    return back + centre + front, halo(0, -60, 160, NIGHT_GLOW, 0.35)


def standing_stone(half, height):
    shape = f"M{-half} 0Q{-half * 1.1} {-height * 0.8} {-half * 0.4} {-height}Q{half * 0.6} {-height * 1.04} {half} " \
            f"{-height * 0.7}Q{half * 1.1} {-height * 0.3} {half} 0Z"
    marks = fill(disc(0, -height * 0.55, 7) + disc(0, -height * 0.36, 5), NIGHT_GLOW)
    return shaded(shape, MOONSTONE, marks, shift=(-half * 0.4, -8))


def observatory(rng):
    base = put(gourd(190, 150, Tone("#c9d2ff", "#7a86d9", "#3f4a99"), stalk=LEAF), 0, 0)
    dome = shaded("M-120-250A120 110 0 0 1 120-250Z", SILVERY, lines("M0-360V-250M-60-340L-40-250M60-340L40-250",
                                                                       STONE.dark, 3, 0.5), shift=(-14, -8))
    scope = group(shaded(box(-20, -30, 170, 48, 18), BRASS_LIKE, shift=(-6, -6)), fill(oval(150, -6, 12, 24), "#1f2a55"),
                  at=(30, -320), rotate=-30)
    return (scope + dome + base + put(door(40, 110, BARK), 0, 0) + window(-110, -150, 24) + window(110, -150, 24)
            + put(mushroom(GLOW_CAP, SILVERY), -220, 16, 0.6)
            + "".join(put(fill(twinkle(0, 0, 16), "#fff6c2"), x, y) for x, y in ((-170, -320), (190, -360), (150, -220))),
            halo(0, -150, 200, "#fff6c2", 0.2))


def night_bloom(rng):
    return (stalk(120, "#2f6b66", -10, 9) + put(big_leafish(70, -60), -6, -30) + put(big_leafish(60, 60), 6, -50)
            + put(bloom(60, Tone("#f8f2ff", "#c7b3ff", "#7d5fd0"), "#fff6c2", 7), -10, -150),
            halo(-10, -150, 120, "#d9c8ff", 0.45))


def big_leafish(length, turn):
    return shaded(blade(0, 0, length, turn, 0.45), Tone("#7fd0b8", "#2f8f7c", "#1b5656"))


def moon_puddle(rng):
    puddle = put(water(140, 40, Tone("#9fb6ff", "#3f4f9c", "#1f2a66"), ripples=False), 0, -36)
    reflection = group(fill(crescent(24), "#fff6c2", opacity=0.9), at=(30, -44), rotate=200)
    stones = put(pebble(26, 16, MOONSTONE), -150, 6) + put(pebble(18, 12, MOONSTONE), 140, 4)
    return puddle + reflection + stones + put(tuft(rng, "#2f5c66"), 110, 10), halo(30, -44, 80, MOON_GLOW, 0.3)


def star_crystal(rng):
    return put(crystals(DUSK_CAP), 0, -4, 1.25) + put(pebble(40, 16, MOONSTONE), -60, 10), ""


def star_lantern(rng):
    post_ = stroke("M0 0V-230", BARK.dark, 14) + stroke("M0 0V-230M0-230Q40-250 60-220", BARK.base, 7)
    light = put(shaded(star_shape(38), Tone("#fffbe0", "#ffe38a", "#d9a030")), 60, -180)
    return post_ + stroke("M60-220V-214", BARK.dark, 4) + light + put(pebble(40, 16, MOONSTONE), 0, 8), halo(
        60, -180, 110, "#fff1a0", 0.5)


def comet_rock(rng):
    rock_ = put(rock(rng, MOONSTONE), 40, 0, 1.3)
    craters = fill(disc(20, -50, 10) + disc(60, -30, 7), MOONSTONE.dark, opacity=0.5)
    tail = fill("M-10-60Q-120-120-220-100Q-120-70-10-30Z", linear((0, "#fff6c2", 0), (1, "#fff6c2", 0.8), to=(1, 0)))
    sparks = "".join(put(fill(twinkle(0, 0, 10), "#fff6c2"), x, y) for x, y in ((-150, -110), (-90, -130), (-180, -80)))
    return rock_ + craters, tail + sparks


ITEMS = {
    "MoonGlowMushroomsDecor": ((3, 3), glow_mushrooms),
    "MoonFireflyJarDecor": ((2, 2), firefly_jar),
    "MoonCrescentSwingDecor": ((3, 3), crescent_swing),
    "MoonStoneCircleDecor": ((4, 3), stone_circle),
    "MoonObservatoryDecor": ((5, 4), observatory),
    "MoonNightBloomDecor": ((2, 2), night_bloom),
    "MoonPuddleDecor": ((3, 2), moon_puddle),
    "MoonCrystalDecor": ((2, 2), star_crystal),
    "MoonStarLanternDecor": ((2, 2), star_lantern),
    "MoonCometRockDecor": ((3, 2), comet_rock),
}

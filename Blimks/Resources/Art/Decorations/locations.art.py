"""The village's locations, each in three layers that the camera moves at different rates, and a thumbnail of each.

Locations/<Name>/Ground is 2400 x 1600 px, centred on the placemat's grid, whose 40 x 28 tiles cover the middle
2000 x 1400 px. Its far edge is a soft horizon, behind which Locations/<Name>/Far (2400 x 600) and
Locations/<Name>/Sky (2800 x 1300) stand on the same line, 700 px above the grid's centre. Grounds are calm, low in
contrast and without outlines, so that what stands on them carries the colour; what is tall grows only round the grid.
CollectionBackgrounds_Thumbs/<Name> is the three together, small, with the location's first three landmarks.
"""

import math
from dataclasses import dataclass
from random import Random

from parts import standing  # noqa: F401  (the scenery's moon stays the moon below)
from scenery import *

import beach  # noqa: E402
import gym  # noqa: E402
import jungle  # noqa: E402
import moon as moon_items  # noqa: E402
import theatre  # noqa: E402
import village  # noqa: E402
import winter  # noqa: E402

GROUND_WIDTH, GROUND_HEIGHT = 2400, 1600
FAR_WIDTH, FAR_HEIGHT = 2400, 600
SKY_WIDTH, SKY_HEIGHT = 2800, 1300
HORIZON = -760
GRID_HALF_WIDTH, GRID_HALF_HEIGHT = 1000, 700
WATER = Tone("#c9f3ff", "#5cc3ea", "#2a7fb8")
THUMB_WIDTH, THUMB_HEIGHT = 360, 300
# Where a thumbnail's landmarks stand on the ground, and how large, back ones first.
THUMB_SPOTS = ((-330, -270, 0.75), (400, -330, 0.7), (60, -90, 0.75))


def depth_of(y):
    """0 at the horizon, 1 at the ground's front edge: how near a point is, which sizes what grows there."""
    return max(0.0, min(1.0, (y - HORIZON) / (GROUND_HEIGHT / 2 - HORIZON)))


def near_scale(y):
    return 0.55 + 0.75 * depth_of(y)


def horizon_edge(rng):
    points = [(x, HORIZON + 26 * math.sin(x / 260) + rng.uniform(-8, 8)) for x in range(-1260, 1300, 120)]
    return spline(points) + f"L1300 {GROUND_HEIGHT / 2 + 10}H-1300Z"


def turf(rng, tone, haze):
    land = horizon_edge(rng)

    def patches(count, colour, size, opacity, low=HORIZON + 60):
        return "".join(fill(patch(rng, rng.uniform(-1200, 1200), rng.uniform(low, 780), size * rng.uniform(0.5, 1.2),
                                  size * 0.3), colour, opacity=opacity) for _ in range(count))

    body = fill(land, linear((0, mix(tone.light, haze, 0.55)), (0.35, mix(tone.base, tone.light, 0.4)),
                             (1, tone.base)))
    rim = fill(land, linear((0, haze, 0.9), (0.06, haze, 0)), opacity=0.8)
    shade = group(patches(22, tone.light, 420, 0.35), patches(16, tone.dark, 380, 0.16), blur=40)
    return body + group(shade, patches(60, tone.light, 110, 0.18), patches(36, tone.dark, 80, 0.08), rim, clip=land)


def trail(points, tone, width=150):
    """A worn way across the ground, narrower where it is further away."""
    drawn = ""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        size = width * near_scale((ay + by) / 2)
        drawn += stroke(f"M{ax} {ay}L{bx} {by}", tone.base, size, opacity=0.5)
    return group(drawn, blur=10) + group(stroke(spline(points), tone.light, width * 0.35, opacity=0.25), blur=8)


def sprinkle(rng, count, draw, low=HORIZON + 40, high=780, keep=None):
    """Small things over the ground, far ones first and smaller; `keep` says where one may go."""
    spots = sorted((rng.uniform(low, high), rng.uniform(-1200, 1200)) for _ in range(count))
    return "".join(put(draw(rng), x, y, near_scale(y) * rng.uniform(0.8, 1.15))
                   for y, x in spots if keep is None or keep(x, y))


def outside_grid(x, y, margin=30):
    return abs(x) > GRID_HALF_WIDTH + margin or y > GRID_HALF_HEIGHT + margin


def edges(rng, tall, low, count=18):
    """Things round the grid, never on its tiles: `tall` ones down both sides, `low` ones along the front, so that
    neither hides the rows nearest the player."""
    placed = []
    for i in range(count):
        side = i % 3
        if side < 2:
            x = (1 if side else -1) * rng.uniform(GRID_HALF_WIDTH + 40, 1240)
            y = rng.uniform(HORIZON + 80, 800)
            draw, size = rng.choice(tall), near_scale(y) * rng.uniform(0.85, 1.15)
        else:
            x, y = rng.uniform(-1150, 1150), rng.uniform(GRID_HALF_HEIGHT + 50, 810)
            draw, size = rng.choice(low), rng.uniform(0.8, 1.05)
        placed.append((y, x, draw, size))
    return "".join(put(draw(rng), x, y, size, rng.random() < 0.5) for y, x, draw, size in sorted(placed))


def vignette(colour, opacity=0.3):
    whole = box(-1200, -800, 2400, 1600)
    return (fill(whole, linear((0, colour, opacity), (0.12, colour, 0), (0.88, colour, 0), (1, colour, opacity),
                               to=(1, 0)))
            + fill(whole, linear((0.85, colour, 0), (1, colour, opacity * 0.8))))


# The far layer and the sky stand on y = 0, with y negative upwards, x from -1200 to 1200.

def far_ridge(rng, height, bump, colour, width=FAR_WIDTH, lobes=9):
    step = (width + 200) / lobes
    points = [(-width / 2 - 100 + i * step, -height - bump * math.sin(i * 1.7 + rng.uniform(0, 1))) for i in
              range(lobes + 1)]
    return fill(spline(points) + f"L{width / 2 + 100} 40H{-width / 2 - 100}Z", colour)


def far_trees(rng, height, size, colour, width=FAR_WIDTH):
    crowns = "".join(scalloped(rng, x, -height - rng.uniform(0, size * 0.6), size, size * 0.9, 9)
                     for x in range(int(-width / 2), int(width / 2 + size), int(size * 1.3)))
    return fill(crowns + box(-width / 2, -height, width, height + 40), colour)


def far_pines(rng, height, colour, snow=None, count=26, width=FAR_WIDTH):
    pines = ""
    for i in range(count):
        x, size = -width / 2 + (i + rng.uniform(0, 0.8)) * width / count, rng.uniform(0.3, 0.45)
        pines += put(pine(Tone(colour, colour, colour), snow and Tone(snow, snow, snow)), x, -height, size)
    return pines


def far_mist(height, thickness, colour, opacity=0.6, width=FAR_WIDTH):
    return fill(box(-width / 2, -height - thickness, width, 2 * thickness),
                linear((0, colour, 0), (0.5, colour, opacity), (1, colour, 0)))


def sky_fill(*stops):
    return fill(box(-SKY_WIDTH / 2, -SKY_HEIGHT, SKY_WIDTH, SKY_HEIGHT + 20), linear(*stops))


def sky_clouds(rng, places, tone=FROST, opacity=0.8):
    return "".join(group(cloud(rng, tone), at=(x, -y), scale=scale, opacity=opacity) for x, y, scale in places)


def sky_stars(rng, count, low=200):
    return "".join(fill(twinkle(rng.uniform(-1100, 1100), -rng.uniform(low, SKY_HEIGHT), rng.choice((5, 6, 8, 12))),
                        WHITE, opacity=rng.uniform(0.3, 0.85)) for _ in range(count))


@dataclass
class Location:
    name: str
    sky: object
    far: object
    ground: object
    items: object


# The first clearing: gourd houses, a brook, a footbridge, fern and mushroom borders.

MEADOW = Tone("#c8eb92", "#86c95f", "#4d9a4a")
HAZE = "#e6f7d8"


def village_sky(rng):
    return (sky_fill((0, "#2f70c2"), (0.45, "#5fb0e8"), (0.8, "#b9e6f5"), (1, "#f4f8dc"))
            + glow(-600, -900, 420, "#fffbd6", 0.7)
            + sky_clouds(rng, ((-700, 620, 1.6), (300, 820, 1.9), (800, 540, 1.4), (-150, 1050, 1.2)), opacity=0.55))


def village_far(rng):
    # The neighbours' gourds along the edge of the wood, hazy with distance, so that the clearing is lived in
    # wherever the village is turned. The windmill is a landmark that the player builds, so it stays out of the wood,
    # where a bought one would stand twice.
    houses = "".join(put(gourd_house(tinted(tone, HAZE, 0.45), tinted(LEAF, HAZE, 0.5)), x, -150, scale, x > 0)
                     for x, tone, scale in ((-1040, SKY, 0.34), (-760, BERRY, 0.4), (-560, GOLD, 0.32),
                                            (-140, WARM, 0.36), (330, BERRY, 0.4), (560, SKY, 0.34),
                                            (880, GOLD, 0.38), (1080, WARM, 0.32)))
    return (far_ridge(rng, 330, 60, mix("#9fc7a8", HAZE, 0.4)) + far_trees(rng, 200, 60, mix("#7dbb84", HAZE, 0.35))
            + far_ridge(rng, 120, 30, mix("#a8d98a", HAZE, 0.3)) + houses + far_mist(90, 60, HAZE, 0.6))


# The brook comes out of the wood at the horizon, winds down through the clearing past the footbridge's tile, and
# leaves across the front; it is narrower further away.
BROOK = [(-200, HORIZON + 20), (-70, -560), (70, -400), (160, -250), (205, -150), (240, 40), (205, 280), (270, 540),
         (230, 830)]


def brook(points):
    banks = ""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        size = 120 * near_scale((ay + by) / 2)
        banks += stroke(f"M{ax} {ay}L{bx} {by}", mix(MEADOW.dark, SAND.base, 0.5), size * 1.35, opacity=0.3)
    # Calmer than the footbridge's own water, as the rest of the ground is.
    water_ = "".join(stroke(f"M{ax} {ay}L{bx} {by}", mix(WATER.base, MEADOW.light, 0.35),
                            120 * near_scale((ay + by) / 2), opacity=0.75)
                     for (ax, ay), (bx, by) in zip(points, points[1:]))
    glint = stroke(spline(points), WATER.light, 20, opacity=0.45)
    return group(banks, blur=14) + group(water_, blur=3) + group(glint, blur=4)


def village_ground(rng):
    # A worn way from the front to the footbridge, and on from its far end to the houses' doors.
    way = (trail([(-700, 820), (-430, 420), (-160, 60), (40, -110), (150, -150)], SAND)
           + trail([(360, -150), (470, -90), (560, -30), (700, -180), (780, -430)], SAND, 120))
    tall = (lambda r: mushroom(RED), lambda r: bush(r, LEAF, BERRY), lambda r: tree(r, LEAF), lambda r: fern(LEAF, 150))
    low = (lambda r: fern(LEAF, 120), lambda r: mushroom(WARM), lambda r: bush(r, LEAF, BERRY))
    # Ferns and mushrooms along the front, where the screen's lower corners show them beside Play.
    front = []
    for x in range(-1250, 1300, 95):
        y = rng.uniform(650, 790)
        draw = rng.choice((lambda r: fern(LEAF, rng.uniform(130, 170)), lambda r: fern(LEAF, 120),
                           lambda r: fern(tinted(LEAF, "#1f6b44", 0.25), 140), lambda r: mushroom(RED),
                           lambda r: mushroom(WARM)))
        front.append((y, x + rng.uniform(-30, 30), draw))
    border = "".join(put(draw(rng), x, y, rng.uniform(0.9, 1.15), rng.random() < 0.5) for y, x, draw in sorted(front))
    return (turf(rng, MEADOW, HAZE) + brook(BROOK) + way
            + sprinkle(rng, 160, lambda r: tuft(r, MEADOW.dark))
            + sprinkle(rng, 70, lambda r: flower(r.choice((WHITE, "#ffc4dd", "#fff3a0")), MEADOW.dark))
            + edges(rng, tall, low, 26) + border + vignette("#2c5a3a", 0.25))


# The practice yard: a training meadow, mown in stripes, with bunting round it.

LAWN = Tone("#d2f29a", "#92d462", "#56a24e")


def gym_sky(rng):
    return (sky_fill((0, "#2a7fd6"), (0.5, "#63c0f2"), (0.85, "#c8f0f7"), (1, "#fbfbe0"))
            + glow(650, -950, 380, "#fffbd6", 0.8)
            + sky_clouds(rng, ((-800, 700, 1.3), (-200, 900, 1.7), (600, 650, 1.5), (950, 1000, 1.1)), opacity=0.6))


def gym_far(rng):
    line = [(x, -260 - 40 * math.sin(x / 300)) for x in range(-1100, 1150, 50)]
    pennants = "".join(fill(polygon([a, b, ((a[0] + b[0]) / 2, a[1] + 36)]), mix(tone.base, HAZE, 0.35))
                       for (a, b), tone in zip(zip(line, line[1:]), (BERRY, GOLD, SKY, GO, WARM) * 12))
    return (far_ridge(rng, 300, 70, mix("#9cc4b0", HAZE, 0.35)) + far_trees(rng, 170, 56, mix("#86c08e", HAZE, 0.3))
            + stroke(spline(line), mix(BARK.base, HAZE, 0.4), 4) + pennants
            + far_ridge(rng, 90, 20, mix("#b5e08c", HAZE, 0.3)) + far_mist(80, 50, HAZE, 0.5))


def gym_ground(rng):
    land = horizon_edge(rng)
    stripes = group("".join(fill(box(x, -800, 200, 1700), LAWN.light, opacity=0.22) for x in range(-1200, 1200, 400)),
                    clip=land)
    track = stroke(oval(0, 0, 900, 560), WHITE, 14, opacity=0.35) + stroke(oval(0, 0, 760, 440), WHITE, 10,
                                                                          opacity=0.25)
    tall = (lambda r: bush(r, LEAF), lambda r: tree(r, LEAF), lambda r: fern(LEAF, 130))
    low = (lambda r: fence(3), lambda r: stump(), lambda r: bush(r, LEAF))
    return (turf(rng, LAWN, HAZE) + stripes + group(track, blur=2)
            + sprinkle(rng, 120, lambda r: tuft(r, LAWN.dark))
            + sprinkle(rng, 40, lambda r: flower(r.choice((WHITE, "#fff3a0")), LAWN.dark))
            + edges(rng, tall, low, 22) + vignette("#2c5a3a", 0.22))


# The frosty glade: snow, ice-blue ponds and lantern-lit pines.

SNOWFIELD = Tone("#f4f8ff", "#d3e2f4", "#9fb6da")
FROST_HAZE = "#eef4ff"
WINTER_PINE = Tone("#7fd0b4", "#2f8f7c", "#1b5c5e")


def winter_sky(rng):
    flakes = "".join(fill(disc(rng.uniform(-1100, 1100), -rng.uniform(100, SKY_HEIGHT), rng.uniform(3, 7)), WHITE,
                          opacity=rng.uniform(0.4, 0.9)) for _ in range(90))
    return (sky_fill((0, "#6f7fc9"), (0.45, "#9fb3e6"), (0.85, "#dfe6f7"), (1, "#f6f0f4"))
            + glow(-300, -800, 420, "#fff4e0", 0.5)
            + sky_clouds(rng, ((-800, 760, 1.6), (200, 980, 1.8), (850, 640, 1.3)), FROST, 0.7) + flakes)


def winter_far(rng):
    return (peaks_wide(rng, 150, ((-800, 300), (-250, 240), (350, 330), (900, 260)), "#a7b6e0", FROST_HAZE, WHITE)
            + far_pines(rng, 110, mix(WINTER_PINE.dark, FROST_HAZE, 0.55), mix(WHITE, FROST_HAZE, 0.2), 34)
            + far_ridge(rng, 100, 24, mix(SNOWFIELD.base, FROST_HAZE, 0.3)) + far_mist(80, 50, FROST_HAZE, 0.6))


def peaks_wide(rng, base, summits, colour, haze, cap):
    drawn = ""
    for x, height in summits:
        half, top = height * rng.uniform(1.1, 1.4), -base - height
        shape = polygon([(x - half, -base + 40), (x - half * 0.4, top + height * 0.42), (x, top),
                         (x + half * 0.5, top + height * 0.56), (x + half, -base + 40)], 40)
        snow = fill(scalloped(rng, x, top + 10, half * 0.45, height * 0.28), cap, opacity=0.9)
        drawn += fill(shape, linear(colour, haze)) + group(snow, clip=shape)
    return drawn


def winter_ground(rng):
    ponds = "".join(put(fill(oval(0, 0, rx, ry), linear("#e6f8ff", "#9fd4f0")) + stroke(oval(0, 0, rx, ry), WHITE, 8,
                                                                                       opacity=0.7), x, y)
                    for x, y, rx, ry in ((-1150, -200, 150, 60), (1160, 250, 140, 56), (-1120, 520, 120, 46)))
    prints = "".join(fill(oval(x + (i % 2) * 26, y, 8, 5), SNOWFIELD.dark, opacity=0.5)
                     for i, (x, y) in enumerate((600 - i * 70 + 20 * math.sin(i), 640 - i * 62) for i in range(20)))
    tall = (lambda r: pine(WINTER_PINE, FROST), lambda r: pine(WINTER_PINE, FROST), lambda r: lamp_post("#ffd27a"))
    low = (lambda r: bush(r, tinted(WINTER_PINE, "#dff4ff", 0.4), RED), lambda r: rock(r, ROCK),
           lambda r: fill(scalloped(r, 0, -30, 90, 34), SNOWFIELD.light))
    return (turf(rng, SNOWFIELD, FROST_HAZE) + ponds + group(prints, blur=1)
            + sprinkle(rng, 90, lambda r: fill(patch(r, 0, 0, 60, 14), SNOWFIELD.dark, opacity=0.25))
            + sprinkle(rng, 60, lambda r: fill(twinkle(0, 0, 7), WHITE, opacity=0.8))
            + edges(rng, tall, low, 26) + vignette("#4a5a9c", 0.2))


# The lake shore: pale sand, reeds, driftwood and shells, and the lake behind.

SHORE = Tone("#fff4d8", "#f1dcae", "#c9a974")
SHORE_HAZE = "#fff7e6"


def beach_sky(rng):
    return (sky_fill((0, "#2f8fd9"), (0.5, "#7fd0f2"), (0.85, "#d6f3f7"), (1, "#fff6dc"))
            + glow(500, -860, 480, "#fff6c0", 0.8)
            + sky_clouds(rng, ((-700, 640, 1.4), (150, 900, 1.6), (850, 720, 1.2)), opacity=0.6))


def beach_far(rng):
    lake = fill(box(-1200, -240, 2400, 280), linear("#7fd0f0", "#b8ecf7"))
    sparkle = "".join(stroke(f"M{x} {y}h{rng.uniform(30, 80):.0f}", WHITE, 4, opacity=0.6)
                      for x, y in ((rng.uniform(-1150, 1100), -rng.uniform(30, 220)) for _ in range(40)))
    shore = far_ridge(rng, 300, 40, mix("#9fc4b8", SHORE_HAZE, 0.4)) + far_trees(rng, 250, 44,
                                                                                 mix("#8fc29a", SHORE_HAZE, 0.4))
    sail = put(fill("M0-90V-10H60Z", mix(LEAF.base, SHORE_HAZE, 0.3)) + fill("M-40 0H50L36 14H-30Z",
                                                                            mix(BARK.base, SHORE_HAZE, 0.3)), 380, -120, 0.8)
    return shore + lake + sparkle + sail + far_mist(240, 30, SHORE_HAZE, 0.5)


def beach_ground(rng):
    edge_water = fill(spline([(-1300, HORIZON + 60), (-600, HORIZON + 90), (0, HORIZON + 50), (700, HORIZON + 100),
                              (1300, HORIZON + 60)]) + f"L1300 {HORIZON - 40}H-1300Z",
                      linear(WATER.light, "#bff0fa"), opacity=0.9)
    foam = stroke(spline([(-1300, HORIZON + 64), (-600, HORIZON + 94), (0, HORIZON + 54), (700, HORIZON + 104),
                          (1300, HORIZON + 64)]), WHITE, 10, opacity=0.7)
    ripples = sprinkle(rng, 70, lambda r: stroke(f"M-30 0Q0-10 30 0", SHORE.dark, 5, opacity=0.3))
    tall = (lambda r: reeds(), lambda r: reeds(), lambda r: bush(r, LEAF), lambda r: tree(r, LEAF))
    low = (lambda r: reeds(), lambda r: rock(r, ROCK), lambda r: lily_pad(LEAF, BLOSSOM))
    shells_ = sprinkle(rng, 30, lambda r: fill(disc(0, 0, 7), r.choice(("#ffc9b8", "#fff1ea", "#cdb3f5")), opacity=0.85))
    return (turf(rng, SHORE, SHORE_HAZE) + edge_water + foam + ripples + shells_
            + edges(rng, tall, low, 24) + vignette("#8a6a3a", 0.18))


# The deep jungle: giant leaves, vines and a waterfall.

MOSS_FLOOR = Tone("#9fdc7a", "#4fa85a", "#1f6a44")
JUNGLE_HAZE = "#cfeecf"
JUNGLE_LEAF = Tone("#7fe08a", "#24a05a", "#0f5e44")


def jungle_sky(rng):
    return (sky_fill((0, "#2f8a8a"), (0.5, "#7ccaa8"), (0.85, "#e6f2c0"), (1, "#f8f4d0"))
            + glow(0, -900, 520, "#fff6c0", 0.7)
            + sky_clouds(rng, ((-800, 780, 1.3), (600, 900, 1.5)), FROST, 0.35))


def jungle_far(rng):
    falls = fill(box(220, -430, 80, 330), linear("#e6fbff", "#9fe0f0"), opacity=0.85)
    cliff = fill(polygon([(100, -100), (140, -460), (380, -480), (420, -100)], 40), mix("#5f9a7a", JUNGLE_HAZE, 0.4))
    return (far_trees(rng, 380, 90, mix("#3f8a66", JUNGLE_HAZE, 0.45)) + cliff + falls
            + far_trees(rng, 230, 70, mix("#3f9a5a", JUNGLE_HAZE, 0.3))
            + far_trees(rng, 100, 50, mix("#4fae5a", JUNGLE_HAZE, 0.2)) + far_mist(160, 80, JUNGLE_HAZE, 0.5))


def giant_leaf(rng):
    turn = rng.uniform(-50, 50)
    leaf = blade(0, 0, 260, turn, 0.6)
    return (fill(leaf, linear(JUNGLE_LEAF.base, JUNGLE_LEAF.dark))
            + stroke(f"M0 0L{polar(240, turn)[0]:.0f} {polar(240, turn)[1]:.0f}", JUNGLE_LEAF.light, 5, opacity=0.5))


def jungle_ground(rng):
    stream = (stroke(spline([(1300, 500), (1140, 200), (1180, -150), (1100, -500), (1150, -780)]), WATER.base, 100,
                     opacity=0.75)
              + stroke(spline([(1300, 500), (1140, 200), (1180, -150), (1100, -500), (1150, -780)]), WATER.light, 26,
                       opacity=0.6))
    stones = sprinkle(rng, 26, lambda r: fill(oval(0, 0, 40, 16), "#b9c9a6", opacity=0.55),
                      keep=lambda x, y: abs(x + 200 - y * 0.3) < 160)
    tall = (giant_leaf, lambda r: fern(JUNGLE_LEAF, 170), lambda r: tree(r, JUNGLE_LEAF))
    low = (lambda r: fern(JUNGLE_LEAF, 130), lambda r: mushroom(WARM), lambda r: put(giant_leaf(r), 0, 0, 0.6))
    return (turf(rng, MOSS_FLOOR, JUNGLE_HAZE) + stream + stones
            + sprinkle(rng, 150, lambda r: tuft(r, MOSS_FLOOR.dark))
            + sprinkle(rng, 40, lambda r: flower(r.choice(("#ff8fac", "#fff3a0", "#ffb86b")), MOSS_FLOOR.dark))
            + edges(rng, tall, low, 30) + vignette("#0f3a2a", 0.3))


# The leafy theatre: a clearing with its aisle of flagstones, scattered petals and lanterns overhead.

CLEARING = Tone("#d6eea0", "#9bcf6e", "#5c9a52")
DUSK_HAZE = "#ffe6d6"


def theatre_sky(rng):
    return (sky_fill((0, "#5a4fa8"), (0.45, "#c27fc0"), (0.8, "#ffc2a0"), (1, "#fff0c8"))
            + glow(-400, -780, 520, "#fff0c0", 0.8)
            + sky_clouds(rng, ((-900, 700, 1.4), (100, 880, 1.6), (800, 640, 1.3)), Tone("#ffe6d6", "#ffc0c8", "#d98ab8"),
                         0.6))


def theatre_far(rng):
    line = [(x, -300 - 50 * math.cos(x / 380)) for x in range(-1150, 1200, 60)]
    lights = "".join(glow(x, y + 16, 30, LAMPLIGHT, 0.8) + fill(disc(x, y + 16, 8), LAMPLIGHT) for x, y in line[::2])
    arch = "".join(put(foliage(rng, x, 0, 130, 100, tinted(LEAF, DUSK_HAZE, 0.35)), 0, -380 - 120 * math.cos(x / 900))
                   for x in range(-1150, 1200, 160))
    return (far_ridge(rng, 280, 60, mix("#b08ab8", DUSK_HAZE, 0.35)) + arch
            + far_trees(rng, 180, 60, mix("#7ab07a", DUSK_HAZE, 0.35)) + stroke(spline(line), mix(BARK.dark, DUSK_HAZE, 0.3), 4)
            + lights + far_mist(80, 50, DUSK_HAZE, 0.5))


def theatre_ground(rng):
    aisle = "".join(put(fill(patch(rng, 0, 0, 48, 20), "#eadfca", opacity=0.5), side * 58 * near_scale(y)
                        + rng.uniform(-10, 10), y, near_scale(y))
                    for y in range(HORIZON + 40, 800, 56) for side in (-1, 1))
    petals = sprinkle(rng, 120, lambda r: fill(blade(0, 0, 14, r.uniform(0, 360), 0.5), r.choice(("#ffc2dc", "#ff8fac",
                                                                                                   "#fff3a0"))))
    tall = (lambda r: lamp_post(), lambda r: tree(r, BLOSSOM), lambda r: bush(r, LEAF, BLOSSOM))
    low = (lambda r: bush(r, LEAF, BLOSSOM), lambda r: stump(), lambda r: fern(LEAF, 110))
    return (turf(rng, CLEARING, DUSK_HAZE) + aisle + petals + sprinkle(rng, 90, lambda r: tuft(r, CLEARING.dark))
            + edges(rng, tall, low, 24) + vignette("#5a2f5a", 0.22))


# The moon meadow: a night meadow under a huge low moon, with glowing mushrooms and fireflies.

NIGHT_TURF = Tone("#8fb4cc", "#5a86a4", "#2f5272")
NIGHT_HAZE = "#8fa6d9"
GLOW = "#9dffe6"


def moon_sky(rng):
    return (sky_fill((0, "#0f1638"), (0.5, "#24306a"), (0.85, "#4a5a9c"), (1, "#7a86c2")) + sky_stars(rng, 140, 150)
            + moon(-250, -470, 330, Tone("#fffbe8", "#ffeeb0", "#e6c27a"))
            + sky_clouds(rng, ((-850, 520, 1.4), (650, 760, 1.7)), Tone("#8a96d0", "#5a66a8", "#3a4480"), 0.5))


def moon_far(rng):
    glows = "".join(glow(rng.uniform(-1150, 1150), -rng.uniform(20, 160), 24, GLOW, 0.7) for _ in range(26))
    return (far_ridge(rng, 260, 70, "#2f3f78") + far_trees(rng, 150, 56, "#24325f")
            + far_ridge(rng, 80, 20, "#2a4468") + glows + far_mist(60, 50, NIGHT_HAZE, 0.3))


def glowing_mushroom(rng):
    cap = rng.choice((Tone("#d2fff4", "#4fe0c4", "#1f8f9c"), Tone("#f2d6ff", "#b36ef0", "#6a2fb0")))
    return glow(0, -60, 110, cap.base, 0.5) + mushroom(cap, Tone("#e6ecff", "#b9c2e6", "#7a86b8"))


def moon_ground(rng):
    moonlight = fill(oval(-250, -200, 900, 320), radial((0, "#fff6d0", 0.18), (1, "#fff6d0", 0)))
    flies = sprinkle(rng, 50, lambda r: glow(0, -40, 22, "#fff6a0", 0.7) + fill(disc(0, -40, 3), "#fff6a0"))
    night_fern = Tone("#4f8a9c", "#2f5c78", "#1a3656")
    tall = (glowing_mushroom, lambda r: crystals(PURPLE), lambda r: fern(night_fern, 140))
    low = (glowing_mushroom, lambda r: rock(r, Tone("#a9a5cc", "#6b6796", "#3f3a66")), lambda r: fern(night_fern, 110))
    return (turf(rng, NIGHT_TURF, NIGHT_HAZE) + moonlight + sprinkle(rng, 110, lambda r: tuft(r, NIGHT_TURF.dark))
            + sprinkle(rng, 40, lambda r: flower(r.choice(("#c7b3ff", "#9dffe6")), NIGHT_TURF.dark)) + flies
            + edges(rng, tall, low, 26) + vignette("#0a1030", 0.35))


LOCATIONS = (
    Location("Village", village_sky, village_far, village_ground, village),
    Location("Gym", gym_sky, gym_far, gym_ground, gym),
    Location("Winter", winter_sky, winter_far, winter_ground, winter),
    Location("Beach", beach_sky, beach_far, beach_ground, beach),
    Location("Jungle", jungle_sky, jungle_far, jungle_ground, jungle),
    Location("Theatre", theatre_sky, theatre_far, theatre_ground, theatre),
    Location("Moon", moon_sky, moon_far, moon_ground, moon_items),
)


def pictures():
    for location in LOCATIONS:
        rng = Random(location.name)
        sky, far, ground = location.sky(rng), location.far(rng), location.ground(rng)
        folder = f"Locations/{location.name}"
        yield f"{folder}/Sky", picture(SKY_WIDTH, SKY_HEIGHT, sky, origin=(0.5, 1), pivot=(0.5, 0), density=0.3,
                                       still=True)
        yield f"{folder}/Far", picture(FAR_WIDTH, FAR_HEIGHT, far, origin=(0.5, 1), pivot=(0.5, 0), density=0.5,
                                       still=True)
        yield f"{folder}/Ground", picture(GROUND_WIDTH, GROUND_HEIGHT, ground, density=0.7, still=True)
        # The three as the screen shows them, the back of the grid and the sky above it, with three landmarks.
        # The largest three of the five landmarks, which come first in a location's list.
        largest = sorted(list(location.items.ITEMS.items())[:5], key=lambda item: -item[1][0][0] * item[1][0][1])[:3]
        landmarks = "".join(put(standing(size, draw, Random(decoration_id)), x, y, scale)
                            for (decoration_id, (size, draw)), (x, y, scale) in zip(largest, THUMB_SPOTS))
        scene = (group(sky, at=(0, -GROUND_HEIGHT / 2 + 60)) + group(far, at=(0, -GROUND_HEIGHT / 2 + 60))
                 + group(ground) + landmarks)
        scale = THUMB_WIDTH / 1500
        yield f"CollectionBackgrounds_Thumbs/{location.name}", picture(THUMB_WIDTH, THUMB_HEIGHT,
                                                                       group(scene, scale=scale, at=(0, 560 * scale)))

"""The map's ground, a tile for each biome.

Every tile begins and ends in the middle of the same river, on the same bridge, so any two join without a seam.
"""

import json
from dataclasses import dataclass, replace
from pathlib import Path
from random import Random

from scenery import *

ROUTES = json.loads(Path(__file__).with_name("routes.json").read_text())
WIDTH = 1080
RIVER = Tone("#b8f0fa", "#4fbde6", "#2f94d1")
RIVER_HALF_WIDTH = 78


@dataclass
class Biome:
    """The colours of one landscape, and what grows there by size. Plants are functions of a Random."""

    turf: Tone
    path: Tone
    water: Tone
    tall: tuple
    low: tuple
    tiny: tuple
    afloat: object


class Route:
    """Where the path, the pond and the clearings lie on a tile, with y turned downwards."""

    def __init__(self, name):
        data = ROUTES[name]
        self.edge = data["height"] / 2
        self.pond = data["pond"][0], -data["pond"][1]
        self.clearings = [(x, -y) for x, y in data["clearings"]]
        nodes = [(x, -y) for x, y in data["nodes"]]
        self.way = [(0, self.edge), (0, self.edge - 130)] + nodes + [(0, 130 - self.edge), (0, -self.edge)]

    def distance(self, point):
        return min(math.dist(point, (ax + (bx - ax) * i / 6, ay + (by - ay) * i / 6))
                   for (ax, ay), (bx, by) in zip(self.way, self.way[1:]) for i in range(7))

    def is_free(self, x, y, radius, height):
        """Whether a plant that stands here hides none of the path, the water or a clearing."""
        if abs(y) > self.edge - 135 or y - height < 20 - self.edge:
            return False
        return all(self.distance((x, level)) > 84 + radius
                   and math.hypot(x - self.pond[0], (level - self.pond[1]) * 1.5) > 200 + radius * 0.7
                   and (radius < 20 or all(math.dist((x, level), (cx, cy - 90)) > 150 + radius * 0.7
                                           for cx, cy in self.clearings))
                   for level in (y, y - height * 0.65))


def plant(rng, route, kinds, tries, radius, height, taken, inner=0):
    """(y, element) for each try that finds room at least `inner` from the middle."""
    for _ in range(tries):
        x, y = rng.choice((-1, 1)) * rng.uniform(inner, WIDTH / 2 + radius * 0.3), rng.uniform(-route.edge, route.edge)
        is_crowded = any(math.dist((x, y), other) < (radius + size) * 0.72 for other, size in taken)
        if not is_crowded and route.is_free(x, y, radius, height):
            taken.append(((x, y), radius))
            yield y, put(rng.choice(kinds)(rng), x, y, rng.uniform(0.72, 0.98))


def turf(rng, edge, tone):
    def patches(count, colour, size, opacity):
        return "".join(fill(patch(rng, rng.uniform(-540, 540), rng.uniform(-edge, edge), size * rng.uniform(0.5, 1.2),
                                  size * 0.36), colour, opacity=opacity) for _ in range(count))

    whole = box(-WIDTH / 2, -edge, WIDTH, 2 * edge)
    return (fill(whole, tone.base)
            + group(patches(16, tone.light, 340, 0.5), patches(12, tone.dark, 300, 0.25), blur=36)
            + patches(44, tone.light, 90, 0.26) + patches(26, tone.dark, 70, 0.1)
            + fill(whole, linear((0, tone.dark, 0.55), (0.22, tone.dark, 0), (0.78, tone.dark, 0), (1, tone.dark, 0.55),
                                 to=(1, 0))))


def path(rng, route, biome):
    way, tone = spline(route.way), biome.path
    pebbles = "".join(shaded(oval(ax + (bx - ax) * share + rng.uniform(-30, 30), ay + (by - ay) * share
                                  + rng.uniform(-30, 30),
                                  size, size * 0.65), Tone(tone.light, mix(tone.base, tone.dark, 0.4), tone.dark),
                             shift=(-1, -3))
                      for (ax, ay), (bx, by) in zip(route.way[1:-1], route.way[2:-1])
                      for share, size in ((0.35, 6), (0.45, 11), (0.55, 5), (0.65, 8)))
    return (stroke(way, biome.turf.light, 176, opacity=0.4) + stroke(way, biome.turf.dark, 142, opacity=0.5)
            + stroke(way, tone.dark, 130) + group(stroke(way, tone.base, 118), at=(0, 5))
            + group(stroke(way, tone.light, 60, opacity=0.6), at=(0, 5), blur=9) + pebbles)


def pond(rng, route, biome):
    shore, water = patch(rng, 0, 0, 185, 112), biome.water
    ripples = stroke("M-90 10q20-8 40 0M30-30q24-8 48 0M10 56q18-7 36 0", water.light, 5, opacity=0.7)
    return put(stroke(shore, biome.turf.dark, 40, opacity=0.35) + stroke(shore, biome.path.base, 26)
               + fill(shore, mix(biome.path.dark, PLUM, 0.25))
               + group(group(fill(shore, radial(water.dark, water.base, mix(water.base, water.light, 0.6), radius=0.6)),
                             at=(0, 16)), ripples, clip=shore)
               + "".join(put(biome.afloat(rng), x, y, scale)
                         for x, y, scale in ((-70, -24, 0.9), (80, 22, 1.1), (-34, 56, 0.7)))
               + put(reeds(biome.turf), -160, 44) + put(reeds(biome.turf), 130, -62, 0.8)
               + put(rock(rng), 96, 116, 0.55), *route.pond)


def river(rng, edge, biome, side):
    """Half of the river: at the top of the tile for side -1, at the bottom for 1."""
    bank = spline([(x, side * (edge - RIVER_HALF_WIDTH - (rng.uniform(-16, 26) if abs(x) > 130 else 0)))
                   for x in range(-600, 601, 120)])
    water = f"{bank}V{side * (edge + 40)}H-600Z"
    # Only the far bank shows its face.
    face = stroke(bank, mix(biome.path.dark, PLUM, 0.25), 44) if side > 0 else ""
    ripples = "".join(f"M{x + rng.uniform(-30, 30):.0f} {side * (edge - rng.uniform(14, 36)):.0f}q16-7 32 0t32 0"
                      for x in (-470, -280, 190, 390))
    return (stroke(bank, biome.turf.dark, 44, opacity=0.35) + stroke(bank, biome.path.base, 26)
            + fill(water, RIVER.base)
            + group(stroke(bank, RIVER.light, 76 if side > 0 else 44, opacity=0.35),
                    stroke(bank, WHITE, 54 if side > 0 else 12, opacity=0.7), face, clip=water)
            + stroke(ripples, RIVER.light, 5))


def bridge(y):
    planks = "".join(fill(box(-78, i * 30 - 13, 156, 27, 5), linear(WOOD.light, WOOD.base if i % 2 else "#cf8f4f"))
                     for i in range(-4, 5))
    posts = "".join(fill(box(68, top, 26, 44, 9), linear(WOOD.base, BARK.dark))
                    + fill(oval(81, top + 7, 13, 9), WOOD.light)
                    for top in (-152, -62, 28, 100))
    return put(fill(box(-96, -70, 212, 150, 10), RIVER.dark, opacity=0.55)
               + fill(box(-80, -136, 160, 278, 8), BARK.dark) + planks
               + mirrored(stroke("M81-138V116", BARK.dark, 15), stroke("M80-138V116", WOOD.base, 8), posts), 0, y)


def tile(rng, route, biome):
    taken = []
    plants = [*plant(rng, route, biome.tall, 420, 96, 270, taken, 230),
              *plant(rng, route, biome.low, 130, 54, 70, taken),
              *plant(rng, route, biome.tiny, 420, 18, 24, taken)]
    glades = "".join(fill(oval(x, y - 10, 230, 110), radial((0.3, biome.turf.light, 0.8), (1, biome.turf.light, 0)))
                     for x, y in route.clearings)
    return picture(WIDTH, int(2 * route.edge), turf(rng, route.edge, biome.turf), glades, path(rng, route, biome),
                   pond(rng, route, biome),
                   *(river(rng, route.edge, biome, side) + bridge(side * route.edge) for side in (-1, 1)),
                   *(element for _, element in sorted(plants)), still=True)


def blooms(*colours):
    return lambda rng: flower(rng.choice(colours))


def grass(tone):
    return lambda rng: tuft(rng, rng.choice((tone.dark, tone.light)))


def biomes():
    lawn, shade = Tone("#bdec7c", "#82cf5e", "#3f9a4c"), Tone("#a5e0a0", "#62bd86", "#2f8566")
    straw, snow = Tone("#fbe490", "#dfb955", "#b07a35"), Tone(WHITE, "#dcecfb", "#96b4e0")
    heath = Tone("#9a86cc", "#6a58a3", "#3a2f6e")
    glowing, ice = Tone("#d0fff2", "#4fe0c4", "#1f8f9c"), Tone(WHITE, "#a8e2fa", "#5ca3e0")
    violet = Tone("#e08fe0", "#9c4fb8", "#552a80")
    return {
        "Meadow": Biome(
            lawn, Tone("#fff3cf", "#f6dfa6", "#c99a5a"), RIVER,
            (tree, tree, lambda rng: tree(rng, fruit=RED), lambda rng: tree(rng, BLOSSOM)),
            (bush, lambda rng: bush(rng, fruit=BERRY), lambda rng: put(rock(rng), 0, 0, 0.7), lambda _: fence(3)),
            (grass(lawn), grass(lawn), blooms(WHITE, "#ffc4dd", "#fff3a0")),
            lambda rng: lily_pad(bloom=rng.choice((None, BLOSSOM)))),
        "Fernwood": Biome(
            shade, Tone("#efd6a5", "#d6b27c", "#94693f"), Tone("#b8fae6", "#3fc4c4", "#1f8a9e"),
            (lambda _: pine(Tone("#4aa583", "#1f705f", "#123f45")),
             lambda _: pine(Tone("#6cbf6a", "#27784a", "#14483a")),
             lambda rng: tree(rng, Tone("#8fdc78", "#3a9e58", "#1b6148"))),
            (lambda _: fern(PINE, 130), lambda _: fern(GREEN, 110), lambda _: mushroom(),
             lambda _: put(stump(), 0, 0, 0.8),
             lambda rng: rock(rng, moss=LEAF)),
            (grass(shade), grass(shade), blooms("#b8dcff", WHITE), lambda _: put(mushroom(WARM), 0, 0, 0.36)),
            lambda rng: lily_pad(bloom=rng.choice((None, GOLD)))),
        "Harvest": Biome(
            straw, Tone("#fff6e0", "#f7e2c0", "#b5794a"), RIVER,
            (lambda rng: tree(rng, AMBER), lambda rng: tree(rng, RUST),
             lambda rng: tree(rng, Tone("#fff09a", "#f2c53a", "#bd8a24"))),
            (lambda _: pumpkin(), lambda rng: bush(rng, RUST),
             lambda rng: bush(rng, Tone("#d6dc6e", "#9cad42", "#5f7a35"), PURPLE),
             lambda _: fence(3)),
            (grass(straw),
             lambda rng: fill(blade(0, 0, 30, rng.uniform(40, 320), 0.5), rng.choice((RUST.base, AMBER.dark)))),
            lambda rng: fill(blade(-16, 0, 44, rng.uniform(60, 120), 0.5), linear(*RUST))),
        "Frost": Biome(
            snow, Tone("#e0d6e8", "#c4b8d6", "#8a80b0"), Tone(WHITE, "#b5e8fa", "#86c8f0"),
            (lambda _: pine(snow=FROST), lambda _: pine(Tone("#8fc9d9", "#4a8fb0", "#2f5c8a"), FROST),
             lambda rng: tree(rng, ice)),
            (lambda rng: rock(rng, moss=FROST), lambda rng: bush(rng, FROST, RED),
             lambda _: put(crystals(ice), 0, 0, 0.7)),
            (lambda _: fill(twinkle(0, 0, 13), WHITE),
             lambda _: shaded("M-30 0Q0-30 30 0Q0 8-30 0Z", FROST, shift=(-3, -4)),
             lambda rng: tuft(rng, snow.dark)),
            lambda _: fill(twinkle(0, 0, 24), WHITE)),
        "Thornmarsh": Biome(
            heath, Tone("#e6d6f0", "#c7b2dc", "#6e5496"), glowing,
            (lambda rng: tree(rng, violet, DUSK, glowing),
             lambda _: pine(Tone("#6f9cc4", "#3f5c94", "#262f63"), bark=DUSK),
             lambda rng: ground_shadow(80) + bare_tree(rng, "#2b1f4f", 105, 28)),
            (lambda _: glow(0, -50, 120, glowing.base, 0.6)
             + mushroom(glowing), lambda _: put(crystals(PURPLE), 0, 0, 0.7),
             lambda _: thorn_vine([(-30, 0)] + curl(10, -60, 50, 250, 400), "#2b1f4f", 10),
             lambda rng: rock(rng, heath, glowing)),
            (grass(heath), grass(heath), lambda _: glow(0, -10, 26, LAMPLIGHT, 0.7)
             + fill(disc(0, -10, 3.5), LAMPLIGHT)),
            lambda _: lily_pad(PINE, PURPLE)),
    }


def pictures():
    for name, biome in biomes().items():
        yield f"Map/Ground/{name}", tile(Random(name), Route("saga"), biome)
    orchard = replace(biomes()["Meadow"],
                      tall=(lambda rng: tree(rng, BLOSSOM), lambda rng: tree(rng, PURPLE, fruit=GOLD)))
    yield "Map/Ground/Challenge", tile(Random("Challenge"), Route("challenge"), orchard)

"""Pieces that the village's decorations are built from, on top of the scenery's plants and buildings.

Everything stands on (0, 0) and is drawn at 100 units to a tile, lit from the upper left. The plum outline is not
drawn here: `inked` puts one round a whole decoration, so that pieces can overlap freely.
"""

import math
import subprocess
from io import BytesIO

from scenery import *

INK = 6
# Glass, water and ice.
WATER = Tone("#c9f3ff", "#5cc3ea", "#2a7fb8")
ICE = Tone("#f2fcff", "#b9e6f7", "#6fb1d6")
STRAW = Tone("#fff0a8", "#f2c94c", "#b98a26")
DRIFT = Tone("#eee4d6", "#bfae98", "#857260")
SHELL = Tone("#fff1ea", "#ffc9b8", "#d98b86")
MOSS = Tone("#c8ec7a", "#6fb548", "#2f7d3e")
JUNGLE = Tone("#7fe08a", "#24a05a", "#0f5e44")
PETAL = Tone("#ffc2dc", "#ff6fa5", "#c2336f")
VELVET = Tone("#d98bd9", "#9c3a9c", "#5e1f66")
NIGHT_GLOW = "#9dffe6"
MOON_GLOW = "#fff4c2"


def inked(*elements, width=INK):
    """The elements with one plum line round everything that they cover, as touchable things have."""
    edge = define("filter",
                  '<feComponentTransfer in="SourceAlpha" result="solid"><feFuncA type="linear" slope="3" intercept="-1"/>'
                  f'</feComponentTransfer><feMorphology in="solid" operator="dilate" radius="{width}" result="wide"/>'
                  f'<feFlood flood-color="{PLUM}"/><feComposite in2="wide" operator="in" result="line"/>'
                  '<feMerge><feMergeNode in="line"/><feMergeNode in="SourceGraphic"/></feMerge>',
                  x="-30%", y="-30%", width="160%", height="160%", color_interpolation_filters="sRGB")
    return group(*elements, filter=edge)


def lines(outline, colour, width=3.5, opacity=0.5):
    return stroke(outline, colour, width, opacity=opacity)


def plank(x, y, width, height, tone=WOOD, grain=True):
    """A board from its top left corner, with a grain line."""
    shape = box(x, y, width, height, min(width, height) * 0.3)
    detail = lines(f"M{x + width * 0.15:g} {y + height * 0.5:g}H{x + width * 0.7:g}", tone.dark, 2.5, 0.4) if grain else ""
    return shaded(shape, tone, detail, shift=(-4, -3))


def post(x, height, thickness=16, tone=WOOD, y=0):
    """An upright stick that stands on (x, y)."""
    return shaded(box(x - thickness / 2, y - height, thickness, height + 4, thickness * 0.4), tone, shift=(-5, 0))


def log(length, radius, tone=BARK, end=SAND):
    """A log lying across, with its cut end towards the viewer's left."""
    body = box(-length / 2, -2 * radius, length, 2 * radius, radius)
    bark = lines("".join(f"M{x:g} {-2 * radius + 6:g}Q{x + 12:g} {-radius:g} {x:g} -6"
                         for x in range(int(-length / 2 + radius * 1.2), int(length / 2), 34)), tone.dark, 3, 0.35)
    face = (fill(oval(-length / 2 + radius * 0.7, -radius, radius * 0.72, radius * 0.98), end.base)
            + lines(oval(-length / 2 + radius * 0.7, -radius, radius * 0.4, radius * 0.6), end.dark, 2.5, 0.6))
    return shaded(body, tone, bark, shift=(-6, -6)) + face


def pebble(rx, ry, tone=ROCK):
    return shaded(oval(0, -ry, rx, ry), tone, shine(-rx * 0.35, -ry * 1.35, rx * 0.28, ry * 0.2, opacity=0.5),
                  shift=(-rx * 0.2, -ry * 0.25))


def ring_of_stones(rx, ry, tone=ROCK, count=11, size=22, back=True):
    """Pebbles round an oval: the back half, or the front half that hides the foot of what stands inside."""
    stones = ""
    for i in range(count):
        turn = math.pi * i / (count - 1)
        x, y = -rx * math.cos(turn), ry * math.sin(turn) * (-1 if back else 1)
        stones += put(pebble(size * (1.1 - 0.1 * (i % 2)), size * 0.75), x, y + size * 0.5)
    return stones


def water(rx, ry, tone=WATER, ripples=True):
    """A flat pool seen from above, lighter at its far edge."""
    pool = oval(0, 0, rx, ry)
    rings = "".join(stroke(oval(rx * dx, ry * dy, rx * size, ry * size * 0.45), WHITE, 3, opacity=0.45)
                    for dx, dy, size in ((-0.25, -0.2, 0.3), (0.3, 0.15, 0.22))) if ripples else ""
    return (fill(pool, linear(tone.light, tone.base, tone.dark))
            + group(fill(oval(-rx * 0.1, -ry * 0.55, rx * 0.7, ry * 0.25), WHITE, opacity=0.3), rings, clip=pool))


def roof_of_leaves(half, y, tone=LEAF, rows=2):
    """A thatch of pointed leaves that hangs down from its ridge at (0, y)."""
    leaves = ""
    for row in range(rows):
        count = 4 + row * 2
        for i in range(count):
            x = -half + (i + 0.5) * 2 * half / count
            leaves += shaded(blade(x * 0.9, y + row * half * 0.28, half * 0.55, 180 + x / half * 28, 0.42),
                             tinted(tone, WHITE, 0.12 * (rows - row)), shift=(-4, -3))
    return leaves


def flags(points, tones, size=34):
    """Pennants that hang from a line through the points."""
    drawn = ""
    for i, (a, b) in enumerate(zip(points, points[1:])):
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + size)
        tone = tones[i % len(tones)]
        drawn += shaded(polygon([a, b, mid], 3), tone, shift=(-3, -2))
    return stroke(spline(points), BARK.dark, 3) + drawn


def sag(start, end, depth, steps=8):
    return [(start[0] + (end[0] - start[0]) * i / steps,
             start[1] + (end[1] - start[1]) * i / steps + depth * math.sin(math.pi * i / steps)) for i in range(steps + 1)]


def barrel(radius, height, tone=WOOD, band=STONE, top=None):
    body = f"M{-radius * 0.9:g} 0Q{-radius * 1.1:g} {-height / 2:g} {-radius * 0.9:g} {-height:g}H{radius * 0.9:g}" \
           f"Q{radius * 1.1:g} {-height / 2:g} {radius * 0.9:g} 0Z"
    staves = lines("".join(f"M{x:g} {-height + 4:g}V-4" for x in (-radius * 0.45, 0, radius * 0.45)), tone.dark, 3, 0.4)
    bands = "".join(fill(box(-radius * 1.05, y, radius * 2.1, 9, 4), band.dark) for y in (-height * 0.8, -height * 0.25))
    lid = put(water(radius * 0.88, radius * 0.26) if top == "water" else fill(oval(0, 0, radius * 0.9, radius * 0.26),
                                                                             tone.light), 0, -height)
    return shaded(body, tone, staves, bands, shift=(-8, 0)) + lid


def acorn(radius, tone=WOOD, cap=BARK):
    nut = f"M{-radius:g} {-radius:g}Q{-radius:g} {radius * 0.2:g} 0 {radius * 0.9:g}Q{radius:g} {radius * 0.2:g} " \
          f"{radius:g} {-radius:g}Z"
    scales = lines("".join(f"M{-radius + i * radius / 3:g} {-radius * 1.3:g}l{radius / 6:g} {radius * 0.3:g}"
                           for i in range(6)), cap.dark, 2.5, 0.5)
    return (shaded(nut, tone, shine(-radius * 0.45, -radius * 0.3, radius * 0.2, radius * 0.12), shift=(-6, -4))
            + shaded(f"M{-radius * 1.12:g} {-radius * 0.9:g}Q0 {-radius * 1.9:g} {radius * 1.12:g} {-radius * 0.9:g}Z",
                     cap, scales) + stroke(f"M0 {-radius * 1.45:g}q2 -14 12 -18", cap.dark, 7))


def gourd(rx, ry, tone, ribs=True, stalk=LEAF):
    body = f"M0 {-2 * ry:g}C{rx * 0.5:g} {-2 * ry:g} {rx:g} {-ry * 1.45:g} {rx:g} {-ry * 0.8:g}C{rx:g} {-ry * 0.15:g} " \
           f"{rx * 0.6:g} 2 0 2C{-rx * 0.6:g} 2 {-rx:g} {-ry * 0.15:g} {-rx:g} {-ry * 0.8:g}C{-rx:g} {-ry * 1.45:g} " \
           f"{-rx * 0.5:g} {-2 * ry:g} 0 {-2 * ry:g}Z"
    rib = lines(f"M{-rx * 0.45:g} {-ry * 1.9:g}Q{-rx * 0.75:g} {-ry:g} {-rx * 0.4:g} 0M{rx * 0.45:g} {-ry * 1.9:g}"
                f"Q{rx * 0.75:g} {-ry:g} {rx * 0.4:g} 0", tone.dark, 3, 0.3) if ribs else ""
    return shaded(body, tone, rib, shine(-rx * 0.45, -ry * 1.35, rx * 0.18, ry * 0.1), shift=(-rx * 0.2, -6)) + stroke(
        f"M0 {-2 * ry + 4:g}q-2 -16 12 -24", stalk.dark, 8)


def lamp(x, y, light=LAMPLIGHT, radius=16):
    """A small glowing bulb at (x, y)."""
    return (fill(disc(x, y, radius), radial(WHITE, light, mix(light, ORANGE.base, 0.5)))
            + fill(disc(x - radius * 0.35, y - radius * 0.35, radius * 0.3), WHITE, opacity=0.8))


def halo(x, y, radius, colour=LAMPLIGHT, opacity=0.55):
    return glow(x, y, radius, colour, opacity)


def bloom(radius, tone, centre=GOLD, petals=6):
    ring = "".join(blade(0, 0, radius, 360 * i / petals, 0.55) for i in range(petals))
    inner = "".join(blade(0, 0, radius * 0.6, 360 * (i + 0.5) / petals, 0.5) for i in range(petals))
    return (shaded(ring, tone, shift=(-radius * 0.15, -radius * 0.1))
            + fill(inner, tinted(tone, WHITE, 0.35).base, opacity=0.9)
            + fill(disc(0, 0, radius * 0.24), ball(centre)))


def stalk(height, colour=LEAF.dark, lean=0, width=8):
    return stroke(f"M0 0Q{lean * 0.2:g} {-height * 0.5:g} {lean:g} {-height:g}", colour, width)


def star_shape(radius):
    return star(0, 0, radius, inner=0.5, rounding=radius * 0.12)


def crescent(radius):
    return f"M{radius * 0.2:g} {-radius:g}A{radius:g} {radius:g} 0 1 0 {radius:g} {radius * 0.25:g}" \
           f"A{radius * 0.78:g} {radius * 0.78:g} 0 0 1 {radius * 0.2:g} {-radius:g}Z"


def standing(size, draw, rng):
    """A decoration with its shadow, its foot this far in front of the middle of its footprint of tiles."""
    width, depth = size
    body, over = draw(rng)
    foot = depth * 30
    return group(contact_shadow(0, 2, width * 46, depth * 15, 0.32), inked(body), over, at=(0, foot))


def measure(svg_text, scale=0.25):
    """The box of what a picture covers, in its own units: (left, top, right, bottom)."""
    from PIL import Image  # Imported late: a family that measures nothing should not pay for it.

    result = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=svg_text.encode(), capture_output=True,
                            check=True)
    image = Image.open(BytesIO(result.stdout)).getchannel("A").point(lambda alpha: 255 if alpha > 10 else 0)
    box_ = image.getbbox()
    return None if box_ is None else tuple(side / scale for side in box_)

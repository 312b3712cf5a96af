"""Drawing for characters: shaded, outlined shapes that know their own extent.

Every part of a character is drawn in place, around the character's origin (x right, y down). `part` crops it and puts
the sprite's pivot on that origin, so a rig needs no offsets and a portrait is just the parts laid over each other.
Paths use the absolute commands M, L, Q, C and Z only.
"""
import math
import re

import drawing as svg
from drawing import PLUM, WHITE, mix

OUTLINE = 5.5
CURVE_SAMPLES = 12
CROP_MARGIN = 2


class Drawing:
    """SVG markup and the points that it reaches. `a + b` lays b over a."""

    def __init__(self, markup="", points=()):
        self.markup, self.points = markup, list(points)

    def __add__(self, other):
        return Drawing(self.markup + other.markup, self.points + other.points)

    def placed(self, x=0, y=0, turn=0, scale=1, flip=False):
        """Flipped and scaled, turned clockwise by degrees, then moved."""
        sx, cos, sin = -scale if flip else scale, math.cos(math.radians(turn)), math.sin(math.radians(turn))
        points = [(x + px * sx * cos - py * scale * sin, y + px * sx * sin + py * scale * cos) for px, py in self.points]
        transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {scale:.4f})"
        return Drawing(f'<g transform="{transform}">{self.markup}</g>', points)

    def turned(self, degrees, x, y):
        return self.placed(-x, -y).placed(x, y, degrees)

    def mirrored(self):
        return self.placed(flip=True)

    def paired(self):
        return self + self.mirrored()

    def within(self, path):
        return Drawing(svg.group(self.markup, clip=path))

    def box(self):
        xs, ys = zip(*self.points)
        left, top = math.floor(min(xs)) - CROP_MARGIN, math.floor(min(ys)) - CROP_MARGIN
        return left, top, math.ceil(max(xs)) + CROP_MARGIN - left, math.ceil(max(ys)) + CROP_MARGIN - top


NOTHING = Drawing()


def group(drawings):
    return sum(drawings, NOTHING)


def _reach(path, margin):
    points = []
    for command, numbers in re.findall(r"([MLQC])([^MLQCZ]*)", path):
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+", numbers)]
        controls = list(zip(values[::2], values[1::2]))
        if command in "ML":
            points += controls
            continue
        controls.insert(0, points[-1])
        order = len(controls) - 1
        for step in range(1, CURVE_SAMPLES + 1):
            t = step / CURVE_SAMPLES
            weights = [math.comb(order, i) * t**i * (1 - t) ** (order - i) for i in range(order + 1)]
            points.append(tuple(sum(w * c[axis] for w, c in zip(weights, controls)) for axis in (0, 1)))
    return [(x + dx, y + dy) for x, y in points for dx, dy in ((margin, 0), (-margin, 0), (0, margin), (0, -margin))]


# Colours

def light(color, amount=0.45):
    return mix(color, "#fffbe8", amount)


def dark(color, amount=0.24):
    return mix(color, "#5a1f5c", amount)


# Paths

def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = rx * 0.5523, ry * 0.5523
    numbers = (x - rx, y, x - rx, y - ky, x - kx, y - ry, x, y - ry, x + kx, y - ry, x + rx, y - ky, x + rx, y,
               x + rx, y + ky, x + kx, y + ry, x, y + ry, x - kx, y + ry, x - rx, y + ky, x - rx, y)
    return ("M{:.1f} {:.1f}" + ("C" + "{:.1f} " * 6) * 4 + "Z").format(*numbers)


def slab(left, top, right, bottom, radius):
    r = radius
    return (f"M{left + r} {top}L{right - r} {top}Q{right} {top} {right} {top + r}L{right} {bottom - r}"
            f"Q{right} {bottom} {right - r} {bottom}L{left + r} {bottom}Q{left} {bottom} {left} {bottom - r}"
            f"L{left} {top + r}Q{left} {top} {left + r} {top}Z")


def _around(x, y, rx, ry, turns):
    return f"{x + rx * math.sin(turns * math.tau):.1f} {y - ry * math.cos(turns * math.tau):.1f} "


def puff(x, y, rx, ry, lobes, bulge):
    """An oval with a scalloped edge: fur, wool, cloud."""
    path = "M" + _around(x, y, rx, ry, 0)
    for i in range(lobes):
        path += "C" + "".join(_around(x, y, rx + bulge, ry + bulge, (i + at) / lobes) for at in (0.12, 0.88))
        path += _around(x, y, rx, ry, (i + 1) / lobes)
    return path + "Z"


def star(x, y, radius, points=5, waist=0.5):
    radii = [radius, radius * waist] * points
    return "M" + "L".join(_around(x, y, r, r, i / len(radii)) for i, r in enumerate(radii)) + "Z"


def petal(length, width):
    """Pointed at both ends; grows upwards from the origin."""
    side, low, high = width * 0.72, -length * 0.2, -length * 0.72
    return f"M0 0C{-side} {low} {-side} {high} 0 {-length}C{side} {high} {side} {low} 0 0Z"


# Paint

def fill(path, color, opacity=1):
    return Drawing(svg.fill(path, color, opacity=opacity), _reach(path, 0))


def line(path, color=PLUM, width=OUTLINE, opacity=1):
    return Drawing(svg.stroke(path, color, width, opacity=opacity), _reach(path, width / 2))


def flat(path, color, outline=OUTLINE):
    return fill(path, color) + line(path, width=outline)


def cord(path, color, width, outline=OUTLINE):
    """A thick outlined line: stems, twigs, legs."""
    shine = line(path, light(color), width * 0.3, 0.8).placed(-width * 0.15, -width * 0.15)
    return line(path, width=width + outline * 1.7) + line(path, color, width) + shine


def radial(path, stops, centre=(0.5, 0.5), radius=0.5):
    """Stops are (offset, colour, opacity)."""
    return fill(path, svg.radial(*stops, centre=centre, radius=radius))


def glow(x, y, rx, ry, color, opacity=1):
    return radial(oval(x, y, rx, ry), [(0, color, opacity), (0.5, color, opacity * 0.7), (1, color, 0)])


def solid(path, color, inside=NOTHING, depth=7, outline=OUTLINE):
    """A shape lit from the top left, with `inside` painted on it, a crescent of shade and the plum outline."""
    paint = radial(path, [(0, light(color), 1), (0.55, color, 1), (1, dark(color, 0.1), 1)], (0.34, 0.28), 0.85)
    crescent = svg.define("mask", svg.fill(path, WHITE) + svg.group(svg.fill(path, "#000"), at=(-depth * 0.8, -depth)))
    shade = Drawing(svg.fill(path, dark(color, 0.7), opacity=0.3, mask=crescent))
    return paint + inside.within(path) + shade + (line(path, width=outline) if outline else NOTHING)


def gleam(x, y, rx, ry, turn=-35, opacity=0.75):
    return fill(oval(0, 0, rx, ry), WHITE, opacity).placed(x, y, turn)


def leaf(length, width, color="#5fc653", outline=OUTLINE):
    vein = line(f"M0 {-length * 0.12}L0 {-length * 0.7}", dark(color, 0.35), outline * 0.55)
    return solid(petal(length, width), color, vein, width / 7, outline)


def sparkle(x, y, radius, color="#fff3a0"):
    path = svg.twinkle(0, 0, radius)
    return (glow(0, 0, radius, radius, color, 0.6) + fill(path, color) + fill(path, WHITE).placed(scale=0.55)).placed(x, y)


def ground_shadow(y, rx, ry):
    return glow(0, y, rx, ry, PLUM, 0.36)


# Sprites

def part(drawing, density):
    left, top, width, height = drawing.box()
    return svg.picture(width, height, drawing.markup, origin=(-left / width, -top / height), density=density,
                       pivot=(round(-left / width, 5), round((top + height) / height, 5)))


def parts(folder, drawings, density=1.5):
    """The sprites of one skin, from a dictionary of picture name to drawing."""
    return [(f"Characters/{folder}/{name}", part(drawing, density)) for name, drawing in drawings.items() if drawing.points]


def shell():
    """The bubble, three cells wide, that holds a captive: a back to stand against and a front to look through."""
    ball = oval(0, 0, 142)
    back = radial(ball, [(0, "#f2fbff", 0.8), (0.7, "#b5e4ff", 0.75), (1, "#8f9df5", 0.85)])
    front = radial(ball, [(0.78, WHITE, 0), (0.97, "#e4f8ff", 0.6), (1, WHITE, 0.8)]) + line(ball, width=5) + line(oval(0, 0, 137), WHITE, 3, 0.8)
    front += line("M-112 -46Q-96 -92 -52 -110", WHITE, 13, 0.85) + fill(oval(-30, -118, 6.5), WHITE, 0.85)
    return {"Back": back, "Front": front + line("M52 114Q98 92 116 48", "#ffc9f0", 8, 0.8)}


def portrait(name, drawing, size, box=None):
    """A square still. Relatives share a box (left, top, width, height), so that they come out at one scale."""
    left, top, width, height = box or drawing.box()
    centred = drawing.placed(-left - width / 2, -top - height / 2).placed(scale=size / max(width, height))
    return f"Characters/Portraits/{name}", svg.picture(size, size, centred.markup)

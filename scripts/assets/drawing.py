"""The shared look, for the `.art.py` families: palette, outlines, paints, glossy shapes and bubbles.

Everything is a string. An *outline* (`disc`, `box`, `star`...) is path data, and outlines add up with `+` into one
silhouette. A *paint* is a colour or a gradient. An *element* (`fill`, `solid`, `group`...) is SVG, and `picture`
wraps elements into a file. Coordinates are SVG's: y points down.
"""

import hashlib
import math
import re
from typing import NamedTuple

# Palette


class Tone(NamedTuple):
    """The three shades of one material."""

    light: str
    base: str
    dark: str


PLUM = "#3b2140"
WHITE = "#ffffff"
OUTLINE_WIDTH = 5

RED = Tone("#ff8f8f", "#f0384a", "#a3132e")
ORANGE = Tone("#ffd08a", "#ff8a1f", "#b8480a")
YELLOW = Tone("#fffbb5", "#ffdf2e", "#c79500")
GREEN = Tone("#bdf58c", "#45bf45", "#17753a")
BLUE = Tone("#a5dcff", "#2f8df5", "#1743ad")
PURPLE = Tone("#e6b8ff", "#a24ff0", "#5a1fa6")
RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)

GO = Tone("#b4f25c", "#4fbd35", "#26822e")
WARM = Tone("#ffd45e", "#f98f22", "#bf5212")
BERRY = Tone("#ff8fac", "#e63c6d", "#9e1c4b")
GOLD = Tone("#fff3a0", "#ffc61f", "#e58200")
SILVER = Tone("#ffffff", "#cdd6e8", "#8b93b5")
WOOD = Tone("#e6ad6e", "#bd7a3e", "#85481f")
CREAM = Tone("#fffdf4", "#fdeecb", "#e6c590")
SAND = Tone("#f6e2b6", "#edd3a0", "#cfab72")
STONE = Tone("#ded9ea", "#b0a9c4", "#766d91")
DUSK = Tone("#8563ab", "#573a7c", "#35224f")
SKY = Tone("#d4f6ff", "#5cc8f5", "#2b84cc")
LEAF = Tone("#b5e86a", "#5cb848", "#2c7d3c")
SNOW = Tone("#ffffff", "#ffffff", "#dcd2e8")


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from one #rrggbb colour to another."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def tinted(tone, colour, amount):
    return Tone(*(mix(shade, colour, amount) for shade in tone))


# Outlines. The round and boxy ones run clockwise, so that added together they merge instead of leaving holes.


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def _point(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def oval(x, y, rx, ry):
    arc = f"A{rx:.1f} {ry:.1f} 0 0 1 "
    return f"M{_point((x - rx, y))}{arc}{_point((x + rx, y))}{arc}{_point((x - rx, y))}Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner."""
    r = min(radius, width / 2, height / 2)
    turn = f"a{r:g} {r:g} 0 0 1 "
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r:g} {y:g}h{across:g}{turn}{r:g} {r:g}v{down:g}{turn}{-r:g} {r:g}"
            f"h{-across:g}{turn}{-r:g} {-r:g}v{-down:g}{turn}{r:g} {-r:g}Z")


def polyline(points):
    return "M" + "L".join(_point(point) for point in points)


def polygon(points, rounding=0):
    """A closed shape whose corners are cut back by `rounding` and curved."""

    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return _point([a + (b - a) * share for a, b in zip(corner, other)])

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, before)}Q{_point(at)} {towards(at, after)}"
                          for before, at, after in corners) + "Z"


def spline(points, closed=False):
    """A smooth curve through the points."""
    ring = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    data = f"M{_point(points[0])}"
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        leave = [b[i] + (c[i] - a[i]) / 6 for i in (0, 1)]
        arrive = [c[i] - (d[i] - b[i]) / 6 for i in (0, 1)]
        data += f"C{_point(leave)} {_point(arrive)} {_point(c)}"
    return data + ("Z" if closed else "")


def star(x, y, radius, points=5, inner=0.52, rounding=0):
    return polygon([polar(radius * (inner if i % 2 else 1), i * 180 / points, x, y) for i in range(2 * points)],
                   rounding)


def twinkle(x, y, radius):
    """A four-pointed glint."""
    tips = [_point(polar(radius, 90 * i, x, y)) for i in range(5)]
    waists = [_point(polar(radius * 0.16, 45 + 90 * i, x, y)) for i in range(4)]
    return f"M{tips[0]}" + "".join(f"Q{waist} {tip}" for waist, tip in zip(waists, tips[1:])) + "Z"


def blade(x, y, length, degrees, fullness=0.36):
    """A pointed leaf or petal that grows from (x, y)."""
    middle = polar(length * 0.45, degrees, x, y)
    left, right = (_point(polar(length * fullness, degrees + side, *middle)) for side in (-90, 90))
    return f"M{_point((x, y))}Q{left} {_point(polar(length, degrees, x, y))}Q{right} {_point((x, y))}Z"


def arc(x, y, radius, start, end):
    """An open arc, clockwise between two angles."""
    return (f"M{_point(polar(radius, start, x, y))}A{radius:g} {radius:g} 0 {int(end - start > 180)} 1 "
            f"{_point(polar(radius, end, x, y))}")


# Paints. Each is filed under a name made from its content; picture() includes those that it finds in use.

_definitions = {}


def _attributes(values):
    def text(value):
        return f"{value:.4g}" if isinstance(value, float) else value

    return "".join(f' {name.replace("_", "-")}="{text(value)}"' for name, value in values.items() if value is not None)


def define(tag, content, **attributes):
    """Files a gradient, clip, mask or filter and returns the `url(#...)` that refers to it."""
    rest = f"{_attributes(attributes)}>{content}</{tag}>"
    name = "auto" + hashlib.sha1(rest.encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}"{rest}'
    return f"url(#{name})"


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(f'<stop offset="{stop[0]:.3f}" stop-color="{stop[1]}" stop-opacity="{(*stop, 1)[2]}"/>'
                   for stop in full)


def linear(*stops, to=(0, 1)):
    """A gradient across the shape, top to bottom unless `to` points elsewhere."""
    return define("linearGradient", _stops(stops), x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def ball(tone):
    """Shades a round thing that is lit from the upper left."""
    return radial(*tone, centre=(0.38, 0.3), radius=0.78)


# Elements. Further keyword arguments become SVG attributes: opacity=0.5, stroke_dasharray="4 8".


def fill(outline, paint, **attributes):
    return f'<path d="{outline}" fill="{paint}"{_attributes(attributes)}/>'


def stroke(outline, paint=PLUM, width=OUTLINE_WIDTH, **attributes):
    rounded = {"stroke_linejoin": "round", "stroke_linecap": "round"}
    return fill(outline, "none", stroke=paint, stroke_width=width, **(rounded | attributes))


def group(*elements, at=(0, 0), rotate=0, scale=1, clip=None, blur=0, **attributes):
    """Scales (by a number or a pair), turns and moves elements. `clip` is an outline in their own coordinates."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    if (tuple(at), rotate, sx, sy) != ((0, 0), 0, 1, 1):
        attributes["transform"] = f"translate({_point(at)}) rotate({rotate:.1f}) scale({sx:.3f} {sy:.3f})"
    if clip:
        attributes["clip_path"] = define("clipPath", f'<path d="{clip}"/>')
    if blur:
        attributes["filter"] = define("filter", f'<feGaussianBlur stdDeviation="{blur}"/>', x="-50%", y="-50%",
                                      width="200%", height="200%", color_interpolation_filters="sRGB")
    return f"<g{_attributes(attributes)}>{''.join(elements)}</g>"


def mirrored(*elements):
    """The elements and their reflection in the y axis."""
    return group(*elements) + group(*elements, scale=(-1, 1))


def outlined(outline, paint, width=OUTLINE_WIDTH, ink=PLUM):
    """A flat shape with the plum line around its silhouette."""
    return (stroke(outline, ink, 2 * width) if width else "") + fill(outline, paint)


def solid(outline, tone, *details, depth=7, width=OUTLINE_WIDTH, ink=PLUM):
    """The standard object: plum line, lit top edge, shaded underside. `details` are painted on, inside the edge."""
    rim = depth * 0.5
    face = group(fill(outline, mix(tone.light, WHITE, 0.55)),
                 group(fill(outline, linear((0, tone.light), (0.7, tone.base))), at=(rim * 0.3, depth + rim)),
                 at=(0, -depth), clip=outline)
    return outlined(outline, mix(tone.base, tone.dark, 0.75), width, ink) + group(face, *details, clip=outline)


def cord(outline, tone, thickness, width=OUTLINE_WIDTH):
    """A thick line with the plum outline and a lit side: stems, handles, ticks."""
    return (stroke(outline, PLUM, thickness + 2 * width) + stroke(outline, tone.dark, thickness)
            + group(stroke(outline, tone.base, thickness * 0.74), at=(0, -thickness * 0.12))
            + group(stroke(outline, tone.light, thickness * 0.24), at=(0, -thickness * 0.24)))


def shine(x, y, rx, ry, degrees=-32, opacity=0.8):
    return group(fill(oval(0, 0, rx, ry), WHITE, opacity=opacity), at=(x, y), rotate=degrees)


def glow(x, y, radius, colour=WHITE, opacity=1):
    stops = ((0, colour, 1), (0.3, colour, 0.6), (0.65, colour, 0.16), (1, colour, 0))
    return fill(disc(x, y, radius), radial(*stops), opacity=opacity)


def contact_shadow(x, y, rx, ry=None, opacity=0.3, colour="#1d1030"):
    return fill(oval(x, y, rx, ry or rx * 0.24), radial((0.55, colour, 1), (1, colour, 0)), opacity=opacity)


def picture(width, height, *elements, origin=(0.5, 0.5), pivot=None, slices=None, density=None, tile=False,
            still=False):
    """A whole SVG. `origin` is where (0, 0) lies, as a share of the size from the top left. A `still` picture is
    never drawn larger than it first shows, as a map's ground."""
    body = "".join(elements)
    used, unread = {}, [body]
    while unread:
        for name in re.findall(r"url\(#(auto\w+)\)", unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    root = _attributes({
        "width": width, "height": height,
        "viewBox": f"{-width * origin[0]:g} {-height * origin[1]:g} {width} {height}",
        "data_pivot": pivot and " ".join(map(str, pivot)),
        "data_slice": slices and " ".join(map(str, slices)),
        "data_density": density, "data_tile": "true" if tile else None, "data_still": "true" if still else None})
    return f'<svg xmlns="http://www.w3.org/2000/svg"{root}><defs>{"".join(used.values())}</defs>{body}</svg>'


# Bubbles: 100 px across, centred on (0, 0).

BUBBLE_RADIUS = 48
BUBBLE_DENSITY = 1.6

MARKS = {
    "Heart": "M0 21C-9 15-22 6-22-6C-22-20-5-23 0-10C5-23 22-20 22-6C22 6 9 15 0 21Z",
    "Triangle": polygon([(0, -25), (24, 16), (-24, 16)], 6),
    "Leaf": "M-18 19C-25-10-2-22 21-20C23 6 8 23-18 19Z",
    "Drop": "M0-24C8-10 17-3 17 7A17 16 0 0 1-17 7C-17-3-8-10 0-24Z",
    "Moon": "M4-21A21 21 0 1 0 21 7A16 16 0 0 1 4-21Z",
    "Star": star(0, 1, 26, rounding=3),
}

# By the name of the colour value in the code. Two are shown as another colour than they are called.
BUBBLE_COLOURS = {
    "Red": (RED, "Heart"),
    "Yellow": (ORANGE, "Triangle"),
    "Green": (GREEN, "Leaf"),
    "Blue": (BLUE, "Drop"),
    "Purple": (PURPLE, "Moon"),
    "Teal": (YELLOW, "Star"),
}


def colour_mark(colour):
    """The white mark of a bubble colour, about 48 px across, edged in that colour's dark shade."""
    tone, name = BUBBLE_COLOURS[colour]
    edge = mix(tone.dark, PLUM, 0.3)
    return (group(outlined(MARKS[name], edge, 2.5, edge), at=(0, 1), opacity=0.8)
            + fill(MARKS[name], linear(WHITE, mix(tone.light, WHITE, 0.6)))
            + (stroke("M-13 14Q-3 1 9-8", tone.base, 2.5) if name == "Leaf" else ""))


def bubble_gloss():
    """The reflections that make anything round look like glass."""
    return (fill("M-37-12A39 39 0 0 1 30-25C10-33-18-28-37-12Z", WHITE, opacity=0.22)
            + shine(-20, -30, 13, 6) + fill(disc(-35, -15, 3), WHITE, opacity=0.75))


def bubble_shell(tone, *contents):
    """A glossy ball with `contents` under its reflections."""
    shell = disc(0, 0, BUBBLE_RADIUS - 1)
    return (fill(shell, ball(tone)) + fill("M-29 29A41 41 0 0 0 35 21A54 54 0 0 1-29 29Z", tone.light, opacity=0.7)
            + "".join(contents) + bubble_gloss() + stroke(shell, mix(tone.dark, PLUM, 0.45), 3))


def bubble(colour):
    """A plain bubble of a colour from BUBBLE_COLOURS, with its mark."""
    return bubble_shell(BUBBLE_COLOURS[colour][0], group(colour_mark(colour), at=(0, 2)))

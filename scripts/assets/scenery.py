"""Plants, stones and buildings for backgrounds and maps: no outlines, lit from the upper left.

Each stands on (0, 0). Those that vary take a `random.Random`; most take tones, so that they can fade into the distance.
"""

import math

from drawing import *

BARK = Tone("#b9814f", "#8c5733", "#5e3626")
ROCK = Tone("#d3d2dc", "#a09fb5", "#6d6b88")
PINE = Tone("#6cc48a", "#2f8f66", "#1b5c52")
BLOSSOM = Tone("#ffd3e4", "#ff93bb", "#d1568f")
AMBER = Tone("#ffd866", "#f59a2e", "#c25a26")
RUST = Tone("#ffa273", "#e3573d", "#a02f3a")
FROST = Tone("#ffffff", "#e6f3ff", "#a9c6ea")
LAMPLIGHT = "#ffe98c"


def put(element, x, y, scale=1, flip=False):
    return group(element, at=(x, y), scale=(-scale if flip else scale, scale))


def shaded(outline, tone, *details, shift=(-10, -8)):
    """A shape with its lower right in shade."""
    lit = group(fill(outline, linear((0, tone.light), (0.75, tone.base), to=(0.5, 1))), at=shift)
    return fill(outline, mix(tone.base, tone.dark, 0.7)) + group(lit, *details, clip=outline)


def ground_shadow(rx):
    return contact_shadow(rx * 0.12, 2, rx, rx * 0.26, 0.26)


def scalloped(rng, x, y, rx, ry, lobes=11):
    turns = [(i + rng.uniform(-0.22, 0.22)) * 2 * math.pi / lobes for i in range(lobes)]
    points = [(x + rx * math.sin(turn), y - ry * math.cos(turn)) for turn in turns]
    data = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for start, end in zip(points, points[1:] + points[:1]):
        radius = math.dist(start, end) * 0.58
        data += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return data + "Z"


def patch(rng, x, y, rx, ry):
    """An irregular, rounded outline: a pond, a puddle of light, a patch of moss."""
    reach = [(i * math.pi / 4.5, rng.uniform(0.82, 1.1)) for i in range(9)]
    return spline([(x + rx * r * math.sin(turn), y - ry * r * math.cos(turn)) for turn, r in reach], closed=True)


def foliage(rng, x, y, rx, ry, tone):
    dabs = "".join(blade(x + rng.uniform(-0.7, 0.6) * rx, y + rng.uniform(-0.6, 0.5) * ry, 10 + rx * 0.09,
                         rng.uniform(110, 240), 0.5) for _ in range(7))
    return (fill(scalloped(rng, x, y, rx, ry), linear(mix(tone.base, tone.dark, 0.5), tone.dark))
            + fill(scalloped(rng, x - rx * 0.07, y - ry * 0.16, rx * 0.86, ry * 0.78, 10),
                   linear(mix(tone.base, tone.light, 0.3), tone.base))
            + fill(scalloped(rng, x - rx * 0.24, y - ry * 0.44, rx * 0.5, ry * 0.38, 8),
                   linear(tone.light, mix(tone.base, tone.light, 0.4)))
            + fill(dabs, tone.light, opacity=0.55))


def fruits(rng, spots, tone, radius=10):
    places = [(x + rng.uniform(-8, 8), y + rng.uniform(-8, 8)) for x, y in spots]
    return "".join(fill(disc(x, y, radius), ball(tone)) + shine(x - 3, y - 4, 3, 2) for x, y in places)


def tree(rng, tone=LEAF, bark=BARK, fruit=None):
    trunk = "M-34 2Q-14-14-16-70L-52-130L-36-138L-4-100L30-146L46-134L16-70Q14-16 36 2Q0 12-34 2Z"
    clumps = ((0, -236, 78, 62), (-70, -168, 64, 52), (70, -172, 64, 54), (-2, -166, 66, 48))
    spots = ((-84, -160), (-40, -214), (24, -250), (76, -184), (14, -160), (-34, -142), (96, -150))
    return (ground_shadow(120) + shaded(trunk, bark) + "".join(foliage(rng, *clump, tone) for clump in clumps)
            + (fruits(rng, spots, fruit) if fruit else ""))


def pine(tone=PINE, snow=None, bark=BARK):
    def tier(top, half, height):
        step = half / 2
        return (f"M0 {top}Q{half * 0.35:g} {top + height * 0.6:g} {half} {top + height}"
                + "".join(f"q{-step * 0.4:g} 26 {-step:g} {drop}" for drop in (6, 4, -4, -6))
                + f"Q{-half * 0.35:g} {top + height * 0.6:g} 0 {top}Z")

    tiers = ((-190, 104, 136), (-246, 84, 122), (-290, 64, 102), (-322, 42, 74))
    return ground_shadow(104) + shaded(box(-14, -60, 28, 64, 8), bark) + "".join(
        shaded(tier(top, half, height), tone, shift=(-16, -8))
        + (shaded(tier(top - 3, half * 0.82, height * 0.78), snow, shift=(-12, -4)) if snow else "")
        for top, half, height in tiers)


def bare_tree(rng, colour, height=150, thickness=34):
    def limb(x, y, length, turn, width, level):
        end, bend = polar(length, turn, x, y), polar(length / 2, turn + rng.uniform(-32, 32), x, y)
        drawn = stroke(f"M{x:.0f} {y:.0f}Q{bend[0]:.0f} {bend[1]:.0f} {end[0]:.0f} {end[1]:.0f}", colour, width)
        if level:
            for side in (-1, 1):
                drawn += limb(*end, length * rng.uniform(0.58, 0.8), turn + side * rng.uniform(16, 46), width * 0.62,
                              level - 1)
        return drawn

    roots = f"M{-thickness * 1.3} 14Q{-thickness * 0.4} 0 0 {-height * 0.5}Q{thickness * 0.4} 0 {thickness * 1.3} 14Z"
    return fill(roots, colour) + limb(0, 0, height, 0, float(thickness), 4)


def bush(rng, tone=LEAF, fruit=None):
    clumps = ((4, -56, 50, 40), (-44, -28, 42, 28), (44, -26, 42, 28))
    spots = ((-56, -28), (-20, -62), (22, -70), (52, -30), (2, -26))
    return (ground_shadow(100) + "".join(foliage(rng, *clump, tone) for clump in clumps)
            + (fruits(rng, spots, fruit, 9) if fruit else ""))


def frond(length, lean, colour):
    """One fern leaf that leaves the ground at `lean` degrees and droops further."""
    steps = 13
    spine, leaflets = [(0, 0)], ""
    for i in range(steps):
        turn = lean * (0.55 + 1.1 * i / steps)
        spine.append(polar(length / steps, turn, *spine[-1]))
        size = length * 0.24 * math.sin(math.pi * (0.22 + 0.72 * i / steps))
        if i > 1:
            leaflets += "".join(blade(*spine[-1], size, turn + side, 0.3) for side in (-62, 62))
    return stroke(spline(spine), colour, length / 60) + fill(leaflets + blade(*spine[-1], length * 0.1, turn), colour)


def fern(tone=LEAF, size=150):
    fronds = ((0.8, -62, tone.dark), (0.8, 64, tone.dark), (1, 8, mix(tone.dark, tone.base, 0.5)),
              (0.95, -30, tone.base), (0.9, 38, mix(tone.base, tone.light, 0.3)))
    return "".join(frond(size * share, lean, colour) for share, lean, colour in fronds)


def tuft(rng, colour):
    return fill("".join(blade(i * 5, 0, rng.uniform(20, 36), i * 22 + rng.uniform(-8, 8), 0.2) for i in range(-2, 3)),
                colour)


def flower(colour, stem=LEAF.dark):
    petals = "".join(disc(*polar(8, 72 * i, 0, -24), 6.5) for i in range(5))
    return (stroke("M0 0Q3-10 0-22", stem, 3) + fill(blade(1, -2, 16, 55, 0.5), stem) + fill(petals, colour)
            + fill(disc(0, -24, 4.5), GOLD.base))


def mushroom(cap=RED, stalk=CREAM):
    spots = fill(oval(-24, -62, 9, 6) + oval(6, -78, 10, 6) + oval(28, -56, 7, 5) + oval(0, -54, 5, 4), stalk.light,
                 opacity=0.9)
    return (ground_shadow(44) + shaded("M-12-46H12Q12-20 19-2Q0 8-19-2Q-12-20-12-46Z", stalk, shift=(-7, 0))
            + fill(oval(0, -42, 44, 9), stalk.dark)
            + shaded("M-50-46C-48-104 48-104 50-46Q50-38 36-42Q0-50-36-42Q-50-38-50-46Z", cap, spots, shift=(-6, -5)))


def rock(rng, tone=ROCK, moss=None):
    corners = [(x + rng.uniform(-7, 7), y + rng.uniform(-6, 6))
               for x, y in ((-62, 0), (-52, -42), (-14, -68), (34, -58), (62, -18), (54, 4), (0, 10))]
    top = fill(polygon(corners[1:4] + [(14, -34), (-26, -28)], 8), tone.light, opacity=0.6)
    cover = fill(scalloped(rng, -12, -66, 48, 22, 9), linear(moss.light, moss.base)) if moss else ""
    return (ground_shadow(84) + shaded(polygon(corners, 14), tone, top, cover, shift=(-16, -8))
            + shaded(polygon([(44, 12), (54, -16), (80, -14), (92, 12)], 10), tone, shift=(-6, -4)))


def crystals(tone):
    def spike(x, height, half, turn):
        shape = polygon([(-half * 0.7, 0), (-half, -height * 0.76), (0, -height), (half, -height * 0.76),
                         (half * 0.7, 0)])
        lit = polygon([(-half * 0.7, 0), (-half, -height * 0.76), (0, -height), (half * 0.1, -height * 0.72), (0, 0)])
        return group(fill(shape, linear(tone.base, tone.dark)), fill(lit, linear(tone.light, tone.base)), at=(x, 4),
                     rotate=turn)

    return (glow(0, -60, 150, tone.base, 0.5) + spike(-20, 100, 19, -28) + spike(22, 112, 20, 24)
            + spike(0, 156, 26, -3)
            + spike(30, 56, 13, 52) + fill(twinkle(-10, -128, 17), WHITE))


def reeds(tone=LEAF):
    stems = ((-16, 96, -10), (2, 122, 2), (18, 84, 14))
    heads = "".join(stroke(polyline([(x, 0), polar(length + 14, turn, x)]), tone.dark, 3)
                    + stroke(polyline([polar(length - 24, turn, x), polar(length, turn, x)]), BARK.base, 11)
                    for x, length, turn in stems)
    return heads + fill("".join(blade(i * 8, 4, 84 - abs(i) * 12, i * 16 + 5, 0.12) for i in range(-2, 3)),
                        linear(tone.light, tone.dark))


def lily_pad(tone=LEAF, bloom=None):
    petals = "".join(blade(-4, -2, 26, turn, 0.5) for turn in (-75, 75, -38, 38, 0))
    return (fill("M0 0L30 10A36 18 0 1 1 36-2Z", linear(tone.light, tone.base))
            + (fill(petals, linear(bloom.light, bloom.base)) if bloom else ""))


def pumpkin(carved=False, tone=ORANGE):
    ribs = "".join(shaded(oval(x, -42, rx, 44), tone, shift=(-5, -5)) for x, rx in ((-32, 30), (32, 30), (0, 30)))
    grin = ("M-32-48L-20-66L-9-48ZM32-48L20-66L9-48Z" "M-36-34L-18-28L-12-35L0-26L12-35L18-28L36-34Q24-8 0-8T-36-34Z")
    return (ground_shadow(80) + (glow(0, -40, 150, "#ffb347", 0.5) if carved else "")
            + stroke("M0-80Q0-100 14-104", "#5d7a34", 12) + ribs + (fill(grin, LAMPLIGHT) if carved else ""))


def window(x, y, radius, frame=BARK):
    bars = f"M{x - radius} {y}H{x + radius}M{x} {y - radius}V{y + radius}"
    return (glow(x, y, radius * 2.4, LAMPLIGHT, 0.5)
            + outlined(disc(x, y, radius), radial("#fffbe0", "#ffcf57"), radius * 0.28, frame.base)
            + stroke(bars, frame.base, radius * 0.16))


def door(half, height, frame=BARK):
    arch = f"M{-half} 2V{half - height}A{half} {half} 0 0 1 {half} {half - height}V2Z"
    boards = "".join(f"M{half * share:g} 2V{-height}" for share in (-0.35, 0.35))
    return (outlined(arch, linear(frame.base, frame.dark), half * 0.2, frame.light)
            + group(stroke(boards, frame.dark, 2.5), clip=arch) + fill(disc(half * 0.6, -height * 0.4, 4), GOLD.base)
            + fill(box(-half * 1.4, 0, half * 2.8, 13, 6), linear(ROCK.light, ROCK.base)))


def gourd_house(tone=WARM, leaves=LEAF, cap=None):
    gourd = "M0-290C56-290 62-226 66-200C160-160 160 4 74 4H-74C-160 4-160-160-66-200C-62-226-56-290 0-290Z"
    ribs = stroke("M-14-290C-40-200-130-130-62 4M14-290C40-200 130-130 62 4", tone.dark, 4, opacity=0.3)
    roof = "".join(shaded(blade(0, -296, length, turn, 0.5), cap or leaves, shift=(-4, -5))
                   for length, turn in ((104, -124), (104, 124), (76, -160), (72, 158)))
    chimney = shaded(polygon([(84, -150), (92, -226), (118, -222), (112, -130)], 4), ROCK) + shaded(
        box(84, -238, 42, 18, 7), ROCK, shift=(-4, -4))
    smoke = fill(disc(110, -258, 10) + disc(124, -284, 14) + disc(116, -318, 18), WHITE, opacity=0.5)
    return (ground_shadow(170) + smoke + chimney + shaded(gourd, tone, ribs, shift=(-22, -8)) + roof
            + stroke("M0-294Q-2-330 26-338", leaves.dark, 15) + window(0, -186, 23) + window(-84, -84, 19)
            + window(84, -84, 19) + door(33, 104))


def toadstool_house(cap=RED):
    return put(mushroom(cap), 0, 0, 3.3) + window(0, -108, 15) + door(25, 74)


def stump(bark=BARK):
    grooves = stroke("M-30-40V-8M0-34V2M30-40V-10", bark.dark, 4, opacity=0.5)
    return (ground_shadow(90)
            + shaded("M-50-62H50Q50-16 72 2L38 0L24 14L-4 6L-36 12L-44 0L-72 2Q-50-16-50-62Z", bark, grooves)
            + outlined(oval(0, -62, 46, 17), SAND.base, 4, bark.light)
            + stroke(oval(0, -62, 30, 10) + oval(0, -62, 13, 4), SAND.dark, 3))


def fence(posts=4, tone=WOOD):
    xs = [(i - (posts - 1) / 2) * 62 for i in range(posts)]
    rails = stroke(f"M{xs[0] - 20} -50L{xs[-1] + 20} -54M{xs[0] - 20} -24L{xs[-1] + 20} -22", tone.dark, 11)
    return rails + "".join(shaded(polygon([(x - 11, 2), (x - 12, -66), (x, -82), (x + 12, -66), (x + 11, 2)], 4), tone,
                                  shift=(-6, 0)) for x in xs)


def lantern(light=LAMPLIGHT):
    """A paper lamp that hangs from (0, 0)."""
    return (glow(0, 38, 110, light, 0.6) + stroke("M0 0V14", BARK.dark, 3)
            + fill(oval(0, 38, 21, 25), radial(WHITE, light, mix(light, ORANGE.base, 0.5)))
            + fill(box(-11, 10, 22, 7, 3) + box(-9, 60, 18, 6, 3), BARK.dark))


def lamp_post(light=LAMPLIGHT):
    return ground_shadow(44) + stroke("M0 0C-12-90-14-200 30-200Q56-198 58-172", BARK.base, 12) + put(lantern(light),
                                                                                                      58, -172)


def windmill_sails(tone=CREAM):
    sail = (stroke("M0 0V-160", BARK.base, 7) + fill(box(3, -158, 44, 116, 5), linear(WHITE, tone.base))
            + stroke("M3-130H47M3-100H47M3-70H47M25-158V-42", tone.dark, 2.5))
    return group(*(group(sail, rotate=90 * i + 38) for i in range(4)), fill(disc(0, 0, 13), ball(BARK)))


def windmill(tone=CREAM, roof=RUST, sails=True):
    return (ground_shadow(130) + shaded(polygon([(-84, 4), (-52, -200), (52, -200), (84, 4)], 12), tone, shift=(-26, 0))
            + shaded("M-70-190Q-50-270 0-286Q50-270 70-190Q0-176-70-190Z", roof) + door(25, 76)
            + (group(windmill_sails(tone), at=(0, -216)) if sails else ""))


def tower(half, height, walls, roof, light=LAMPLIGHT):
    courses = stroke("".join(f"M{(-half * 0.7, -half * 0.1)[i % 2]:g} {-y}h{half * 0.6:g}"
                             for i, y in enumerate(range(26, int(height), 38))), walls.dark, 3, opacity=0.5)
    spire = (f"M{-half * 1.4:g} {-height}Q{-half * 0.3:g} {-height - half * 1.2:g} {half * 0.2:g} {-height - half * 3.8:g}"
             f"Q{half * 0.4:g} {-height - half * 1.2:g} {half * 1.4:g} {-height}Q0 {-height + half * 0.4:g} "
             f"{-half * 1.4:g} {-height}Z")
    slit = box(-half * 0.22, -height + half * 0.8, half * 0.44, half * 0.9, half * 0.22)
    return (shaded(box(-half, -height, 2 * half, height), walls, courses, shift=(-half * 0.6, 0))
            + shaded(spire, roof, shift=(-half * 0.4, 0)) + glow(0, -height + half * 1.2, half * 1.3, light, 0.5)
            + fill(slit, light))


def thorn_vine(points, colour, thickness=18):
    thorns = ""
    for index, (start, end) in enumerate(zip(points, points[1:])):
        if math.dist(start, end) < thickness * 3 and (index % 2 or math.dist(start, end) < thickness * 1.4):
            continue
        heading = math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))
        thorns += "".join(polygon([polar(thickness * 0.8, heading + 180, *start),
                                   polar(thickness * 1.8, heading + side * (55 + index % 2 * 25), *start),
                                   polar(thickness * 0.8, heading, *start)]) for side in (-1, 1))
    return stroke(spline(points), colour, thickness) + fill(thorns, colour)


def curl(x, y, radius, start, sweep):
    """Points along a tightening spiral about (x, y), for a vine."""
    steps = 14
    return [polar(radius * (1 - 0.86 * i / steps), start + sweep * i / steps, x, y) for i in range(steps + 1)]


def cloud(rng, tone=FROST):
    puffs = "".join(disc(x + rng.uniform(-10, 10), -radius, radius)
                    for x, radius in ((-120, 30), (-66, 50), (4, 70), (76, 46), (128, 28)))
    return shaded(puffs + box(-130, -40, 260, 40, 20), tone, shift=(-6, -14))


def moon(x, y, radius, tone):
    craters = disc(-0.35 * radius, -0.2 * radius, 0.2 * radius) + disc(0.3 * radius, 0.35 * radius, 0.26 * radius)
    return put(glow(0, 0, radius * 3, tone.base, 0.6) + fill(disc(0, 0, radius), ball(tone))
               + fill(craters + disc(0.35 * radius, -0.45 * radius, 0.11 * radius), tone.dark, opacity=0.3), x, y)

"""The bubbles that change, hide or share colours."""

from special_parts import *

PEARL = Tone(WHITE, "#e4ddf2", "#9c90bd")


def tone_of(colour):
    return BUBBLE_COLOURS[colour][0] if colour in BUBBLE_COLOURS else PEARL


def duplicator(colour):
    """A wide open mouth with eyes on top, which shows that a shot can go in."""
    tone = tone_of(colour)
    throat = fill(disc(0, 5, 31), radial((0, PLUM, 0.35), (1, PLUM, 0.8)))
    if colour == "Every":
        inside = "".join(fill(disc(*polar(15, 60 * i, 0, 5), 6.5), shade.base) for i, shade in enumerate(RAINBOW))
    elif colour in BUBBLE_COLOURS:
        inside = fill(disc(0, 5, 31), tone.dark) + mark(colour, 0.8, (0, 6))
    else:
        inside = stroke(disc(0, 5, 16), WHITE, 3, stroke_dasharray="4 8.5", opacity=0.9)
    lips = group(body(ring(42, 29), tone, depth=3), at=(0, 5))
    stalks = mirrored(body(disc(22, -35, 13), tone, depth=3), fill(disc(22, -36, 8.5), WHITE),
                      fill(disc(21, -34, 4.8), PLUM))
    return throat + inside + lips + stalks


def cauldron(radius):
    brew, pot = (GO, IRON) if radius == 1 else (Tone("#ffc2f4", "#e052d8", "#8f2496"), Tone(*WOOD[1:], "#4a2210"))
    gems = "".join(outlined(star(x, 15, 10, 4, 0.65, 1), ball(brew), 2) for x in ((0,) if radius == 1 else (-12, 12)))
    froth = body(oval(0, -27, 31, 9) + disc(-15, -33, 9) + disc(4, -37, 11) + disc(19, -31, 7), brew, depth=2)
    return (mirrored(body(box(15, 30, 13, 18, 5), pot, depth=2), cord(disc(42, -3, 7), GOLD, 3.5, 2))
            + body(oval(0, 8, 41, 35), pot, shine(-24, 2, 9, 4, -60, 0.45), gems) + froth
            + body(box(-40, -26, 80, 13, 6.5), pot, depth=3))


def cloud(tone, *details):
    puffs = disc(0, 0, 42) + "".join(disc(*polar(36, turn), size) for turn, size in (
        (-10, 21), (45, 19), (95, 20), (145, 19), (195, 20), (245, 19), (295, 21)))
    return solid(puffs, tone, stroke("M-26-6A12 12 0 0 1-6-18M8 16A12 12 0 0 0 30 8", tone.dark, 3, opacity=0.5),
                 *details, depth=8, width=2.2, ink=mix(tone.dark, PLUM, 0.6))


def mirror():
    beads = "".join(outlined(disc(*polar(44, 30 * i), 7), ball(SILVER), 2) for i in range(12))
    streaks = group(stroke("M-44 6L6-44", WHITE, 11), stroke("M-38 22L22-38", WHITE, 4), clip=disc(0, 0, 40), opacity=0.45)
    return streaks + beads + cord(disc(0, 0, 41), SILVER, 7, 2) + body(
        polygon([(-19, -38), (-21, -54), (-9, -48), (0, -58), (9, -48), (21, -54), (19, -38)], 2), SILVER, depth=2)


def wildcard(colour):
    emblem = mark(colour, 0.85) if colour in BUBBLE_COLOURS else outlined(twinkle(0, 0, 23), GOLD.base, 2)
    bells = "".join(outlined(disc(*polar(45, 60 * i), 7.5), ball(tone), 2.2) for i, tone in enumerate(RAINBOW))
    return body(star(0, 0, 53, 6, 0.72, 6), tone_of(colour), emblem) + bells


def morph_arrows():
    arrow = (stroke(arc(0, 0, 42, 15, 135), PLUM, 11.5)
             + group(outlined(polygon([(-2, -53), (17, -41), (-2, -30)], 2), WHITE, 2.6), rotate=133)
             + stroke(arc(0, 0, 42, 15, 135), WHITE, 6.3))
    return arrow + group(arrow, rotate=180)


def half(colour, side):
    """`side` is -1 for the left half."""
    emblem = mark(colour, 0.66, (side * 23, 2)) if colour in BUBBLE_COLOURS else ""
    return (group(bubble_shell(tone_of(colour), emblem), clip=box(min(0, side * 60), -60, 60, 120))
            + stroke("M0-46V46", PLUM, 6) + stroke("M0-45V45", WHITE, 2.5))


def pictures():
    for colour in (*BUBBLE_COLOURS, "Colorless"):
        yield f"Bubbles/Duplicator/{colour}", sprite(duplicator(colour))
        yield f"Bubbles/Wildcard/{colour}", sprite(wildcard(colour))
        yield f"Bubbles/Left/{colour}", sprite(half(colour, -1), size=100)
        yield f"Bubbles/Right/{colour}", sprite(half(colour, 1), size=100)
    yield "Bubbles/Duplicator/Every", sprite(duplicator("Every"))
    for radius in (1, 2):
        yield f"Bubbles/Cauldron{radius}", sprite(cauldron(radius))
    yield "Bubbles/Cloud", sprite(cloud(Tone(WHITE, "#e9d9ff", "#ad8fdb")), size=128)
    yield "Bubbles/StormCloud", sprite(cloud(Tone("#b9a3dc", "#7c62ad", "#4a3578"),
                                             fill(twinkle(0, 0, 14), GOLD.light)), size=128)
    yield "Bubbles/Mirror", sprite(mirror(), size=128)
    yield "Bubbles/MirrorGem", sprite(outlined(star(0, 0, 9, 4, 0.7, 1), ball(SNOW), 1.8), size=24)
    yield "Bubbles/MorphArrows", sprite(morph_arrows())

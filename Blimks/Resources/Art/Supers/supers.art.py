"""The four super bubbles, the pieces of their blasts, the marks of the impact previews, and the ghost."""

from drawing import *

ARROW = polygon([(0, -33), (25, -4), (10, -4), (10, 29), (-10, 29), (-10, -4), (-25, -4)], 3)


def emblem(outline, tone):
    return outlined(outline, linear(WHITE, mix(tone.light, WHITE, 0.4)), 3.5, mix(tone.dark, PLUM, 0.6))


def medallion(tone, *marks):
    """A bubble in a golden sunburst: no plain bubble has points."""
    frame = solid(star(0, 0, 68, points=12, inner=0.8, rounding=3), GOLD, depth=5, width=4)
    return picture(150, 150, frame, fill(disc(0, 0, 50), PLUM), bubble_shell(tone, *marks), density=BUBBLE_DENSITY)


def vee():
    arm = polygon([(0, -54), (17, -32), (7, -32), (7, 2), (-7, 2), (-7, -32), (-17, -32)], 2)
    arms = [group(emblem(arm, GREEN), at=(0, 24), rotate=turn) for turn in (-27, 27)]
    return medallion(GREEN, *arms, fill(disc(0, 22, 8), WHITE))


def bounce():
    path = polyline([(-20, 27), (21, 5), (-8, -13)])
    edge = mix(BLUE.dark, PLUM, 0.6)
    head = polygon([(-27, -25), (4, -30), (-13, -1)], 2)
    return medallion(BLUE, stroke(path, edge, 20), outlined(head, WHITE, 3.5, edge), stroke(path, WHITE, 13))


def bomb():
    shell = Tone("#8a6aa8", "#4a3163", "#24142f")
    return medallion(ORANGE, stroke("M10-14Q15-28 24-23", PLUM, 6), group(solid(box(-7, -7, 14, 12, 3), GOLD, depth=2, width=3),
                     at=(9, -13), rotate=32), outlined(disc(-3, 8, 23), ball(shell), 3), shine(-12, -2, 7, 4),
                     outlined(star(26, -23, 13, points=6, inner=0.5), YELLOW.light, 2, ORANGE.dark))


def blast_pieces():
    edges = linear((0, WHITE, 0), (0.3, WHITE, 0.55), (0.5, WHITE, 1), (0.7, WHITE, 0.55), (1, WHITE, 0), to=(1, 0))
    fade = define("mask", fill(box(-50, -100, 100, 100), linear((0, WHITE, 0), (0.06, WHITE), (0.5, WHITE, 0.8), (1, WHITE, 0))))
    yield "Supers/Pillar", picture(100, 100, fill(box(-50, -100, 100, 100), edges, mask=fade), origin=(0.5, 1), pivot=(0.5, 0),
                                   density=2)
    wave = radial((0.55, WHITE, 0), (0.84, WHITE, 0.45), (0.93, WHITE, 1), (1, WHITE, 0))
    yield "Supers/Shockwave", picture(400, 400, fill(disc(0, 0, 200), wave))
    crest = "M-110 52Q-60-30 0-62Q60-30 110 52Q50 6 0-4Q-50 6-110 52Z"
    yield "Supers/Crest", picture(280, 200, group(stroke(crest, WHITE, 18, opacity=0.7), blur=9), fill(crest, WHITE))
    yield "Supers/Beam", picture(16, 32, fill(box(-8, -16, 16, 32), linear((0, WHITE, 0), (0.35, WHITE, 0.9), (0.65, WHITE, 0.9), (1, WHITE, 0))))


def preview_marks():
    def inked(outline, width, paint=WHITE):
        return stroke(outline, PLUM, width + 5, opacity=0.75) + stroke(outline, paint, width)

    yield "Supers/Marks/Filled", picture(110, 110, fill(disc(0, 0, 46), WHITE, opacity=0.42), inked(disc(0, 0, 45), 7),
                                         density=BUBBLE_DENSITY)
    yield "Supers/Marks/Empty", picture(110, 110, fill(disc(0, 0, 34), WHITE, opacity=0.16),
                                        stroke(disc(0, 0, 34), WHITE, 4, opacity=0.65), density=BUBBLE_DENSITY)
    dashes = "".join(arc(0, 0, 40, 90 * i + 16, 90 * i + 74) for i in range(4))
    yield "Supers/Marks/Landing", picture(110, 110, inked(dashes, 8, GOLD.light), outlined(twinkle(0, 0, 20), WHITE, 2.5),
                                          density=BUBBLE_DENSITY)


def ghost():
    """A will-o'-the-wisp: round below, with a flame that curls over and two stubs of arms."""
    sheet = ("M0 48C-22 48-37 36-41 20Q-54 20-51 7Q-47 3-42 2C-41-16-31-25-30-40Q-20-36-15-29C-12-44 4-54 26-51"
             "C14-44 16-35 26-27C36-19 41-10 42 2Q47 3 51 7Q54 20 41 20C37 36 22 48 0 48Z")
    for name, (tone, _) in {**BUBBLE_COLOURS, "Blank": (STONE, None)}.items():
        mark = group(colour_mark(name), at=(0, 25), scale=0.66) if name in BUBBLE_COLOURS else ""
        body = outlined(sheet, ball(tone), 3, mix(tone.dark, PLUM, 0.6)) + shine(-3, -33, 9, 3.5, -55) + mark
        yield f"Supers/Ghost/{name}/Body", picture(110, 110, body, density=BUBBLE_DENSITY)
    eye = (fill(oval(29, 9, 7, 4), WHITE, opacity=0.35) + outlined(oval(17, -4, 6.5, 9), PLUM, 1.5, WHITE)
           + fill(disc(16, -8, 2.8), WHITE))
    yield "Supers/Ghost/EyesOpen", picture(110, 110, mirrored(eye), density=BUBBLE_DENSITY)
    lid = "M9-4Q17 4 25-4"
    yield "Supers/Ghost/EyesShut", picture(110, 110, mirrored(stroke(lid, PLUM, 7), stroke(lid, WHITE, 3)),
                                           density=BUBBLE_DENSITY)
    yield "Supers/Ghost/Outline", picture(110, 110, stroke(sheet, WHITE, 3, stroke_dasharray="7 8"), density=BUBBLE_DENSITY)


def pictures():
    yield "Supers/North", medallion(PURPLE, emblem(ARROW, PURPLE))
    yield "Supers/Vee", vee()
    yield "Supers/Bounce", bounce()
    yield "Supers/Bomb", bomb()
    yield from blast_pieces()
    yield from preview_marks()
    yield from ghost()

"""The frames, buttons and bars that every screen is put together from. Most stretch as nine-slices."""

from drawing import *

LINE = 6
BUTTON_TONES = {"Go": GO, "Warm": WARM, "Berry": BERRY, "Sky": SKY, "Grey": STONE}


def sliced(width, height, borders, *elements, density=1.25):
    borders = borders if isinstance(borders, tuple) else (borders,) * 4
    return picture(width, height, *elements, origin=(0, 0), slices=borders, density=density)


def inside(width, height, radius, margin=LINE):
    return box(margin, margin, width - 2 * margin, height - 2 * margin, radius)


def raised(width, height, radius, tone, lip=14):
    """A glossy key that stands on a darker lip."""
    top = box(LINE, LINE, width - 2 * LINE, height - 2 * LINE - lip, radius)
    face = height - 2 * LINE - lip
    gloss = box(LINE + 9, LINE + 7, width - 2 * LINE - 18, face - 14, radius - 8)
    return (outlined(inside(width, height, radius), tone.dark, LINE) + fill(top, mix(tone.base, tone.light, 0.45))
            + group(group(fill(top, linear((0, tone.light), (0.8, tone.base))), at=(0, -4)),
                    fill(gloss, linear((0, WHITE, 0.55), (0.42, WHITE, 0.14), (0.43, WHITE, 0))), clip=top)
            + shine(LINE + radius * 0.62, LINE + radius * 0.46, radius * 0.22, radius * 0.1, -40, 0.9))


def sunken(width, height, radius, paint, shade, line=0):
    hollow = inside(width, height, radius, line)
    return outlined(hollow, shade, line) + group(group(fill(hollow, paint), at=(0, 7)), clip=hollow)


def card(width, height, radius, tone, ink=PLUM):
    return solid(inside(width, height, radius, 5), tone, depth=9, ink=ink)


def panel():
    size, frame = 400, 36
    wood = box(LINE, LINE, size - 2 * LINE, size - 2 * LINE - 14, 76)
    paper = box(frame, frame, size - 2 * frame, size - 2 * frame - 24, 50)
    grain = stroke("M60 20H150M250 24H330M19 90V170M381 110V200M22 240V300M378 250V296M90 358H170M240 362H320",
                   WOOD.dark, 3, opacity=0.3)
    studs = "".join(solid(disc(x, y, 7), GOLD, depth=3, width=3) for x in (39, 361) for y in (39, 338))
    return (group(fill(wood, "#1d1030", opacity=0.35), at=(0, 20)) + solid(wood, WOOD, grain, depth=12, width=LINE)
            + outlined(paper, CREAM.dark, 4, "#6b3a22")
            + group(group(fill(paper, linear("#fffaea", "#fbe6bd")), at=(0, 8)), clip=paper) + studs)


def header(tone):
    tail = solid(polygon([(8, 48), (110, 48), (110, 152), (8, 152), (34, 100)], 7),
                 tinted(tone, tone.dark, 0.45), width=LINE)
    return (tail + group(tail, at=(460, 0), scale=(-1, 1))
            + group(raised(340, 140, 44, tone, 10), at=(60, 0)))


def top_bar():
    planks = "M0 62H400M0 124H400"
    return (fill(box(0, 190, 400, 30), linear((0, "#1d1030", 0.4), (1, "#1d1030", 0)))
            + fill(box(0, 0, 400, 196), linear("#dba062", "#ae6a34")) + stroke(planks, WOOD.dark, 3, opacity=0.5)
            + group(stroke(planks, WOOD.light, 2, opacity=0.6), at=(0, 3)) + fill(box(0, 180, 400, 14), WOOD.dark)
            + fill(box(0, 192, 400, LINE), PLUM))


def spinner():
    return "".join(solid(disc(*polar(56, 45 * i), 7 + 1.3 * i), tinted(GO, WHITE, 0.8 - i * 0.11), depth=3, width=4)
                   for i in range(8))


def pictures():
    yield "UI/Square", picture(16, 16, fill(box(-8, -8, 16, 16), WHITE))
    yield "UI/Circle", picture(256, 256, fill(disc(0, 0, 127), WHITE))
    yield "UI/Rounded", sliced(96, 96, 40, fill(box(0, 0, 96, 96, 36), WHITE))
    yield "UI/Fade", picture(16, 256, fill(box(-8, -128, 16, 256), linear((0, WHITE, 0), (1, WHITE, 1))))
    yield "UI/Shadow", picture(200, 60, contact_shadow(0, 0, 100, 30, 0.4))

    yield "UI/Panel", sliced(400, 400, (96, 96, 96, 116), panel())
    for name, tone in {"": BERRY, "Blue": BLUE, "Purple": PURPLE, "Yellow": GOLD}.items():
        yield f"UI/Header{name}", sliced(460, 160, (130, 0, 130, 0), header(tone))
    yield "UI/Inset", sliced(120, 120, 48, sunken(120, 120, 38, "#f0d8a6", "#d9b77e"))
    yield "UI/InsetDark", sliced(120, 120, 48, sunken(120, 120, 38, "#3f2a5e", "#281840"))
    yield "UI/Field", sliced(120, 120, 48, sunken(120, 120, 28, WHITE, "#e3d6c0", 5))
    yield "UI/Divider", sliced(40, 8, (8, 0, 8, 0), fill(box(0, 0, 40, 8, 4), SAND.dark))
    yield "UI/Card", sliced(140, 140, 52, card(140, 140, 34, CREAM))
    yield "UI/CardSelected", sliced(140, 140, 52, card(140, 140, 34, Tone("#f1ffd0", "#c8f286", "#7fbf45")))
    yield "UI/CardGold", sliced(140, 140, 52, card(140, 140, 34, Tone("#fff8cf", "#ffdc6e", "#e8a22c")))
    yield "UI/CardDark", sliced(140, 140, 52, card(140, 140, 34, DUSK))
    yield "UI/Cell", sliced(140, 140, 52, card(140, 140, 34, Tone(WHITE, "#fff4d9", "#e8c88f"), "#c79d62"))
    yield "UI/Pill", sliced(160, 88, (48, 0, 48, 0), card(160, 88, 44, CREAM))
    yield "UI/Tooltip", sliced(140, 140, 52, outlined(inside(140, 140, 36, 5), CREAM.light))
    tail = "M-30-17L-5 15Q0 21 5 15L30-17"
    yield "UI/TooltipTail", picture(72, 48, fill(tail + "V-24H-30Z", CREAM.light), stroke(tail), density=1.25)

    for name, tone in BUTTON_TONES.items():
        yield f"UI/Button{name}", sliced(220, 156, (72, 62, 72, 74), raised(220, 156, 58, tone))
        yield f"UI/Round{name}", sliced(136, 142, 0, raised(136, 142, 62, tone, 10), density=1.5)
    yield "UI/Slot", picture(180, 180, solid(disc(0, 0, 84), CREAM, depth=10), density=1.25)
    yield "UI/SlotSelected", picture(180, 180, solid(disc(0, 0, 84), Tone("#f1ffd0", "#bdf06e", "#62ad35"), depth=10),
                                     density=1.25)
    for name, tone in (("Badge", BERRY), ("BadgeGo", GO)):
        yield f"UI/{name}", sliced(72, 68, (34, 0, 34, 0), solid(inside(72, 68, 29, 5), tone, depth=5), density=1.5)
    yield "UI/Sticker", picture(200, 200, solid(star(0, 0, 96, 14, 0.84, 7), BERRY,
                                                stroke(disc(0, -2, 66), WHITE, 3, stroke_dasharray="7 9", opacity=0.7)))

    yield "UI/BarTrack", sliced(120, 64, (32, 0, 32, 0), sunken(120, 64, 27, DUSK.base, DUSK.dark, 5))
    for name, tone in (("Go", GO), ("Gold", GOLD), ("Berry", BERRY), ("Sky", SKY)):
        yield f"UI/BarFill{name}", sliced(100, 46, (23, 0, 23, 0), solid(
            box(0, 0, 100, 46, 23), tone, fill(box(14, 7, 72, 9, 4.5), WHITE, opacity=0.55), depth=6, width=0))
    yield "UI/ToggleOn", sliced(190, 96, 0, sunken(190, 96, 43, linear(GO.base, GO.light), GO.dark, 5))
    yield "UI/ToggleOff", sliced(190, 96, 0, sunken(190, 96, 43, STONE.base, STONE.dark, 5))
    yield "UI/Knob", picture(104, 104, solid(disc(0, 0, 46), CREAM, shine(-16, -24, 13, 6), depth=8), density=1.25)

    yield "UI/TabOn", sliced(180, 150, 60, raised(180, 150, 44, WARM, 10))
    yield "UI/TabOff", sliced(180, 150, 60, card(180, 150, 44, DUSK))
    yield "UI/TopBar", sliced(400, 220, (0, 20, 0, 44), top_bar(), density=1)
    yield "UI/BottomBar", sliced(64, 180, (0, 24, 0, 8), fill(box(0, 0, 64, 180), linear("#6a4a8c", "#3f2a5e")),
                                 fill(box(0, LINE, 64, 6), DUSK.light), fill(box(0, 0, 64, LINE), PLUM), density=1)
    yield "UI/Spinner", picture(160, 160, spinner(), density=1.25)

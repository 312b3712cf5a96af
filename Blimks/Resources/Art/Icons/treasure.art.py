"""What the player collects: coins, berries, hearts, stars, crowns and chests."""

from drawing import *
from props import *


def icon(*elements, size=160):
    return picture(size, size, *elements, density=1.5)


def lying_coin(x, y):
    edge = f"M{x - 36} {y}v11a36 16 0 0 0 72 0v-11Z"
    ridges = "".join(f"M{x + dx} {y + 8}v22" for dx in range(-27, 28, 11))
    return (outlined(edge + oval(x, y, 36, 16), GOLD.dark, 4) + fill(edge, linear("#f7a814", GOLD.dark, to=(1, 0)))
            + group(stroke(ridges, "#b85f00", 2), clip=edge) + fill(oval(x, y, 36, 16), linear(GOLD.light, GOLD.base))
            + stroke(oval(x, y, 24, 9.5), GOLD.dark, 2.5))


def stack(x, y, count):
    return "".join(lying_coin(x + (i % 2) * 4 - 2, y - 15 * i) for i in range(count))


def standing_coin(x, y, turn=0, scale=0.56):
    return group(coin(), at=(x, y), rotate=turn, scale=scale)


def heap(y, rows):
    return "".join(standing_coin((i - (count - 1) / 2) * 33, y - 20 * (len(rows) - 1 - row), i * 50 + row * 70, 0.34)
                   for row, count in enumerate(rows) for i in range(count))


def coin_piles():
    cloth = Tone("#f0cf9a", "#cf9a5a", "#935c2e")
    sack = "M-40-34C-78-6-96 84-40 88H40C96 84 78-6 40-34L58-60Q0-40-58-60Z"
    pot = "M-74-14C-112 30-84 88-44 92H44C84 88 112 30 74-14Z"
    yield "Tiny", group(stack(-24, 32, 3), standing_coin(30, 22, 12), glint(-40, -40, 14), scale=1.3, at=(0, -6))
    yield "VerySmall", group(stack(-6, 22, 6), stack(-54, 50, 4), stack(52, 44, 4), standing_coin(6, 50, -10),
                             glint(62, -52, 17), scale=1.08)
    yield "Small", (heap(-52, (2, 3))
                    + solid(sack, cloth, stroke("M-30-24Q-46 0-48 22M34-22Q46-4 50 14", cloth.dark, 4),
                                              group(coin(), at=(0, 28), scale=0.5), depth=11)
                    + cord("M-42-30Q0-16 42-30", BERRY, 9, 4) + stack(-70, 78, 2) + stack(70, 78, 3)
                    + glint(76, -68, 18))
    yield "Medium", (heap(-28, (2, 3, 4)) + solid(pot, DUSK, shine(-56, 26, 22, 8, -80, 0.4),
                                                 group(prize_star(), at=(0, 40), scale=0.4), depth=12)
                     + solid(box(-88, -24, 176, 26, 13), DUSK) + stack(-74, 82, 3) + stack(74, 82, 2)
                     + standing_coin(76, 58, 20, 0.4) + glint(-80, -66, 20) + glint(72, -84, 15))


def gem(x, y, radius, tone):
    return solid(polygon([polar(radius, 60 * i, x, y) for i in range(6)], 2), tone,
                 shine(x - radius * 0.25, y - radius * 0.35, radius * 0.35, radius * 0.18), depth=3, width=3)


def crown(tone, points, jewel):
    xs = [-62 + 124 * i / (points - 1) for i in range(points)]
    tips = [(x, -52 + abs(x) * 0.32) for x in xs]
    edge = [corner for tip in tips for corner in (tip, (tip[0] + 62 / (points - 1), 0))][:-1]
    return (solid(polygon(edge + [(50, 46), (-50, 46)], 4), tone)
            + "".join(solid(disc(x, y, 8), tone, depth=3, width=4) for x, y in tips)
            + solid(box(-55, 36, 110, 20, 9), tone, depth=5) + gem(0, 15, 13, jewel))


ACORN = (solid("M-17-4Q-18 20 0 26Q18 20 17-4Z", WARM, depth=4, width=4)
         + solid("M-22 0Q-22-20-3-20V-27H3V-20Q22-20 22 0Z", WOOD, depth=4, width=4))
KEYHOLE = fill(disc(0, -4, 7) + polygon([(0, -4), (6, 15), (-6, 15)], 2), PLUM)

# Name: boards, metal, what the clasp shows.
CHESTS = {
    "Wood": (WOOD, Tone("#b9b2c9", "#8a829f", "#5b5273"), KEYHOLE),
    "Silver": (Tone("#8fc2f5", "#4f84d6", "#2f4f9e"), SILVER, KEYHOLE),
    "Gold": (Tone("#ff8a78", "#d93f45", "#8f1f37"), GOLD, gem(0, 1, 15, GREEN)),
    "Rainbow": (None, GOLD, group(rainbow_bubble(), scale=0.38)),
    "Event": (PURPLE, GOLD, gem(0, 1, 16, SKY)),
    "Brusk": (LEAF, WOOD, ACORN),
    "Star": (SKY, GOLD, group(prize_star(), scale=0.5)),
}


def chest_parts(name):
    """The chest in three layers drawn in place: what shows inside it open, the box, and the closed lid."""
    boards, metal, emblem = CHESTS[name]

    def part(outline, top, height, joints):
        if boards:
            grain = stroke("".join(f"M-120 {y}H120" for y in joints), boards.dark, 3, opacity=0.7)
        else:
            grain = "".join(fill(box(-120, top + height * i / 3, 240, height / 3 + 1), linear(tone.light, tone.base))
                            for i, tone in enumerate(RAINBOW[:3] if top < 0 else RAINBOW[3:]))
        bands = mirrored(solid(box(56, -140, 26, 280), metal, fill(box(60, -140, 5, 280), metal.light), width=3.5),
                         *(gem(69, y, 9, BERRY) if name == "Event" else fill(disc(69, y, 4), metal.dark)
                           for y in joints))
        return solid(outline, boards or STONE, grain, bands, depth=10, width=6)

    def rail(y, half=112):
        return solid(box(-half, y, 2 * half, 20, 8), metal, depth=5)

    def clasp(y):
        return group(solid("M-25-26H25V8Q25 30 0 34Q-25 30-25 8Z", metal, depth=5), emblem, at=(0, y))

    body = part(polygon([(-106, 24), (106, 24), (96, 118), (-96, 118)], 12), 40, 66, (60, 86)) + rail(104, 102)
    open_lid = solid("M-100 14L-112-74Q-112-118-60-118H60Q112-118 112-74L100 14Z", metal, width=6)
    lining = outlined("M-82 14L-92-70Q-92-98-56-98H56Q92-98 92-70L82 14Z",
                      linear(mix((boards or PURPLE).dark, PLUM, 0.5), (boards or PURPLE).dark), 3)
    inside = (open_lid + lining + glow(0, -10, 120, "#fff2a0") + heap(14, (2, 4, 5)) + gem(-62, -8, 15, SKY)
              + gem(56, -12, 14, BERRY) + glint(-52, -62, 18) + glint(58, -76, 13))
    lid = (part("M-106 14V-14Q-106-72-52-72H52Q106-72 106-14V14Z", -72, 76, (-44, -18))
           + shine(-14, -56, 30, 5, 0, 0.6) + rail(2))
    return {"Inside": inside, "Box": contact_shadow(0, 122, 135, 18) + body + rail(22), "Lid": lid,
            "Clasp": clasp(26), "ClaspOpen": clasp(36)}


def chest(name, is_open):
    parts = chest_parts(name)
    if not is_open:
        return parts["Box"] + parts["Lid"] + parts["Clasp"]
    return parts["Inside"] + parts["Box"] + parts["ClaspOpen"]


def berry_basket():
    """A wicker basket heaped with berries: what a checkpoint that pays berries gives, drawn as its chests are."""
    wicker = Tone("#f2c98a", "#d39a52", "#8f5a26")
    body = polygon([(-104, 4), (104, 4), (88, 112), (-88, 112)], 14)
    weave = (stroke("".join(f"M-110 {y}H110" for y in (34, 62, 90)), wicker.dark, 4, opacity=0.75)
             + stroke("".join(f"M{x} 0L{x * 0.86:.1f} 120" for x in range(-75, 76, 30)), wicker.dark, 3,
                      opacity=0.45))
    handle = cord("M-84 6C-84-118 84-118 84 6", wicker, 14)
    heap_of = ((-58, -18, 0.62, -18), (58, -20, 0.62, 16), (0, -40, 0.7, 4), (-26, -4, 0.6, -6), (30, -2, 0.6, 10))
    berries = "".join(group(berry(), at=(x, y), scale=size, rotate=turn) for x, y, size, turn in heap_of)
    return (contact_shadow(0, 118, 120, 16) + handle + berries
            + solid(body, wicker, weave, shine(-54, 50, 20, 5, 0, 0.5), depth=9, width=6)
            + solid(box(-112, -6, 224, 24, 11), wicker, depth=5) + glint(-70, -78, 16) + glint(78, -64, 12))


def pictures():
    infinity = "M0 0C-14-22-38-17-38 0S-14 22 0 0S38-17 38 0S14 22 0 0Z"
    crack = polyline([(0, -34), (-12, -10), (10, 6), (-6, 28), (0, 58)])
    plus = box(-24, -8, 48, 16, 5) + box(-8, -24, 16, 48, 5)
    bow = mirrored(solid("M0-36C10-78 56-72 44-44Q36-34 0-36Z", GOLD, depth=4))
    ribbon = solid(box(-12, -80, 24, 160), GOLD, width=3)
    cup = "M-42-62H42V-24Q42 12 10 22V40H-10V22Q-42 12-42-24Z"
    simple = {
        "Coin": coin(),
        "Berry": berry(),
        "Heart": heart(),
        "HeartEmpty": heart(STONE),
        "HeartBroken": heart(BERRY, stroke(crack, PLUM, 7)),
        "HeartUnlimited": heart() + group(cord(infinity, SNOW, 10, 4), at=(0, -2)),
        "HeartPlus": heart() + group(solid(plus, GO, depth=4), at=(44, 38)),
        "Star": prize_star(),
        "StarEmpty": outlined(STAR, "#5e4650") + group(group(fill(STAR, "#86696a"), at=(0, 9)), clip=STAR),
        "Streak1Crown": crown(Tone("#ffc99a", "#dd8a4a", "#9c5226"), 3, GREEN),
        "Streak2Crown": crown(SILVER, 4, BLUE),
        "Streak3Crown": crown(GOLD, 5, RED),
        "Gift": bow + solid(box(-52, -14, 104, 80, 10), BERRY, ribbon)
        + solid(box(-62, -38, 124, 32, 9), BERRY, ribbon),
        "Trophy": (mirrored(cord("M40-46H62Q64-6 30 0", GOLD, 9))
                   + solid(cup, GOLD, fill(star(0, -24, 22, rounding=3), GOLD.dark), shine(-29, -34, 16, 4, -90))
                   + solid(box(-38, 40, 76, 28, 8), WOOD)),
    }
    for name, drawing in simple.items():
        yield f"Icons/{name}", picture(160, 160, drawing, density=2)
    for name, drawing in coin_piles():
        yield f"Icons/Coins{name}", icon(drawing, size=240)
    yield "Icons/Chests/Berries", icon(berry_basket(), size=290)
    for name in CHESTS:
        yield f"Icons/Chests/{name}", icon(chest(name, False), size=290)
        yield f"Icons/Chests/{name}Open", icon(chest(name, True), size=290)
        # The reward popup's chest, a skeleton whose skins are these folders: each kind has a page of its own.
        for part_name, drawing in chest_parts(name).items():
            yield f"Characters/Chest{name}/{part_name}", picture(300, 300, drawing, density=2.2)

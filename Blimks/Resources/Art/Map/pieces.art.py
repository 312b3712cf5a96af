"""What stands on the map: the level nodes, and landmarks for the clearings."""

from random import Random

from props import inked_bubble, padlock
from scenery import *

# The face of a node in each of its four looks, by kind of level.
NODE_TONES = {
    "Default": {"Off": STONE, "In": BERRY, "On": WARM, "Complete": GOLD},
    "Hard": {"Off": tinted(STONE, DUSK.base, 0.3), "In": BERRY, "On": PURPLE, "Complete": GOLD},
    "Boss": {"Off": tinted(STONE, DUSK.dark, 0.45), "In": BERRY, "On": RED, "Complete": GOLD},
}


def node(kind, look, tone):
    """Hard levels are ringed with thorns and bosses wear horns, so the kinds differ without colour too."""
    locked = look == "Off"
    behind = ""
    if kind == "Hard":
        behind = group(solid(star(0, 0, 114, 12, 0.76, 3), tone if locked else DUSK), scale=(1, 0.8), at=(0, 8))
    elif kind == "Boss":
        behind = mirrored(solid("M50-36Q96-40 92-92Q130-40 80 8Z", STONE if locked else CREAM),
                          solid(polygon([(70, 0), (114, 26), (64, 48)], 4), tone if locked else DUSK, depth=4))
    side = "M-84 0A84 64 0 0 1 84 0V18A84 64 0 0 1-84 18Z"
    top = oval(0, 0, 84, 64)
    laurel = mirrored(*(solid(blade(*at, 40, turn, 0.5), LEAF, depth=3, width=3.5)
                        for at, turn in (((70, 48), 28), ((46, 68), 52), ((12, 78), 78)))) if look == "Complete" else ""
    return (contact_shadow(0, 50, 112, 50) + behind + outlined(side, tone.dark)
            + solid(top, tone, stroke(oval(0, -2, 69, 50), tone.dark, 3, opacity=0.3), shine(-46, -38, 17, 6, -28),
                    width=0)
            + laurel + (put(padlock(SILVER), 0, 68, 0.44) if locked else ""))


def well():
    stones = stroke("M-80-36Q0-6 80-36M-40-50V-26M30-48V-24M-4-20V8M-58-28V0M56-26V0", ROCK.dark, 3, opacity=0.6)
    return (ground_shadow(130) + shaded("M-80-70H80V-14Q0 30-80-14Z", ROCK, stones, shift=(-18, 0))
            + outlined(oval(0, -70, 66, 20), linear("#1f4f80", SKY.base), 14, ROCK.light)
            + stroke("M-68-66V-200M68-66V-200M-68-156H68", BARK.base, 13) + stroke("M0-156V-126", SAND.base, 4)
            + shaded(polygon([(-18, -128), (18, -128), (14, -96), (-14, -96)], 4), WOOD, shift=(-5, 0))
            + shaded(polygon([(-76, -260), (76, -260), (108, -180), (-108, -180)], 10), RUST,
                     stroke("M-110-206H110M-110-233H110", RUST.dark, 3, opacity=0.6)))


def tent():
    canvas = "M0-220Q40-90 140 0H-140Q-40-90 0-220Z"
    stripes = fill("M0-220L-96 0H-56ZM0-220L96 0H56Z", CREAM.light, opacity=0.9)
    fire = (glow(0, -28, 62, "#ffb347", 0.7) + stroke("M-26 4L26-6M26 4L-26-6", BARK.dark, 11)
            + fill(blade(0, 0, 70, 4, 0.55), linear(ORANGE.base, YELLOW.base))
            + fill(blade(0, 0, 36, -4, 0.5), YELLOW.light))
    return (ground_shadow(170) + stroke("M0-210V-268", BARK.base, 6) + fill("M2-268L54-252L2-236Z", GOLD.base)
            + shaded(canvas, SKY, stripes, fill("M0-130Q10-50 42 0H-42Q-10-50 0-130Z", DUSK.dark), shift=(-20, 0))
            + put(fire, 112, 26))


def snow_blimk():
    body = "M0-230C24-180 100-140 100-70C100-12 50 4 0 4C-50 4-100-12-100-70C-100-140-24-180 0-230Z"
    scarf = stroke("M-92-56Q0-20 92-56", BERRY.base, 22) + stroke("M50-42L62 0", BERRY.dark, 20)
    return (ground_shadow(140) + mirrored(stroke("M90-84L146-126M124-110L150-104", BARK.base, 7))
            + shaded(body, FROST, shift=(-20, -10)) + scarf + mirrored(fill(disc(32, -116, 9), PLUM))
            + stroke("M-14-90Q0-76 14-90", PLUM, 5) + put(fern(PINE, 66), 0, -222))


def bubble_tree(rng):
    fruit = zip(BUBBLE_COLOURS, ((-88, -150), (-52, -224), (22, -262), (88, -196), (54, -130), (-6, -176)))
    return tree(rng) + "".join(put(inked_bubble(colour), x, y, 0.4) for colour, (x, y) in fruit)


def butterfly(tone):
    wings = (outlined(oval(13, 12, 12, 11), tone.dark, 2.5) + outlined(oval(17, -9, 15, 15), ball(tone), 2.5)
             + fill(disc(20, -11, 5), WHITE, opacity=0.8))
    return mirrored(wings, stroke("M1-12Q3-24 8-27", PLUM, 2)) + stroke("M0-11V15", PLUM, 6)


def duck():
    body = "M-46-2Q-34 8-20 2Q20-8 36 8Q42 34-2 34Q-42 34-46-2Z"
    return (stroke(oval(-2, 32, 52, 10), WHITE, 4, opacity=0.6) + outlined(body, ball(YELLOW), 3)
            + outlined("M36-20Q58-18 54-11Q46-6 34-9Z", ORANGE.base, 3) + outlined(disc(20, -17, 21), ball(YELLOW), 3)
            + fill(disc(27, -21, 3.5), PLUM) + stroke("M-22 14Q-8 28 10 14", YELLOW.dark, 4))


def pictures():
    for kind, looks in NODE_TONES.items():
        for look, tone in looks.items():
            yield f"Map/Nodes/{kind}{look}", picture(240, 210, node(kind, look, tone), density=1.25)

    rng = Random("landmarks")
    walls, roof = Tone("#9a8ccc", "#66579e", "#3a2f6e"), Tone("#d66fc2", "#8f3a99", "#4f2066")
    posy = put(flower(WHITE), -128, 20) + put(flower("#ffc4dd"), 120, 26) + put(tuft(rng, LEAF.dark), -96, 28)
    landmarks = {
        "GourdHouse": gourd_house() + posy,
        "BerryHouse": gourd_house(BLOSSOM) + posy,
        "WinterHouse": gourd_house(RUST, PINE, FROST),
        "ToadstoolHouse": toadstool_house() + put(mushroom(WARM), 104, 16, 0.7) + put(fern(LEAF, 90), -96, 14),
        "Windmill": put(windmill(sails=False), 0, 0, 0.95) + put(fence(2), 120, 16, 0.7),
        "Well": well() + posy,
        "Tent": tent(),
        "BubbleTree": put(bubble_tree(rng), 0, 0, 1.1) + posy,
        "Pumpkins": put(fence(4), 0, -60) + put(pumpkin(), 70, -16, 0.9) + put(pumpkin(), -44, 6, 1.5)
        + put(pumpkin(tone=GOLD), 60, 26, 0.6),
        "SnowBlimk": snow_blimk(),
        "Crystals": put(crystals(SKY), 0, -30, 1.2) + put(rock(rng), -60, 10, 0.8) + put(crystals(PURPLE), 80, 0, 0.55),
        "ThornTower": (ground_shadow(130) + put(tower(30, 120, walls, roof), 66, -4) + tower(46, 186, walls, roof)
                       + door(20, 58)
                       + thorn_vine([(-70, 10), (-56, -50)] + curl(-92, -120, 44, 100, -380), "#2b1f4f", 10)),
        "LampPost": put(lamp_post(), -30, 0, 1.2) + put(stump(), 60, 20, 0.7),
    }
    for name, drawing in landmarks.items():
        yield f"Map/Decorations/{name}", picture(400, 440, drawing, origin=(0.5, 0.86), pivot=(0.5, 0.14))
    yield "Map/Decorations/Cloud", picture(480, 230, put(cloud(rng), 0, 105, 1.4))
    yield "Map/Decorations/WindmillSails", picture(330, 330, put(windmill_sails(), 0, 0, 0.95))
    for name, tone in {"Pink": BLOSSOM, "Sky": SKY, "Gold": GOLD}.items():
        yield f"Map/Decorations/Butterfly{name}", picture(72, 64, butterfly(tone), density=1.5)
    yield "Map/Decorations/Duck", picture(120, 100, duck(), density=1.5)

"""What lives on the board: the Droffle, the dragonflies, the rainbow chest and the big bubble, whose origins are in the
middle; and the creatures that a player may keep in the village, which stand on theirs."""
from puppet import (PLUM, WHITE, cord, dark, fill, flat, gleam, glow, ground_shadow, group, leaf, light, line, oval,
                    part, parts, portrait, puff, radial, shell, slab, solid, sparkle, star)

GOLD = "#ffcb33"
FINE = 3.2
RAINBOW = ("#f0384a", "#ff8a1f", "#ffdf2e", "#4cc347", "#2f8ff0", "#a352e8")
DRAGONFLIES = {
    "white": ("#eef0fa", None),
    "red": ("#f0384a", "M0 8C-15 -2 -7 -12 0 -5C7 -12 15 -2 0 8Z"),
    "orange": ("#ff8a1f", "M0 -9L9 6L-9 6Z"),
    "green": ("#4cc347", "M-8 8C-10 -4 -2 -9 8 -8C9 2 4 10 -8 8Z"),
    "blue": ("#2f8ff0", "M0 -10C4 -4 7 -1 7 3C7 11 -7 11 -7 3C-7 -1 -4 -4 0 -10Z"),
    "purple": ("#a352e8", "M2 -9C-12 -8 -12 9 1 9Q6 9 9 4C-1 6 -4 -3 2 -9Z"),
    "yellow": ("#ffd21f", star(0, 0, 10)),
}


def bead_eyes(x, y, radius):
    eye = fill(oval(0, 0, radius, radius * 1.25), PLUM) + fill(oval(-radius * 0.3, -radius * 0.45, radius * 0.44), WHITE)
    eye += fill(oval(radius * 0.4, radius * 0.5, radius * 0.2), WHITE)
    return eye.placed(-x, y) + eye.placed(x, y)


def droffle():
    seed = line("M0 -26L0 -39", "#cdb8d8", 1.6) + line("M-4 -42L0 -37L4 -42", "#cdb8d8", 1.4)
    fluff = solid(puff(0, 0, 38, 37, 13, 8), WHITE, group(seed.placed(turn=(i + 0.5) * 360 / 13) for i in range(13)), 4, FINE)
    face = radial(oval(0, 2, 30, 27), [(0, "#ffeeb0", 1), (0.75, "#fff3c8", 1), (1, WHITE, 0)]) + glow(20, 9, 8, 6, "#ff7d96", 0.85).paired()
    grin = "M-7 9Q0 11 7 9C7 22 -7 22 -7 9Z"
    tuft = line("M0 -38Q0 -46 3 -50", width=2.4) + solid(puff(4, -53, 5, 4, 6, 3), WHITE, depth=1.5, outline=2.4)
    hand = leaf(20, 13, outline=2.8).placed(33, 18, 115)
    return {
        "Fluff": fluff, "Face": face, "Tuft": tuft, "HandLeft": hand.mirrored(), "HandRight": hand,
        "Feet": solid(oval(12, 42, 9, 5.5), "#e0a458", depth=2, outline=2.8).paired(),
        "EyesOpen": bead_eyes(12, -2, 6.4),
        "EyesShut": line("M6 -1Q12 4 18 -1", width=2.8).paired(),
        "EyesHappy": line("M6 1Q12 -9 18 1", width=3).paired(),
        "MouthSmile": line("M-5 10Q0 15 5 10", width=2.4),
        "MouthRound": flat(oval(0, 13, 3.4, 4.4), "#7a1f47", 2),
        "MouthCheer": fill(grin, "#7a1f47") + fill(oval(0, 19, 5, 4), "#ff7d96").within(grin) + line(grin, width=2),
        "Seeds": group(tuft.placed(turn=turn, scale=1.05) for turn in (-130, -70, -25, 40, 95, 150)),
    }


def dragonfly(color, mark):
    def wing(length, turn, y):
        path = f"M0 0C-13 {-length * 0.4} -15 {-length} 0 {-length}C15 {-length} 13 {-length * 0.4} 0 0Z"
        veins = glow(0, -length, 16, 20, color, 0.75) + line(f"M0 -4L0 {8 - length}", dark(color, 0.1), 1.4, 0.6) + gleam(-4, -length * 0.66, 7, 2, 90)
        return solid(path, "#e8f8ff", veins, 2, 2.6).placed(7, y, turn)

    fore, hind = wing(48, 72, -6), wing(40, 110, 0)
    tail = group(solid(oval(0, y, r, r * 1.1), color, depth=2, outline=2.8) for y, r in ((42, 5), (33, 6.5), (22, 8)))
    badge = fill(mark, WHITE) + line(mark, dark(color, 0.55), 1.2) if mark else sparkle(0, 0, 10, "#b9c2ea")
    feelers = (line("M5 -38Q7 -47 13 -48", width=2.2) + flat(oval(14, -48, 2.8), color, 1.8)).paired()
    head = feelers + solid(oval(0, -27, 17, 14), light(color, 0.35), depth=2.5, outline=FINE) + line("M-3 -20Q0 -17 3 -20", width=1.8)
    return {"Tail": tail, "ForeLeft": fore.mirrored(), "ForeRight": fore, "HindLeft": hind.mirrored(), "HindRight": hind,
            "Body": solid(oval(0, 2, 16, 17), color, depth=3, outline=FINE) + badge.placed(0, 2, scale=1.15), "Head": head + bead_eyes(8, -28, 4.6)}


def chest():
    wood = "#b96f38"
    planks = line("M-90 24L90 24M-90 48L90 48", dark(wood, 0.4), 3)
    band = solid(slab(58, -4, 84, 72, 7), GOLD, group(fill(oval(71, y, 3), dark(GOLD, 0.45)) for y in (20, 54)), 4, 4.5).paired()
    box = solid(slab(-80, -4, 80, 68, 10), wood, planks) + band + solid(slab(-88, -6, 88, 10, 7), GOLD, depth=3, outline=4.5)
    dome = "M-84 -6C-90 -96 90 -96 84 -6Z"
    arcs = group(fill(oval(0, -4, 96 - i * 13, 80 - i * 11), color) for i, color in enumerate(RAINBOW))
    lid = solid(dome, WHITE, arcs + gleam(-42, -52, 20, 6, -30, 0.6)) + solid(slab(-90, -18, 90, -2, 7), GOLD, depth=3, outline=4.5)
    lid += solid(puff(0, 0, 20, 19, 6, 7), WHITE, depth=4, outline=4.5) + flat(star(0, 0, 14), GOLD, 3)
    hoard = group(solid(oval(x, y, 15), GOLD, gleam(x - 4, y - 6, 5, 2.5), 3, 3.5) for x, y in ((-26, -14), (24, -16), (-54, -6), (52, -6), (0, -8)))
    return {"Glow": glow(0, 0, 128, 122, "#fff3a0", 0.8), "Hoard": hoard, "Box": box, "Lid": lid,
            "Sparkles": sparkle(-84, -68, 18) + sparkle(88, -52, 14) + sparkle(26, -94, 11)}


def hovering(drawing, height):
    """A flier above its shadow, which marks the spot that it stands for."""
    return ground_shadow(0, 46, 12) + drawing.placed(0, -height)


def lumohare():
    fur, glowing = "#c9b8ff", "#fff36b"

    def ear(turn):
        path = "M0 0C-16 -30 -18 -86 0 -104C18 -86 16 -30 0 0Z"
        tip = glow(0, -92, 20, 22, glowing, 0.9) + fill(oval(0, -92, 9, 12), glowing)
        return solid(path, fur, fill("M0 -10C-8 -34 -9 -70 0 -84C9 -70 8 -34 0 -10Z", "#ffc2dc") + tip, 3, 4.5).placed(0, -112, turn)

    body = solid(oval(0, -52, 50, 48), fur, fill(oval(0, -36, 30, 24), light(fur, 0.6)), 6)
    head = solid(oval(0, -110, 40, 34), fur, glow(26, -100, 9, 6, "#ff7d96", 0.8).paired(), 5)
    face = bead_eyes(15, -116, 6.5) + fill(oval(0, -102, 5, 4), "#ff7d96") + line("M-7 -94Q0 -89 7 -94", width=3)
    feet = solid(oval(24, -6, 18, 9), light(fur, 0.3), depth=2, outline=4).paired()
    tail = solid(puff(44, -40, 14, 14, 7, 4), WHITE, depth=2, outline=4)
    return ground_shadow(0, 60, 14) + tail + ear(-16) + ear(16) + feet + body + head + face


def snapwhistle():
    plume, belly = "#4fbde6", "#fff3c8"
    tail = group(solid("M0 0C-6 -20 -4 -40 6 -52C12 -38 10 -18 0 0Z", dark(plume, 0.1), depth=2, outline=4).placed(-40, -40, turn)
                 for turn in (-70, -50, -30))
    body = solid(oval(0, -50, 46, 42), plume, fill(oval(6, -38, 28, 26), belly), 6)
    wing = solid("M-30 -60C-12 -70 10 -62 14 -44C-4 -36 -22 -40 -30 -60Z", dark(plume, 0.18), depth=2, outline=4).placed(-12, 20)
    whistle = solid(slab(34, -70, 70, -56, 6), GOLD, gleam(44, -66, 8, 2, 0), 2, 4) + flat(oval(58, -63, 3.4), PLUM, 2)
    crest = group(leaf(22, 10, "#ff8a1f", 3.5).placed(0, -88, turn) for turn in (-25, 0, 25))
    face = bead_eyes(10, -64, 5.5).placed(16) + glow(36, -48, 8, 5, "#ff7d96", 0.8)
    legs = group(line(f"M{x} -10L{x} 2", "#ff8a1f", 5) for x in (-10, 10))
    return ground_shadow(0, 54, 12) + legs + tail + crest + body + wing + whistle + face


# The village's creatures by their catalogue ids: they do not walk, but stand where they are put.
CREATURES = {
    "DragonflyBlimk": lambda: hovering(group(dragonfly(*DRAGONFLIES["blue"]).values()).placed(scale=1.6), 92),
    "BabyDragonfly": lambda: hovering(group(dragonfly("#ff7db0", DRAGONFLIES["red"][1]).values()), 64),
    "LumohareNpc": lumohare,
    "Snapwhistle": snapwhistle,
}


def still(drawings, *names):
    return group(drawings[name] for name in names)


def pictures():
    puffball = droffle()
    yield from parts("Droffle", puffball, density=2.5)
    yield portrait("Droffle", still(puffball, "Tuft", "Feet", "HandLeft", "HandRight", "Fluff", "Face", "EyesOpen", "MouthCheer"), 200)
    for skin, (color, mark) in DRAGONFLIES.items():
        yield from parts(f"Dragonfly/{skin}", dragonfly(color, mark), density=2)
    yield portrait("Dragonfly", group(dragonfly(*DRAGONFLIES["blue"]).values()), 200)
    yield from parts("RainbowChest", chest())
    yield portrait("RainbowChest", still(chest(), "Box", "Lid"), 200)
    yield from parts("Shell", shell())
    for name, draw in CREATURES.items():
        yield f"Village/Figures/{name}", part(draw(), 1.5)
        yield portrait(name, draw(), 200)

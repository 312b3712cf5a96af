"""The three bosses. The origin is the middle of the body; the joints are in Rigs/Boss and each boss's own skeleton."""
from puppet import (NOTHING, PLUM, WHITE, cord, dark, fill, flat, gleam, glow, ground_shadow, group, leaf, light, line,
                    oval, parts, petal, portrait, puff, solid, sparkle, star)

BACK_TO_FRONT = ("Base", "Tail", "WingLeft", "WingRight", "Body", "ArmLeft", "ArmRight", "Collar", "CrestLeft", "CrestRight",
                 "Head", "EyesOpen", "MouthShut")
THROAT = "#6e1c45"


def sides(name, right):
    return {f"{name}Left": right.mirrored(), f"{name}Right": right}


def eyes(x, y, radius, iris, lid, pupil):
    """A scowl, and what becomes of it."""
    r, ball = radius, oval(0, 0, radius, radius * 1.05)

    def eye(inner, outer):
        edge = f"M{-r * 1.2} {inner * r}L{r * 1.2} {outer * r}"
        cover = fill(edge + f"L{r * 1.2} {-r * 2}L{-r * 1.2} {-r * 2}Z", lid) + line(edge)
        inside = fill(oval(-r * 0.14, r * 0.2, r * pupil[0], r * pupil[1]), PLUM) + fill(oval(-r * 0.32, r * 0.05, r * 0.16), WHITE)
        return solid(ball, iris, inside + cover, 4)

    def pair(drawing):
        return drawing.placed(x, y).paired()

    spiral = line("M0 0C6 -6 12 4 4 10C-8 16 -16 0 -9 -10C2 -22 22 -10 18 8", width=4.5).placed(scale=r / 28)
    brow = line(f"M{-r * 1.05} {-r * 0.2}L{r * 1.05} {-r * 0.86}", width=9)
    return {
        "EyesOpen": pair(eye(-0.15, -0.9) + brow),
        "EyesShut": pair(solid(ball, lid, line(f"M{-r} {r * 0.3}Q0 {r * 0.7} {r} {r * 0.1}"), 4) + brow),
        "EyesWeary": pair(eye(-0.35, 0.15)),
        "EyesHurt": pair(solid(ball, lid, line(f"M{r * 0.55} {-r * 0.5}L{-r * 0.5} 0L{r * 0.55} {r * 0.5}", width=8), 4)),
        "EyesBlazing": pair(glow(0, 0, r * 1.9, r * 1.9, "#9ff0ff", 0.9) + solid(ball, "#e4fbff", depth=3) + brow),
        "EyesDizzy": pair(solid(ball, WHITE, spiral, 4)),
    }


def maw(path, tongue, teeth=NOTHING):
    return fill(path, THROAT) + (fill(tongue, "#ff7d96") + teeth).within(path) + line(path)


def vorrask():
    dusk, fur, thorn = "#7a55c0", "#d8c6f2", "#3f7a63"
    fore_edge = "M40 -30C90 -150 220 -214 318 -186C336 -150 316 -128 314 -104C292 -92 296 -60 280 -40C254 -40 246 -8 222 2C160 14 90 20 40 10Z"
    eyespot = (flat(oval(0, 0, 44, 38), "#ffb347", 4) + fill(oval(0, 0, 30, 26), "#4a2a78") + fill(oval(0, 0, 18), "#ffe9a8")
               + fill(oval(8, -4, 15), "#4a2a78")).placed(218, -104, -30)
    veins = line("M50 -14Q130 -120 250 -180M50 -8Q130 -60 180 -84M50 0Q150 -20 250 -34", dark(dusk, 0.5), 4, 0.7)
    hem = line("M318 -190C336 -150 316 -128 314 -104C292 -92 296 -60 280 -40C254 -40 246 -8 222 2", "#f08bb4", 44)
    dots = group(fill(oval(x, y, 6), "#ffe9a8") for x, y in ((308, -158), (294, -112), (270, -58), (230, -14)))
    fore = solid(fore_edge, dusk, glow(50, -10, 130, 110, "#35205e", 0.8) + veins + hem + dots + eyespot, 10)
    hind_edge = "M36 0C110 -14 210 0 232 48C238 80 210 88 204 110C182 114 186 150 196 182C160 170 150 140 126 134C80 120 46 70 36 0Z"
    hind = solid(hind_edge, "#5d43a6", line("M236 40C238 80 210 88 204 110C182 114 186 150 196 182", "#f08bb4", 34)
                 + flat(oval(146, 62, 24, 20), "#ffb347", 4) + fill(oval(146, 62, 11), "#4a2a78"), 9)
    rings = group(line(f"M-80 {y}Q0 {y + 30} 80 {y}", fur, 11, 0.85) for y in (62, 96, 128))
    belly = solid("M-68 0C-82 90 -40 160 0 186C40 160 82 90 68 0Z", "#5a3f96", rings, 11)
    spike = solid("M-14 0Q-8 -30 6 -54Q8 -24 16 0Z", "#5c9c72", depth=4, outline=5)
    spikes = group(spike.placed(x, y, turn) for x, y, turn in ((74, -34, 28), (98, -12, 62), (94, 22, 104), (58, 44, 146))).paired()
    vine = cord("M-98 -6C-70 50 -30 22 0 46C30 22 70 50 98 -6", thorn, 10) + cord("M-92 18C-60 14 -40 62 0 44C40 62 60 14 92 18", "#5c9c72", 8)
    gem = solid("M0 24L19 46L0 72L-19 46Z", "#ff4f86", gleam(-5, 42, 7, 3, -50), 4)
    barbs = group(solid(petal(size, 15), "#ffc76b", depth=2, outline=4).placed(x, y, turn + side) for side in (-58, 58)
                  for x, y, turn, size in ((41, -152, 20, 26), (49, -170, 28, 32), (60, -187, 38, 32), (75, -202, 50, 26)))
    feeler = barbs + solid(petal(26, 15), "#ffc76b", depth=2, outline=4).placed(84, -208, 58) + cord("M30 -116Q44 -186 86 -209", "#e8963f", 4, 4)
    claws = group(flat(petal(22, 12), "#ffe9a8", 4).placed(112, 92, turn) for turn in (110, 155, 200))
    fang = flat("M12 -36L19 -17L27 -40Z", WHITE, 3.5).paired()
    return {
        **sides("Wing", hind + fore), **sides("Crest", feeler), "Body": belly,
        **sides("Arm", claws + cord("M52 44Q104 46 112 88", "#5a3f96", 15)),
        "Collar": spikes + solid(puff(0, -2, 92, 44, 15, 13), fur, depth=9) + vine + gem,
        "Head": solid(puff(0, -76, 80, 62, 18, 7), "#9a78dc", fill("M-24 -146L0 -104L24 -146Z", fur) + gleam(-48, -116, 15, 6, opacity=0.5), 10),
        **eyes(37, -78, 28, "#ffd23f", "#6a49b0", (0.26, 0.56)),
        "MouthShut": fang + line("M-34 -43Q0 -26 36 -46"),
        "MouthOpen": maw("M-34 -44Q0 -36 34 -44C32 -2 -32 -2 -34 -44Z", oval(0, -12, 18, 11), fang),
    }


def skarn():
    stone, moss = "#97a0b4", "#74bf4a"
    cracks = line("M-140 30L-116 44L-120 68M128 10L108 30L122 50L112 66", dark(stone, 0.5), 4)
    plates = group(line(f"M-100 {y}Q0 {y + 22} 100 {y}", "#b8ab94", 4) for y in (76, 106))
    rune = glow(0, 98, 42, 38, "#7ff0e0", 0.7) + line("M0 98C8 92 13 104 4 110C-10 116 -20 98 -10 87C4 74 26 86 22 106", "#21a79d", 6)
    body = solid("M-130 -40C-184 20 -176 140 -90 150L90 150C176 140 184 20 130 -40Z", stone,
                 cracks + fill(oval(0, 88, 96, 70), "#e4dcc4") + plates + rune, 14)
    toes = group(solid(oval(x, 150, 21, 15), stone, depth=4) for x in (236, 204, 172))
    haunch = solid("M120 60C140 -4 232 -4 238 70C242 120 210 152 150 152Z", dark(stone, 0.1),
                   solid(puff(186, 12, 52, 26, 10, 9), moss, depth=5, outline=4) + fill(oval(208, 84, 10, 8), dark(stone)) + fill(oval(186, 108, 6), dark(stone)), 10)
    fingers = group(solid(oval(x, y, 16, 14), light(stone, 0.15), depth=4) for x, y in ((84, 152), (142, 152), (113, 157)))
    arm = solid("M96 44C104 14 152 16 156 54C158 90 138 116 136 148L90 148C92 110 86 80 96 44Z", stone, line("M108 84L124 92L120 106", dark(stone, 0.5), 3.5), 8) + fingers
    cap = solid(puff(0, -128, 70, 34, 12, 11), moss, group(fill(oval(x, y, 4), light(moss)) for x, y in ((-30, -112), (6, -104), (34, -116))), 6, 4.5)
    warts = group(fill(oval(x, y, r), dark(stone, 0.3), 0.7) for x, y, r in ((128, -52, 8), (144, -34, 5), (110, -40, 4))).paired()
    skull = ("M-136 -84C-150 -168 -44 -176 -38 -128Q0 -136 38 -128C44 -176 150 -168 136 -84C196 -40 170 44 0 44C-170 44 -196 -40 -136 -84Z")
    head = solid(skull, stone, warts + cap + fill(oval(17, -56, 4.5, 6), PLUM).paired() + gleam(-112, -136, 14, 5, opacity=0.55), 13)

    def toadstool(x, y, turn, scale):
        dome = solid("M-32 -30C-32 -70 32 -70 32 -30Q0 -22 -32 -30Z", "#f0564a", fill(oval(-12, -46, 6), WHITE) + fill(oval(13, -40, 5), WHITE), 4)
        return (solid("M-9 -30L-11 14L11 14L9 -30Z", "#fff1d6", depth=3) + dome).placed(x, y, turn, scale)

    tusk = solid("M62 -18Q62 -44 76 -54Q88 -36 86 -14Z", "#fff1d6", depth=3, outline=4.5).paired()
    fern = leaf(70, 30, "#4fae52").placed(14, -126, 22) + leaf(54, 26, "#4fae52").placed(18, -124, 58)
    return {
        "Base": ground_shadow(158, 290, 34) + (haunch + toes).paired(), "Body": body, **sides("Arm", arm),
        "Collar": solid(oval(0, 30, 92, 36), "#efe6cc", depth=7), "CrestLeft": toadstool(-20, -136, -12, 1.1), "CrestRight": fern, "Head": head,
        **eyes(87, -106, 33, "#ffab2e", dark(stone, 0.16), (0.56, 0.26)),
        "MouthShut": tusk + line("M-128 -2C-90 -24 90 -24 128 -2M-134 -12L-124 6M134 -12L124 6", width=6.5),
        "MouthOpen": maw("M-122 -10C-90 -46 90 -46 122 -10C100 40 -100 40 -122 -10Z", oval(0, 26, 62, 26)) + tusk.placed(0, 32),
    }


def kravik():
    ink, beak = "#4b4f8f", "#ffb02e"

    def feather(length, color, notch=False):
        tip = f"L20 {-length * 0.74}L6 {-length * 0.66}L23 {-length * 0.6}" if notch else ""
        path = f"M0 0C-30 {-length * 0.3} -30 {-length * 0.8} 0 {-length}Q14 {-length * 0.9} 19 {-length * 0.8}{tip}Q28 {-length * 0.3} 0 0Z"
        return solid(path, color, line(f"M0 -10L-2 {-length * 0.8}", light(color, 0.3), 3), 6)

    fan = ((128, 130, False), (108, 168, True), (89, 196, False), (70, 212, True), (52, 206, False))
    wing = group(feather(length, dark(ink, 0.12), notch).placed(84, 0, turn) for turn, length, notch in fan)
    wing += group(feather(length, "#5d6fb8").placed(70, 0, turn) for turn, length in ((112, 96), (86, 122), (60, 132)))
    chest = group(line(f"M{x - 13} {y}L{x} {y + 14}L{x + 13} {y}", light(ink, 0.5), 4) for x, y in ((-30, 66), (0, 74), (30, 66), (-16, 98), (16, 98)))
    talons = group(cord(f"M42 150Q{42 + dx} 156 {42 + dx * 1.3} 174", beak, 8, 5) for dx in (-16, 16, 0))
    body = (cord("M40 120L42 152", beak, 9) + talons).paired()
    body += solid("M-70 -30C-112 20 -104 84 -76 110L-80 128L-56 122L-44 144L-22 132L0 150L22 132L44 144L56 122L80 128L76 110C104 84 112 20 70 -30Z",
                  ink, fill(oval(0, 80, 58, 58), "#7480c4") + chest, 12)
    patch = flat("M-62 12L-36 18L-41 40L-68 33Z", "#ffd27a", 3)
    rag = solid("M58 20L112 62L92 64L98 88L48 38Z", "#d63f5e", depth=4)
    rag += solid("M-88 -14Q0 10 88 -14L92 14L64 30L58 48L36 40L8 66L-12 44L-34 52L-50 36L-78 36L-92 12Z", "#d63f5e", patch, 6)
    skull = "M0 -150C56 -150 86 -112 86 -80L108 -70L88 -58L102 -38L76 -34C60 -2 30 6 0 6C-30 6 -60 -2 -76 -34L-102 -38L-88 -58L-108 -70L-86 -80C-86 -112 -56 -150 0 -150Z"
    upper = solid("M-36 -48C-30 -76 30 -76 36 -48C30 -26 12 -14 2 8C-10 -14 -30 -26 -36 -48Z", beak, gleam(-13, -52, 10, 4) + fill(oval(11, -58, 2.5, 4), PLUM).paired(), 6)
    lower = solid("M-36 -46C-38 -6 -16 22 0 30C16 22 38 -6 36 -46Z", dark(beak, 0.14), maw("M-26 -44C-26 -10 -12 8 0 14C12 8 26 -10 26 -44Z", oval(0, 8, 12, 16)), 4)
    return {
        "Tail": group(feather(120, dark(ink, 0.2), turn == 180).placed(0, 84, turn) for turn in (140, 220, 160, 200, 180)),
        **sides("Wing", wing), "Body": body, "Collar": rag,
        "CrestLeft": feather(70, ink, True).placed(-12, -132, -38) + feather(92, "#5d6fb8").placed(-2, -130, -8),
        "CrestRight": feather(72, ink, True).placed(12, -132, 32),
        "Head": solid(skull, ink, gleam(-44, -124, 17, 6, opacity=0.4), 10),
        **eyes(42, -88, 27, "#fff3c4", dark(ink, 0.2), (0.36, 0.36)),
        "MouthShut": upper, "MouthOpen": lower + upper.placed(0, -20, scale=0.82),
    }


def shared():
    orb = glow(0, 0, 84, 84, "#8fe6ff", 0.9) + fill(oval(0, 0, 36), "#e4fbff") + group(
        line("M0 0L0 -26M-7 -22L0 -15L7 -22", "#4fb4f0", 4).placed(turn=turn) for turn in range(0, 360, 60))
    orb += sparkle(-52, -34, 16, WHITE) + sparkle(56, 22, 13, WHITE) + sparkle(-18, 58, 10, WHITE)
    drop = flat("M0 -20C8 -8 14 0 14 8C14 25 -14 25 -14 8C-14 0 -8 -8 0 -20Z", "#a5e6ff", 4) + gleam(-5, 6, 3, 5, 0)
    stars = group(solid(star(x, y, r), "#ffdf2e", depth=3, outline=4) for x, y, r in ((-104, -176, 20), (0, -206, 16), (104, -180, 22)))
    return {"Spell": orb.placed(0, 110), "Sweat": drop.placed(104, -140), "Stars": stars}


def pictures():
    yield from parts("Boss", shared())
    for draw in (vorrask, skarn, kravik):
        name, drawings = draw.__name__.capitalize(), draw()
        yield from parts(name, drawings)
        yield portrait(name, group(drawings.get(picture, NOTHING) for picture in BACK_TO_FRONT), 480)
        yield portrait(f"{name}_Face", group(drawings[picture] for picture in BACK_TO_FRONT[-5:]), 200)

"""The Blimks and their costumes. The origin is on the ground between the feet; the joints are in Rigs/Blimk."""
from dataclasses import dataclass

from puppet import (NOTHING, PLUM, WHITE, cord, dark, fill, flat, gleam, glow, ground_shadow, group, leaf, light,
                    line, oval, parts, petal, portrait, puff, shell, slab, solid, sparkle, star)

GREEN, GOLD, BERRY, CREAM, WOOD = "#5fc653", "#ffcb33", "#e8406f", "#fff6e0", "#a9672f"
EYE_X, EYE_Y, MOUTH_Y, SHOULDER_Y = 35, -128, -98, -92
PORTRAIT_SIZE, PORTRAIT_BOX = 400, (-192, -362, 390, 380)
BACK_TO_FRONT = ("Back", "FootLeft", "FootRight", "Sprout", "Body", "Outfit", "Whiskers", "EyesOpen", "MouthOpen", "Hat",
                 "Prop", "ArmLeft", "ArmRight")


@dataclass
class Blimk:
    color: str
    iris: str
    half_width: int = 98
    height: int = 252
    lashes: bool = False
    freckles: bool = False

    @property
    def outline(self):
        w, h = self.half_width, self.height
        return (f"M-9 {8 - h}Q0 {-h - 2} 9 {8 - h}C{w * 0.36} {44 - h} {w} {-h * 0.66} {w} -88"
                f"C{w} -34 {w * 0.58} -12 0 -12C{-w * 0.58} -12 {-w} -34 {-w} -88"
                f"C{-w} {-h * 0.66} {-w * 0.36} {44 - h} -9 {8 - h}Z")

    def body(self):
        w, h = self.half_width, self.height
        marks = fill(oval(0, -40, w * 0.52, 34), light(self.color, 0.62), 0.9)
        marks += glow(62, -100, 24, 17, "#ff5f86", 0.7).paired()
        marks += line(f"M{-w * 0.62} {-h * 0.63}Q{-w * 0.5} {-h * 0.73} {-w * 0.31} {-h * 0.8}", WHITE, 9, 0.65)
        marks += fill(oval(-w * 0.73, -h * 0.56, 4.5), WHITE, 0.65)
        if self.freckles:
            marks += group(fill(oval(x, y, 2.3), dark(self.color, 0.45)) for x, y in ((55, -102), (65, -105), (63, -96))).paired()
        return solid(self.outline, self.color, marks, depth=13)

    def body_back(self):
        """Seen from behind, walking away: no face, a little shade, and the line of the back."""
        w, h = self.half_width, self.height
        marks = fill(oval(0, -44, w * 0.6, 30), dark(self.color, 0.12), 0.5)
        marks += line(f"M0 {-h * 0.62}Q{-w * 0.05} {-h * 0.4} 0 -30", dark(self.color, 0.3), 5, 0.45)
        marks += line(f"M{w * 0.62} {-h * 0.63}Q{w * 0.5} {-h * 0.73} {w * 0.31} {-h * 0.8}", WHITE, 9, 0.45)
        return solid(self.outline, dark(self.color, 0.06), marks, depth=13)

    def arms(self, sleeve=None):
        # The outline is left open at the shoulder, so that the arm grows out of the body.
        path = "M4 -13C22 -14 38 -19 50 -14C64 -8 63 11 48 14C34 16 20 13 4 12"
        cuff = fill("M-9 -20L32 -20L32 20L-9 20Z", sleeve) + line("M32 -20L32 20", width=4) if sleeve else NOTHING
        arm = solid(path + "C-8 10 -8 -11 4 -13Z", self.color, cuff, depth=4, outline=0) + line(path)
        arm = arm.placed(self.half_width - 12, SHOULDER_Y, 48)
        return {"ArmLeft": arm.mirrored(), "ArmRight": arm}

    def feet(self, color=None):
        foot = solid("M14 -8C12 -32 62 -34 70 -12C74 2 56 2 40 2C26 2 15 2 14 -8Z", color or dark(self.color, 0.14), depth=5)
        return {"FootLeft": foot.mirrored(), "FootRight": foot}

    def eyes(self):
        def both(eye):
            return eye.placed(-EYE_X, EYE_Y) + eye.placed(EYE_X, EYE_Y)

        def pair(eye):
            return eye.placed(EYE_X, EYE_Y).paired()

        ball = oval(0, 0, 17, 22)
        pupil = fill(ball, PLUM) + (fill(oval(0, 14, 13, 12), self.iris) + fill(oval(0, 1, 10, 12), PLUM)).within(oval(0, 0, 14, 19))
        lit = both(pupil + fill(oval(-5, -9, 7, 7.5), WHITE) + fill(oval(7, 7, 3.2), WHITE))
        lashes = pair(line("M12 -14Q19 -15 23 -21M16 -6Q22 -6 26 -11", width=4)) if self.lashes else NOTHING
        brow = dark(self.color, 0.62)
        wet = both(line("M-11 18Q0 24 11 18", "#a5e6ff", 5))
        return {
            "EyesOpen": lit + lashes + pair(line("M-8 -32Q1 -37 10 -32", brow, 4)),
            "EyesShut": pair(line("M-16 4Q0 16 16 4", width=6) + line("M-8 -27Q1 -32 10 -27", brow, 4)),
            "EyesHappy": pair(line("M-16 7Q0 -18 16 7", width=7) + line("M-8 -30Q1 -35 10 -30", brow, 4)),
            "EyesSad": lit + wet + lashes + pair(line("M-12 -36Q0 -28 14 -28", brow, 5)),
            "EyesSqueezed": pair(line("M14 -12L-12 1L14 12", width=7)),
            "EyesKeen": both(pupil + fill(star(0, -1, 14, 4, 0.36), "#fff3a0")) + lashes + pair(line("M-15 -25L13 -35", width=6)),
        }

    def parts(self):
        return {"Body": self.body(), "BodyBack": self.body_back(), **self.arms(), **self.feet(), **self.eyes()}

    def clothes(self, color, pattern=NOTHING, neckline="M-130 -84Q0 -50 130 -84"):
        """Cloth over the body below the neckline."""
        cloth = neckline + "L130 0L-130 0Z"
        worn = solid(self.outline, color, pattern, depth=13, outline=0).within(cloth) + line(neckline, width=4.5).within(self.outline)
        extent = fill(slab(-self.half_width - 4, -104, self.half_width + 4, -8, 1), WHITE, 0)  # Clipped drawings have none.
        return worn + line(self.outline).within(cloth) + extent


def mouth(path, tongue_y):
    return (fill(path, "#7a1f47") + fill(oval(0, tongue_y, 11, 8), "#ff7d96").within(path) + line(path, width=4.5)).placed(0, MOUTH_Y)


def shared():
    tear = flat("M0 -13C5 -5 9 0 9 5C9 16 -9 16 -9 5C-9 0 -5 -5 0 -13Z", "#a5e6ff", 3) + gleam(-3, 4, 2, 3.5, 0)
    rays = group(fill(petal(215, 44), "#fff3a0", 0.55).placed(turn=turn) for turn in range(0, 360, 36))
    return {
        "Shadow": ground_shadow(0, 118, 24),
        "Aura": (glow(0, 0, 190, 190, "#ffe45c", 0.85) + rays).placed(0, -125, scale=0.5),
        "Sparkles": group(sparkle(*at) for at in ((-128, -200, 24), (132, -222, 20), (-146, -92, 15), (150, -118, 17), (72, -290, 14), (-70, -280, 12))),
        "Tears": tear.placed(48, -100).paired(),
        "MouthSmile": line("M-15 -3Q0 12 15 -3", width=5).placed(0, MOUTH_Y),
        "MouthOpen": mouth("M-16 -4Q0 0 16 -4C17 22 -17 22 -16 -4Z", 14),
        "MouthCheer": mouth("M-22 -7Q0 -3 22 -7C24 34 -24 34 -22 -7Z", 21),
        "MouthRound": mouth(oval(0, 5, 10, 12), 16),
        "MouthSad": line("M-14 9Q0 -5 14 9", width=5).placed(0, MOUTH_Y),
        "MouthWail": mouth("M-19 17C-20 -12 20 -12 19 17Q0 12 -19 17Z", 17),
    }


def blossom(x, y, color=WHITE, scale=1):
    lobe = solid("M0 0C-26 -14 -20 -46 0 -46C20 -46 26 -14 0 0Z", color, glow(0, -6, 14, 22, "#ffb3c7", 0.9), 4, 5)
    heart = solid(oval(0, 0, 13), GOLD, gleam(-4, -5, 4, 2.5), 3, 4.5)
    return (group(lobe.placed(turn=turn + 10) for turn in range(0, 360, 72)) + heart).placed(x, y, scale=scale)


def cape(color):
    folds = line("M-104 -70L-116 -16M104 -70L116 -16", dark(color, 0.4), 4)
    return solid("M-70 -150C-112 -110 -128 -60 -138 -14Q-100 2 -60 -10L60 -10Q100 2 138 -14C128 -60 112 -110 70 -150Z", color, folds)


def velvina():
    who = Blimk("#ff9486", "#d9567a", lashes=True)
    stem = cord("M0 -240Q-4 -266 4 -290", GREEN, 7)
    own = {"Sprout": leaf(36, 22, outline=4.5).placed(-2, -256, -68) + stem + blossom(5, -304)}

    ice = "#62b8f0"
    knit = group(line(f"M{x} -100L{x} 0", WHITE, 9, 0.9) for x in range(-84, 100, 34))
    tail = solid("M36 -70L70 -76L80 -18L46 -12Z", ice, line("M40 -42L80 -48M42 -26L82 -32", WHITE, 7), 4)
    scarf = tail + solid("M-99 -92Q0 -56 99 -92Q106 -78 97 -64Q0 -28 -97 -64Q-106 -78 -99 -92Z", ice, knit, 5)
    zigzag = line("M-64 -204L-48 -216L-32 -206L-16 -220L0 -208L16 -220L32 -206L48 -216L64 -204", WHITE, 6)
    beanie = solid("M-68 -180C-66 -232 -30 -262 0 -262C30 -262 66 -232 68 -180Z", ice, zigzag)
    muffs = solid(puff(84, -156, 15, 21, 8, 7), WHITE, depth=5).paired()
    winter = {"Outfit": scarf, "Hat": beanie + muffs + solid(puff(0, -184, 72, 12, 16, 7), WHITE, depth=5), **who.feet(ice)}

    velvet = "#9a4fd6"
    trim = line("M-110 -34Q0 4 110 -34", GOLD, 8) + fill("M-12 -70L12 -70L34 0L-34 0Z", CREAM)
    collar = group(solid(oval(x, -66 - x * x / 620, 15, 12), WHITE, depth=3, outline=4) for x in (-84, 84, -62, 62, -39, 39, -16, 16))
    jewels = flat(oval(0, -214, 9, 11), BERRY, 3.5) + flat(oval(34, -210, 6), "#62d8f0", 3.5).paired()
    crown = solid("M-52 -194L-66 -248L-32 -228L0 -266L32 -228L66 -248L52 -194Q0 -182 -52 -194Z", GOLD, depth=6) + jewels
    pearls = flat(oval(66, -250, 7), WHITE, 4).paired() + flat(oval(0, -266, 7), WHITE, 4)
    wand = cord("M118 -34L140 -140", GOLD, 6) + solid(star(143, -156, 26), BERRY, gleam(137, -162, 6, 3), 4)
    royal = {"Back": cape(BERRY), "Outfit": who.clothes(velvet, trim) + collar + flat(oval(0, -58, 10), GOLD, 4),
             "Hat": crown + pearls, "Prop": wand, **who.arms(velvet), **who.feet(GOLD)}
    return who, own, {"Winter": winter, "Royal": royal}


def brusk():
    who = Blimk("#f5b049", "#b5702a", half_width=112, height=228, freckles=True)
    scales = group(line(f"M{x - 11} {y}Q{x} {y + 17} {x + 11} {y}", "#6f3d1e", 3.5)
                   for row, y in enumerate((-240, -224, -208)) for x in range(-88 + 11 * (row % 2), 99, 22))
    cap = solid("M-82 -182C-84 -228 -42 -250 0 -250C42 -250 84 -228 82 -182Z", WOOD, scales + gleam(-40, -226, 16, 6, opacity=0.4))
    own = {"Sprout": cord("M0 -236Q-2 -264 14 -276", "#7d4a24", 11),
           "Hat": cap + solid("M-84 -194Q0 -204 84 -194Q96 -182 84 -171Q0 -181 -84 -171Q-96 -182 -84 -194Z", "#c9843f", depth=4)}

    denim = "#4a7fd4"
    bib = flat(slab(-24, -52, 24, -24, 8), light(denim, 0.2), 3.5) + flat(oval(52, -56, 7), GOLD, 3.5).paired()
    helmet = solid("M-80 -182C-82 -232 -42 -254 0 -254C42 -254 82 -232 80 -182Z", "#ff7a3c", line("M0 -260L0 -180", "#ffa26e", 26) + gleam(-44, -224, 16, 6))
    lamp = solid(oval(0, -212, 24), "#b9bfd4", depth=4) + flat(oval(0, -212, 14), "#fff7b0", 3.5) + sparkle(-3, -215, 20)
    pick = cord("M128 -26L152 -150", WOOD, 9) + solid("M110 -152Q158 -188 192 -130Q156 -150 110 -152Z", "#b9bfd4", depth=4)
    miner = {"Outfit": who.clothes(denim, bib), "Prop": pick, **who.feet("#7d4a24"),
             "Hat": helmet + solid("M-92 -190Q0 -198 92 -190Q104 -178 92 -170Q0 -178 -92 -170Q-104 -178 -92 -190Z", "#f2612c", depth=4) + lamp}

    buttons = group(fill(oval(26, y, 4.5), PLUM) for y in (-42, -26)).paired()
    kerchief = solid("M-84 -76Q0 -54 84 -76Q50 -52 14 -50L0 -34L-14 -50Q-50 -52 -84 -76Z", BERRY, depth=3, outline=4.5)
    pleats = line("M-30 -214Q-40 -240 -36 -256M4 -216L4 -262M36 -214Q46 -238 44 -254", "#d9c9d6", 4)
    toque = solid(puff(0, -254, 72, 40, 7, 22), WHITE, pleats, 10) + solid("M-64 -214Q0 -224 64 -214L70 -176Q0 -186 -70 -176Z", WHITE, depth=5)
    spoon = cord("M130 -30L150 -128", "#d99a55", 8) + solid(oval(0, 0, 19, 27), "#d99a55", fill(oval(0, 0, 10, 17), WOOD, 0.6), 3).placed(155, -150, 12)
    chef = {"Outfit": who.clothes(WHITE, buttons) + kerchief, "Hat": toque, "Prop": spoon, **who.arms(WHITE),
            "Sprout": leaf(40, 24).placed(6, -290, 24)}
    khaki, olive = "#dcc58c", "#7f9a4a"
    pockets = flat(slab(-54, -70, -22, -42, 6), light(olive, 0.25), 3.5) + flat(slab(22, -70, 54, -42, 6), light(olive, 0.25), 3.5)
    helmet = solid("M-78 -186C-80 -236 -40 -258 0 -258C40 -258 80 -236 78 -186Z", khaki, line("M-80 -200Q0 -188 80 -200", "#8a5a2b", 12) + gleam(-40, -230, 16, 6))
    rim = solid("M-104 -194Q0 -206 104 -194Q116 -180 102 -172Q0 -184 -102 -172Q-116 -180 -104 -194Z", khaki, depth=4)
    glass = solid(oval(0, 0, 20), "#cfe9ff", gleam(-6, -6, 6, 4), 3) + line(oval(0, 0, 20), width=6)
    lens = cord("M128 -40L142 -110", WOOD, 8) + glass.placed(148, -128)
    jungle = {"Outfit": who.clothes(olive, pockets), "Hat": rim + helmet + leaf(30, 16, outline=4).placed(54, -218, 60),
              "Prop": lens, **who.feet("#6f3d1e"), **who.arms(olive)}
    return who, own, {"Miner": miner, "Chef": chef, "Jungle": jungle}


def quillo():
    who = Blimk("#c3a0f7", "#7e55d6", half_width=92, height=264)
    curl = "M0 -254C-4 -282 -22 -296 -20 -320C-18 -352 32 -356 36 -326C39 -302 8 -298 6 -318C6 -326 14 -328 17 -323"
    fronds = leaf(26, 15, outline=4).placed(-6, -274, -80) + leaf(26, 15, outline=4).placed(-4, -276, 50) + leaf(22, 13, outline=4).placed(-18, -300, -85)
    own = {"Sprout": fronds + cord(curl, "#6fd062", 8, 5)}

    night = "#4650c4"
    stars = group(fill(star(*at), GOLD) for at in ((-52, -44, 10), (48, -40, 9), (-4, -30, 8), (-18, -232, 11), (22, -262, 8), (2, -292, 7)))
    cone = solid("M-60 -190C-40 -250 -30 -300 10 -330C40 -346 70 -326 82 -298C60 -310 44 -308 38 -296C36 -260 50 -226 60 -190Z",
                 night, stars + line("M-62 -204Q0 -190 62 -204", GOLD, 16))
    brim = solid("M-60 -198Q0 -186 60 -198Q128 -190 104 -176Q0 -160 -104 -176Q-128 -190 -60 -198Z", night, depth=4)
    wand = cord("M112 -36L138 -136", WOOD, 6) + glow(142, -152, 36, 36, "#9ff0ff", 0.8) + solid(oval(142, -152, 16), "#7fe3ff", gleam(136, -158, 6, 3), 4, 4.5)
    wizard = {"Back": cape(dark(night)), "Outfit": who.clothes(night, stars) + flat(star(0, -62, 13), GOLD, 4), "Prop": wand,
              "Hat": cone + brim + flat(star(84, -288, 14), GOLD, 4), "Sprout": leaf(44, 24).placed(-36, -214, -38), **who.arms(night)}

    spots = group(fill(puff(x, y, r, r, 5, 4), color) for x, y, r, color in
                  ((-48, -46, 8, "#ff8a1f"), (46, -42, 9, "#3f9bf0"), (-8, -28, 6, GREEN), (70, -62, 5, BERRY)))
    bow = solid("M0 -62C14 -80 38 -80 36 -62C38 -42 14 -46 0 -62Z", "#2fb7a6", depth=3, outline=4.5).paired() + flat(oval(0, -62, 8), "#2fb7a6", 4.5)
    beret = solid("M-52 -200C-104 -204 -90 -258 -10 -266C60 -272 96 -228 52 -206Z", BERRY, gleam(-42, -242, 18, 6, -20, 0.5))
    beret += solid("M-54 -208Q0 -220 52 -212L56 -196Q0 -204 -58 -192Z", dark(BERRY), depth=2, outline=4.5)
    bristles = solid(petal(46, 28), CREAM, fill(oval(0, -44, 24, 22), "#3f9bf0"), 3, 4.5).placed(136, -128, 14)
    painter = {"Outfit": who.clothes(CREAM, spots) + bow, "Hat": beret, "Prop": cord("M112 -34L136 -128", "#ff8a1f", 7) + bristles, **who.arms(CREAM)}
    return who, own, {"Wizard": wizard, "Painter": painter}


def tumbel():
    who = Blimk("#b6e35a", "#4f9e3a", height=246, freckles=True)
    leaves = leaf(72, 42, "#3fbb5e").placed(2, -268, 58) + leaf(56, 34, "#3fbb5e").placed(0, -266, -66)
    own = {"Sprout": cord("M0 -236Q-3 -254 2 -270", "#3fbb5e", 7) + leaves}

    stripes = group(line(f"M-130 {y}Q0 {y + 34} 130 {y}", BERRY, 10) for y in (-70, -48))
    badge = (fill(petal(38, 18), CREAM).placed(-12, -200, 40)).paired()
    edge = "M-108 -192C-84 -196 -70 -214 -56 -232C-36 -262 36 -262 56 -232C70 -214 84 -196 108 -192"
    hat = solid(edge + "C80 -164 40 -186 0 -180C-40 -186 -80 -164 -108 -192Z", "#55467e", line(edge, GOLD, 20) + badge)
    sword = solid("M116 -66L128 -150L144 -168L152 -146L134 -62Z", "#e3b574", line("M126 -70L141 -148", WOOD, 3), 3)
    pirate = {"Outfit": who.clothes(WHITE, stripes), "Hat": hat, **who.feet("#55467e"), **who.arms(WHITE),
              "Prop": cord("M124 -62L119 -34", WOOD, 8) + sword + cord("M108 -72L144 -64", GOLD, 7)}

    fur = "#5b3a55"
    bands = line("M-130 -62Q0 -28 130 -62", fur, 14) + fill(oval(0, -8, 80, 12), fur)
    wing = solid(oval(0, -50, 30, 52), "#d9f4ff", line("M0 -6L0 -76M0 -36L-14 -58M0 -46L13 -68", "#8fc9ec", 3), 5, 5)
    feeler = cord("M30 -214Q46 -250 70 -256", fur, 5, 4) + solid(oval(76, -258, 13), GOLD, gleam(72, -263, 4, 2.5), 3, 5)
    hood = solid("M-68 -178C-58 -226 -26 -252 0 -252C26 -252 58 -226 68 -178Q0 -198 -68 -178Z", GOLD, line("M-70 -206Q0 -230 70 -206", fur, 14))
    ruff = group(solid(puff(x, -66 - x * x / 640, 12, 7, 6, 6), CREAM, depth=2, outline=4) for x in (-80, 80, -54, 54, -27, 27, 0))
    bee = {"Back": (wing.placed(66, -104, 82, 0.8) + wing.placed(58, -122, 42)).paired(), "Outfit": who.clothes(GOLD, bands) + ruff,
           "Hat": feeler.paired() + hood, **who.feet(fur)}
    red, ink = "#d9344a", "#3b2a55"
    lapels = fill("M-36 -92L0 -40L36 -92L20 -92L0 -62L-20 -92Z", GOLD) + group(fill(oval(0, y, 5.5), GOLD) for y in (-36, -20))
    coat = who.clothes(red, lapels + line("M0 -40L0 0", dark(red, 0.4), 4))
    topper = solid(slab(-50, -300, 50, -196, 8), ink, line("M-50 -214L50 -214", GOLD, 14) + gleam(-30, -278, 8, 16, 0, 0.4))
    brim = solid("M-86 -204Q0 -214 86 -204Q96 -190 84 -184Q0 -194 -84 -184Q-96 -190 -86 -204Z", ink, depth=4)
    cane = cord("M124 -24L142 -140", ink, 8) + solid(oval(144, -152, 14), GOLD, gleam(140, -156, 5, 3), 3, 4.5)
    theatre = {"Outfit": coat, "Hat": brim + topper, "Prop": cane, **who.arms(red), **who.feet(ink)}
    return who, own, {"Pirate": pirate, "Bee": bee, "Theatre": theatre}


def tovik():
    who = Blimk("#a6c79c", "#5f8a6a", half_width=102, height=244)
    tuft = line("M0 0L0 -46", width=7) + line("M0 0L0 -46", CREAM, 2.5) + solid(puff(0, -54, 9, 9, 6, 5), WHITE, depth=3, outline=4)
    crown = group(tuft.placed(0, -250, turn) for turn in (-84, 84, -56, 56, -28, 28, 0)) + solid(oval(0, -250, 17, 14), "#d9b26a", depth=4)
    strands = line("M-22 -70Q-22 -52 -14 -40M0 -66L0 -32M22 -70Q22 -52 14 -40", "#d5cbdc", 3.5)
    beard = solid("M-52 -100C-70 -76 -52 -56 -40 -52C-38 -34 -20 -30 -14 -28Q-6 -14 4 -10Q14 -18 16 -28C30 -30 40 -40 40 -52C56 -56 70 -76 52 -100Q0 -112 -52 -100Z", WHITE, strands, 6, 5)
    brows = solid("M16 -164C22 -180 52 -180 66 -152C50 -160 34 -156 16 -164Z", WHITE, depth=2, outline=4).paired()
    staff = cord("M134 -4C126 -70 140 -130 132 -176C126 -214 170 -222 172 -196", WOOD, 9) + leaf(34, 20, outline=4.5).placed(134, -150, 55)
    berry = glow(172, -176, 30, 30, "#ffe45c", 0.8) + solid(oval(172, -178, 12), "#ffb02e", gleam(168, -182, 4, 2.5), 3, 4.5)
    # The brows go with the beard, so that neither shows from behind.
    own = {"Sprout": crown, "Whiskers": beard + brows, "Prop": staff.placed(-14) + berry.placed(-14)}

    straw, band = "#f2cf7a", "#2fb7a6"
    weave = group(line(f"M{x} -236Q{x * 0.8} -212 {x * 0.7} -196", dark(straw, 0.3), 3) for x in (-40, -20, 0, 20, 40))
    dome = solid("M-58 -196C-60 -250 -30 -268 0 -268C30 -268 60 -250 58 -196Z", straw, weave + line("M-60 -206Q0 -196 60 -206", band, 12))
    brim = solid("M-128 -196Q0 -226 128 -196Q140 -180 120 -172Q0 -150 -120 -172Q-140 -180 -128 -196Z", straw, depth=5)
    lei = group(blossom(x, -84 + x * x / 900, ("#ff8fb0", "#ffd45e", WHITE)[i % 3], 0.34) for i, x in enumerate(range(-88, 100, 22)))
    beach = {"Hat": brim + dome + blossom(44, -214, "#ff8fb0", 0.45), "Outfit": lei, **who.feet("#ffb3c7"),
             "Sprout": cord("M0 -240Q-3 -256 4 -266", GREEN, 6) + leaf(24, 14, outline=4).placed(4, -268, 30)}
    return who, own, {"Beach": beach}


def thessa():
    who = Blimk("#ffb8dc", "#c2529a", half_width=94, lashes=True)
    bell = solid("M0 0C-22 0 -20 26 -30 42Q-18 44 -12 36Q0 52 12 36Q18 44 30 42C20 26 22 0 0 0Z", "#7d9bff", gleam(-8, 14, 7, 3, -70), 4, 5)
    stem = cord("M0 -240C-10 -290 6 -330 34 -322Q42 -318 44 -310", GREEN, 6)
    return who, {"Sprout": leaf(38, 20, outline=4.5).placed(-3, -262, -55) + stem + bell.placed(44, -312, -12)}, {}


def sprig():
    who = Blimk("#7fdcc8", "#2f9a9a", height=240)
    lobe = solid("M0 0C-34 -18 -18 -48 0 -32C18 -48 34 -18 0 0Z", GREEN, line("M0 -4L0 -22", light(GREEN), 3), 3, 4.5)
    clover = group(lobe.placed(2, -286, turn) for turn in (-105, 105, 0))
    return who, {"Sprout": cord("M0 -230Q-5 -258 2 -284", GREEN, 7) + clover}, {}


def alien():
    who = Blimk("#9be8d0", "#6b4fd6", half_width=96, height=236)
    stalk = cord("M-18 -226Q-30 -262 -46 -280", "#7fd6bd", 6) + cord("M18 -226Q30 -262 46 -280", "#7fd6bd", 6)
    bulbs = group(glow(x, -290, 26, 26, "#e6ff7a", 0.8) + solid(oval(x, -290, 13), "#d8ff5c", gleam(x - 4, -294, 4, 3), 3, 4.5) for x in (-50, 50))
    craters = group(fill(oval(x, y, r, r * 0.7), dark("#9be8d0", 0.18), 0.7) for x, y, r in ((-56, -150, 9), (60, -176, 7), (-40, -56, 6), (46, -44, 8)))
    return who, {"Sprout": stalk + bulbs, "Outfit": craters}, {}


def waving(drawings, who):
    posed = {**drawings, "ArmLeft": drawings["ArmLeft"].turned(95, 12 - who.half_width, SHOULDER_Y)}
    return group(posed.get(name, NOTHING) for name in BACK_TO_FRONT)


# The village's catalogue knows most of them by a longer id, under which the village looks their portraits up.
CATALOGUE_IDS = {"Tovik": "TovikBlimk", "Brusk": "BruskBlimk", "Quillo": "QuilloBlimk", "Tumbel": "TumbelBlimk",
                 "Thessa": "ThessaBlimk", "Sprig": "SprigBlimk", "Alien": "MoonAlienBlimk",
                 # The characters of the later locations are old friends in the clothes of the place.
                 "Velvina_Winter": "WinterVelvina", "Tovik_Beach": "BeachTovikBlimk",
                 "Brusk_Jungle": "JungleBruskBlimk", "Tumbel_Theatre": "TheatreTumbelBlimk",
                 # And some in the clothes of their work and play.
                 "Brusk_Miner": "MinerBruskBlimk", "Tumbel_Pirate": "PirateTumbelBlimk",
                 "Quillo_Wizard": "WizardQuilloBlimk"}


# The icons of whom the next mission rescues: a Blimk waving from inside the captive's bubble.
TRAPPED = {"TrappedVelvina": "Velvina", "TrappedBlimkGirl": "Thessa", "TrappedBlimk": "Sprig"}


def trapped(still):
    left, top, width, height = PORTRAIT_BOX
    bubble = shell()
    inside = still.placed(-left - width / 2, -top - height / 2 + 14).placed(scale=230 / max(width, height))
    return bubble["Back"] + inside + bubble["Front"]


def pictures():
    common = shared()
    yield from parts("Blimk", common)
    stills = {}
    for draw in (velvina, brusk, quillo, tumbel, tovik, thessa, sprig, alien):
        name = draw.__name__.capitalize()
        who, own, costumes = draw()
        plain = {**who.parts(), **own}
        yield from parts(name, plain, density=2)
        stills[name] = waving({**common, **plain}, who)
        yield portrait(name, stills[name], PORTRAIT_SIZE, PORTRAIT_BOX)
        if name in CATALOGUE_IDS:
            yield f"Characters/Portraits/{CATALOGUE_IDS[name]}", f"alias:Characters/Portraits/{name}"
        for costume, drawings in costumes.items():
            yield from parts(f"{name}/{costume}", drawings, density=2)
            yield portrait(f"{name}_{costume}", waving({**common, **plain, **drawings}, who), PORTRAIT_SIZE, PORTRAIT_BOX)
            if f"{name}_{costume}" in CATALOGUE_IDS:
                yield (f"Characters/Portraits/{CATALOGUE_IDS[f'{name}_{costume}']}",
                       f"alias:Characters/Portraits/{name}_{costume}")
    for icon, name in TRAPPED.items():
        yield f"Icons/Trapped/{icon}", portrait(icon, trapped(stills[name]), 300, (-150, -150, 300, 300))[1]

"""The frosty glade: snow, ice-blue ponds and lantern-lit pines."""

from parts import *

LOCATION = "winterLocation"
SNOW_PINE = Tone("#7fd0a6", "#2f8f74", "#1b5c5a")
WARM_LIGHT = "#ffd27a"


def snowdrift(rx, ry):
    return shaded(f"M{-rx} 0Q{-rx * 0.8} {-ry * 1.6} {-rx * 0.2} {-ry * 1.2}Q{rx * 0.3} {-ry * 2} {rx} 0Z", FROST,
                  shift=(-rx * 0.1, -ry * 0.3))


def lantern_pine(rng):
    lights = "".join(put(lantern(WARM_LIGHT), x, y, 0.6) for x, y in ((-70, -200), (64, -250), (-30, -330), (40, -150)))
    glows = "".join(halo(x, y + 24, 60, WARM_LIGHT, 0.4) for x, y in ((-70, -200), (64, -250), (-30, -330), (40, -150)))
    return (put(pine(SNOW_PINE, FROST), 0, 0, 1.3) + lights + put(snowdrift(120, 22), 10, 10)
            + put(snowdrift(60, 16), -100, 16), glows)


def ice_pond(rng):
    pond = put(water(180, 70, ICE), 0, -60)
    cracks = lines("M-60-80L-20-60L10-76M40-40L70-58L110-50M-110-40L-80-30", WHITE, 3, 0.8)
    rim = put(snowdrift(90, 18), -150, -10) + put(snowdrift(70, 16), 160, -20) + put(snowdrift(110, 20), 40, 16)
    return (pond + cracks + rim + put(reeds(SNOW_PINE), -190, -40, 0.55) + put(pebble(24, 14, ROCK), 120, 12)
            + put(pebble(16, 10, ROCK), 150, 20), "")


def snow_blimk(rng):
    body = "M0-230C24-180 100-140 100-70C100-12 50 4 0 4C-50 4-100-12-100-70C-100-140-24-180 0-230Z"
    scarf = stroke("M-92-56Q0-20 92-56", BERRY.base, 22) + stroke("M50-42L62 0", BERRY.dark, 20)
    face_ = (fill(oval(-30, -112, 9, 12) + oval(30, -112, 9, 12), PLUM) + fill(disc(-32, -116, 3.5) + disc(28, -116, 3.5),
                                                                               WHITE)
             + stroke("M-14-86Q0-72 14-86", PLUM, 5) + fill(oval(-52, -92, 12, 7) + oval(52, -92, 12, 7), "#ff8fac",
                                                            opacity=0.6))
    arms = stroke("M90-84L146-126M124-110L150-104M-90-84L-146-126M-124-110L-150-104", BARK.base, 7)
    return arms + shaded(body, FROST, face_, shift=(-20, -10)) + scarf + put(fern(SNOW_PINE, 62), 0, -222), ""


def igloo(rng):
    dome = "M-200 0A200 190 0 0 1 200 0Z"
    blocks = lines("M-196-40H196M-180-84H180M-150-126H150M-100-164H100"
                   + "".join(f"M{x} 0V-40" for x in (-140, -60, 20, 100, 170))
                   + "".join(f"M{x} -40V-84" for x in (-170, -100, -20, 60, 140))
                   + "".join(f"M{x} -84V-126" for x in (-120, -40, 40, 120))
                   + "".join(f"M{x} -126V-164" for x in (-70, 10, 80)), ICE.dark, 3, 0.45)
    entrance = shaded("M-64 4V-70A64 64 0 0 1 64-70V4Z", FROST, shift=(-8, 0))
    door_ = put(door(40, 110, BARK), 0, 4)
    chimney = shaded(box(110, -230, 40, 80, 8), ROCK) + put(snowdrift(30, 10), 130, -226)
    smoke = fill(disc(132, -252, 12) + disc(146, -280, 16) + disc(136, -316, 20), WHITE, opacity=0.5)
    return (chimney + shaded(dome, SNOW, blocks, shift=(-30, -10)) + entrance + door_
            + window(-120, -70, 20) + window(120, -70, 20) + put(lamp_post(WARM_LIGHT), 230, 10, 0.8)
            + put(snowdrift(80, 16), -200, 14), smoke + halo(0, -50, 140, WARM_LIGHT, 0.25))


def sled(rng):
    runners = stroke("M-150 0H120Q160 0 160-40Q160-70 130-66", SILVER.dark, 12) + stroke(
        "M-150 0H120Q160 0 160-40Q160-70 130-66", SILVER.light, 5)
    struts = stroke("M-110 0V-60M-30 0V-60M50 0V-60M110 0V-60", BARK.dark, 11) + stroke(
        "M-110 0V-60M-30 0V-60M50 0V-60M110 0V-60", BARK.light, 4, opacity=0.6)
    seat = put(acorn_shell(120, 46), -10, -96)
    return runners + struts + seat + put(snowdrift(70, 14), -150, 14), ""


def acorn_shell(half, depth):
    cup = f"M{-half} {-depth * 0.4}Q{-half} {depth} 0 {depth}Q{half} {depth} {half} {-depth * 0.4}Z"
    scales = lines("".join(f"M{x} {-depth * 0.2:g}q14 18 28 0" for x in range(-half + 20, half - 20, 34)), BARK.dark, 3,
                   0.5)
    return shaded(cup, BARK, scales, shift=(-10, -6)) + fill(oval(0, -depth * 0.4, half, depth * 0.3), BERRY.base)


def crystals_(rng):
    return put(crystals(Tone("#eefcff", "#8fd8f7", "#3f8ecc")), 0, -6, 1.2) + put(snowdrift(90, 18), 0, 12), ""


def snowballs(rng):
    balls = ""
    for x, y, radius in ((-56, 0, 46), (40, 0, 46), (-8, -70, 44), (96, 12, 34)):
        balls += shaded(disc(x, y - radius, radius), SNOW, shine(x - radius * 0.4, y - radius * 1.45, radius * 0.3,
                                                                 radius * 0.16), shift=(-10, -8))
    return balls + put(snowdrift(60, 12), -110, 14), ""


def frost_bush(rng):
    return put(bush(rng, tinted(SNOW_PINE, "#dff4ff", 0.45), RED), 0, 0, 1.35) + put(snowdrift(90, 14), 0, 12), ""


def frost_lantern(rng):
    return (put(lamp_post("#bfefff"), -20, 0, 1.35) + put(snowdrift(70, 16), 0, 12)
            + shaded("M-20-278Q40-300 90-280Q60-268 0-268Z", SNOW), halo(58, -232, 90, "#bfefff", 0.4))


def wreath(rng):
    ring = "".join(shaded(blade(*polar(62, turn, 0, -170), 46, turn + 90, 0.4), SNOW_PINE, shift=(-3, -3))
                   for turn in range(0, 360, 24))
    berries = "".join(fill(disc(*polar(62, turn, 0, -170), 10), ball(RED)) for turn in range(12, 360, 48))
    bow = shaded("M0-110L-40-130L-40-90ZM0-110L40-130L40-90Z", BERRY) + fill(disc(0, -110, 12), BERRY.dark)
    stand = stroke("M-60 0L0-110L60 0", BARK.dark, 12)
    return stand + ring + berries + bow + put(snowdrift(70, 14), 0, 12), ""


ITEMS = {
    "WinterLanternPineDecor": ((3, 3), lantern_pine),
    "WinterIcePondDecor": ((4, 3), ice_pond),
    "WinterSnowBlimkDecor": ((2, 2), snow_blimk),
    "WinterIglooDecor": ((5, 4), igloo),
    "WinterSledDecor": ((3, 2), sled),
    "WinterCrystalsDecor": ((2, 2), crystals_),
    "WinterSnowballsDecor": ((2, 2), snowballs),
    "WinterFrostBushDecor": ((2, 2), frost_bush),
    "WinterLanternDecor": ((2, 2), frost_lantern),
    "WinterWreathDecor": ((2, 2), wreath),
}

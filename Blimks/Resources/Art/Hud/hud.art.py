"""The super meter's flask, with its liquid and the glass over that; and the leaderboard's medals."""

from drawing import *

RADIUS = 88


def flask():
    foot = solid(polygon([(-44, 66), (44, 66), (66, 122), (-66, 122)], 10), WOOD)
    leaves = mirrored(solid(blade(52, 108, 70, -32), LEAF, depth=4, width=4))
    neck = solid(box(-24, -134, 48, 34, 10), WOOD, depth=4) + solid(box(-36, -112, 72, 26, 11), GOLD, depth=4)
    return (contact_shadow(0, 122, 104) + leaves + foot + neck + solid(disc(0, 0, RADIUS + 13), GOLD)
            + outlined(disc(0, 0, RADIUS), radial((0, DUSK.base), (1, "#24142f")), 3))


def glass():
    rim = radial((0.7, PLUM, 0), (1, PLUM, 0.4))
    return (fill(disc(0, 0, RADIUS), rim) + stroke(arc(0, 0, RADIUS - 15, 20, 70), WHITE, 6, opacity=0.35)
            + shine(-44, -52, 24, 10, -42, 0.7))


def pictures():
    size = 2 * RADIUS
    yield "Hud/Flask", picture(260, 300, flask(), density=1.25)
    yield "Hud/Liquid", picture(size, size, fill(disc(0, 0, RADIUS), linear(WHITE, "#b9b0c8")), density=1.25)
    yield "Hud/Surface", picture(size, 24, fill(oval(0, 0, RADIUS - 1, 11), WHITE), density=1.25)
    yield "Hud/Glass", picture(size, size, glass(), density=1.25)
    for name, tone in {"Gold": GOLD, "Silver": SILVER, "Bronze": WOOD}.items():
        medal = solid(star(0, 0, 58, points=12, inner=0.86, rounding=4), tone, stroke(disc(0, 0, 40), tone.dark, 3))
        yield f"Hud/Medals/{name}", picture(130, 130, medal)

"""The village drawer's own pictures: the icons of three of its tabs, the marks on its item cells, and the band that
says an item is still to come. The other two tabs use the shared character and wardrobe icons."""

from drawing import *
from scenery import put, gourd_house

ICON = 116


def quests_icon():
    """A rolled scroll with a tick on it."""
    sheet = box(-40, -44, 80, 88, 10)
    rolls = box(-48, -54, 96, 20, 10) + box(-48, 34, 96, 20, 10)
    tick = "M-20 0L-6 14L22 -16"
    lines = "".join(fill(box(-24, y, 48, 6, 3), CREAM.dark) for y in (-28, 20))
    return picture(ICON, ICON, contact_shadow(0, 52, 44, 8), solid(sheet, CREAM, lines),
                   cord(tick, GO, 10), solid(rolls, WOOD), shine(-30, -48, 10, 4))


def decorations_icon():
    """The little gourd house of the village."""
    return picture(ICON, ICON, put(gourd_house(), 0, 54, 0.33))


def locations_icon():
    """A folded map with a pin on it."""
    panels = ((-46, -34, 30), (-16, -40, 32), (16, -34, 30))
    paper = "".join(solid(box(x, y, w, 76, 6), tone) for (x, y, w), tone in zip(panels, (SAND, CREAM, SAND)))
    path = stroke("M-36 22C-18 4 -2 26 12 6", BERRY.base, 5, stroke_dasharray="6 7")
    head = disc(24, -18, 16)
    point = "M12 -10L24 14L36 -10Z"
    return picture(ICON, ICON, contact_shadow(0, 50, 48, 8), paper, path,
                   solid(head + point, BERRY, fill(disc(24, -19, 6), WHITE)), shine(-30, -26, 8, 4))


def request_mark():
    """A speech bubble with an exclamation: someone asks for this."""
    bubble = box(-38, -36, 76, 56, 24) + "M-10 18L-18 38L8 18Z"
    return picture(90, 90, solid(bubble, SNOW, cord("M0 -22L0 -2", BERRY, 9), fill(disc(0, 10, 5.5), BERRY.base)))


def new_mark():
    """A gold star that says the item is new."""
    return picture(84, 84, solid(star(0, 2, 36, 5, 0.5, 4), GOLD), shine(-10, -14, 9, 5))


def coming_soon_band():
    """A soft dusk band across a cell, under the text that says the item is still to come."""
    band = box(-100, -30, 200, 60, 18)
    return picture(200, 60, fill(band, DUSK.base, opacity=0.78), slices=(30, 28, 30, 28))


def darken():
    """The veil over a locked item: its picture shows through, dimmed."""
    return picture(120, 120, fill(box(-60, -60, 120, 120, 26), DUSK.dark, opacity=0.62), slices=(34, 34, 34, 34))


def pictures():
    yield "Village/Panes/TabQuests", quests_icon()
    yield "Village/Panes/TabDecorations", decorations_icon()
    yield "Village/Panes/TabLocations", locations_icon()
    yield "Village/Panes/Request", request_mark()
    yield "Village/Panes/New", new_mark()
    yield "Village/Panes/ComingSoon", coming_soon_band()
    yield "Village/Panes/Darken", darken()

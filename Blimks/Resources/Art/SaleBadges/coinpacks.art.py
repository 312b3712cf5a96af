"""The badges of the older coin store's packs: a ribbon for each banner, named after its colour."""

from drawing import *


def tag(tone):
    # A short banner with notched tails, wide enough for a word like "Sale".
    body = "M-120-40H120L100 0L120 40H-120L-100 0Z"
    return solid(body, tone, shine(-70, -20, 30, 6, degrees=0, opacity=0.45), depth=6)


def pictures():
    for name, tone in {"red": RED, "blue": BLUE, "purple": PURPLE, "green": GREEN}.items():
        yield f"SaleBadges/{name}", picture(260, 96, tag(tone), density=1.2)

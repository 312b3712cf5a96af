"""What the store shows for a bundle that gives a little of everything."""

from drawing import *
from props import *


def placed(drawing, x, y, scale, turn=0):
    return group(drawing, at=(x, y), scale=scale, rotate=turn)


def pictures():
    back = (placed(coin(), -48, 40, 0.44, -18) + placed(coin(), 46, 42, 0.44, 16) + placed(coin(), 0, 30, 0.44, 4))
    middle = placed(rainbow_bubble(), 0, -28, 0.66)
    sides = placed(berry(), -66, 4, 0.5, -16) + placed(berry(), 68, 8, 0.46, 14)
    front = (placed(coin(), -70, 72, 0.42, -8) + placed(coin(), -24, 80, 0.46, 10) + placed(coin(), 24, 82, 0.46, -6)
             + placed(coin(), 70, 74, 0.42, 12) + placed(berry(), 2, 58, 0.34, 6))
    sparkle = glint(-84, -70, 16) + glint(80, -78, 12)
    yield "Icons/PileOfCoinsBerriesAndBoosters", picture(240, 240, back + middle + sides + front + sparkle, density=1.5)

"""The intro's gust of bubbles that carries Velvina off: curls of wind with bubbles caught in them."""
from random import Random

from drawing import *


def gust():
    rng = Random("Cutscene/Gust")
    curls = "".join(stroke(f"M{-320 + i * 30} {170 - i * 40}Q{-60 + i * 10} {-230 + i * 25} {310 - i * 25} {60 + i * 20}",
                           WHITE, 16 - i * 2, opacity=0.55 - i * 0.07) for i in range(6))
    tones = (SKY, BERRY, GOLD, LEAF)
    bubbles = ""
    for _ in range(9):
        x, y, radius = rng.randint(-280, 280), rng.randint(-170, 170), rng.randint(18, 34)
        bubbles += solid(disc(x, y, radius), rng.choice(tones), shine(x - radius * 0.35, y - radius * 0.4, radius * 0.3, radius * 0.15))
    return curls + bubbles


def pictures():
    yield "Cutscene/Gust", picture(720, 460, gust(), density=1)

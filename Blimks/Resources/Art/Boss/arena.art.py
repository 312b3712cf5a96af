"""The freeze ball, and the iron bar on chains that a boss's bubbles hang from."""

from drawing import *

ICE = Tone(WHITE, "#b9f1ff", "#4fb4e6")
NIGHT = Tone("#4f7be0", "#23307f", "#141a4d")
IRON = Tone("#a99cc4", "#6a5b8c", "#3a2d55")


def snowflake(radius, paint, width):
    fork = radius * 0.26
    arm = f"M0 0V{-radius}M{-fork} {-radius * 0.84}L0 {-radius * 0.58}L{fork} {-radius * 0.84}"
    return "".join(group(stroke(arm, paint, width), rotate=degrees) for degrees in range(0, 360, 60))


def freeze_ball():
    """Dark inside a bright rim, unlike every bubble that can be matched."""
    return [bubble_shell(NIGHT, glow(0, 0, 44, "#5fe0ff", 0.85), snowflake(30, "#1b5fb8", 10), snowflake(30, WHITE, 6)),
            stroke(disc(0, 0, 43), ICE.base, 5), stroke(disc(0, 0, 47), PLUM, 3.5)]


def spikes():
    def spike(length):
        return (outlined(polygon([(-12, -40), (0, -length), (12, -40)], 2), ICE.dark, 3)
                + fill(polygon([(-11, -40), (0, 2 - length), (1, -40)]), WHITE))
    return [group(spike(68 if index % 2 == 0 else 59), rotate=30 * index) for index in range(12)]


def bar():
    """One cell of it, with a tooth that hangs between two bubbles."""
    teeth = [solid(polygon([(x - 15, 14), (x + 15, 14), (x, 46)], 2), SILVER, depth=3, width=3) for x in (-50, 50)]
    return [*teeth, fill(box(-60, -22, 120, 44), linear(IRON.light, IRON.dark)), stroke("M-60-14H60", WHITE, 3, opacity=0.35),
            stroke("M-60-22H60M-60 22H60"), solid(disc(0, 0, 8), GOLD, depth=2, width=3)]


def chain():
    """One open link, and the halves of the two that are seen edge on."""
    return [cord(box(-13, -34, 26, 68, 13), IRON, 9, 3), cord("M0-70V-24M0 24V70", IRON, 10, 3)]


def pictures():
    yield "Boss/FreezeBall", picture(100, 100, *freeze_ball(), density=BUBBLE_DENSITY)
    yield "Boss/FreezeBallSpikes", picture(148, 148, *spikes(), density=BUBBLE_DENSITY)
    yield "Boss/Flake", picture(44, 44, snowflake(18, WHITE, 4), density=1.5)
    yield "Boss/Bar", picture(100, 100, *bar(), density=1.28, tile=True)
    yield "Boss/Chain", picture(50, 100, *chain(), density=1.28, tile=True)

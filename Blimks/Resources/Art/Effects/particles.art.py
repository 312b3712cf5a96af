"""Particle pictures. They are white or grey, so that an effect can tint them."""

from drawing import *

PALE = Tone(WHITE, "#f0f0f0", "#bdbdbd")


def rays(count=14, radius=300):
    wedges = "".join(polygon([(0, 0), polar(radius * 1.1, 360 * i / count - 6.5),
                              polar(radius * 1.1, 360 * i / count + 6.5)])
                     for i in range(count))
    fading = radial((0, WHITE, 1), (0.45, WHITE, 0.55), (1, WHITE, 0))
    return group(fill(disc(0, 0, radius), fading), clip=wedges) + glow(0, 0, radius * 0.6, opacity=0.8)


def pictures():
    puffs = ((-26, 8, 28), (-6, -20, 30), (26, -6, 27), (14, 22, 27), (-12, 24, 22))
    shapes = {
        # Round end up: that is the end that leads when a particle is aligned to its flight.
        "Droplet": (48, 48, group(fill(MARKS["Drop"], ball(PALE)), scale=(1, -1)) + shine(-6, -12, 6, 3, -40, 1)),
        "Dot": (32, 32, fill(disc(0, 0, 15), WHITE)),
        "Ring": (200, 200, fill(disc(0, 0, 97), radial((0.6, WHITE, 0), (0.92, WHITE, 0.45), (1, WHITE, 0.5)))
                 + stroke(disc(0, 0, 93), WHITE, 10)),
        "Sparkle": (96, 96, glow(0, 0, 34, opacity=0.7) + fill(twinkle(0, 0, 47), WHITE)),
        "Star": (64, 64, fill(star(0, 2, 33, rounding=5), ball(PALE))),
        "Heart": (56, 56, fill(MARKS["Heart"], ball(PALE))),
        "Glow": (256, 256, glow(0, 0, 128)),
        "Burst": (200, 200, fill(star(0, 0, 98, 10, 0.45), radial((0.3, WHITE, 1), (1, WHITE, 0.5)))),
        "Streak": (24, 128, fill("M0-62Q12-58 9-40L0 64L-9-40Q-12-58 0-62Z", linear((0.2, WHITE, 1), (1, WHITE, 0)))),
        "Confetti": (28, 44, fill("M-11-20Q0-16 12-21Q8 0 12 19Q0 23-11 19Q-14 0-11-20Z", linear(WHITE, "#d6d6d6"))),
        "Streamer": (36, 80, stroke("M-6-34C22-26 14-12 0-10S-18 8 0 12S16 28 2 34", WHITE, 8)),
        "Leaf": (56, 56, fill(MARKS["Leaf"], ball(PALE)) + stroke("M-16 17Q-3 1 11-10", PALE.dark, 2.5)),
        "Shard": (48, 48, solid(polygon([(-18, -10), (4, -21), (20, -2), (8, 20), (-14, 14)], 3), PALE, depth=6,
                                width=0)),
        "Smoke": (128, 128, group(solid("".join(disc(*puff) for puff in puffs), PALE, depth=9, width=0), blur=1.5)),
        "Rays": (600, 600, rays()),
    }
    for name, (width, height, drawing) in shapes.items():
        yield f"Effects/{name}", picture(width, height, drawing)

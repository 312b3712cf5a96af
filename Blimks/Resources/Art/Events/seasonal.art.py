from drawing import *

# The seasons that dress a seasonal event, named by the table's `assetBundleName`: the emblem, and the sky, hills and
# ground tones of its scene.
ICE = Tone("#e4f7ff", "#8fd6f7", "#3f8fcf")
BLOSSOM = Tone("#ffe0ec", "#ff9cc2", "#d9578d")
AMBER = Tone("#ffe2a8", "#f2a23c", "#b5561c")


def snowflake(size):
    arms = "".join(
        cord(polyline([polar(size * 0.15, a), polar(size, a)]), ICE, max(size * 0.12, 6)) +
        cord(polyline([polar(size * 0.62, a), polar(size * 0.9, a - 26)]), ICE, max(size * 0.09, 4)) +
        cord(polyline([polar(size * 0.62, a), polar(size * 0.9, a + 26)]), ICE, max(size * 0.09, 4))
        for a in range(-90, 270, 60))
    return group(arms, solid(disc(0, 0, size * 0.22), ICE, shine(-4, -5, 5, 3), depth=3))


def blossom(size):
    petals = "".join(solid(disc(*polar(size * 0.48, a), size * 0.42), BLOSSOM, depth=4) for a in range(-90, 270, 72))
    return group(petals, solid(disc(0, 0, size * 0.3), GOLD, shine(-5, -6, 6, 4), depth=3))


def leaf_emblem(size):
    leaves = "".join(solid(blade(0, 0, size, a, 0.42), AMBER, depth=4) for a in (-90, -40, -140, 10, 170))
    return group(leaves, solid(disc(0, 4, size * 0.2), WOOD, depth=3))


THEMES = {
    "Winter": (snowflake, ("#bfe8ff", "#eaf8ff"), SNOW, ICE),
    "Spring": (blossom, ("#ffd9ea", "#fff4e0"), LEAF, BLOSSOM),
    "Autumn": (leaf_emblem, ("#ffd7a3", "#fff1dc"), WARM, AMBER),
}


def banner(emblem, sky, ground, accent):
    width, height = 760, 280
    clip = box(-width / 2, -height / 2, width, height, 36)
    scene = group(
        fill(clip, linear(*sky)),
        fill(oval(-230, 150, 330, 120), ground.base),
        fill(oval(250, 160, 360, 130), ground.light),
        fill(oval(0, 190, 460, 110), ground.dark, opacity=0.5),
        "".join(fill(twinkle(x, y, r), WHITE, opacity=0.9) for x, y, r in
                ((-300, -80, 18), (-180, -40, 12), (210, -90, 16), (310, -30, 11), (-60, -100, 10))),
        glow(0, -10, 150, accent.light, 0.8),
        group(emblem(96), at=(0, -6)),
        clip=clip)
    return picture(width, height, scene, stroke(clip, PLUM, 6), density=1.2)


def badge(emblem, accent):
    ring = solid(disc(0, 0, 62), accent, fill(disc(0, 0, 50), CREAM.light), shine(-28, -36, 12, 6), depth=6)
    return picture(140, 140, contact_shadow(0, 60, 50, 12), ring, group(emblem(40), at=(0, 0)), density=1.5)


def pictures():
    for name, (emblem, sky, ground, accent) in THEMES.items():
        yield f"Events/Seasonal/{name}Banner", banner(emblem, sky, ground, accent)
        yield f"Events/Seasonal/{name}Badge", badge(emblem, accent)

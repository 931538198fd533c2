"""The kitchen's cleaning tools: the bathroom's cloths, sprayer, wiper and cobweb duster in the
kitchen's colours, and a mop of its own."""
from reuse import bathroom
from svgkit import *

DARK_LEAF = "#5FAE55"
DARK_LILAC = "#A587D6"
DARK_CORAL = "#E8704F"
MOP_HEAD = "#F2F2F6"
MOP_SHADE = "#C9C6D3"

_tools = bathroom("tools")


def cloth():
    return _tools.cloth()


def cloth2():
    return _tools.cloth2()


def fridge_cloth():
    return _tools._cloth(LEAF, DARK_LEAF, WHITE)


def fridge_cloth2():
    return _tools._cloth(LILAC, DARK_LILAC, WHITE)


def sprayer():
    return _tools._sprayer(OCEAN, "#3B86C2", SUNNY, "#F0B848", LEAF, facing=1)


def mop():
    """A floor mop: a long coral handle and a fluffy white string head with a bucket-blue band."""
    a = Art(150, 260, 75, 130)
    o = outlined()
    strings = []
    for i in range(9):
        x = -54 + i * 13.5
        strings.append(path(f"M {n(x)} 60 Q {n(x + (4 if i % 2 else -4))} 92 {n(x + (8 if i % 2 else -6))} 118",
                            fill="none", stroke=OUTLINE, stroke_width=20, stroke_linecap="round"))
    for i in range(9):
        x = -54 + i * 13.5
        strings.append(path(f"M {n(x)} 60 Q {n(x + (4 if i % 2 else -4))} 92 {n(x + (8 if i % 2 else -6))} 118",
                            fill="none", stroke=MOP_HEAD if i % 3 else MOP_SHADE, stroke_width=11,
                            stroke_linecap="round"))
    a.add(
        shadow(0, 124, 62, 7),
        rect(-9, -126, 18, 190, rx=9, fill=CORAL, **o),
        rect(-4, -118, 5, 150, rx=2.5, fill=WHITE, fill_opacity=0.5),
        *strings,
        rect(-46, 38, 92, 30, rx=12, fill=OCEAN, **o),
        rect(-38, 44, 40, 7, rx=3.5, fill=WHITE, fill_opacity=0.55),
        circle(0, -126, 12, fill=DARK_CORAL, **outlined(width=5)),
    )
    return a


ART = {
    "cloth.svg": (cloth, "first cloth, pink: the dust"),
    "cloth2.svg": (cloth2, "second cloth, sunny: the sprayed spots"),
    "fridge_cloth.svg": (fridge_cloth, "fridge cloth for the dust, leaf green"),
    "fridge_cloth2.svg": (fridge_cloth2, "fridge cloth for the stains, lilac"),
    "sprayer.svg": (sprayer, "spray bottle, ocean blue, nozzle to the right"),
    "wiper.svg": (_tools.wiper, "window wiper (squeegee), ocean blue: the water puddle"),
    "mop.svg": (mop, "floor mop, coral handle, white strings"),
    "brush.svg": (_tools.brush, "long cobweb duster, lilac"),
}

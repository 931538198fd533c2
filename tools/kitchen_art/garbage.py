"""The bin and the garbage a child knows: a banana peel, crumpled paper, an apple core, a can and a
yoghurt pot; and the arrow that shows where the bin is while a piece of garbage is held."""
from reuse import bathroom
from svgkit import *

DARK_LEAF = "#5FAE55"
BANANA = "#FFE066"
BANANA_DARK = "#E0B23A"
PAPER = "#F4F1EA"
PAPER_SHADE = "#D8D2C4"
APPLE = "#E57373"
APPLE_FLESH = "#FFF3D6"
CAN = "#4FA3E0"
STEEL = "#D9D3DE"


def _bin_body():
    """The bin's green body with its stripes, its pedal and its recycling leaf."""
    o = outlined()
    return [
        path("M -70 -50 L 70 -50 L 58 78 Q 56 88 46 88 L -46 88 Q -56 88 -58 78 Z", fill=LEAF, **o),
        path("M -40 -30 L -34 70 M 0 -30 L 0 70 M 40 -30 L 34 70", fill="none", stroke=DARK_LEAF,
             stroke_width=INNER + 1, stroke_linecap="round"),
        rect(-30, 80, 36, 14, rx=6, fill=STEEL, **outlined(width=4)),
        path("M 0 6 Q 26 10 24 36 Q 0 36 0 6 Z M 0 6 Q -22 16 -14 40 Q 6 34 0 6 Z", fill=WHITE,
             fill_opacity=0.8, stroke=OUTLINE, stroke_width=INNER),
    ]


def bin_():
    """A round leaf-green pedal bin with its lid, a pedal and a recycling leaf."""
    a = Art(190, 200, 95, 110)
    o = outlined()
    a.add(
        shadow(0, 86, 80, 9),
        *_bin_body(),
        rect(-82, -70, 164, 26, rx=13, fill=DARK_LEAF, **o),
        rect(-20, -88, 40, 22, rx=10, fill=DARK_LEAF, **o),
        rect(-72, -64, 50, 8, rx=4, fill=WHITE, fill_opacity=0.5),
    )
    return a


def bin_front():
    """The bin's body again, on the same canvas: drawn over the garbage that has dropped in, so
    what goes into the bin is inside it."""
    a = Art(190, 200, 95, 110)
    a.add(*_bin_body())
    return a


def banana_peel():
    a = Art(130, 110)
    o = outlined()
    a.add(
        shadow(0, 36, 44, 6),
        path("M -6 -40 Q -50 -10 -50 30 Q -30 14 -8 -6 Z", fill=BANANA, **o),
        path("M 6 -40 Q 52 -12 50 30 Q 28 12 8 -6 Z", fill=BANANA, **o),
        path("M -6 -44 Q 0 -10 0 30 Q -18 36 -26 40 Q -8 0 -6 -44 Z", fill=BANANA_DARK, **o),
        path("M 4 -44 Q 4 0 22 40 Q 12 38 0 30 Q 2 -10 4 -44 Z", fill=BANANA, **o),
        rect(-8, -58, 14, 20, rx=5, fill="#8D6E63", **outlined(width=4)),
        path("M -40 20 L -36 16 M 36 14 L 40 20", stroke="#8D6E63", stroke_width=5, stroke_linecap="round"),
    )
    return a


def paper_ball():
    a = Art(110, 110)
    o = outlined()
    a.add(
        shadow(0, 40, 40, 6),
        path(blob(0, 0, 44, 40, seed=7, wobble=0.16, count=11), fill=PAPER, **o),
        path("M -26 -14 L -6 -4 L -14 18 M 4 -30 L 10 -6 L 30 2 M -4 -4 L 12 20", fill="none", stroke=PAPER_SHADE,
             stroke_width=INNER + 1, stroke_linecap="round", stroke_linejoin="round"),
        path("M -30 8 L -18 26 M 18 -22 L 26 -12", fill="none", stroke=OCEAN, stroke_width=3, stroke_opacity=0.5,
             stroke_linecap="round"),
    )
    return a


def apple_core():
    a = Art(100, 130)
    o = outlined()
    a.add(
        shadow(0, 52, 34, 6),
        path("M -30 -44 Q 0 -54 30 -44 Q 14 -24 14 0 Q 14 24 30 44 Q 0 54 -30 44 Q -14 24 -14 0 Q -14 -24 -30 -44 Z",
             fill=APPLE_FLESH, **o),
        path("M -34 -46 Q 0 -58 34 -46 Q 30 -36 24 -30 Q 0 -40 -24 -30 Q -30 -36 -34 -46 Z", fill=APPLE, **o),
        path("M -34 46 Q 0 58 34 46 Q 30 36 24 30 Q 0 40 -24 30 Q -30 36 -34 46 Z", fill=APPLE, **o),
        ellipse(-4, -6, 3, 6, fill="#5D4037"),
        ellipse(4, 6, 3, 6, fill="#5D4037"),
        path("M 0 -52 Q 2 -62 8 -66", fill="none", stroke="#8D6E63", stroke_width=6, stroke_linecap="round"),
    )
    return a


def can():
    """A dented soda can lying on its side."""
    a = Art(140, 90)
    o = outlined()
    a.add(
        shadow(0, 34, 56, 6),
        path("M -50 -26 L 36 -30 Q 50 -30 50 -16 L 50 14 Q 50 28 36 28 L -50 26 Q -60 26 -60 0 Q -60 -26 -50 -26 Z",
             fill=CAN, **o),
        ellipse(-52, 0, 10, 26, fill=STEEL, **o),
        path("M -20 -28 L -12 -6 L -22 26", fill="none", stroke="#3B86C2", stroke_width=INNER + 1,
             stroke_linecap="round", stroke_linejoin="round"),
        path("M 6 -10 Q 20 -22 34 -10 Q 20 4 6 -10 Z", fill=WHITE, fill_opacity=0.85),
        rect(-36, -22, 60, 6, rx=3, fill=WHITE, fill_opacity=0.5),
    )
    return a


def yoghurt_pot():
    """An empty yoghurt pot on its side with its lid half off."""
    a = Art(120, 100)
    o = outlined()
    a.add(
        shadow(0, 36, 46, 6),
        path("M -40 -30 L 30 -20 L 30 22 L -40 32 Z", fill=PINK, **o),
        ellipse(30, 1, 10, 22, fill=WHITE, **o),
        path("M 34 -22 Q 60 -30 56 4 Q 50 10 38 8", fill=STEEL, **outlined(width=4)),
        circle(-8, 2, 10, fill="#E53935", fill_opacity=0.8),
        path("M -12 -6 Q -8 -14 -2 -8", fill="none", stroke=LEAF, stroke_width=4, stroke_linecap="round"),
    )
    return a


ART = {
    "bin.svg": (bin_, "pedal bin, leaf green; the garbage drops into it"),
    "bin_front.svg": (bin_front, "the bin's body, child of the bin, over the garbage inside it"),
    "banana_peel.svg": (banana_peel, "garbage: a banana peel"),
    "paper_ball.svg": (paper_ball, "garbage: crumpled paper"),
    "apple_core.svg": (apple_core, "garbage: an apple core"),
    "can.svg": (can, "garbage: a dented can"),
    "yoghurt_pot.svg": (yoghurt_pot, "garbage: an empty yoghurt pot"),
    "bin_hint.svg": (bathroom("items").place_hint, "arrow pointing down at the bin while garbage is held"),
}

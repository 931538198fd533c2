"""What the child tidies on the platform: the garbage and its bin, the tool box with its four
tools, and the fire extinguisher with its cap that ride in the wagon."""
import math

from svgkit import *

DARK_LEAF = "#5FAE55"
DARK_CORAL = "#E8704F"
DARK_OCEAN = "#3B86C2"
DARK_SUNNY = "#F0B848"
RED = "#E8514A"
DARK_RED = "#C23B36"
STEEL = "#D9D3DE"
DARK_STEEL = "#A89FB0"
RUBBER = "#6B5A73"
BANANA = "#FFE27A"
PAPER = "#F4F1EA"


def hi(x, y, w, h, opacity=0.55):
    return rect(x, y, w, h, rx=min(w, h) / 2, fill=WHITE, fill_opacity=opacity)


# ---- the bin -------------------------------------------------------------------------------------

def bin_back():
    """A green wheelie bin with its lid flipped open behind it; the garbage drops in at the top."""
    a = Art(150, 180)
    o = outlined()
    a.add(
        shadow(0, 84, 66, 8),
        path("M -62 -70 Q -70 -92 -50 -96 L 50 -96 Q 70 -92 62 -70 Z", fill=DARK_LEAF, **o),  # lid, open
        rect(-60, -66, 120, 20, rx=8, fill="#4B8A45", **o),  # the dark opening
    )
    return a


def bin_front():
    """The bin's front, drawn over what lies in it: body, handle, wheels and a recycling swirl."""
    a = Art(150, 180)
    o = outlined()
    a.add(
        path("M -58 -50 L 58 -50 L 50 70 Q 48 80 38 80 L -38 80 Q -48 80 -50 70 Z", fill=LEAF, **o),
        rect(-64, -56, 128, 18, rx=8, fill=DARK_LEAF, **o),
        circle(-40, 80, 12, fill=RUBBER, **o),
        circle(40, 80, 12, fill=RUBBER, **o),
        path("M -18 2 A 22 22 0 1 1 -8 26", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round"),
        path("M -26 16 L -8 26 L -22 36", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round",
             stroke_linejoin="round"),
        hi(-44, -34, 12, 80, 0.4),
    )
    return a


# ---- garbage -------------------------------------------------------------------------------------

def banana():
    """A banana peel, flopped open."""
    a = Art(120, 100)
    o = outlined()
    a.add(
        shadow(0, 36, 44, 6),
        path("M -8 30 Q -48 20 -50 -14 Q -30 4 -6 8 Z", fill=BANANA, **o),
        path("M 8 30 Q 50 22 54 -10 Q 32 6 8 8 Z", fill=BANANA, **o),
        path("M -6 32 Q -14 -10 -2 -34 Q 8 -10 8 32 Z", fill=SUNNY, **o),
        rect(-6, -44, 10, 14, rx=4, fill="#8D6E63", **o),
        path("M -40 -2 Q -28 10 -12 12", fill="none", stroke=DARK_SUNNY, stroke_width=INNER, stroke_linecap="round"),
    )
    return a


def can():
    """A squashed drink can, lying on its side."""
    a = Art(120, 80)
    o = outlined()
    a.add(
        shadow(0, 30, 48, 6),
        path("M -44 -22 L 10 -26 Q 22 -10 36 -24 L 44 -20 L 44 22 L 36 24 Q 22 10 10 26 L -44 22 Z",
             fill=OCEAN, **o),
        rect(-54, -24, 14, 48, rx=6, fill=STEEL, **o),
        path("M -30 -6 L -4 -8 M -30 6 L -10 6", fill="none", stroke=WHITE, stroke_width=INNER + 1,
             stroke_linecap="round"),
        hi(-34, -18, 40, 6),
    )
    return a


def apple_core():
    """An apple core with its stalk and a leaf."""
    a = Art(100, 120)
    o = outlined()
    a.add(
        shadow(0, 48, 30, 6),
        path("M -26 -36 Q -2 -44 26 -36 Q 6 -16 12 0 Q 6 18 26 40 Q 0 50 -26 40 Q -6 18 -12 0 Q -6 -16 -26 -36 Z",
             fill="#FFF2D0", **o),
        path("M -26 -36 Q -2 -44 26 -36 Q 18 -30 0 -30 Q -18 -30 -26 -36 Z", fill=RED, **o),
        path("M -26 40 Q 0 50 26 40 Q 16 34 0 34 Q -16 34 -26 40 Z", fill=RED, **o),
        ellipse(-2, -4, 4, 7, fill="#6D5047"),
        ellipse(4, 8, 4, 7, fill="#6D5047"),
        path("M 0 -40 Q 2 -52 8 -58", fill="none", stroke="#8D6E63", stroke_width=6, stroke_linecap="round"),
        path("M 6 -54 Q 24 -64 30 -50 Q 18 -44 6 -54 Z", fill=LEAF, **o),
    )
    return a


# ---- the tool box and its tools --------------------------------------------------------------------

BOX_W, BOX_H = 200, 110


def toolbox_open():
    """The open tool box from the front: its lid tipped back and the dark inside the tools go in."""
    a = Art(240, 200, 120, 90)
    o = outlined()
    a.add(
        shadow(0, 62, 110, 9),
        path(f"M {-BOX_W / 2 + 6} -40 L {-BOX_W / 2 - 6} -92 Q {-BOX_W / 2 - 6} -100 {-BOX_W / 2 + 4} -100 "
             f"L {BOX_W / 2 - 4} -100 Q {BOX_W / 2 + 6} -100 {BOX_W / 2 + 6} -92 L {BOX_W / 2 - 6} -40 Z",
             fill=DARK_CORAL, **o),
        rect(-BOX_W / 2 + 4, -46, BOX_W - 8, 34, rx=8, fill="#7A4B40", **o),
    )
    return a


def toolbox_front():
    """The front of the open box, drawn over the tools in it: red with a sunny clasp."""
    a = Art(240, 200, 120, 90)
    o = outlined()
    a.add(
        rect(-BOX_W / 2, -26, BOX_W, 86, rx=16, fill=CORAL, **o),
        rect(-BOX_W / 2, -30, BOX_W, 18, rx=8, fill=DARK_CORAL, **o),
        rect(-18, -10, 36, 24, rx=6, fill=SUNNY, **o),
        hi(-BOX_W / 2 + 12, -4, 60, 8),
    )
    return a


def toolbox_closed():
    """The box shut, with its carry handle up, ready to ride in the wagon."""
    a = Art(200, 140, 100, 80)
    o = outlined()
    a.add(
        tube("M -34 -46 Q -34 -72 0 -72 Q 34 -72 34 -46", 12, RUBBER),
        rect(-90, -50, 180, 36, rx=12, fill=DARK_CORAL, **o),
        rect(-90, -22, 180, 76, rx=14, fill=CORAL, **o),
        rect(-16, -24, 32, 24, rx=6, fill=SUNNY, **o),
        hi(-78, -44, 60, 8),
    )
    return a


def spanner():
    """A big friendly spanner: open jaw at the top, ring at the bottom, ocean handle."""
    a = Art(80, 150)
    o = outlined()
    a.add(
        rect(-13, -40, 26, 92, rx=12, fill=OCEAN, **o),
        path("M -30 -46 Q -30 -72 -12 -72 L -10 -52 L 10 -52 L 12 -72 Q 30 -72 30 -46 Q 30 -28 0 -28 "
             "Q -30 -28 -30 -46 Z", fill=STEEL, **o),
        circle(0, 58, 22, fill=STEEL, **o),
        circle(0, 58, 9, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
        hi(-6, -30, 5, 60, 0.5),
    )
    return a


def hammer():
    """A hammer with a wooden handle and a round steel head."""
    a = Art(120, 150)
    o = outlined()
    a.add(
        rect(-11, -30, 22, 100, rx=11, fill=WOOD, **o),
        rect(-50, -66, 100, 40, rx=14, fill=DARK_STEEL, **o),
        rect(-50, -66, 30, 40, rx=12, fill=STEEL, **o),
        rect(-8, 40, 16, 20, rx=6, fill=CORAL, stroke=OUTLINE, stroke_width=INNER),
        hi(-40, -58, 40, 7),
    )
    return a


def screwdriver():
    """A screwdriver: a fat sunny grip and a steel shaft with a flat tip."""
    a = Art(60, 160)
    o = outlined()
    a.add(
        rect(-7, -70, 14, 84, rx=5, fill=STEEL, **o),
        rect(-10, -76, 20, 10, rx=3, fill=DARK_STEEL, **o),
        rect(-20, 8, 40, 66, rx=18, fill=SUNNY, **o),
        line(-6, 24, -6, 58, stroke=DARK_SUNNY, stroke_width=INNER + 1, stroke_linecap="round"),
        line(6, 24, 6, 58, stroke=DARK_SUNNY, stroke_width=INNER + 1, stroke_linecap="round"),
        hi(-14, 14, 6, 24, 0.6),
    )
    return a


def pliers():
    """Pliers: two lilac grips crossing at a pivot into steel jaws."""
    a = Art(100, 160)
    o = outlined()
    a.add(
        path("M -4 -6 Q -30 30 -26 70 L -10 70 Q -12 34 8 4 Z", fill=LILAC, **o),
        path("M 4 -6 Q 30 30 26 70 L 10 70 Q 12 34 -8 4 Z", fill=LILAC, **o),
        path("M -4 4 Q -22 -30 -10 -70 L 0 -70 Q -4 -30 6 -6 Z", fill=STEEL, **o),
        path("M 4 4 Q 22 -30 10 -70 L 0 -70 Q 4 -30 -6 -6 Z", fill=STEEL, **o),
        circle(0, 0, 10, fill=SUNNY, **o),
    )
    return a


# ---- the fire extinguisher -------------------------------------------------------------------------

def extinguisher():
    """A red fire extinguisher with its black hose and a white label."""
    a = Art(110, 170)
    o = outlined()
    a.add(
        shadow(0, 76, 40, 6),
        tube("M 18 -50 Q 50 -50 48 0 L 46 30", 8, RUBBER),
        rect(-34, -52, 68, 128, rx=30, fill=RED, **o),
        rect(-12, -68, 24, 20, rx=6, fill=DARK_STEEL, **o),
        rect(-24, -10, 48, 40, rx=10, fill=WHITE, **o),
        path("M -8 20 Q -12 8 -2 -2 Q 0 8 6 6 Q 12 14 6 22 Z", fill=CORAL, stroke=DARK_RED, stroke_width=2),
        hi(-26, -40, 8, 70, 0.45),
    )
    return a


def extinguisher_cap():
    """The extinguisher's cap: a red dome with a steel band and a trigger lever."""
    a = Art(100, 80)
    o = outlined()
    a.add(
        shadow(0, 30, 36, 5),
        path("M -32 26 Q -32 -22 0 -22 Q 32 -22 32 26 Z", fill=RED, **o),
        rect(-36, 14, 72, 16, rx=6, fill=STEEL, **o),
        path("M -6 -20 L -30 -34 Q -36 -36 -32 -30 L -10 -12", fill=DARK_STEEL, **o),
        hi(-18, -10, 8, 22, 0.5),
    )
    return a


# In the box the four tools stand side by side: each is drawn beside its pivot (where it lands).
TOOL_SHIFT = {"spanner.svg": -0.6, "hammer.svg": -0.2, "screwdriver.svg": 0.2, "pliers.svg": 0.6}


def shifted(make, dx):
    def made():
        art = make()
        shift = dx * 100
        art.body = [group(art.body, transform=f"translate({n(shift)} 0)")]
        art.w += 2 * abs(shift)
        art.px += abs(shift)
        return art
    return made


ART = {
    "bin_back.svg": (bin_back, "the bin's open lid and the dark opening, behind the garbage it holds"),
    "bin_front.svg": (bin_front, "the bin's green body, wheels and swirl, child of the bin, over its garbage"),
    "banana.svg": (banana, "garbage: a banana peel"),
    "can.svg": (can, "garbage: a squashed drink can"),
    "apple_core.svg": (apple_core, "garbage: an apple core"),
    "toolbox_open.svg": (toolbox_open, "open tool box: lid tipped back and the inside"),
    "toolbox_front.svg": (toolbox_front, "front of the open tool box, over the packed tools"),
    "toolbox_closed.svg": (toolbox_closed, "the tool box shut, handle up"),
    "spanner.svg": (shifted(spanner, TOOL_SHIFT["spanner.svg"]), "tool: spanner, ocean handle"),
    "hammer.svg": (shifted(hammer, TOOL_SHIFT["hammer.svg"]), "tool: hammer, wooden handle"),
    "screwdriver.svg": (shifted(screwdriver, TOOL_SHIFT["screwdriver.svg"]), "tool: screwdriver, sunny grip"),
    "pliers.svg": (shifted(pliers, TOOL_SHIFT["pliers.svg"]), "tool: pliers, lilac grips"),
    "extinguisher.svg": (extinguisher, "red fire extinguisher with hose and label"),
    "extinguisher_cap.svg": (extinguisher_cap, "the extinguisher's red cap with its lever"),
}

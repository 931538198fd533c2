"""The toy steam train: a friendly engine with a face, and a goods wagon whose door opens.

train.svg is drawn in world coordinates over the whole design area (pivot at world 0, 0), so the
positions here are the positions in the level. The door pictures sit on the wagon's doorway."""
import math

from svgkit import *

DARK_OCEAN = "#3B86C2"
DARK_CORAL = "#E8704F"
DARK_LEAF = "#5FAE55"
DARK_SUNNY = "#F0B848"
RUBBER = "#6B5A73"
STEEL = "#D9D3DE"
FACE = "#EEE8F2"
INSIDE = "#5E4A57"
DARK_WOOD = "#C9976A"

# The doorway of the wagon, in px of train.svg (x right, y down): world x -6.2..-3.3, y 1.05..-1.45.
DOOR = (-620, -105, 290, 250)
DOOR_CENTRE = (DOOR[0] + DOOR[2] / 2, DOOR[1] + DOOR[3] / 2)


def _wheel(cx, cy, r, spokes=True):
    o = outlined()
    out = [circle(cx, cy, r, fill=RUBBER, **o), circle(cx, cy, r * 0.72, fill=CORAL, stroke=OUTLINE,
                                                        stroke_width=INNER)]
    if spokes:
        for k in range(3):
            ang = math.pi * k / 3
            dx, dy = math.cos(ang) * r * 0.7, math.sin(ang) * r * 0.7
            out.append(line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=OUTLINE, stroke_width=INNER))
    out.append(circle(cx, cy, r * 0.22, fill=SUNNY, stroke=OUTLINE, stroke_width=INNER))
    return out


def _wagon():
    o = outlined()
    out = [shadow(-475, 232, 420, 14)]
    out.append(rect(-870, -215, 790, 55, rx=26, fill=DARK_LEAF, **o))  # roof
    out.append(rect(-860, -175, 770, 345, rx=30, fill=LEAF, **o))
    for x in range(-800, -100, 60):  # planks
        if not (DOOR[0] - 20 < x < DOOR[0] + DOOR[2] + 20):
            out.append(line(x, -150, x, 150, stroke=DARK_LEAF, stroke_width=INNER))
    out.append(rect(-860, 150, 770, 40, rx=12, fill=RUBBER, **o))  # chassis
    # a round window on each side of the door, with a cream frame
    for cx in (-740, -210):
        out += [circle(cx, -55, 52, fill=CREAM, **o), circle(cx, -55, 36, fill=SKY, stroke=OUTLINE,
                                                                   stroke_width=INNER),
                rect(cx - 22, -80, 14, 26, rx=7, fill=WHITE, fill_opacity=0.7)]
    out.append(rect(DOOR[0] - 14, DOOR[1] - 14, DOOR[2] + 28, DOOR[3] + 22, rx=16, fill=DARK_WOOD, **o))
    out.append(rect(DOOR[0], DOOR[1], DOOR[2], DOOR[3], rx=8, fill=INSIDE, **o))
    for x in (-770, -650, -300, -180):
        out += _wheel(x, 195, 40)
    out.append(rect(-95, 140, 140, 20, rx=10, fill=RUBBER, **o))  # coupling
    out.append(highlight(-840, -160, 300, 14))
    return out


def highlight(x, y, w, h, opacity=0.5):
    return rect(x, y, w, h, rx=h / 2, fill=WHITE, fill_opacity=opacity)


def _face(cx, cy, r):
    """The engine's round front: big eyes looking at the child, rosy cheeks and a wide smile."""
    o = outlined()
    return [
        circle(cx, cy, r + 14, fill=RUBBER, **o),
        circle(cx, cy, r, fill=FACE, **o),
        ellipse(cx - 40, cy - 30, 24, 30, fill=WHITE, **o),
        ellipse(cx + 40, cy - 30, 24, 30, fill=WHITE, **o),
        circle(cx - 34, cy - 24, 12, fill=OUTLINE),
        circle(cx + 46, cy - 24, 12, fill=OUTLINE),
        circle(cx - 30, cy - 29, 4, fill=WHITE),
        circle(cx + 50, cy - 29, 4, fill=WHITE),
        path(f"M {cx - 66} {cy - 70} Q {cx - 40} {cy - 84} {cx - 18} {cy - 70}", fill="none", stroke=OUTLINE,
             stroke_width=INNER + 1, stroke_linecap="round"),
        path(f"M {cx + 18} {cy - 70} Q {cx + 40} {cy - 84} {cx + 66} {cy - 70}", fill="none", stroke=OUTLINE,
             stroke_width=INNER + 1, stroke_linecap="round"),
        ellipse(cx - 66, cy + 22, 18, 12, fill=PINK, fill_opacity=0.8),
        ellipse(cx + 66, cy + 22, 18, 12, fill=PINK, fill_opacity=0.8),
        path(f"M {cx - 44} {cy + 20} Q {cx} {cy + 76} {cx + 44} {cy + 20} Q {cx} {cy + 40} {cx - 44} {cy + 20} Z",
             fill=CORAL, **o),
        path(f"M {cx - 20} {cy + 44} Q {cx} {cy + 58} {cx + 20} {cy + 44}", fill="none", stroke=PINK,
             stroke_width=INNER + 2, stroke_linecap="round"),
    ]


def _engine():
    o = outlined()
    out = [shadow(440, 232, 420, 14)]
    # smoke puffs over the chimney
    for cx, cy, r in ((690, -330, 44), (610, -400, 56), (500, -450, 40)):
        out.append(path(fluffy(cx, cy, r, 8, 0.25, seed=cx), fill=WHITE, fill_opacity=0.92, stroke=OUTLINE,
                        stroke_width=INNER, stroke_opacity=0.35))
    out.append(rect(40, 110, 740, 60, rx=18, fill=DARK_CORAL, **o))  # frame
    out.append(rect(300, -90, 470, 200, rx=100, fill=OCEAN, **o))  # boiler
    for x in (420, 600):
        out.append(rect(x - 12, -92, 24, 204, rx=10, fill=SUNNY, stroke=OUTLINE, stroke_width=INNER))
    out.append(path("M 450 -88 Q 450 -150 505 -150 Q 560 -150 560 -88 Z", fill=SUNNY, **o))  # dome
    out.append(rect(630, -200, 64, 115, rx=14, fill=RUBBER, **o))  # chimney
    out.append(rect(606, -236, 112, 46, rx=20, fill=RUBBER, **o))
    out.append(highlight(330, -70, 240, 16, 0.55))
    # the cab, with its roof and window
    out.append(rect(20, -278, 310, 58, rx=26, fill=DARK_CORAL, **o))
    out.append(rect(40, -232, 265, 380, rx=24, fill=CORAL, **o))
    out.append(rect(90, -178, 160, 110, rx=24, fill=CREAM, **o))
    out.append(rect(104, -164, 132, 82, rx=16, fill=SKY, stroke=OUTLINE, stroke_width=INNER))
    out.append(rect(116, -154, 20, 50, rx=10, fill=WHITE, fill_opacity=0.7))
    out.append(rect(75, 20, 190, 16, rx=8, fill=SUNNY, stroke=OUTLINE, stroke_width=INNER))
    out.append(highlight(60, -220, 120, 14, 0.5))
    # wheels and the rod that joins the big ones
    out += _wheel(170, 180, 52)
    out += _wheel(380, 165, 68)
    out += _wheel(560, 165, 68)
    out += _wheel(715, 190, 44)
    out.append(rect(370, 150, 200, 20, rx=10, fill=STEEL, **o))
    out += _face(770, 10, 100)
    return out


def train():
    a = Art(1778, 1000)
    a.add(*_wagon(), *_engine())
    return a


def door_closed():
    """The wagon's sliding door, shut: warm wood planks with a cross brace and a round handle."""
    w, h = DOOR[2] + 12, DOOR[3] + 10
    a = Art(w, h)
    o = outlined()
    a.add(rect(-w / 2, -h / 2, w, h, rx=10, fill=WOOD, **o))
    for x in range(int(-w / 2) + 48, int(w / 2) - 20, 48):
        a.add(line(x, -h / 2 + 8, x, h / 2 - 8, stroke=DARK_WOOD, stroke_width=INNER))
    a.add(path(f"M {-w / 2 + 14} {-h / 2 + 14} L {w / 2 - 14} {h / 2 - 14} M {w / 2 - 14} {-h / 2 + 14} "
               f"L {-w / 2 + 14} {h / 2 - 14}", fill="none", stroke=DARK_WOOD, stroke_width=16,
               stroke_linecap="round"))
    a.add(circle(w / 2 - 40, 0, 14, fill=SUNNY, **o), rect(-w / 2 + 10, -h / 2 + 10, 100, 12, rx=6, fill=WHITE,
                                                               fill_opacity=0.45))
    return a


def door_open():
    """The doorway open: the dim inside of the wagon with its floor, both door leaves folded back."""
    w, h = DOOR[2] + 80, DOOR[3] + 10
    a = Art(w, h)
    o = outlined()
    iw = DOOR[2]
    a.add(rect(-iw / 2, -h / 2 + 5, iw, h - 10, rx=8, fill=INSIDE, **o))
    a.add(rect(-iw / 2 + 10, -h / 2 + 16, iw - 20, 40, rx=8, fill="#7A6472"))
    a.add(rect(-iw / 2 + 4, h / 2 - 40, iw - 8, 30, rx=6, fill=DARK_WOOD, stroke=OUTLINE, stroke_width=INNER))
    for f in (-1, 1):
        x0 = f * iw / 2
        x1 = f * (iw / 2 + 38)
        a.add(path(f"M {x0} {-h / 2 + 2} L {x1} {-h / 2 + 22} L {x1} {h / 2 - 22} L {x0} {h / 2 - 2} Z",
                   fill=WOOD, **o))
    return a


ART = {
    "train.svg": (train, "the whole train in world coordinates: green wagon with its doorway, red and blue "
                         "engine with a smiling face"),
    "door_closed.svg": (door_closed, "the wagon's door, shut"),
    "door_open.svg": (door_open, "the wagon's doorway open: the inside and the two door leaves"),
}

"""The fridge: closed in the room (the child taps it open), and its inside as a close-up view."""
from layout import FRIDGE_BOX, FRIDGE_SIZE, SHELVES
from reuse import bathroom  # noqa: F401
from svgkit import *

BODY = "#9ED8F0"
BODY_DARK = "#6FBCDF"
BODY_LIGHT = "#C9ECFA"
INSIDE = "#F4FBFF"
INSIDE_SHADE = "#DDF1FA"
GLASS = "#E6F6FC"
WALL = "#FFE9C7"


def fridge():
    """A big friendly sky-blue fridge with two doors, long handles and fruit magnets."""
    w, h = FRIDGE_SIZE[0] * 100, FRIDGE_SIZE[1] * 100
    a = Art(w + 40, h + 40)
    o = outlined()
    x0, y0 = -w / 2, -h / 2
    split = y0 + h * 0.34
    a.add(
        shadow(0, h / 2 + 6, w / 2 + 6, 14),
        rect(x0, y0, w, h, rx=46, fill=BODY, **o),
        line(x0 + 4, split, x0 + w - 4, split, stroke=OUTLINE, stroke_width=LINE),
        rect(x0 + 22, y0 + 24, 26, h * 0.26, rx=13, fill=BODY_LIGHT),
        rect(x0 + 22, split + 26, 26, h * 0.52, rx=13, fill=BODY_LIGHT),
        rect(x0 + w - 60, y0 + 60, 26, h * 0.2, rx=13, fill=WHITE, **o),
        rect(x0 + w - 60, split + 40, 26, h * 0.3, rx=13, fill=WHITE, **o),
        rect(x0 + 30, y0 + h - 30, 50, 30, rx=10, fill=BODY_DARK, **outlined(width=5)),
        rect(x0 + w - 80, y0 + h - 30, 50, 30, rx=10, fill=BODY_DARK, **outlined(width=5)),
        # magnets: a strawberry, a star, a flower
        circle(-40, split + 120, 24, fill=CORAL, **outlined(width=5)),
        path("M -52 " + n(split + 96) + " Q -40 " + n(split + 86) + " -28 " + n(split + 96), fill="none",
             stroke=LEAF, stroke_width=8, stroke_linecap="round"),
        polygon(star(30, split + 210, 30, 13), fill=SUNNY, **outlined(width=5)),
        circle(-30, y0 + 110, 18, fill=PINK, **outlined(width=5)),
        circle(-30, y0 + 110, 7, fill=SUNNY),
        rect(-80, split + 260, 110, 80, rx=10, fill=WHITE, **outlined(width=4)),
        path(f"M -64 {n(split + 300)} L -40 {n(split + 282)} L -18 {n(split + 310)} L 10 {n(split + 288)}",
             fill="none", stroke=LEAF, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"),
    )
    return a


def fridge_view():
    """Close-up of the open fridge: white shelves in a cold bright box, the door open on the right,
    the kitchen wall behind. The food's spots are on the shelves (covers the design area)."""
    a = Art(1900, 1120)
    o = outlined()
    bx0, bx1, by0, by1 = FRIDGE_BOX
    x0, x1, y0, y1 = bx0 * 100, bx1 * 100, -by1 * 100, -by0 * 100
    cold = a.linear("fridge-cold", 0, y0, 0, y1, [(0, "#FFFFFF"), (1, INSIDE_SHADE)])
    a.add(rect(-950, -560, 1900, 1120, fill=WALL))
    a.add(*[rect(x, -560, 40, 1120, fill="#FFE0B5") for x in range(-940, 950, 120)])
    a.add(rect(-950, 330, 1900, 230, fill=WOOD), rect(-950, 330, 1900, 14, fill="#000000", fill_opacity=0.08))
    # the body around the cold box
    a.add(rect(x0 - 70, y0 - 70, x1 - x0 + 140, y1 - y0 + 120, rx=60, fill=BODY, **o),
          rect(x0, y0, x1 - x0, y1 - y0, rx=30, fill=cold, **o),
          rect(x0 + 18, y0 + 18, 24, y1 - y0 - 36, rx=12, fill=WHITE, fill_opacity=0.8),
          circle((x0 + x1) / 2, y0 + 26, 12, fill=SUNNY, **outlined(width=4)))
    # the freezer's frosty top shelf and the crisper's front
    for s in SHELVES:
        y = -s * 100
        a.add(rect(x0 + 6, y - 4, x1 - x0 - 12, 20, rx=8, fill=GLASS, **outlined(width=5)),
              rect(x0 + 20, y, 120, 5, rx=2.5, fill=WHITE))
    crisper = -SHELVES[0] * 100 + 123  # its lid is the floor the boxes and tomatoes stand on
    a.add(rect(x0 + 20, crisper, x1 - x0 - 40, y1 - crisper - 16, rx=20, fill=MINT, fill_opacity=0.45,
               stroke=OUTLINE, stroke_width=INNER + 1),
          rect(x0 + 180, crisper + 16, 160, 16, rx=8, fill=WHITE, fill_opacity=0.7))
    # the open door, seen a little from the side, with its racks
    dx0, dx1 = x1 + 90, x1 + 330
    door = (f"M {n(dx0)} {n(y0 - 40)} L {n(dx1)} {n(y0 - 100)} Q {n(dx1 + 30)} {n(y0 - 100)} {n(dx1 + 30)} "
            f"{n(y0 - 70)} L {n(dx1 + 30)} {n(y1 + 60)} Q {n(dx1 + 30)} {n(y1 + 90)} {n(dx1)} {n(y1 + 90)} "
            f"L {n(dx0)} {n(y1 + 40)} Z")
    a.add(path(door, fill=BODY, **o))
    inner = (f"M {n(dx0 + 30)} {n(y0 - 10)} L {n(dx1)} {n(y0 - 60)} L {n(dx1)} {n(y1 + 50)} "
             f"L {n(dx0 + 30)} {n(y1 + 14)} Z")
    a.add(path(inner, fill=INSIDE, **outlined(width=5)))
    for k in range(4):
        t = 0.18 + k * 0.22
        ya = y0 - 10 + (y1 + 14 - (y0 - 10)) * t
        yb = y0 - 60 + (y1 + 50 - (y0 - 60)) * t
        a.add(path(f"M {n(dx0 + 30)} {n(ya)} L {n(dx1)} {n(yb)} L {n(dx1)} {n(yb + 40)} L {n(dx0 + 30)} {n(ya + 34)} Z",
                   fill=GLASS, stroke=OUTLINE, stroke_width=INNER + 1, stroke_linejoin="round"))
    a.add(rect(dx1 + 4, (y0 + y1) / 2 - 120, 20, 240, rx=10, fill=WHITE, **outlined(width=5)))
    return a


ART = {
    "fridge.svg": (fridge, "the closed fridge, sky blue, two doors and magnets; tapped to open the close-up"),
    "fridge_view.svg": (fridge_view, "close-up inside the open fridge: shelves, crisper, the open door (covers "
                                     "the design area)"),
}

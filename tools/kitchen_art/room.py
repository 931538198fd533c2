"""The kitchen background: a warm wall with a tiled splash-back, a window, cupboards over two
counters, and a wooden floor. The fridge, the appliances and the furniture are objects of their own."""
from layout import FLOOR_LINE, LEFT_COUNTER, RIGHT_COUNTER, WINDOW
from reuse import bathroom  # noqa: F401  (puts svgkit on the path)
from svgkit import *

WALL = "#FFE9C7"
WALL_STRIPE = "#FFE0B5"
TILE = "#FFF7EA"
TILE_GROUT = "#F1D9B4"
DARK_WOOD = "#CF9A68"
FLOOR = "#E8B98A"
FLOOR_DARK = "#D9A574"
COUNTER_TOP = "#F3F0EA"
CUPBOARD = "#A8E6CF"
CUPBOARD_DARK = "#7FCFB0"


def px(x, y):
    return x * 100, -y * 100


def _wall(a):
    floor_y = px(0, FLOOR_LINE)[1]
    a.add(rect(-950, -560, 1900, floor_y + 560, fill=WALL))
    a.add(*[rect(x, -560, 40, floor_y + 560, fill=WALL_STRIPE) for x in range(-940, 950, 120)])


def _splash_back(a, x0, x1, top):
    """Cream tiles between the counter and the cupboards."""
    y0, y1 = px(0, top + 2.2)[1], px(0, top)[1]
    grout = [f"M {n(x)} {n(y0)} L {n(x)} {n(y1)}" for x in range(int(x0), int(x1), 55)]
    y = y1
    while y > y0:
        grout.append(f"M {n(x0)} {n(y)} L {n(x1)} {n(y)}")
        y -= 55
    a.add(rect(x0, y0, x1 - x0, y1 - y0, fill=TILE),
          path(" ".join(grout), fill="none", stroke=TILE_GROUT, stroke_width=4))


def _cupboards(a, x0, x1, y0, y1, doors, knob_low=False):
    """A row of mint cupboard doors with sunny knobs."""
    o = outlined()
    w = (x1 - x0) / doors
    a.add(rect(x0 - 10, y0 + 10, x1 - x0 + 20, y1 - y0, rx=14, fill="#000000", fill_opacity=0.08))
    for i in range(doors):
        dx = x0 + i * w
        a.add(rect(dx + 6, y0, w - 12, y1 - y0, rx=16, fill=CUPBOARD, **o),
              rect(dx + 22, y0 + 18, w - 44, y1 - y0 - 36, rx=10, fill="none", stroke=CUPBOARD_DARK,
                   stroke_width=INNER + 1),
              rect(dx + 26, y0 + 24, w - 70, 8, rx=4, fill=WHITE, fill_opacity=0.5))
        kx = dx + (w - 30 if i % 2 == 0 else 30)
        ky = y0 + 36 if knob_low else y1 - 36
        a.add(circle(kx, ky, 11, fill=SUNNY, **outlined(width=4)))


def _counter(a, x0, x1, top):
    """Cupboards from the floor up to a pale counter top."""
    x0, x1 = x0 * 100, x1 * 100
    ty = px(0, top)[1]
    fy = px(0, FLOOR_LINE)[1]
    _cupboards(a, x0 + 10, x1 - 10, ty + 24, fy, max(2, round((x1 - x0) / 180)), knob_low=True)
    a.add(rect(x0 - 18, ty - 6, x1 - x0 + 36, 34, rx=12, fill=COUNTER_TOP, **outlined()),
          rect(x0, ty + 2, x1 - x0 - 40, 6, rx=3, fill=WHITE, fill_opacity=0.8),
          rect(x0 - 4, fy - 6, x1 - x0 + 8, 14, rx=6, fill=DARK_WOOD, **outlined(width=4)))


def _window(a):
    cx, cy = px(WINDOW[0], WINDOW[1])
    w, h = WINDOW[2] * 100, WINDOW[3] * 100
    x0, y0 = cx - w / 2, cy - h / 2
    sky = a.linear("kitchen-window-sky", 0, y0, 0, y0 + h, [(0, "#BFE6F8"), (1, "#EAF8FE")])
    a.add(
        rect(x0 - 14, y0 - 14, w + 28, h + 28, rx=34, fill=WHITE, **outlined()),
        rect(x0 + 6, y0 + 6, w - 12, h - 12, rx=22, fill=sky, stroke=OUTLINE, stroke_width=INNER),
        circle(cx + 70, y0 + 60, 26, fill=SUNNY),
        path(fluffy(cx - 60, cy - 20, 34, 7, 0.2), fill=WHITE),
        path(fluffy(cx - 24, cy - 12, 24, 6, 0.2), fill=WHITE),
        ellipse(cx, y0 + h - 24, w / 2 - 10, 30, fill=LEAF, fill_opacity=0.55),
        line(cx, y0 + 8, cx, y0 + h - 8, stroke=WHITE, stroke_width=12),
        line(x0 + 8, cy, x0 + w - 8, cy, stroke=WHITE, stroke_width=12),
        # curtains, gathered at the sides
        path(f"M {n(x0 - 40)} {n(y0 - 30)} Q {n(x0 + 40)} {n(cy)} {n(x0 - 10)} {n(y0 + h + 10)} "
             f"L {n(x0 - 60)} {n(y0 + h + 10)} Q {n(x0 - 40)} {n(cy)} {n(x0 - 60)} {n(y0 - 30)} Z",
             fill=CORAL, **outlined()),
        path(f"M {n(x0 + w + 40)} {n(y0 - 30)} Q {n(x0 + w - 40)} {n(cy)} {n(x0 + w + 10)} {n(y0 + h + 10)} "
             f"L {n(x0 + w + 60)} {n(y0 + h + 10)} Q {n(x0 + w + 40)} {n(cy)} {n(x0 + w + 60)} {n(y0 - 30)} Z",
             fill=CORAL, **outlined()),
        rect(x0 - 80, y0 - 44, w + 160, 22, rx=11, fill=DARK_WOOD, **outlined(width=5)),
        rect(x0 - 24, y0 + h + 6, w + 48, 22, rx=10, fill=WOOD, **outlined(width=5)),
    )


def _floor(a):
    top = px(0, FLOOR_LINE)[1]
    a.add(rect(-950, top, 1900, 560 - top, fill=FLOOR))
    planks = []
    y, row = top + 46, 0
    while y < 560:
        planks.append(f"M -950 {n(y)} L 950 {n(y)}")
        for x in range(-950 + (row % 2) * 130, 950, 260):
            planks.append(f"M {n(x)} {n(y - 46 - row * 6)} L {n(x)} {n(y)}")
        row += 1
        y += 46 + row * 8
    a.add(path(" ".join(planks), fill="none", stroke=FLOOR_DARK, stroke_width=4, stroke_linecap="round"),
          rect(-950, top, 1900, 16, fill="#000000", fill_opacity=0.08))


def _hanging_things(a):
    """A clock and a row of hooks with a ladle and a pan: a lived-in kitchen."""
    o = outlined()
    a.add(circle(-150, -330, 56, fill=WHITE, **o),
          circle(-150, -330, 44, fill="none", stroke=SKY, stroke_width=6),
          line(-150, -330, -150, -362, stroke=OUTLINE, stroke_width=6, stroke_linecap="round"),
          line(-150, -330, -126, -318, stroke=OUTLINE, stroke_width=6, stroke_linecap="round"),
          circle(-150, -330, 6, fill=CORAL))
    a.add(rect(-260, -156, 220, 14, rx=7, fill=DARK_WOOD, **outlined(width=5)))
    a.add(circle(-100, -60, 40, fill=OCEAN, **o), circle(-100, -60, 26, fill="#3B86C2"),
          rect(-108, -148, 16, 52, rx=8, fill=OCEAN, **outlined(width=5)))
    a.add(rect(-206, -146, 12, 110, rx=6, fill=LILAC, **outlined(width=5)),
          ellipse(-200, -28, 28, 20, fill=LILAC, **o))


def room():
    """The kitchen's wall, window, cupboards, counters and floor (covers the design area and more)."""
    a = Art(1900, 1120)
    _wall(a)
    lx0, lx1, ltop = LEFT_COUNTER
    rx0, rx1, rtop = RIGHT_COUNTER
    _splash_back(a, lx0 * 100 - 10, lx1 * 100 + 10, ltop)
    _splash_back(a, rx0 * 100 - 10, rx1 * 100 + 10, rtop)
    _window(a)
    _cupboards(a, rx0 * 100, rx1 * 100, -430, -150, 2)
    _hanging_things(a)
    _floor(a)
    _counter(a, lx0, lx1, ltop)
    _counter(a, rx0, rx1, rtop)
    return a


ART = {
    "room.svg": (room, "kitchen background: wall, window with curtains, cupboards, two counters, floor"),
}

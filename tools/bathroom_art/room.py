"""The bathroom background and its two tappable fixtures, the toilet and the tub."""
from layout import FLOOR_LINE, MIRROR, SHELF_TOP, SHELF_X, SINK_X, WINDOW
from svgkit import *

GROUT = "#C4E8F6"
FLOOR_A = "#FFF4E0"
FLOOR_B = "#F5E1C0"
FLOOR_GROUT = "#E6CFAA"
DARK_WOOD = "#CF9A68"
GLASS = "#E6F6FC"
PORCELAIN_SHADE = "#DCEAF2"
DARK_MINT = "#7FCFB0"
CHROME = "#D9D3DE"


def px(x, y):
    """World point (y up) to this file's px (y down)."""
    return x * 100, -y * 100


def _wall(a):
    floor_y = px(0, FLOOR_LINE)[1]
    a.add(rect(-950, -550, 1900, floor_y + 550, fill=SKY))
    grout = []
    for x in range(-900, 1000, 100):
        grout.append(f"M {x} -550 L {x} {n(floor_y)}")
    y = floor_y - 100
    while y > -550:
        grout.append(f"M -950 {n(y)} L 950 {n(y)}")
        y -= 100
    band_top = px(0, 3.55)[1]
    a.add(
        rect(-950, band_top, 1900, 45, fill=MINT),
        path(" ".join(grout), fill="none", stroke=GROUT, stroke_width=5),
        line(-950, band_top, 950, band_top, stroke=DARK_MINT, stroke_width=INNER),
        line(-950, band_top + 45, 950, band_top + 45, stroke=DARK_MINT, stroke_width=INNER),
        rect(-950, -550, 1900, 70, fill=CREAM),
        line(-950, -480, 950, -480, stroke="#E9D8BC", stroke_width=8),
    )


def _floor(a):
    top = px(0, FLOOR_LINE)[1] + 20
    rows = [top, top + 58, top + 130, top + 222, 560]
    cols = list(range(-10, 11))
    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        # tiles widen toward the viewer: a hint of depth without a vanishing-point puzzle
        w0 = 100 * (1 + 0.25 * r / 3)
        w1 = 100 * (1 + 0.25 * (r + 1) / 3)
        for c in range(len(cols) - 1):
            x00, x01 = cols[c] * w0, cols[c + 1] * w0
            x10, x11 = cols[c] * w1, cols[c + 1] * w1
            fill = FLOOR_A if (r + c) % 2 == 0 else FLOOR_B
            a.add(polygon([(x00, y0), (x01, y0), (x11, y1), (x10, y1)], fill=fill, stroke=FLOOR_GROUT,
                          stroke_width=3, stroke_linejoin="round"))
    floor_y = px(0, FLOOR_LINE)[1]
    a.add(
        rect(-950, floor_y + 18, 1900, 14, fill="#000000", fill_opacity=0.06),
        rect(-960, floor_y - 8, 1920, 28, fill=CREAM, **outlined(width=5)),
    )


def _shelf(a):
    x0, x1 = px(SHELF_X[0], 0)[0], px(SHELF_X[1], 0)[0]
    top = px(0, SHELF_TOP)[1]  # items' base line, in the middle of the plank's top face
    o = outlined()
    brackets = []
    for bx in (x0 + 45, x1 - 45):
        brackets.append(path(f"M {n(bx - 10)} {n(top + 24)} L {n(bx - 10)} {n(top + 80)} Q {n(bx - 10)} {n(top + 90)} "
                             f"{n(bx)} {n(top + 84)} Q {n(bx + 36)} {n(top + 56)} {n(bx + 40)} {n(top + 30)} "
                             f"L {n(bx + 40)} {n(top + 24)} Z", fill=DARK_WOOD, **o))
    a.add(
        rect(x0 + 6, top + 26, x1 - x0 - 12, 16, rx=8, fill="#000000", fill_opacity=0.12),
        *brackets,
        rect(x0, top - 8, x1 - x0, 32, rx=10, fill=WOOD, **o),
        line(x0 + 8, top + 8, x1 - 8, top + 8, stroke=DARK_WOOD, stroke_width=INNER, stroke_linecap="round"),
        rect(x0 + 16, top - 3, 90, 5, rx=2.5, fill=WHITE, fill_opacity=0.5),
    )


def _mirror(a):
    cx, cy = px(MIRROR[0], MIRROR[1])
    w, h = MIRROR[2] * 100, MIRROR[3] * 100
    x0, y0 = cx - w / 2, cy - h / 2
    a.add(
        rect(x0 - 4, y0 + 10, w + 8, h + 8, rx=52, fill="#000000", fill_opacity=0.1),
        rect(x0 - 10, y0 - 10, w + 20, h + 20, rx=52, fill=WOOD, **outlined()),
        rect(x0 + 12, y0 + 12, w - 24, h - 24, rx=36, fill=GLASS, stroke=OUTLINE, stroke_width=INNER + 1),
        line(x0 + 50, y0 + 170, x0 + 110, y0 + 40, stroke=WHITE, stroke_width=18, stroke_linecap="round",
             stroke_opacity=0.85),
        line(x0 + 92, y0 + 190, x0 + 140, y0 + 86, stroke=WHITE, stroke_width=9, stroke_linecap="round",
             stroke_opacity=0.85),
        line(x0 + w - 70, y0 + h - 40, x0 + w - 40, y0 + h - 100, stroke=WHITE, stroke_width=9,
             stroke_linecap="round", stroke_opacity=0.6),
    )


def _sink(a):
    cx = SINK_X * 100
    floor_y = px(0, FLOOR_LINE)[1]
    o = outlined()
    a.add(
        shadow(cx, floor_y + 14, 86, 10),
        path(f"M {n(cx - 28)} 30 L {n(cx - 34)} {n(floor_y - 10)} Q {n(cx - 60)} {n(floor_y + 2)} {n(cx - 60)} {n(floor_y + 10)} "
             f"L {n(cx + 60)} {n(floor_y + 10)} Q {n(cx + 60)} {n(floor_y + 2)} {n(cx + 34)} {n(floor_y - 10)} "
             f"L {n(cx + 28)} 30 Z", fill=WHITE, **o),
        line(cx + 14, 50, cx + 18, floor_y - 16, stroke=PORCELAIN_SHADE, stroke_width=8, stroke_linecap="round"),
        rect(cx - 14, -98, 28, 40, rx=8, fill=CHROME, **o),
        path(f"M {n(cx - 6)} -92 L {n(cx - 6)} -112 Q {n(cx - 6)} -122 {n(cx + 4)} -122 L {n(cx + 34)} -122 "
             f"Q {n(cx + 44)} -122 {n(cx + 44)} -112 L {n(cx + 44)} -102", fill="none", stroke=OUTLINE,
             stroke_width=22, stroke_linecap="round", stroke_linejoin="round"),
        path(f"M {n(cx - 6)} -92 L {n(cx - 6)} -112 Q {n(cx - 6)} -122 {n(cx + 4)} -122 L {n(cx + 34)} -122 "
             f"Q {n(cx + 44)} -122 {n(cx + 44)} -112 L {n(cx + 44)} -102", fill="none", stroke=CHROME,
             stroke_width=10, stroke_linecap="round", stroke_linejoin="round"),
        circle(cx - 62, -76, 14, fill=CORAL, **o),
        circle(cx + 62, -76, 14, fill=OCEAN, **o),
        path(f"M {n(cx - 118)} -44 Q {n(cx - 110)} 44 {n(cx)} 46 Q {n(cx + 110)} 44 {n(cx + 118)} -44 Z",
             fill=WHITE, **o),
        path(f"M {n(cx + 60)} -30 Q {n(cx + 80)} 14 {n(cx + 20)} 30", fill="none", stroke=PORCELAIN_SHADE,
             stroke_width=8, stroke_linecap="round"),
        rect(cx - 132, -66, 264, 28, rx=14, fill=WHITE, **o),
        rect(cx + 70, -84, 40, 20, rx=8, fill=PINK, **outlined(width=5)),
        rect(cx + 78, -80, 14, 5, rx=2.5, fill=WHITE, fill_opacity=0.7),
        rect(cx - 118, -60, 80, 6, rx=3, fill=PORCELAIN_SHADE),
    )


def _window(a):
    cx, cy = px(WINDOW[0], WINDOW[1])
    w, h = WINDOW[2] * 100, WINDOW[3] * 100
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    r = w / 2
    arch = f"M {n(x0)} {n(y1)} L {n(x0)} {n(y0 + r)} A {n(r)} {n(r)} 0 0 1 {n(x1)} {n(y0 + r)} L {n(x1)} {n(y1)} Z"
    ri = r - 16
    inner = (f"M {n(x0 + 16)} {n(y1 - 14)} L {n(x0 + 16)} {n(y0 + r)} A {n(ri)} {n(ri)} 0 0 1 {n(x1 - 16)} {n(y0 + r)} "
             f"L {n(x1 - 16)} {n(y1 - 14)} Z")
    sky = a.linear("room-window-sky", 0, y0, 0, y1, [(0, "#BFE6F8"), (1, "#EAF8FE")])
    a.add(
        path(arch, fill=WHITE, **outlined()),
        path(inner, fill=sky, stroke=OUTLINE, stroke_width=INNER),
        circle(cx + 40, y0 + 70, 24, fill=SUNNY),
        path(fluffy(cx - 34, cy + 20, 30, 7, 0.2), fill=WHITE),
        path(fluffy(cx - 6, cy + 26, 22, 6, 0.2), fill=WHITE),
        line(cx, y0 + 16, cx, y1 - 14, stroke=WHITE, stroke_width=12),
        line(x0 + 16, cy + 10, x1 - 16, cy + 10, stroke=WHITE, stroke_width=12),
        line(cx, y0 + 18, cx, y1 - 14, stroke=OUTLINE, stroke_width=2, stroke_opacity=0.3),
        rect(x0 - 18, y1 - 10, w + 36, 24, rx=10, fill=WOOD, **outlined()),
    )


def room():
    """Sky-tiled bathroom wall with a mint band, cream floor tiles, shelf, mirror over a pedestal
    sink and a window; the middle stays calm for the dirt."""
    a = Art(1900, 1100)
    _wall(a)
    _window(a)
    _mirror(a)
    _shelf(a)
    _floor(a)
    _sink(a)
    return a


def toilet():
    """Front view of the toilet with its mint lid closed; tap it to look inside."""
    a = Art(220, 260)
    o = outlined()
    a.add(
        shadow(0, 120, 74, 9),
        rect(-72, -116, 144, 86, rx=16, fill=WHITE, **o),
        rect(52, -100, 8, 60, rx=4, fill=PORCELAIN_SHADE),
        rect(-82, -126, 164, 22, rx=10, fill=WHITE, **o),
        circle(0, -72, 13, fill=SUNNY, **o),
        circle(0, -72, 5, fill="#F0B848"),
        rect(-26, -34, 52, 24, rx=6, fill=WHITE, **o),
        path("M -90 -4 Q -92 54 -46 78 L -42 104 Q -42 116 -30 116 L 30 116 Q 42 116 42 104 L 46 78 "
             "Q 92 54 90 -4 Z", fill=WHITE, **o),
        path("M 62 12 Q 66 52 30 72", fill="none", stroke=PORCELAIN_SHADE, stroke_width=10, stroke_linecap="round"),
        ellipse(0, -2, 98, 22, fill=DARK_MINT, **o),
        ellipse(0, -12, 96, 20, fill=MINT, **o),
        ellipse(-44, -16, 26, 6, fill=WHITE, fill_opacity=0.6),
        rect(-60, -100, 34, 7, rx=3.5, fill=PORCELAIN_SHADE),
    )
    return a


def tub():
    """Front view of a white tub on sunny feet, its tap on the left end."""
    a = Art(500, 260)
    o = outlined()
    body = ("M -236 -80 L 236 -80 Q 240 40 172 94 Q 152 106 120 106 L -120 106 Q -152 106 -172 94 "
            "Q -240 40 -236 -80 Z")
    a.add(
        shadow(0, 120, 220, 9),
        ellipse(-176, 106, 26, 16, fill=SUNNY, **o),
        ellipse(176, 106, 26, 16, fill=SUNNY, **o),
        path(body, fill=WHITE, **o),
        path("M -200 10 Q -190 80 -120 92 L 120 92 Q 190 80 200 10", fill="none", stroke=PORCELAIN_SHADE,
             stroke_width=12, stroke_linecap="round"),
        path("M -150 -40 Q 0 -24 150 -40", fill="none", stroke=SKY, stroke_width=10, stroke_linecap="round"),
        path("M -150 -18 Q 0 -2 150 -18", fill="none", stroke=MINT, stroke_width=10, stroke_linecap="round"),
        rect(-214, -114, 24, 16, rx=5, fill=CHROME, **o),
        path("M -202 -112 L -202 -118 Q -202 -124 -196 -124 L -172 -124 Q -166 -124 -166 -118 L -166 -112",
             fill="none", stroke=OUTLINE, stroke_width=18, stroke_linecap="round", stroke_linejoin="round"),
        path("M -202 -112 L -202 -118 Q -202 -124 -196 -124 L -172 -124 Q -166 -124 -166 -118 L -166 -112",
             fill="none", stroke=CHROME, stroke_width=7, stroke_linecap="round", stroke_linejoin="round"),
        rect(-250, -104, 500, 32, rx=16, fill=WHITE, **o),
        rect(-228, -96, 456, 12, rx=6, fill="#D6EEF8"),
        rect(-226, -80, 120, 6, rx=3, fill=PORCELAIN_SHADE),
    )
    return a


ART = {
    "room.svg": (room, "bathroom background: wall, window, mirror, sink, shelf, floor (covers the design area "
                       "and a margin)"),
    "toilet.svg": (toilet, "toilet, front view, lid closed; the seat tap target"),
    "tub.svg": (tub, "bath tub, front view; the tub tap target"),
}

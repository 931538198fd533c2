"""The two close-ups: looking down into the toilet, and into the tub."""
from room import CHROME, DARK_MINT, FLOOR_A, FLOOR_B, FLOOR_GROUT, GROUT, PORCELAIN_SHADE
from svgkit import *


def _floor_tiles(a, size, y_from=-550):
    """Big checker floor tiles seen from above, as in the room."""
    for row, y in enumerate(range(y_from, 560, size)):
        for col, x in enumerate(range(-950 - size // 2, 960, size)):
            fill = FLOOR_A if (row + col) % 2 == 0 else FLOOR_B
            a.add(rect(x, y, size, size, fill=fill))
    lines = [f"M {x} {y_from} L {x} 550" for x in range(-950 - size // 2, 960, size)]
    lines += [f"M -950 {y} L 950 {y}" for y in range(y_from, 560, size)]
    a.add(path(" ".join(lines), fill="none", stroke=FLOOR_GROUT, stroke_width=5))


def seat_view():
    """Close-up from above: the open mint seat, the bowl with water, the tank at the top."""
    a = Art(1900, 1100)
    o = outlined(width=7)
    bowl = a.radial("seat-view-bowl", 0, 60, 400, [(0, "#EAF4FA"), (0.55, "#F7FBFD"), (1, WHITE)])
    water = a.radial("seat-view-water", -40, 60, 260, [(0, "#C9EDFA"), (1, SKY)])
    _floor_tiles(a, 240)
    a.add(
        ellipse(20, 96, 610, 470, fill="#000000", fill_opacity=0.1),
        ellipse(0, 70, 600, 462, fill=WHITE, **o),
        rect(-470, -600, 940, 200, rx=60, fill=WHITE, **o),
        rect(-440, -440, 880, 70, rx=35, fill=DARK_MINT, **o),
        rect(-250, -436, 120, 24, rx=12, fill=WHITE, fill_opacity=0.5),
        rect(-260, -390, 90, 50, rx=16, fill=CHROME, **o),
        rect(170, -390, 90, 50, rx=16, fill=CHROME, **o),
        ellipse(0, 50, 540, 410, fill=MINT, **o),
        ellipse(0, 50, 540, 410, fill="none", stroke=DARK_MINT, stroke_width=INNER, transform="scale(0.96 0.95)"),
        ellipse(0, 40, 386, 284, fill=bowl, **o),
        path("M -370 0 Q -340 -230 0 -236 Q 340 -230 370 0 Q 300 -170 0 -176 Q -300 -170 -370 0 Z",
             fill="#000000", fill_opacity=0.06),
        ellipse(0, 80, 240, 160, fill=water, stroke=OUTLINE, stroke_width=INNER + 1),
        path("M -170 40 Q -120 -30 -20 -40", fill="none", stroke=WHITE, stroke_width=14, stroke_linecap="round",
             stroke_opacity=0.8),
        path("M 120 150 Q 170 120 190 70", fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round",
             stroke_opacity=0.7),
        ellipse(-300, -190, 90, 34, fill=WHITE, fill_opacity=0.55, transform="rotate(-28 -300 -190)"),
    )
    return a


def tub_view():
    """Close-up from above into the empty tub: wide white rim, pale blue basin, drain and tap."""
    a = Art(1900, 1100)
    o = outlined(width=7)
    basin = a.radial("tub-view-basin", 0, 20, 760, [(0, "#F4FBFE"), (0.6, "#E4F3FA"), (1, "#C9E5F2")])
    a.add(rect(-950, -550, 1900, 1100, fill=SKY))
    lines = [f"M {x} -550 L {x} 550" for x in range(-900, 1000, 150)]
    lines += [f"M -950 {y} L 950 {y}" for y in range(-500, 560, 150)]
    a.add(
        path(" ".join(lines), fill="none", stroke=GROUT, stroke_width=6),
        rect(-830, -446, 1680, 940, rx=210, fill="#000000", fill_opacity=0.1),
        rect(-840, -470, 1680, 940, rx=210, fill=WHITE, **o),
        rect(-730, -370, 1460, 740, rx=160, fill=basin, **o),
        rect(-600, -250, 1200, 500, rx=120, fill="none", stroke="#BCDDEB", stroke_width=5),
        path("M -690 -180 Q -690 -330 -540 -334 L 300 -334", fill="none", stroke=WHITE, stroke_width=16,
             stroke_linecap="round", stroke_opacity=0.8),
        circle(560, 10, 44, fill=CHROME, **o),
        circle(560, 10, 24, fill="#B9B0C2", stroke=OUTLINE, stroke_width=INNER),
        line(540, 10, 580, 10, stroke=OUTLINE, stroke_width=INNER, stroke_linecap="round"),
        line(560, -10, 560, 30, stroke=OUTLINE, stroke_width=INNER, stroke_linecap="round"),
        rect(-860, -60, 110, 100, rx=30, fill=CHROME, **o),
        path("M -780 -10 L -690 -10", fill="none", stroke=OUTLINE, stroke_width=48, stroke_linecap="round"),
        path("M -780 -10 L -690 -10", fill="none", stroke=CHROME, stroke_width=34, stroke_linecap="round"),
        circle(-690, -10, 8, fill="#B9B0C2"),
        circle(-810, -140, 34, fill=CORAL, **o),
        circle(-810, 120, 34, fill=OCEAN, **o),
        ellipse(-820, -150, 12, 7, fill=WHITE, fill_opacity=0.6),
        ellipse(-820, 110, 12, 7, fill=WHITE, fill_opacity=0.6),
        rect(-560, -440, 380, 24, rx=12, fill=PORCELAIN_SHADE),
    )
    return a


ART = {
    "seat_view.svg": (seat_view, "close-up background: into the toilet from above (covers the design area)"),
    "tub_view.svg": (tub_view, "close-up background: into the tub from above (covers the design area)"),
}

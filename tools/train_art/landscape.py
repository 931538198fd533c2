"""The train's world: a sunny sky over green hills, the track and the platform in front."""
from svgkit import *

GRASS = "#8FD18A"
DARK_GRASS = "#6DBB6A"
RAIL = "#8C8296"
SLEEPER = "#B98A62"
PLATFORM = "#F3D9B1"
PLATFORM_EDGE = "#E2BE8C"

RAIL_TOP = 235  # px below the middle: the wheels stand on it (world y -2.35)


def landscape():
    """Fills the design area and its margins: sky, sun, clouds, hills, rails and a warm platform."""
    a = Art(1900, 1120)
    sky = a.linear("train-sky", 0, -560, 0, 200, [(0, "#7CC8EE"), (1, "#D8F1FA")])
    o = outlined(width=5)
    a.add(rect(-950, -560, 1900, 1120, fill=sky))
    a.add(circle(-700, -330, 90, fill="#FFE9A3", fill_opacity=0.6), circle(-700, -330, 62, fill=SUNNY, **o))
    for cx, cy, r in ((-240, -380, 70), (330, -300, 56), (760, -400, 48)):
        a.add(path(fluffy(cx, cy, r, 9, 0.25, seed=int(cx)), fill=WHITE, fill_opacity=0.9))
    hills = ("M -950 60 Q -760 -190 -540 -60 Q -360 -230 -120 -70 Q 120 -240 360 -80 "
             "Q 580 -210 760 -60 Q 860 -150 950 -90 L 950 240 L -950 240 Z")
    a.add(path(hills, fill=MINT, stroke=DARK_GRASS, stroke_width=4, stroke_linejoin="round"))
    near = ("M -950 120 Q -700 20 -420 110 Q -160 30 120 100 Q 420 20 680 110 Q 820 70 950 90 "
            "L 950 240 L -950 240 Z")
    a.add(path(near, fill=GRASS))
    for x, y in ((-820, 40), (-300, 30), (260, 25), (620, 40)):
        a.add(circle(x, y, 30, fill=LEAF, **o), rect(x - 6, y + 26, 12, 34, rx=5, fill=WOOD, **o))
    # sleepers under the rails, then the rail the wheels stand on
    a.add(rect(-950, RAIL_TOP - 6, 1900, 40, fill="#C9B79F"))
    for x in range(-940, 950, 70):
        a.add(rect(x, RAIL_TOP + 4, 44, 22, rx=5, fill=SLEEPER, stroke=OUTLINE, stroke_width=3))
    a.add(rect(-960, RAIL_TOP - 4, 1920, 14, rx=7, fill=RAIL, **o))
    # the platform the child tidies
    a.add(rect(-960, RAIL_TOP + 40, 1920, 300, fill=PLATFORM),
          rect(-960, RAIL_TOP + 34, 1920, 20, rx=8, fill=PLATFORM_EDGE, **o))
    for x in range(-900, 950, 220):
        a.add(line(x, RAIL_TOP + 60, x - 30, 560, stroke=PLATFORM_EDGE, stroke_width=INNER))
    return a


ART = {"landscape.svg": (landscape, "sky, hills, the track and the platform; fills the design area")}

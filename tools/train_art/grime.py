"""The train's own dirt: mud splashed on the engine and dust on the wagon. The stains, their
spots and the scratches are the bathroom's drawings (see build.py)."""
import math
import random

from svgkit import *

DIRT_ALPHA = 0.85
DARK_MUD = "#5E4036"
WET_MUD = "#A58272"
DARK_DUST = "#8F8276"
# The dark plum edge of all dirt: the mud stands out from the blue engine, the dust from the wagon.
EDGE = dict(stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")


def _mud(seed, rx, ry, splashes):
    """Thick brown mud: a splat with drips running down, darker clumps and wet shine. One path at
    0.85 for the body so the fade stays even."""
    a = Art(int(rx * 2 + 60), int(ry * 2 + 70))
    rnd = random.Random(seed)
    body = [blob(0, 0, rx, ry, seed=seed, wobble=0.25, count=11)]
    for k in range(3):  # drips
        x = rnd.uniform(-rx * 0.6, rx * 0.6)
        body.append(f"M {n(x - 9)} {n(ry * 0.6)} L {n(x - 7)} {n(ry + 18 + 10 * k)} "
                    f"Q {n(x)} {n(ry + 30 + 10 * k)} {n(x + 7)} {n(ry + 18 + 10 * k)} L {n(x + 9)} {n(ry * 0.6)} Z")
    for _ in range(splashes):
        ang = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(1.15, 1.35)
        body.append(blob(math.cos(ang) * rx * d, math.sin(ang) * ry * d, rnd.uniform(6, 10), rnd.uniform(5, 8),
                         seed=seed + 7 + _))
    a.add(path(" ".join(body), fill="none", stroke=OUTLINE, stroke_width=14, stroke_linejoin="round"),
          path(" ".join(body), fill=MUD, fill_opacity=DIRT_ALPHA))  # the edge under it: no seams
    a.add(path(blob(-rx * 0.15, ry * 0.1, rx * 0.5, ry * 0.45, seed=seed + 1, wobble=0.3), fill=DARK_MUD,
               fill_opacity=0.7))
    a.add(path(blob(rx * 0.3, -ry * 0.3, rx * 0.22, ry * 0.18, seed=seed + 2, wobble=0.3), fill=DARK_MUD,
               fill_opacity=0.6))
    a.add(ellipse(-rx * 0.4, -ry * 0.4, rx * 0.16, ry * 0.1, fill=WET_MUD, fill_opacity=0.8))
    a.add(circle(-rx * 0.15, -ry * 0.55, 3.5, fill=WHITE, fill_opacity=0.5))
    return a


def mud():
    return _mud(71, 48, 34, 4)


def mud2():
    return _mud(81, 40, 30, 3)


def dust_patch():
    """A dull grey film of dust with fluffy edges and grit, on the wagon's paint and windows."""
    a = Art(140, 120)
    rnd = random.Random(91)
    a.add(path(fluffy(0, 0, 54, 14, 0.14, seed=91), fill=DARK_DUST, fill_opacity=DIRT_ALPHA, **EDGE))
    a.add(path(fluffy(-8, 6, 30, 9, 0.2, seed=92), fill=DARK_DUST, fill_opacity=0.4))
    for _ in range(10):
        ang, d = rnd.uniform(0, 2 * math.pi), math.sqrt(rnd.uniform(0, 1)) * 42
        a.add(circle(math.cos(ang) * d, math.sin(ang) * d, rnd.uniform(1.5, 3.2), fill="#6F6359", fill_opacity=0.6))
    a.add(path("M -30 -20 Q -10 -30 16 -26", fill="none", stroke="#D3C9BE", stroke_width=5, stroke_linecap="round",
               stroke_opacity=0.8))
    return a


ART = {
    "mud.svg": (mud, "a big splat of mud with drips, on the engine"),
    "mud2.svg": (mud2, "a smaller splat of mud"),
    "dust_patch.svg": (dust_patch, "grey dust on the wagon, wiped off by the first cloth"),
}

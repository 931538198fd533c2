"""Hints, spray, the friend who comes when the room is clean, and the next arrow."""
import math
import random

from svgkit import *

SKIN = "#FFE0C2"
DARK_SUNNY = "#F0B848"
DARK_LEAF = "#5FAE55"


def _hand():
    """A pointing hand, index finger up, fingertip at (0, -58)."""
    o = outlined()
    return [
        rect(-10, -64, 20, 70, rx=10, fill=SKIN, **o),
        rect(-24, -8, 58, 50, rx=18, fill=SKIN, **o),
        path("M 8 -6 L 8 10 M 22 -4 L 22 10", fill="none", stroke=OUTLINE, stroke_width=INNER, stroke_linecap="round"),
        rect(-34, 2, 26, 18, rx=9, fill=SKIN, **o),
        rect(-20, 40, 50, 18, rx=7, fill=SUNNY, **o),
        rect(-6, -54, 5, 22, rx=2.5, fill=WHITE, fill_opacity=0.6),
    ]


def hint_ring():
    """Marks what to tap: a soft glowing ring with a pointing hand at its middle."""
    a = Art(230, 230)
    glow = a.radial("hint-ring-glow", 0, 0, 100, [(0, WHITE, 0), (0.55, WHITE, 0.1), (0.72, "#FFF3C4", 0.65),
                                                  (0.88, "#FFF3C4", 0.2), (1, "#FFF3C4", 0)])
    a.add(
        circle(0, 0, 100, fill=glow),
        circle(0, 0, 70, fill="none", stroke=OUTLINE, stroke_width=14, stroke_opacity=0.5),
        circle(0, 0, 70, fill="none", stroke=STAR, stroke_width=8),
        group(_hand(), transform="translate(40 48) rotate(-30)"),
    )
    return a


def spider_hint():
    """Points up at a cobweb: a sunny arrow with twinkles."""
    a = Art(110, 130)
    arrow = ("M -14 50 L 14 50 Q 20 50 20 44 L 20 0 L 34 0 Q 42 0 36 -8 L 6 -44 Q 0 -50 -6 -44 L -36 -8 "
             "Q -42 0 -34 0 L -20 0 L -20 44 Q -20 50 -14 50 Z")
    a.add(
        path(arrow, fill=STAR, **outlined()),
        rect(-13, -4, 6, 42, rx=3, fill=WHITE, fill_opacity=0.7),
        path(sparkle(-38, -44, 14), fill=WHITE, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
        path(sparkle(40, -30, 10), fill=WHITE, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
        path(sparkle(38, 40, 8), fill=STAR, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
    )
    return a


def scratch_hint():
    """Rings a scratch for the roller: a dashed sunny circle with twinkles."""
    a = Art(170, 170)
    dash = dict(fill="none", stroke_dasharray="20 14", stroke_linecap="round")
    a.add(
        circle(0, 0, 70, stroke=OUTLINE, stroke_width=12, stroke_opacity=0.6, **dash),
        circle(0, 0, 70, stroke=STAR, stroke_width=6, **dash),
        path(sparkle(-58, -58, 16), fill=WHITE, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
        path(sparkle(62, 52, 12), fill=STAR, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
    )
    return a


def _spray(facing):
    """A fan of fine droplets; its tip (where the nozzle is) at the right edge when facing -1."""
    a = Art(150, 110)
    f = facing
    tip_x = 72 * -f
    rnd = random.Random(7)
    mist = (f"M {n(tip_x)} -4 L {n(tip_x + f * 140)} -50 Q {n(tip_x + f * 150)} 0 {n(tip_x + f * 140)} 50 "
            f"L {n(tip_x)} 4 Z")
    drops = []
    for i in range(26):
        d = rnd.uniform(18, 136)
        ang = math.radians(rnd.uniform(-20, 20))
        x, y = tip_x + f * math.cos(ang) * d, math.sin(ang) * d
        r = 2.5 + 4.5 * d / 136
        op = 1 - 0.55 * d / 136
        drops.append(circle(x, y, r, fill=WHITE, fill_opacity=op, stroke=OCEAN, stroke_width=1.5,
                            stroke_opacity=op))
    a.add(path(mist, fill="#DFF2FC", fill_opacity=0.55), *drops)
    return a


def spray_particles():
    return _spray(-1)


def seat_spray_particles():
    return _spray(1)


def mate():
    """A smiling rubber duck who comes to bath time once the room is clean."""
    a = Art(210, 200)
    o = outlined()
    body = ("M -70 -2 Q -98 -30 -90 -52 Q -66 -34 -36 -20 L 36 -20 Q 92 -20 92 32 Q 92 86 22 86 L -34 86 "
            "Q -90 86 -90 38 Q -90 12 -70 -2 Z")
    a.add(
        shadow(0, 88, 80, 9),
        path(body, fill=SUNNY, **o),
        path("M -24 22 Q 10 4 40 22 Q 26 54 -12 48 Q -30 40 -24 22 Z", fill=DARK_SUNNY, **o),
        circle(28, -44, 46, fill=SUNNY, **o),
        path("M 18 -88 Q 20 -104 34 -100 Q 26 -96 30 -88", fill="none", stroke=OUTLINE, stroke_width=5,
             stroke_linecap="round", stroke_linejoin="round"),
        path("M 64 -44 Q 104 -52 102 -34 Q 100 -18 64 -24 Z", fill=CORAL, **o),
        path("M 68 -32 Q 84 -28 98 -34", fill="none", stroke=OUTLINE, stroke_width=INNER, stroke_linecap="round"),
        circle(40, -56, 10, fill=OUTLINE),
        circle(43, -59, 3.5, fill=WHITE),
        circle(54, -24, 9, fill="#FF9E9E", fill_opacity=0.7),
        ellipse(6, -68, 16, 9, fill=WHITE, fill_opacity=0.6, transform="rotate(-30 6 -68)"),
        ellipse(-50, 6, 14, 7, fill=WHITE, fill_opacity=0.5, transform="rotate(-20 -50 6)"),
        circle(-70, -76, 13, fill=WHITE, fill_opacity=0.6, stroke=OCEAN, stroke_width=2.5),
        circle(-74, -80, 4, fill=WHITE),
        circle(-44, -92, 7, fill=WHITE, fill_opacity=0.6, stroke=OCEAN, stroke_width=2),
    )
    return a


def next_arrow():
    """The big green arrow that leads on."""
    a = Art(170, 140)
    arrow = ("M -68 -24 L 4 -24 L 4 -50 Q 4 -62 14 -55 L 72 -9 Q 80 0 72 9 L 14 55 Q 4 62 4 50 L 4 24 "
             "L -68 24 Q -78 24 -78 14 L -78 -14 Q -78 -24 -68 -24 Z")
    a.add(
        path(arrow, fill=LEAF, **outlined(width=7)),
        path("M -66 -14 L 10 -14 L 10 -38", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round",
             stroke_linejoin="round", stroke_opacity=0.6),
    )
    return a


ART = {
    "hint_ring.svg": (hint_ring, "tap-here hint: glowing ring with a pointing hand (over the seat, over the tub)"),
    "spider_hint.svg": (spider_hint, "arrow with twinkles pointing up at a cobweb"),
    "scratch_hint.svg": (scratch_hint, "dashed ring round a scratch"),
    "spray_particles.svg": (spray_particles, "spray fan of the room sprayer, tip on its right edge"),
    "seat_spray_particles.svg": (seat_spray_particles, "spray fan of the seat sprayer, tip on its left edge"),
    "mate.svg": (mate, "the friend: a smiling rubber duck"),
    "next_arrow.svg": (next_arrow, "next arrow, green, pointing right"),
}

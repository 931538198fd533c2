"""The character's body and the lines every garment follows (character canvas, px, y down).

A cheerful child with a big round head, rosy cheeks and an open smile, standing with its arms a
little out. The garments in clothes.py are drawn along the same arm, leg and foot lines.
"""
import math

from layout import CHARACTER_CANVAS as CHARACTER_SIZE
from svgkit import *

SKIN = "#F9C9A4"
SKIN_SHADE = "#EBAE86"
HAIR = "#9A5B3A"
HAIR_LIGHT = "#B8774F"
MOUTH = "#B5475E"
CHEEK = "#FF8A8A"

HEAD = (0, -235, 118)
EYES = ((-44, -228), (44, -228))
SHOULDERS = ((-78, -80), (78, -80))
HANDS = ((-134, 152), (134, 152))
ARM_WIDTH = 44
LEGS = ((-72, -14), (14, 72))  # x extents of each leg
HIP_Y, ANKLE_Y = 60, 345
FEET = ((-52, 352), (52, 352))


def arm_point(side, t):
    """A point along the arm from the shoulder (t = 0) to the hand (t = 1); side -1 left, 1 right."""
    (sx, sy), (hx, hy) = SHOULDERS[0 if side < 0 else 1], HANDS[0 if side < 0 else 1]
    return sx + (hx - sx) * t, sy + (hy - sy) * t


def arm_path(side, t0, t1):
    x0, y0 = arm_point(side, t0)
    x1, y1 = arm_point(side, t1)
    return f"M {n(x0)} {n(y0)} L {n(x1)} {n(y1)}"


def arm_length(side):
    (sx, sy), (hx, hy) = SHOULDERS[0 if side < 0 else 1], HANDS[0 if side < 0 else 1]
    return math.hypot(hx - sx, hy - sy)


def _face():
    out = []
    for (ex, ey) in EYES:
        out += [
            ellipse(ex, ey, 22, 26, fill=WHITE, **outlined(width=4)),
            circle(ex + (2 if ex > 0 else 2), ey + 4, 13, fill=OUTLINE),
            circle(ex - 4, ey - 3, 5, fill=WHITE),
        ]
    out += [
        path("M -64 -268 Q -46 -280 -28 -270", fill="none", stroke=HAIR, stroke_width=7, stroke_linecap="round"),
        path("M 28 -270 Q 46 -280 64 -268", fill="none", stroke=HAIR, stroke_width=7, stroke_linecap="round"),
        ellipse(-80, -184, 21, 13, fill=CHEEK, fill_opacity=0.45),
        ellipse(80, -184, 21, 13, fill=CHEEK, fill_opacity=0.45),
        path("M -8 -200 Q 0 -192 8 -200", fill="none", stroke=SKIN_SHADE, stroke_width=5, stroke_linecap="round"),
        path("M -42 -172 Q 0 -164 42 -172 Q 32 -124 0 -124 Q -32 -124 -42 -172 Z", fill=MOUTH,
             **outlined(width=5)),
        ellipse(0, -136, 17, 8, fill=PINK),
    ]
    return out


def _hair():
    cap = ("M -124 -222 C -134 -332 -62 -374 0 -374 C 62 -374 134 -332 124 -222 "
           "Q 112 -262 84 -282 Q 58 -256 26 -288 Q -6 -258 -38 -288 Q -72 -258 -98 -276 Q -116 -256 -124 -222 Z")
    return [
        path(cap, fill=HAIR, **outlined()),
        path("M -70 -336 Q -40 -356 -6 -352", fill="none", stroke=HAIR_LIGHT, stroke_width=10,
             stroke_linecap="round"),
        path("M 0 -372 Q 6 -404 34 -398 Q 20 -386 26 -372", fill=HAIR, **outlined(width=5)),
    ]


def body():
    a = Art(*CHARACTER_SIZE)
    a.add(shadow(0, 380, 150, 22))
    for (x0, x1) in LEGS:
        a.add(rect(x0, HIP_Y, x1 - x0, ANKLE_Y - HIP_Y + 4, rx=26, fill=SKIN, **outlined()))
    for (fx, fy) in FEET:
        a.add(ellipse(fx, fy, 40, 22, fill=SKIN, **outlined()))
    for side in (-1, 1):
        a.add(tube(arm_path(side, 0, 0.92), ARM_WIDTH, SKIN))
        hx, hy = HANDS[0 if side < 0 else 1]
        a.add(circle(hx, hy, 27, fill=SKIN, **outlined()))
    a.add(
        rect(-84, -108, 168, 220, rx=56, fill=SKIN, **outlined()),
        rect(-24, -132, 48, 44, fill=SKIN, **outlined(width=5)),
        circle(-116, -228, 24, fill=SKIN, **outlined()),
        circle(116, -228, 24, fill=SKIN, **outlined()),
        circle(HEAD[0], HEAD[1], HEAD[2], fill=SKIN, **outlined()),
        ellipse(-52, -300, 26, 14, fill=WHITE, fill_opacity=0.25),
    )
    a.add(*_hair())
    a.add(*_face())
    return a


ART = {
    "body.svg": (body, "the character: head, face, hair, arms, legs and bare feet"),
}

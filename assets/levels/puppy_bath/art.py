#!/usr/bin/env python3
"""Draws the puppy's bath into assets/art/puppy_bath/: python3 assets/levels/puppy_bath/art.py

A sunny garden with a kennel and a round tub; a happy muddy puppy sits in the tub. Its coat's mud,
the shampoo's foam and the water drops are soft blobs in the house style; the collar, the ball and
the bowl each have a dashed outline where they go. The brush, the spray bottle, the hints and the
next arrow are the bathroom's drawings (tools/bathroom_art), written again here under this room's
names. The level's card on the level choice is drawn here too (card.svg).

Everything is at 100 px a world unit with the pivot at the SVG origin; positions are the scene's
(scene.py imports LAYOUT from here so the two never disagree).
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "..", "tools")
sys.path.insert(0, os.path.join(TOOLS, "scenekit"))  # the scene-writing kit: svgkit, artwrite
sys.path.insert(1, os.path.join(TOOLS, "bathroom_art"))  # the bathroom's drawings
import artwrite  # noqa: E402
import extras as bath_extras  # noqa: E402
import items as bath_items  # noqa: E402
import tools as bath_tools  # noqa: E402
from svgkit import *  # noqa: E402,F403

OUT = os.path.join(HERE, "..", "..", "art", "puppy_bath")

COAT = "#F6CF94"
COAT_DARK = "#E3AE6A"
EAR = "#B97A4F"
EAR_DARK = "#9C6440"
MUZZLE = "#FFF4E0"
TONGUE = "#F48FB1"
GRASS = "#8ED67E"
GRASS_DARK = "#6CBF5E"
FENCE = "#FFFFFF"
FENCE_SHADE = "#E8E0EE"
TUB = "#8FC9EE"
TUB_DARK = "#5FA9DC"
WATER = "#CFEFFF"
DARK_CORAL = "#E8704F"
DARK_SUNNY = "#F0B848"
DARK_LILAC = "#A587D6"
DARK_OCEAN = "#3B86C2"
DARK_PINK = "#E585AD"
FOAM_EDGE = "#A9C7DA"

# Where things are in the room (world units, y up); the scene script reads it.
LAYOUT = {
    "puppy": (0.6, -0.1),
    "tub": (0.6, -2.55),
    "kennel": (-5.9, 0.0),
    "collar_spot": (-5.9, 0.55),
    "ball_spot": (5.5, -3.35),
    "bowl_spot": (-3.9, -3.85),
    # on the puppy, from its pivot
    "mud": [(-0.65, 1.75), (0.75, 1.35), (-1.2, 0.6), (0.55, -0.55), (-0.35, -1.2)],
    "soap": [(0.0, 1.75), (-0.75, 0.85), (0.8, 0.6), (0.05, -0.75)],
    "drops": [(-0.55, 1.45), (0.7, 1.7), (-0.9, -0.45), (0.85, -0.8)],
}


def px(x, y):
    return x * 100, -y * 100


# ---- the garden ----------------------------------------------------------------------------------

def garden():
    """Sky, soft hills, a white picket fence, the lawn with flowers, and the kennel on the left."""
    a = Art(1900, 1100)
    a.add(rect(-950, -550, 1900, 1100, fill=SKY))
    for cx, cy, r, seed in ((-620, -400, 70, 3), (260, -430, 58, 5), (720, -330, 48, 8)):
        a.add(path(fluffy(cx, cy, r, 9, 0.25, seed=seed), fill=WHITE, fill_opacity=0.9))
    a.add(path("M -950 -40 Q -600 -210 -250 -90 Q 120 40 430 -120 Q 700 -230 950 -110 L 950 200 L -950 200 Z",
               fill="#B9E6A8"))
    # the fence: rounded pickets on two rails
    pickets = []
    for x in range(-940, 960, 74):
        pickets.append(path(f"M {x - 24} 90 L {x - 24} -70 Q {x} -104 {x + 24} -70 L {x + 24} 90 Z", fill=FENCE,
                            **outlined(width=5)))
    a.add(rect(-950, -40, 1900, 22, fill=FENCE_SHADE, **outlined(width=5)),
          rect(-950, 40, 1900, 22, fill=FENCE_SHADE, **outlined(width=5)), *pickets)
    # the lawn
    a.add(path("M -950 60 Q -400 20 0 50 Q 500 80 950 40 L 950 550 L -950 550 Z", fill=GRASS,
               **outlined(width=5)))
    rnd = random.Random(11)
    tufts = []
    for _ in range(38):
        x, y = rnd.uniform(-920, 920), rnd.uniform(120, 520)
        tufts.append(f"M {n(x - 10)} {n(y)} Q {n(x - 6)} {n(y - 14)} {n(x - 2)} {n(y - 22)} "
                     f"M {n(x)} {n(y)} Q {n(x + 2)} {n(y - 16)} {n(x + 8)} {n(y - 20)}")
    a.add(path(" ".join(tufts), fill="none", stroke=GRASS_DARK, stroke_width=4, stroke_linecap="round"))
    for x, y, c in ((-860, 180, PINK), (-300, 150, SUNNY), (380, 160, LILAC), (880, 200, CORAL),
                    (-760, 470, SUNNY), (860, 470, PINK)):
        petals = [circle(x + math.cos(k * 2 * math.pi / 5) * 16, y + math.sin(k * 2 * math.pi / 5) * 16, 12,
                         fill=c, **outlined(width=4)) for k in range(5)]
        a.add(line(x, y, x, y + 40, stroke=GRASS_DARK, stroke_width=6, stroke_linecap="round"), *petals,
              circle(x, y, 9, fill=SUNNY if c != SUNNY else CORAL, **outlined(width=4)))
    _kennel(a)
    _mat(a)
    _basket(a)
    return a


def _kennel(a):
    kx, ky = px(*LAYOUT["kennel"])
    o = outlined()
    a.add(shadow(kx, ky + 190, 190, 18),
          path(f"M {kx - 160} {ky - 40} L {kx - 160} {ky + 180} Q {kx - 160} {ky + 196} {kx - 144} {ky + 196} "
               f"L {kx + 144} {ky + 196} Q {kx + 160} {ky + 196} {kx + 160} {ky + 180} L {kx + 160} {ky - 40} Z",
               fill=WOOD, **o),
          path(f"M {kx - 80} {ky + 196} L {kx - 80} {ky + 110} Q {kx} {ky + 20} {kx + 80} {ky + 110} "
               f"L {kx + 80} {ky + 196} Z", fill="#6B4F5E", **o),
          path(f"M {kx - 200} {ky - 20} L {kx} {ky - 190} L {kx + 200} {ky - 20}", fill="none", stroke=OUTLINE,
               stroke_width=70, stroke_linejoin="round", stroke_linecap="round"),
          path(f"M {kx - 200} {ky - 20} L {kx} {ky - 190} L {kx + 200} {ky - 20}", fill="none", stroke=CORAL,
               stroke_width=58, stroke_linejoin="round", stroke_linecap="round"),
          path(f"M {kx - 150} {ky - 48} L {kx} {ky - 172}", fill="none", stroke=WHITE, stroke_opacity=0.45,
               stroke_width=8, stroke_linecap="round"))
    # the hook the collar hangs on; the bone sign over it is an object of its own (it hops when the
    # kennel is tapped)
    a.add(circle(kx, ky - 28, 9, fill="#D9D3DE", **outlined(width=4)))
    # wood planks
    a.add(path(" ".join(f"M {kx - 156} {ky + y} L {kx - 84} {ky + y} M {kx + 84} {ky + y} L {kx + 156} {ky + y}"
                        for y in (40, 100, 150)), stroke="#CF9A68", stroke_width=INNER, stroke_linecap="round"))


def _bone_d(cx, cy, w):
    h = w * 0.22
    r = w * 0.2
    return (f"M {n(cx - w / 2)} {n(cy - h)} L {n(cx + w / 2)} {n(cy - h)} "
            f"A {n(r)} {n(r)} 0 1 1 {n(cx + w / 2 + r * 0.6)} {n(cy)} "
            f"A {n(r)} {n(r)} 0 1 1 {n(cx + w / 2)} {n(cy + h)} L {n(cx - w / 2)} {n(cy + h)} "
            f"A {n(r)} {n(r)} 0 1 1 {n(cx - w / 2 - r * 0.6)} {n(cy)} "
            f"A {n(r)} {n(r)} 0 1 1 {n(cx - w / 2)} {n(cy - h)} Z")


def kennel_bone():
    """The bone sign over the kennel's door."""
    a = Art(90, 50)
    a.add(path(_bone_d(0, 0, 46), fill=CREAM, **outlined(width=5)))
    return a


def _mat(a):
    """The bowl's mat: a soft mint rug with a paw print."""
    x, y = px(*LAYOUT["bowl_spot"])
    a.add(rect(x - 110, y - 20, 220, 70, rx=30, fill=MINT, **outlined(width=5)))
    a.add(*_paw(x + 72, y + 14, 0.45, "#7FCFB0"))


def _basket(a):
    """The ball's basket: a low wicker basket on the lawn."""
    x, y = px(*LAYOUT["ball_spot"])
    a.add(shadow(x, y + 58, 110, 12),
          path(f"M {x - 110} {y + 0} L {x - 90} {y + 56} Q {x - 86} {y + 64} {x - 76} {y + 64} L {x + 76} {y + 64} "
               f"Q {x + 86} {y + 64} {x + 90} {y + 56} L {x + 110} {y + 0} Z", fill=WOOD, **outlined()),
          path(" ".join(f"M {x + k} {y + 6} L {x + k * 0.84} {y + 58}" for k in range(-80, 100, 32)),
               stroke="#CF9A68", stroke_width=INNER, stroke_linecap="round"),
          rect(x - 118, y - 12, 236, 22, rx=11, fill="#F2CFA6", **outlined(width=5)))


def _paw(x, y, s, fill):
    return [ellipse(x, y + 10 * s, 26 * s, 22 * s, fill=fill)] + [
        circle(x + dx * s, y + dy * s, 10 * s, fill=fill) for dx, dy in ((-24, -18), (-8, -30), (10, -30), (26, -18))]


# ---- the tub -------------------------------------------------------------------------------------

def tub_back():
    """The tub's inside: its far wall and the water, behind the puppy."""
    a = Art(560, 200, 280, 60)
    a.add(ellipse(0, 0, 260, 50, fill=TUB_DARK, **outlined()),
          ellipse(0, 14, 236, 36, fill=WATER),
          path("M -170 10 Q -140 0 -110 10 M 60 20 Q 90 10 120 20", fill="none", stroke=WHITE, stroke_width=5,
               stroke_linecap="round"))
    return a


def tub_front():
    """The tub's front, in front of the puppy: a round garden tub with handles, feet and bubbles."""
    a = Art(600, 300, 300, 60)
    o = outlined()
    body = "M -260 0 L -222 170 Q -216 196 -188 196 L 188 196 Q 216 196 222 170 L 260 0 Q 0 60 -260 0 Z"
    a.add(shadow(0, 210, 250, 20),
          rect(-200, 190, 50, 26, rx=10, fill=TUB_DARK, **o), rect(150, 190, 50, 26, rx=10, fill=TUB_DARK, **o),
          path(body, fill=TUB, **o),
          path("M -240 80 Q 0 120 240 80", fill="none", stroke=TUB_DARK, stroke_width=INNER + 1,
               stroke_linecap="round"),
          path("M -226 140 Q 0 170 226 140", fill="none", stroke=TUB_DARK, stroke_width=INNER + 1,
               stroke_linecap="round"),
          rect(-200, 30, 18, 90, rx=9, fill=WHITE, fill_opacity=0.5),
          # the rim, and the handles on its sides
          path("M -270 -4 Q 0 60 270 -4", fill="none", stroke=OUTLINE, stroke_width=34, stroke_linecap="round"),
          path("M -270 -4 Q 0 60 270 -4", fill="none", stroke="#BFE3F8", stroke_width=22, stroke_linecap="round"),
          path("M -268 20 Q -300 40 -262 70", fill="none", stroke=OUTLINE, stroke_width=18, stroke_linecap="round"),
          path("M 268 20 Q 300 40 262 70", fill="none", stroke=OUTLINE, stroke_width=18, stroke_linecap="round"))
    for x, y, r in ((-150, -12, 22), (-112, -20, 15), (120, -14, 20), (156, -4, 13), (-30, 2, 12)):
        a.add(circle(x, y, r, fill=WHITE, stroke=FOAM_EDGE, stroke_width=3), circle(x - r * 0.35, y - r * 0.35,
                                                                                      r * 0.3, fill=WHITE))
    return a


# ---- the puppy -----------------------------------------------------------------------------------

def _puppy(happy_eyes):
    a = Art(420, 480, 210, 250)
    o = outlined()
    # body, sitting in the tub: its lower half is under the water, behind the tub's front
    a.add(path(blob(0, 80, 150, 130, seed=5, wobble=0.05, count=10), fill=COAT, **o),
          path(blob(0, 120, 84, 80, seed=6, wobble=0.06), fill=MUZZLE),
          # front paws on the rim
          ellipse(-70, 196, 42, 30, fill=COAT, **o), ellipse(70, 196, 42, 30, fill=COAT, **o),
          path("M -82 182 L -82 200 M -60 182 L -60 200 M 60 182 L 60 200 M 82 182 L 82 200", fill="none",
               stroke=OUTLINE, stroke_width=INNER, stroke_linecap="round"))
    # ears behind the head
    a.add(path("M -110 -150 Q -190 -130 -176 -20 Q -170 20 -130 6 Q -104 -40 -86 -110 Z", fill=EAR, **o),
          path("M 110 -150 Q 190 -130 176 -20 Q 170 20 130 6 Q 104 -40 86 -110 Z", fill=EAR, **o))
    # the head
    a.add(path(blob(0, -100, 132, 118, seed=9, wobble=0.04, count=10), fill=COAT, **o),
          path(blob(-60, -150, 36, 30, seed=10), fill=COAT_DARK, fill_opacity=0.7),  # a patch over one eye
          ellipse(0, -48, 78, 58, fill=MUZZLE, **o))
    # eyes: big, shiny, or happy arcs when it is clean
    if happy_eyes:
        a.add(path("M -76 -108 Q -54 -134 -32 -108 M 32 -108 Q 54 -134 76 -108", fill="none", stroke=OUTLINE,
                   stroke_width=9, stroke_linecap="round"))
    else:
        for x in (-54, 54):
            a.add(circle(x, -110, 22, fill=OUTLINE), circle(x - 8, -118, 8, fill=WHITE), circle(x + 7, -102, 4,
                                                                                                    fill=WHITE))
    a.add(ellipse(-92, -66, 18, 11, fill=PINK, fill_opacity=0.7), ellipse(92, -66, 18, 11, fill=PINK, fill_opacity=0.7))
    # nose, smile and tongue
    a.add(path("M -24 -76 Q 0 -88 24 -76 Q 22 -56 0 -52 Q -22 -56 -24 -76 Z", fill=OUTLINE),
          ellipse(-8, -74, 7, 4, fill=WHITE, fill_opacity=0.6),
          path("M 0 -52 L 0 -36 M -34 -40 Q -16 -22 0 -36 Q 16 -22 34 -40", fill="none", stroke=OUTLINE,
               stroke_width=INNER + 1, stroke_linecap="round", stroke_linejoin="round"),
          path("M -14 -32 Q -16 -4 0 -2 Q 16 -4 14 -32 Z", fill=TONGUE, stroke=OUTLINE, stroke_width=INNER,
               stroke_linejoin="round"),
          path("M 0 -28 L 0 -12", stroke="#E57399", stroke_width=INNER, stroke_linecap="round"),
          path("M -60 -196 Q -40 -214 -16 -204", fill="none", stroke=WHITE, stroke_opacity=0.6, stroke_width=8,
               stroke_linecap="round"))
    return a


def puppy():
    return _puppy(False)


def puppy_happy():
    """The clean puppy's face: the same puppy with happy closed eyes, shown over it at the end."""
    return _puppy(True)


def tail():
    """The tail, pivot at its root: it wags (wiggles) once the puppy is clean."""
    a = Art(160, 160, 20, 140)
    a.add(path("M 0 0 Q 30 -60 100 -110", fill="none", stroke=OUTLINE, stroke_width=46, stroke_linecap="round"),
          path("M 0 0 Q 30 -60 100 -110", fill="none", stroke=COAT, stroke_width=34, stroke_linecap="round"),
          circle(100, -110, 14, fill=WHITE))
    return a


# ---- dirt ----------------------------------------------------------------------------------------

DIRT_ALPHA = 0.85
DARK_MUD = "#5E4036"


def _mud(seed, rx, ry):
    a = Art(int(rx * 2 + 50), int(ry * 2 + 50))
    rnd = random.Random(seed)
    body = [blob(0, 0, rx, ry, seed=seed, wobble=0.28, count=11)]
    for k in range(3):
        ang = rnd.uniform(0, 2 * math.pi)
        body.append(blob(math.cos(ang) * rx * 1.2, math.sin(ang) * ry * 1.2, 8, 6, seed=seed + 7 + k))
    d = " ".join(body)
    a.add(path(d, fill="none", stroke=OUTLINE, stroke_width=12, stroke_linejoin="round"),
          path(d, fill=MUD, fill_opacity=DIRT_ALPHA),
          path(blob(-rx * 0.1, ry * 0.1, rx * 0.5, ry * 0.45, seed=seed + 1, wobble=0.3), fill=DARK_MUD,
               fill_opacity=0.7),
          circle(-rx * 0.35, -ry * 0.4, 5, fill=WHITE, fill_opacity=0.45))
    return a


def mud():
    return _mud(41, 40, 30)


def mud2():
    return _mud(52, 32, 26)


def _bubbles(seed, count, rx, ry, rmin, rmax):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        t, d = rnd.uniform(0, 2 * math.pi), math.sqrt(rnd.uniform(0.1, 1))
        x, y, r = math.cos(t) * rx * d, math.sin(t) * ry * d, rnd.uniform(rmin, rmax)
        out += [circle(x, y, r, fill=WHITE, stroke=FOAM_EDGE, stroke_width=2.5),
                circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=WHITE)]
    return out


def soap_spot():
    """Where the shampoo goes: a ring of little bubbles, pale until sprayed, white after. The
    dashes have a blue edge of their own, so the ring shows on the tan coat and on the cream
    tummy alike, even on a small phone."""
    a = Art(110, 110)
    a.add(circle(0, 0, 44, fill="none", stroke=FOAM_EDGE, stroke_width=11, stroke_dasharray="12 10",
                 stroke_linecap="round"),
          circle(0, 0, 44, fill="none", stroke=WHITE, stroke_width=6, stroke_dasharray="12 10",
                 stroke_linecap="round"), *_bubbles(31, 6, 30, 30, 5, 9))
    return a


def foam():
    """Shampoo foam, child of a soap spot: a big white puff of bubbles the shower rinses off."""
    a = Art(150, 130)
    a.add(path(fluffy(0, 0, 60, 12, depth=0.22, seed=21), fill=WHITE, fill_opacity=0.97, stroke=FOAM_EDGE,
               stroke_width=4, stroke_linejoin="round"),
          *_bubbles(22, 10, 40, 32, 5, 10),
          path(blob(-22, -24, 14, 6, seed=23, rot=-0.4), fill=WHITE))
    return a


def drops():
    """Water left on the coat after the rinse: three shiny drops for the towel to dry."""
    a = Art(120, 110)
    out = []
    for x, y, s in ((-24, -10, 1.0), (22, -22, 0.8), (10, 26, 0.9)):
        d = (f"M {n(x)} {n(y - 26 * s)} Q {n(x + 20 * s)} {n(y)} {n(x + 18 * s)} {n(y + 10 * s)} "
             f"Q {n(x + 14 * s)} {n(y + 24 * s)} {n(x)} {n(y + 24 * s)} Q {n(x - 14 * s)} {n(y + 24 * s)} "
             f"{n(x - 18 * s)} {n(y + 10 * s)} Q {n(x - 20 * s)} {n(y)} {n(x)} {n(y - 26 * s)} Z")
        out += [path(d, fill=OCEAN, fill_opacity=0.9, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"),
                ellipse(x - 6 * s, y + 2 * s, 4 * s, 7 * s, fill=WHITE, fill_opacity=0.8)]
    a.add(*out)
    return a


def splash():
    """Drops flying off as the clean puppy shakes itself."""
    a = Art(520, 420)
    rnd = random.Random(61)
    for k in range(16):
        ang = 2 * math.pi * k / 16 + rnd.uniform(-0.1, 0.1)
        d = rnd.uniform(190, 240)
        x, y = math.cos(ang) * d * 1.1, math.sin(ang) * d * 0.8
        a.add(circle(x, y, rnd.uniform(8, 13), fill="#DFF2FC", stroke=OCEAN, stroke_width=4))
        a.add(path(f"M {n(x * 0.8)} {n(y * 0.8)} L {n(x * 0.9)} {n(y * 0.9)}", stroke=OCEAN, stroke_width=5,
                   stroke_linecap="round", stroke_opacity=0.7))
    return a


def tub_splash():
    """Water jumping up out of the tub on both sides of the puppy when the tub is tapped: a crown
    of drops over a little wave, pivot on the water."""
    a = Art(700, 320, 350, 260)
    rnd = random.Random(67)
    for cx in (-255, 255):
        a.add(path(f"M {cx - 85} 14 Q {cx - 66} -48 {cx - 42} -8 Q {cx - 20} -84 {cx} -14 "
                   f"Q {cx + 20} -84 {cx + 42} -8 Q {cx + 66} -48 {cx + 85} 14 Q {cx} 40 {cx - 85} 14 Z",
                   fill="#DFF2FC", stroke=OCEAN, stroke_width=6, stroke_linejoin="round"))
        for k in range(5):
            ang = math.radians(-150 + 30 * k + rnd.uniform(-6, 6))
            d = rnd.uniform(150, 200)
            x, y = cx + math.cos(ang) * d * 0.75, math.sin(ang) * d
            r = rnd.uniform(13, 17)
            a.add(circle(x, y, r, fill="#DFF2FC", stroke=OCEAN, stroke_width=5),
                  circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=WHITE))
    return a


# ---- tools and items -----------------------------------------------------------------------------

def shampoo():
    """The shampoo spray bottle: pink, sunny head, a bubble on its label; sprays to the left."""
    return bath_tools._sprayer(PINK, DARK_PINK, SUNNY, DARK_SUNNY, WHITE, facing=-1)


def shower():
    """A hand shower on its green garden hose: the head (ocean blue) sprays down to the left."""
    a = Art(190, 210, 95, 100)
    o = outlined()
    a.add(tube("M 40 90 C 70 40 30 0 20 -20", 20, LEAF),
          rect(-6, -56, 40, 70, rx=18, fill=OCEAN, **o),
          path("M -60 -40 Q -70 -90 -20 -92 L 20 -70 L -10 -20 Z", fill=OCEAN, **o),
          ellipse(-42, -58, 34, 24, fill=DARK_OCEAN, transform="rotate(-35 -42 -58)", **o))
    for dx, dy in ((-52, -50), (-40, -62), (-30, -48), (-46, -38), (-56, -64)):
        a.add(circle(dx, dy, 4, fill=WATER))
    a.add(rect(6, -44, 8, 40, rx=4, fill=WHITE, fill_opacity=0.5))
    return a


def shower_water():
    """The shower's water: soft streams fanning down-left from the head, shown while it is held."""
    a = Art(200, 200, 150, 40)
    for k in range(6):
        ang = math.radians(200 + k * 9)
        x2, y2 = math.cos(ang) * 150, -math.sin(ang) * 150 + 20
        a.add(path(f"M -40 -40 Q {n(x2 * 0.5 - 30)} {n(y2 * 0.4)} {n(x2 - 10)} {n(y2 + 40)}", fill="none",
                   stroke=WATER, stroke_width=9, stroke_linecap="round", stroke_opacity=0.85))
    for x, y in ((-150, 60), (-120, 110), (-90, 140), (-170, 20)):
        a.add(circle(x, y, 8, fill=WHITE, stroke=OCEAN, stroke_width=3))
    return a


def towel():
    """A fluffy coral towel, rolled at one end, with sunny stripes."""
    a = Art(190, 140)
    o = outlined()
    shape = "M -80 -46 Q -80 -60 -64 -60 L 70 -60 Q 86 -60 86 -44 L 86 44 Q 86 60 70 60 L -64 60 Q -80 60 -80 46 Z"
    a.add(shadow(0, 62, 80, 7), path(shape, fill=CORAL, **o),
          rect(40, -60, 16, 120, fill=SUNNY), rect(62, -60, 8, 120, fill=SUNNY),
          path(shape, fill="none", **o),
          path("M -80 -30 Q -60 0 -80 30", fill="none", stroke=DARK_CORAL, stroke_width=INNER, stroke_linecap="round"),
          path(" ".join(f"M {x} 54 L {x} 62" for x in range(-60, 40, 14)), stroke=DARK_CORAL, stroke_width=INNER,
               stroke_linecap="round"),
          rect(-60, -50, 70, 10, rx=5, fill=WHITE, fill_opacity=0.55))
    a.silhouette = path(shape)
    return a


def _collar_shape():
    return ("M -56 -6 A 56 44 0 1 1 56 -6 A 56 44 0 1 1 -56 -6 Z "
            "M -38 -6 A 38 28 0 1 0 38 -6 A 38 28 0 1 0 -38 -6 Z")


def collar():
    """A red-coral collar with studs and a round sunny tag, hung by its ring."""
    a = Art(150, 160, 75, 70)
    o = outlined()
    a.add(path(_collar_shape(), fill=CORAL, fill_rule="evenodd", **o),
          *[circle(math.cos(t) * 47, -6 + math.sin(t) * 36, 5, fill=SUNNY) for t in
            (math.pi * k / 5 for k in range(1, 10, 2))],
          circle(0, 50, 9, fill="none", stroke=OUTLINE, stroke_width=5),
          circle(0, 70, 18, fill=SUNNY, **o),
          path(_bone_d(0, 70, 14), fill=DARK_SUNNY))
    a.silhouette = path(_collar_shape() + " M -18 70 A 18 18 0 1 0 18 70 A 18 18 0 1 0 -18 70 Z",
                        fill_rule="evenodd")
    return a


def ball():
    """A bouncy ball, lilac with a sunny stripe."""
    a = Art(130, 130)
    o = outlined()
    a.add(shadow(0, 52, 40, 6), circle(0, 0, 50, fill=LILAC, **o),
          path("M -48 -12 Q 0 20 48 -12 L 48 10 Q 0 42 -48 10 Z", fill=SUNNY),
          circle(0, 0, 50, fill="none", **o),
          ellipse(-18, -26, 14, 8, fill=WHITE, fill_opacity=0.6))
    a.silhouette = path("M -50 0 A 50 50 0 1 0 50 0 A 50 50 0 1 0 -50 0 Z")
    return a


def bowl():
    """The puppy's bowl, ocean blue, with a bone on its side."""
    a = Art(190, 120, 95, 70)
    o = outlined()
    shape = "M -80 -30 L 80 -30 Q 84 -30 82 -24 L 64 34 Q 60 44 48 44 L -48 44 Q -60 44 -64 34 L -82 -24 Q -84 -30 -80 -30 Z"
    a.add(shadow(0, 44, 74, 7), path(shape, fill=OCEAN, **o),
          ellipse(0, -30, 80, 14, fill=DARK_OCEAN, **outlined(width=5)),
          path(_bone_d(0, 8, 40), fill=CREAM, **outlined(width=4)),
          rect(-62, -16, 10, 36, rx=5, fill=WHITE, fill_opacity=0.45))
    a.silhouette = path(shape)
    return a


def _outline_of(make):
    item = make()
    a = Art(item.w, item.h, item.px, item.py)
    shape = item.silhouette
    a.add(shape.replace("<path ", '<path fill="#FFFFFF" fill-opacity="0.55" '),
          shape.replace("<path ", f'<path fill="none" stroke="{OUTLINE}" stroke-width="5" '
                                  'stroke-dasharray="9 6" stroke-linecap="round" stroke-linejoin="round" '))
    return a


def collar_outline():
    return _outline_of(collar)


def ball_outline():
    return _outline_of(ball)


def bowl_outline():
    return _outline_of(bowl)


# ---- the card on the level choice ---------------------------------------------------------------

def card():
    """The level's card: the happy puppy in its tub under bubbles, on the sky of the other cards."""
    a = Art(400, 320)
    a.add(rect(-194, -148, 388, 302, rx=40, fill="#E8D3B0"),
          rect(-194, -154, 388, 302, rx=40, fill=CREAM),
          rect(-174, -134, 348, 262, rx=26, fill=SKY),
          path("M -174 40 Q -90 10 0 30 Q 90 50 174 20 L 174 102 A 26 26 0 0 1 148 128 L -148 128 "
               "A 26 26 0 0 1 -174 102 Z", fill=GRASS))
    pup = _puppy(True)
    a.add(group([pup.inner()], transform="translate(0 -10) scale(0.5)"))
    tub = tub_front()
    a.add(group([tub.inner()], transform="translate(0 28) scale(0.46)"))
    for x, y, r in ((-120, -90, 16), (-146, -50, 10), (128, -96, 14), (150, -60, 9), (110, -30, 7)):
        a.add(circle(x, y, r, fill=WHITE, stroke=FOAM_EDGE, stroke_width=3), circle(x - r * 0.35, y - r * 0.35,
                                                                                      r * 0.3, fill=WHITE))
    a.add(rect(-194, -154, 388, 302, rx=40, fill="none", **outlined()))
    return a


ART = {
    "garden.svg": (garden, "the garden: sky, fence, lawn, the kennel, the bowl's mat and the ball's basket"),
    "tub_back.svg": (tub_back, "the tub's far wall and its water, behind the puppy"),
    "tub_front.svg": (tub_front, "the tub's front with its rim and bubbles, in front of the puppy"),
    "puppy.svg": (puppy, "the puppy sitting in the tub, big shiny eyes"),
    "puppy_happy.svg": (puppy_happy, "the clean puppy, happy closed eyes"),
    "tail.svg": (tail, "its tail, pivot at the root: wags when the puppy is clean"),
    "mud.svg": (mud, "mud on the coat, brushed off"),
    "mud2.svg": (mud2, "a smaller splat of mud"),
    "soap_spot.svg": (soap_spot, "where the shampoo goes: a ring of bubbles"),
    "foam.svg": (foam, "shampoo foam, rinsed off by the shower"),
    "drops.svg": (drops, "water drops on the coat, dried by the towel"),
    "splash.svg": (splash, "drops flying as the puppy shakes"),
    "tub_splash.svg": (tub_splash, "water jumping up out of the tub when it is tapped"),
    "kennel_bone.svg": (kennel_bone, "the bone sign over the kennel's door: hops when the kennel is tapped"),
    "shampoo.svg": (shampoo, "shampoo spray bottle, pink"),
    "shower.svg": (shower, "hand shower on its hose, ocean blue"),
    "shower_water.svg": (shower_water, "the shower's water, while it is held"),
    "towel.svg": (towel, "fluffy coral towel"),
    "collar.svg": (collar, "the puppy's collar, coral with a sunny tag"),
    "ball.svg": (ball, "the ball, lilac and sunny"),
    "bowl.svg": (bowl, "the bowl, ocean blue with a bone"),
    "collar_outline.svg": (collar_outline, "where the collar hangs: on the kennel's hook"),
    "ball_outline.svg": (ball_outline, "where the ball goes: in its basket"),
    "bowl_outline.svg": (bowl_outline, "where the bowl goes: on its mat"),
    "card.svg": (card, "the level's card on the level choice"),
}

SHARED = {
    "brush.svg": (bath_tools.brush, "the brush, lilac"),
    "spray_particles.svg": (bath_extras.spray_particles, "the shampoo's spray fan, tip on its right edge"),
    "mud_hint.svg": (bath_extras.scratch_hint, "dashed ring round a splat of mud"),
    "place_hint.svg": (bath_items.place_hint, "glowing arrow pointing down at a spot"),
    "next_arrow.svg": (bath_extras.next_arrow, "next arrow, green, pointing right"),
}


class _Table:
    ART = ART


def main():
    rows = list(artwrite.all_art([_Table], SHARED))
    artwrite.write_svgs(OUT, rows)
    with open(os.path.join(OUT, "MANIFEST.md"), "w") as f:
        f.write("# Puppy's bath art\n\nWritten by `assets/levels/puppy_bath/art.py` (do not edit by hand; change the "
                "script and run it again). 100 px per world unit, pivot at the SVG origin.\n\n"
                "| file | size (units) | what |\n|---|---|---|\n")
        for name, art, what in sorted(rows, key=lambda r: r[0]):
            f.write(f"| `{name}` | {art.w / 100:.2f} x {art.h / 100:.2f} | {what} |\n")


if __name__ == "__main__":
    main()

"""The baking corner: the oven close-up, its oven (door open and door closed), the big round
button, the warm light, the glass bowl and its dough, the pot of dough and the wooden spoon.

Pieces are drawn at the places `OVEN_VIEW` in second_half.py puts them (100 px per world unit);
their pivots sit where the game moves and turns them: the spoon turns about its scoop, and the
two doughs drawn at a changing height grow and shrink from their bottom.
"""
from svgkit import *

import extras  # the bathroom's hints

DOUGH = "#FFD98A"
DARK_DOUGH = "#E2AE55"
STEEL = "#CFD6E0"
DARK_STEEL = "#9AA5B5"
OVEN_RED = "#FF8A65"
OVEN_DARK = "#5A4A63"
GLASS = "#DDF3FC"
TILE = "#FFE9CC"
SPOON_WOOD = "#E0A46A"

# The oven body, in px round its pivot: x -240..240, y -215..215 (4.8 x 4.3 units).
BODY_W, BODY_H = 480, 430
CAVITY = (-180, -98, 180, 148)  # x0, y0, x1, y1 of the inside, y down
WINDOW = (-160, -70, 160, 150)  # the closed door's window
STRIP_Y = -112  # bottom of the control strip across the top
BUTTON_Y = -160  # the button's centre (SVG y, down)


def _body(a, hole, door_art):
    """The oven's box with `hole` cut through it (the inside shows from behind, drawn by
    `oven_inside`), its control strip with the button's socket, and `door_art` in front."""
    o = outlined(width=7)
    body = _door_path(-240, -215, 240, 215, 18)
    a.add(
        rect(-232, 205, 464, 18, rx=9, fill="#000000", fill_opacity=0.15),
        path(body + " " + hole, fill=OVEN_RED, fill_rule="evenodd", **o),
        rect(-226, -205, 452, STRIP_Y + 205, rx=14, fill=STEEL, **outlined(width=4)),
        circle(0, BUTTON_Y, 62, fill=DARK_STEEL, stroke=OUTLINE, stroke_width=4),
        *[circle(x, BUTTON_Y, 20, fill=WHITE, stroke=OUTLINE, stroke_width=4) for x in (-150, 150)],
        *[line(x, BUTTON_Y, x, BUTTON_Y - 13, stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
          for x in (-150, 150)],
        *[circle(x, BUTTON_Y, 5, fill=c) for x, c in ((-85, LEAF), (85, SUNNY))],
        rect(-226, -90, 10, 150, rx=5, fill=WHITE, fill_opacity=0.35),
        *door_art,
    )


def oven_inside():
    """The oven's dark inside with its rack, behind the bowl; the two ovens show it through
    their opening or their window."""
    x0, y0, x1, y1 = CAVITY
    a = Art(BODY_W, BODY_H, px=BODY_W / 2, py=BODY_H / 2)  # same pivot as the ovens
    back = a.linear("oven-back", 0, y0, 0, y1, [(0, "#3E3146"), (1, OVEN_DARK)])
    a.add(
        rect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, rx=26, fill=back),
        rect(x0 + 30, y0 + 20, x1 - x0 - 60, 26, rx=13, fill="#6E5D78"),  # the back wall's light
        line(x0 + 14, y1 - 20, x1 - 14, y1 - 20, stroke=DARK_STEEL, stroke_width=5, stroke_linecap="round"),
        *[line(x, y1 - 20, x, y1 - 34, stroke=DARK_STEEL, stroke_width=3) for x in range(x0 + 40, x1 - 20, 50)],
    )
    return a


def oven_open():
    """The oven with its door let down: its opening onto the inside, the door's inner face below."""
    a = Art(BODY_W + 20, BODY_H + 100, py=(BODY_H + 20) / 2)
    x0, y0, x1, y1 = CAVITY
    door = (f"M {x0 - 20} {y1 + 10} L {x1 + 20} {y1 + 10} L {x1 + 44} {y1 + 88} Q {x1 + 46} {y1 + 98} "
            f"{x1 + 34} {y1 + 98} L {x0 - 34} {y1 + 98} Q {x0 - 46} {y1 + 98} {x0 - 44} {y1 + 88} Z")
    opening = _door_path(x0, y0, x1, y1, 22)
    _body(a, opening, [
        path(opening, fill="none", **outlined(width=6)),
        path(door, fill=STEEL, **outlined(width=6)),
        path(f"M {x0 + 10} {y1 + 26} L {x1 - 10} {y1 + 26} L {x1 + 6} {y1 + 72} L {x0 - 6} {y1 + 72} Z",
             fill=GLASS, fill_opacity=0.8, stroke=OUTLINE, stroke_width=INNER),
        rect(-90, y1 + 80, 180, 12, rx=6, fill=DARK_STEEL, stroke=OUTLINE, stroke_width=INNER),
    ])
    return a


def oven_closed():
    """The oven with its door shut: a big window onto the inside, a handle across the top."""
    a = Art(BODY_W + 20, BODY_H + 20)
    x0, y0, x1, y1 = CAVITY
    door = _door_path(x0 - 26, y0 - 8, x1 + 26, y1 + 48, 26)
    window = _door_path(*WINDOW, 26)
    _body(a, window, [
        path(door + " " + window, fill=STEEL, fill_rule="evenodd", **outlined(width=6)),
        path(window, fill=OVEN_DARK, fill_opacity=0.28, stroke=OUTLINE, stroke_width=5),
        path(f"M {WINDOW[0] + 20} {WINDOW[1] + 24} L {WINDOW[0] + 70} {WINDOW[1] + 14} "
             f"M {WINDOW[0] + 18} {WINDOW[1] + 50} L {WINDOW[0] + 120} {WINDOW[1] + 28}",
             fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round", stroke_opacity=0.55),
        rect(-110, y0 + 6, 220, 16, rx=8, fill=DARK_STEEL, **outlined(width=4)),
    ])
    return a


def _door_path(x0, y0, x1, y1, r):
    return (f"M {x0 + r} {y0} L {x1 - r} {y0} Q {x1} {y0} {x1} {y0 + r} L {x1} {y1 - r} Q {x1} {y1} {x1 - r} {y1} "
            f"L {x0 + r} {y1} Q {x0} {y1} {x0} {y1 - r} L {x0} {y0 + r} Q {x0} {y0} {x0 + r} {y0} Z")


def oven_button():
    """The big round button; its white mark shows it turning while the oven bakes."""
    a = Art(120, 120)
    a.add(
        circle(0, 4, 50, fill="#000000", fill_opacity=0.15),
        circle(0, 0, 50, fill=SUNNY, **outlined(width=6)),
        circle(0, 0, 34, fill="#FFE08A", stroke="#F0B848", stroke_width=4),
        rect(-8, -46, 16, 40, rx=8, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
        path("M -30 -22 Q -26 -32 -16 -38", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
             stroke_opacity=0.8),
    )
    return a


def oven_light():
    """The warm glow that fills the window while the oven bakes, a small bulb at its top."""
    x0, y0, x1, y1 = WINDOW
    w, h = x1 - x0 + 40, y1 - y0 + 40
    a = Art(w, h)
    glow = a.radial("oven-glow", 0, 10, w * 0.55, [(0, "#FFE082", 0.5), (0.5, "#FFB74D", 0.32),
                                                      (1, "#FF8A65", 0.08)])
    a.add(
        rect(-w / 2 + 20, -h / 2 + 20, w - 40, h - 40, rx=26, fill=glow),
        circle(0, -h / 2 + 44, 14, fill="#FFF6D6", stroke=OUTLINE, stroke_width=3),
        path(sparkle(-100, -20, 14), fill=WHITE, fill_opacity=0.8),
        path(sparkle(110, 30, 10), fill=WHITE, fill_opacity=0.8),
    )
    return a


# The glass bowl: 190 px wide, 135 tall round its centre; the dough's bottom lies 58 px below it.
BOWL_W, BOWL_H, BOWL_DOUGH_Y = 190, 135, 58
DOUGH_W, DOUGH_FULL = 172, 115  # the bowl's dough at its full height of 1.15


def _bowl_shape():
    w, h = BOWL_W / 2, BOWL_H / 2
    return (f"M {-w} {-h + 10} L {w} {-h + 10} L {w - 6} {h - 26} Q {w - 10} {h} {w - 36} {h} "
            f"L {-w + 36} {h} Q {-w + 10} {h} {-w + 6} {h - 26} Z")


def bowl():
    """The back of the glass bowl: its far wall and rim, seen through the dough's sides."""
    a = Art(BOWL_W + 16, BOWL_H + 16)
    w, h = BOWL_W / 2, BOWL_H / 2
    a.add(
        shadow(0, h, w - 10, 7),
        path(_bowl_shape(), fill=GLASS, fill_opacity=0.75),
        ellipse(0, -h + 10, w, 12, fill="#EAF8FD", stroke=OUTLINE, stroke_width=INNER),
    )
    return a


def bowl_front():
    """The near wall of the glass bowl, over the dough: clear, with its outline and a shine."""
    a = Art(BOWL_W + 16, BOWL_H + 16)
    w, h = BOWL_W / 2, BOWL_H / 2
    a.add(
        path(_bowl_shape(), fill=WHITE, fill_opacity=0.18, **outlined()),
        path(f"M {-w} {-h + 10} Q 0 {-h + 36} {w} {-h + 10}", fill="none", stroke=OUTLINE, stroke_width=5,
             stroke_linecap="round"),
        rect(-w + 16, -h + 30, 10, BOWL_H - 70, rx=5, fill=WHITE, fill_opacity=0.7),
        rect(-w + 32, -h + 34, 6, 24, rx=3, fill=WHITE, fill_opacity=0.5),
        rect(-w + 10, -h + 24, 2 * w - 20, 7, rx=3.5, fill=OCEAN, fill_opacity=0.5),
    )
    return a


def _dough_top(w, h, bumps):
    """Path of a block of dough w x h px standing on the pivot, its top a soft wave inside h."""
    x = w / 2
    wave = " ".join(f"Q {n(-x + (i + 0.5) * w / bumps)} {n(-h + (0 if i % 2 else 5))} "
                    f"{n(-x + (i + 1) * w / bumps)} {n(-h + 8)}" for i in range(bumps))
    return f"M {n(-x)} 0 L {n(-x)} {n(-h + 8)} {wave} L {n(x)} 0 Z"


def bowl_dough():
    """The dough in the bowl at its full height; the game draws it as high as it has filled.
    The drawing fills its box exactly, so the drawn height is the dough's height."""
    a = Art(DOUGH_W, DOUGH_FULL, py=DOUGH_FULL)
    a.add(path(_dough_top(DOUGH_W, DOUGH_FULL, 4), fill=DOUGH, stroke=DARK_DOUGH, stroke_width=4,
               stroke_linejoin="round"),
          ellipse(-40, -DOUGH_FULL + 18, 22, 6, fill=WHITE, fill_opacity=0.5))
    return a


def dough_baked():
    """The same dough baked golden and risen into a dome; it appears as the oven bakes."""
    rise = 34
    a = Art(DOUGH_W + 12, DOUGH_FULL + rise + 8, py=DOUGH_FULL + rise + 4)
    x = DOUGH_W / 2
    top = -DOUGH_FULL
    shape = (f"M {n(-x)} 0 L {n(-x)} {n(top + 10)} Q {n(-x)} {n(top - rise)} 0 {n(top - rise)} "
             f"Q {n(x)} {n(top - rise)} {n(x)} {n(top + 10)} L {n(x)} 0 Z")
    crust = a.linear("baked-crust", 0, top - rise, 0, 0, [(0, "#C98A3E"), (0.35, "#E3A956"), (1, "#F2C77A")])
    a.add(
        path(shape, fill=crust, stroke="#A9692E", stroke_width=5, stroke_linejoin="round"),
        *[path(f"M {x0} {n(top - rise * 0.55 + dy)} Q {x0 + 14} {n(top - rise * 0.8 + dy)} {x0 + 28} "
               f"{n(top - rise * 0.55 + dy)}", fill="none", stroke="#A9692E", stroke_width=4, stroke_linecap="round")
          for x0, dy in ((-50, 8), (-14, 0), (22, 8))],
        ellipse(-36, top - rise * 0.6, 18, 6, fill=WHITE, fill_opacity=0.45),
    )
    return a


def spoon():
    """A wooden spoon lying with its scoop (the pivot) on the left and its handle to the right."""
    a = Art(300, 80, px=50, py=40)
    handle = "M 30 -6 L 220 -12 Q 240 -12 240 0 Q 240 12 220 12 L 30 8 Z"
    a.add(
        path(handle, fill=SPOON_WOOD, **outlined()),
        path("M 60 -1 L 210 -4", fill="none", stroke="#F2C48E", stroke_width=5, stroke_linecap="round"),
        circle(224, 0, 4, fill=OUTLINE),
        ellipse(0, 0, 40, 27, fill=SPOON_WOOD, **outlined()),
        ellipse(-2, -2, 28, 17, fill="#C98A52"),
        path("M -22 -10 Q -14 -18 -2 -19", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
             stroke_opacity=0.6),
    )
    return a


SPOON_DOUGH_W, SPOON_DOUGH_H = 56, 40


def spoon_dough():
    """A dollop of dough on the spoon, standing on the pivot and filling its box; it shrinks as
    it pours."""
    x, h = SPOON_DOUGH_W / 2, SPOON_DOUGH_H
    a = Art(SPOON_DOUGH_W, h, py=h)
    shape = (f"M {-x + 2} 0 Q {-x} {-h * 0.5} {-x * 0.5} {-h * 0.78} Q -4 {-h + 2} 6 {-h + 3} "
             f"Q {x * 0.7} {-h * 0.8} {x - 2} {-h * 0.3} Q {x} 0 {x - 6} 0 Z")
    a.add(path(shape, fill=DOUGH, stroke=DARK_DOUGH, stroke_width=4, stroke_linejoin="round"),
          ellipse(-8, -h * 0.62, 8, 4, fill=WHITE, fill_opacity=0.55))
    return a


POT_W, POT_H = 270, 170


def dough_pot():
    """The far half of the big mixing bowl of dough: its inside wall and the dough's surface."""
    a = Art(POT_W + 16, POT_H + 16)
    w, h = POT_W / 2, POT_H / 2
    a.add(
        shadow(0, h, w - 20, 9),
        ellipse(0, -h + 24, w, 26, fill="#F0B848", **outlined()),
        ellipse(0, -h + 30, w - 16, 18, fill=DOUGH, stroke=DARK_DOUGH, stroke_width=4),
        *[ellipse(x, -h + 28 + dy, 14, 5, fill=WHITE, fill_opacity=0.45) for x, dy in ((-60, 0), (30, 4), (80, -2))],
        path(f"M -70 {-h + 32} Q -50 {-h + 22} -30 {-h + 32} M 20 {-h + 38} Q 40 {-h + 28} 60 {-h + 38}",
             fill="none", stroke=DARK_DOUGH, stroke_width=3, stroke_linecap="round"),
    )
    return a


def dough_pot_front():
    """The near half of the mixing bowl, in front of the spoon while it scoops."""
    a = Art(POT_W + 16, POT_H + 16)
    w, h = POT_W / 2, POT_H / 2
    front = (f"M {-w} {-h + 24} Q {-w} {-h + 50} 0 {-h + 50} Q {w} {-h + 50} {w} {-h + 24} "
             f"Q {w - 6} {h - 20} {w - 60} {h} L {-w + 60} {h} Q {-w + 6} {h - 20} {-w} {-h + 24} Z")
    a.add(
        path(front, fill=SUNNY, **outlined()),
        path(f"M {-w + 24} {-h + 70} Q 0 {-h + 96} {w - 24} {-h + 70}", fill="none", stroke=CORAL, stroke_width=10,
             stroke_linecap="round"),
        *[circle(x, -h + 90 + abs(x) * 0.08, 7, fill=WHITE, fill_opacity=0.9) for x in (-70, -35, 0, 35, 70)],
        rect(-w + 22, -h + 58, 12, 50, rx=6, fill=WHITE, fill_opacity=0.55),
    )
    return a


def scoop_hint():
    """Shows where the spoon scoops: a glowing sunny ring over the pot of dough."""
    a = Art(300, 150)
    dash = dict(fill="none", stroke_dasharray="24 16", stroke_linecap="round")
    a.add(
        ellipse(0, 0, 140, 62, fill=WHITE, fill_opacity=0.25),
        ellipse(0, 0, 130, 56, stroke=OUTLINE, stroke_width=12, stroke_opacity=0.5, **dash),
        ellipse(0, 0, 130, 56, stroke=STAR, stroke_width=7, **dash),
        path(sparkle(-120, -50, 16), fill=WHITE, stroke=OUTLINE, stroke_width=2.5),
        path(sparkle(126, -36, 12), fill=STAR, stroke=OUTLINE, stroke_width=2.5),
    )
    return a


def pour_hint():
    """Shows where to pour: the sunny arrow with twinkles that points at a cobweb in the
    bathroom, turned to point down into the glass bowl."""
    up = extras.spider_hint()
    a = Art(up.w, up.h)
    a.add(group([up.inner()], transform="rotate(180)"))
    return a


def oven_view():
    """The baking corner behind the oven: a warm tiled wall, a wooden counter, cupboard doors."""
    a = Art(1900, 1100)
    counter_back, counter_front = 70, 390  # px below the middle: the counter's top, back to front
    tiles = [rect(x, y, 96, 96, rx=10, fill=TILE, stroke="#F3D2AB", stroke_width=3)
             for x in range(-950, 950, 100) for y in range(-550, counter_back - 50, 100)]
    wood = a.linear("oven-counter", 0, counter_back, 0, counter_front, [(0, "#F0C79C"), (1, WOOD)])
    doors = [group([rect(x, counter_front + 34, 300, 190, rx=18, fill="#F5CFA6", **outlined(width=5)),
                    rect(x + 130, counter_front + 60, 40, 12, rx=6, fill=OUTLINE)]) for x in range(-930, 930, 320)]
    a.add(
        rect(-950, -550, 1900, 1100, fill=CREAM),
        *tiles,
        rect(-950, counter_back - 20, 1900, 24, fill="#E9C9A2"),
        rect(-950, counter_back, 1900, counter_front - counter_back, fill=wood),
        line(-950, counter_back, 950, counter_back, stroke=OUTLINE, stroke_width=5),
        rect(-950, counter_front - 6, 1900, 36, fill="#D9A774", **outlined(width=5)),
        rect(-950, counter_front + 30, 1900, 300, fill="#EAC095"),
        *doors,
        # a window with a little plant on the right, a towel hook on the left
        rect(560, -420, 300, 240, rx=24, fill=SKY, **outlined()),
        line(710, -420, 710, -180, stroke=OUTLINE, stroke_width=5),
        line(560, -300, 860, -300, stroke=OUTLINE, stroke_width=5),
        ellipse(620, -390, 30, 12, fill=WHITE, fill_opacity=0.7),
        rect(-880, -330, 160, 30, rx=15, fill=LILAC, **outlined(width=5)),
        path("M -860 -300 L -860 -140 Q -860 -120 -840 -120 L -760 -120 Q -740 -120 -740 -140 L -740 -300 Z",
             fill=PINK, **outlined(width=5)),
        *[line(-850, y, -750, y, stroke=WHITE, stroke_width=6, stroke_linecap="round") for y in (-250, -230)],
    )
    return a


ART = {
    "oven_view.svg": (oven_view, "the baking corner's wall and counter, behind everything in the oven view"),
    "oven_inside.svg": (oven_inside, "the oven's dark inside and rack, behind the bowl and both ovens"),
    "oven_open.svg": (oven_open, "OpenDoor: the oven, door let down below it; pivot at the body's middle, as the shut oven's"),
    "oven_closed.svg": (oven_closed, "CloseDoor: the oven, door shut, a window onto the inside"),
    "oven_button.svg": (oven_button, "OvenButten: the big round button; its white mark shows it turn"),
    "oven_light.svg": (oven_light, "OvenLight: the warm glow in the window while baking"),
    "bowl.svg": (bowl, "Bowl: the far wall of the glass bowl"),
    "bowl_front.svg": (bowl_front, "the near wall of the glass bowl, over its dough"),
    "bowl_dough.svg": (bowl_dough, "Bowldough at full height, standing on its pivot (drawn as high as it has filled)"),
    "dough_baked.svg": (dough_baked, "DoughCoocking: the dough baked golden and risen, standing on its pivot"),
    "spoon.svg": (spoon, "the wooden spoon; pivot at the scoop's middle, handle to the right"),
    "spoon_dough.svg": (spoon_dough, "the dollop on the spoon, standing on its pivot"),
    "dough_pot.svg": (dough_pot, "far half of the mixing bowl of dough: inside wall and dough"),
    "dough_pot_front.svg": (dough_pot_front, "near half of the mixing bowl, in front of the scooping spoon"),
    "scoop_hint.svg": (scoop_hint, "BowlIndicator: a dashed sunny ring over the dough to scoop"),
    "pour_hint.svg": (pour_hint, "DoughIndicator: a sunny arrow down into the glass bowl"),
}


"""Dirt of the bathroom: soft irregular blobs in dust, mud and stain colours, and the germs.

The game fades each piece as a whole by its sprite alpha, so each file is one sprite; the main
blob of a piece is one path at 0.85 so nothing inside it doubles up where shapes overlap. Every
piece has a dark plum edge (EDGE), so it stands out by its shape at least 3:1 from whatever it
lies on, light tiles or dark, whatever its own colour (the game's dirt check measures it).
"""
import math
import random

from svgkit import *

DIRT_ALPHA = 0.85
DARK_MUD = "#6D5047"
DARK_DUST = "#8F8276"
LIGHT_DUST = "#D3C9BE"
GRIME_PINK = "#D88A9E"
DARK_GRIME = "#B0637A"
EDGE = dict(stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")


def edged(d, **fill):
    """A shape of several overlapping parts (a stain and its drips) with the dark edge round the
    whole of it: the edge is drawn twice as wide under the fill, so no seam between the parts
    shows a line."""
    return [path(d, fill="none", stroke=OUTLINE, stroke_width=14, stroke_linejoin="round"), path(d, **fill)]


def _specks(seed, count, cx, cy, rx, ry, rmin, rmax, fill, opacity):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        a, d = rnd.uniform(0, 2 * math.pi), math.sqrt(rnd.uniform(0, 1))
        out.append(circle(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, rnd.uniform(rmin, rmax), fill=fill,
                          fill_opacity=opacity))
    return out


def smudge():
    """Greasy fog on the mirror with finger smears: light glass goes dull and brown-grey."""
    a = Art(250, 220)
    a.add(
        path(blob(0, 0, 116, 98, seed=11, wobble=0.12, count=11), fill=DUST, fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(-30, -20, 60, 30, seed=12, wobble=0.25, rot=-0.5), fill=STAIN, fill_opacity=0.7),
        path(blob(40, 30, 55, 26, seed=13, wobble=0.25, rot=-0.4), fill=STAIN, fill_opacity=0.7),
    )
    # three finger swipes going down to the right
    for i, (x, y) in enumerate(((-60, 10), (-36, 24), (-12, 38))):
        a.add(path(f"M {x} {y} q 40 -6 70 22", fill="none", stroke=MUD, stroke_width=13, stroke_linecap="round",
                   stroke_opacity=0.55))
    a.add(*_specks(14, 12, 0, 0, 100, 80, 4, 9, MUD, 0.6))
    return a


def _dust_bunny(seed, r):
    """A fluffy grey dust ball: a soft puff with a tufty rim, a darker core, scattered grit (no
    lines or paired dots, which a child reads as a face)."""
    a = Art(r * 2 + 16, r * 2 + 16)
    a.add(
        ellipse(0, r * 0.6, r * 0.95, r * 0.3, fill="#000000", fill_opacity=0.1),
        path(fluffy(0, 0, r, 16, 0.16, seed=seed), fill=DUST, fill_opacity=DIRT_ALPHA, **EDGE),
        path(fluffy(r * 0.06, r * 0.08, r * 0.7, 11, 0.2, seed=seed + 1), fill=DARK_DUST, fill_opacity=0.45),
        path(fluffy(-r * 0.38, -r * 0.38, r * 0.3, 7, 0.2, seed=seed + 2), fill=LIGHT_DUST, fill_opacity=0.7),
        *_specks(seed + 3, 9, r * 0.05, r * 0.05, r * 0.75, r * 0.7, 1.5, 3, "#6F6359", 0.6),
    )
    return a


def dust():
    return _dust_bunny(21, 34)


def dust2():
    return _dust_bunny(31, 28)


def floor_dirt():
    """Mud spot with splashes: dark brown, clearly darker than the floor."""
    a = Art(110, 90)
    a.add(
        path(blob(-4, 2, 40, 28, seed=41, wobble=0.22, count=10), fill=MUD, fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(-8, 4, 20, 13, seed=42, wobble=0.3), fill=DARK_MUD, fill_opacity=0.75),
        path(blob(38, -24, 9, 7, seed=43), fill=MUD, fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(44, 20, 7, 6, seed=44), fill=MUD, fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(-44, -26, 6, 5, seed=45), fill=MUD, fill_opacity=DIRT_ALPHA, **EDGE),
        circle(-20, -8, 4, fill="#B69488", fill_opacity=0.6),
    )
    return a


def stain():
    """Brown stain on the tiles with a darker drying edge, a dark heart and a drip running down."""
    a = Art(110, 110, 55, 50)
    d = blob(0, -2, 46, 38, seed=51, wobble=0.24, count=10)
    a.add(
        *edged(_drips(d, [(14, 24, 56, 14)]), fill=STAIN, fill_opacity=DIRT_ALPHA),
        path(blob(-34, 30, 7, 6, seed=52), fill=STAIN, fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(40, -34, 5, 5, seed=54), fill=STAIN, fill_opacity=DIRT_ALPHA, **EDGE),
        *_specks(53, 6, 0, -2, 34, 26, 2.5, 5, MUD, 0.5),
        path(blob(0, 0, 20, 17, seed=61, wobble=0.22), fill=DARK_MUD, fill_opacity=DIRT_ALPHA),
        path(blob(-5, -4, 7, 5, seed=62), fill=MUD, fill_opacity=0.8),
    )
    return a


FOAM_EDGE = "#A9C7DA"


def _bubbles(seed, count, cx, cy, rx, ry, rmin, rmax):
    """Little foam bubbles: white rings with a bright dot, scattered over an oval."""
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        t, d = rnd.uniform(0, 2 * math.pi), math.sqrt(rnd.uniform(0.1, 1))
        x, y, r = cx + math.cos(t) * rx * d, cy + math.sin(t) * ry * d, rnd.uniform(rmin, rmax)
        out += [circle(x, y, r, fill=WHITE, stroke=FOAM_EDGE, stroke_width=2.5),
                circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=WHITE)]
    return out


def stain_foam():
    """Cleaning foam, child 0 of a stain: invisible until the spray, then a white puff of bubbles
    over the stain that the second cloth wipes off with it."""
    a = Art(100, 92)
    a.add(
        path(fluffy(0, 0, 40, 11, depth=0.22, seed=71), fill=WHITE, fill_opacity=0.95, stroke=FOAM_EDGE,
             stroke_width=3.5, stroke_linejoin="round"),
        *_bubbles(72, 9, 0, 2, 26, 22, 4, 8),
        path(blob(-14, -16, 10, 5, seed=73, rot=-0.4), fill=WHITE),
    )
    return a


def _cobweb(facing):
    """Corner web: dark plum-grey threads with a little dust caught in them, so they read on the
    light walls of every room. facing +1: top-left corner, -1: top-right."""
    a = Art(160, 150, 80, 75)
    f = facing
    cx, cy = -76 * f, -72  # the corner the threads hang from
    angles = [0, 22, 45, 68, 90]
    ends = []
    for i, ang in enumerate(angles):
        r = 140 if i in (1, 2, 3) else 150
        t = math.radians(ang)
        ends.append((cx + f * math.cos(t) * r, cy + math.sin(t) * r))
    threads = []
    for ex, ey in ends:
        threads.append(f"M {n(cx)} {n(cy)} L {n(ex)} {n(ey)}")
    for k, rr in enumerate((36, 70, 104)):
        pts_ = []
        for ang in angles:
            t = math.radians(ang)
            pts_.append((cx + f * math.cos(t) * rr, cy + math.sin(t) * rr))
        d = f"M {n(pts_[0][0])} {n(pts_[0][1])}"
        for (x0, y0), (x1, y1) in zip(pts_, pts_[1:]):
            # threads sag toward the corner between the spokes
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            sx, sy = mx + (cx - mx) * 0.16, my + (cy - my) * 0.16
            d += f" Q {n(sx)} {n(sy)} {n(x1)} {n(y1)}"
        threads.append(d)
    web = " ".join(threads)
    a.add(
        path(web, fill="none", stroke="#5E4F66", stroke_width=5, stroke_linecap="round", stroke_linejoin="round",
             stroke_opacity=0.9),
        path(blob(cx + f * 62, cy + 58, 10, 8, seed=71), fill=DUST, fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(cx + f * 30, cy + 100, 7, 6, seed=72), fill=DUST, fill_opacity=DIRT_ALPHA, **EDGE),
    )
    return a


def cobweb():
    return _cobweb(1)


def cobweb_right():
    return _cobweb(-1)


def scratch():
    """Three gouges in the wall: dark plum-brown grooves with a plum line down each."""
    a = Art(120, 110)
    marks = [(-40, -34, 26, 30), (-20, -44, 44, 16), (-42, -6, 16, 42)]
    for x0, y0, x1, y1 in marks:
        mx, my = (x0 + x1) / 2 + 4, (y0 + y1) / 2 - 6
        d = f"M {x0} {y0} Q {n(mx)} {n(my)} {x1} {y1}"
        a.add(path(d, fill="none", stroke=DARK_MUD, stroke_width=10, stroke_linecap="round"))
        a.add(path(d, fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round"))
    a.add(*_specks(81, 6, -4, 0, 44, 40, 2, 3.5, DARK_MUD, 0.7))
    return a


def _germ(body, dark, light, wink, seed, horns):
    """A cheeky germ: a bumpy round body, big white eyes with plum pupils, a grin."""
    a = Art(100, 112, 50, 58)
    o = outlined()
    feet = [ellipse(x, 36, 10, 7, fill=dark, **o) for x in (-16, 16)]
    tops = []
    if horns:
        tops = [path(f"M {x} -28 Q {x + 4 * s} -46 {x + 12 * s} -44", fill="none", stroke=OUTLINE, stroke_width=LINE,
                     stroke_linecap="round") for x, s in ((-12, -1), (12, 1))]
        tops += [circle(x, -44, 6, fill=light, **o) for x in (-24, 24)]
    a.add(
        shadow(0, 42, 30, 5),
        *feet,
        *tops,
        path(fluffy(0, 0, 42, 10, 0.12, seed=seed), fill=body, **o),
        circle(-20, 18, 5, fill=dark),
        circle(24, 8, 4, fill=dark),
        circle(-26, -4, 3, fill=dark),
        ellipse(-20, -22, 9, 5, fill=WHITE, fill_opacity=0.55, transform="rotate(-30 -20 -22)"),
        circle(-12, -6, 11, fill=WHITE, **outlined(width=INNER + 1)),
    )
    if wink:
        a.add(path("M 4 -6 Q 12 -14 20 -6", fill="none", stroke=OUTLINE, stroke_width=LINE - 1, stroke_linecap="round"))
    else:
        a.add(circle(12, -6, 11, fill=WHITE, **outlined(width=INNER + 1)),
              circle(14, -4, 5, fill=OUTLINE), circle(15.5, -6, 1.6, fill=WHITE))
    a.add(
        circle(-10, -4, 5, fill=OUTLINE),
        circle(-8.5, -6, 1.6, fill=WHITE),
        path("M -16 10 Q 0 28 18 8 Q 2 14 -16 10 Z", fill=OUTLINE, **outlined(width=INNER)),
        path("M 4 16 Q 10 24 14 14 Q 9 16 4 16 Z", fill="#F48FB1"),
        path("M -8 12 L -6 16 L -3 12.5 Z", fill=WHITE),
    )
    return a


def germ_lime():
    return _germ(GERM_LIME, "#7FB04A", "#C5E1A5", wink=False, seed=91, horns=True)


def germ_violet():
    return _germ(GERM_VIOLET, "#9575CD", "#D1C4E9", wink=True, seed=92, horns=False)


def seat_dust():
    """Dust lying on the toilet seat: a wide grey film with fluffs."""
    a = Art(340, 150)
    a.add(path(blob(0, 0, 140, 56, seed=101, wobble=0.14, count=12), fill=DUST, fill_opacity=DIRT_ALPHA, **EDGE))
    for i, (x, y, r) in enumerate(((-80, -8, 22), (-10, 14, 26), (70, -10, 20), (110, 18, 14), (-120, 22, 12))):
        a.add(path(blob(x, y, r * 1.3, r * 0.8, seed=102 + i, wobble=0.3), fill=DARK_DUST, fill_opacity=0.6))
    a.add(*_specks(120, 14, 0, 0, 130, 48, 2, 4, "#6F6359", 0.6))
    return a


def _drips(d_top, drips):
    """Drips hanging from a stain, each narrowing then ending in a round drop. They are subpaths
    wound like the blob (clockwise on screen) so one nonzero fill covers all at a single alpha."""
    out = [d_top]
    for x, y0, y1, w in drips:
        r, big = w / 2, w * 0.62
        cy = y1 - big
        s, c = math.sin(math.radians(35)), math.cos(math.radians(35))
        xr, xl, ya = x + big * c, x - big * c, cy - big * s
        mid = (y0 + ya) / 2
        out.append(f"M {n(x - r)} {n(y0)} L {n(x + r)} {n(y0)} Q {n(x + r * 0.35)} {n(mid)} {n(xr)} {n(ya)} "
                   f"A {n(big)} {n(big)} 0 1 1 {n(xl)} {n(ya)} Q {n(x - r * 0.35)} {n(mid)} {n(x - r)} {n(y0)} Z")
    return " ".join(out)


def pink_layer():
    """The ring at the water line of the bowl, drawn as foam: the scene tints it a grimy pink, and
    the spray turns it to its own white foam."""
    a = Art(660, 460)
    rnd = random.Random(131)
    outer, inner = [], []
    for i in range(24):
        t = 2 * math.pi * i / 24
        outer.append((math.cos(t) * 300 * (1 + rnd.uniform(-0.06, 0.06)),
                      math.sin(t) * 205 * (1 + rnd.uniform(-0.06, 0.06))))
        inner.append((math.cos(-t) * 212 * (1 + rnd.uniform(-0.09, 0.09)),
                      math.sin(-t) * 136 * (1 + rnd.uniform(-0.11, 0.11))))
    # puffs over both edges make the ring soft and foamy; all subpaths wind clockwise except the
    # hole, so the one nonzero fill keeps a single alpha everywhere
    patches = []
    for i in range(12):
        t = 2 * math.pi * i / 12 + rnd.uniform(-0.2, 0.2)
        edge = rnd.choice((0.74, 1.0))
        patches.append(blob(math.cos(t) * 300 * edge, math.sin(t) * 205 * edge, rnd.uniform(26, 40),
                            rnd.uniform(18, 28), seed=135 + i, wobble=0.3, rot=t))
    ring = " ".join([smooth_closed(outer), smooth_closed(inner)] + patches)
    a.add(*edged(ring, fill=WHITE, fill_opacity=0.92))
    for i in range(22):
        t = 2 * math.pi * i / 22 + rnd.uniform(-0.12, 0.12)
        r = rnd.uniform(0.8, 0.92)
        x, y, b = math.cos(t) * 300 * r, math.sin(t) * 205 * r, rnd.uniform(9, 16)
        a.add(circle(x, y, b, fill=WHITE, stroke=FOAM_EDGE, stroke_width=3),
              circle(x - b * 0.35, y - b * 0.35, b * 0.3, fill=WHITE))
    return a


def bath_stain():
    """Brown streaks running down the back of the bowl toward the water."""
    a = Art(250, 170, 125, 70)
    top = blob(0, -26, 108, 34, seed=151, wobble=0.12, count=11)
    d = _drips(top, [(-62, -24, 40, 22), (-8, -14, 86, 26), (52, -20, 58, 22)])
    a.add(
        *edged(d, fill=STAIN, fill_opacity=DIRT_ALPHA),
        *_specks(153, 10, 0, -26, 90, 24, 3, 6, DARK_MUD, 0.55),
    )
    return a


def bath_stain_spot():
    """The stubborn middle of the bowl stain."""
    a = Art(90, 70)
    a.add(
        path(blob(0, 0, 38, 26, seed=161, wobble=0.22), fill=DARK_MUD, fill_opacity=DIRT_ALPHA),
        path(blob(-10, -6, 12, 7, seed=162), fill=MUD, fill_opacity=0.8),
    )
    return a


def tub_stain_germ():
    """Soap-scum grime on the tub floor with tiny germs living in it."""
    a = Art(180, 130)
    a.add(
        path(blob(0, 0, 82, 54, seed=171, wobble=0.18, count=11), fill="#A9A27A", fill_opacity=DIRT_ALPHA, **EDGE),
        path(blob(10, 6, 44, 28, seed=172, wobble=0.25), fill="#857D55", fill_opacity=0.7),
    )
    for x, y, c in ((-40, -10, GERM_LIME), (20, -22, GERM_VIOLET), (36, 22, GERM_LIME), (-8, 24, GERM_VIOLET)):
        a.add(circle(x, y, 10, fill=c, **outlined(width=INNER)),
              circle(x - 3, y - 2, 2.4, fill=OUTLINE), circle(x + 3, y - 2, 2.4, fill=OUTLINE),
              path(f"M {x - 4} {y + 3} Q {x} {y + 7} {x + 4} {y + 3}", fill="none", stroke=OUTLINE,
                   stroke_width=2, stroke_linecap="round"))
    return a


ART = {
    "smudge.svg": (smudge, "greasy smears on the mirror, cleaned by the wiper"),
    "dust.svg": (dust, "dust bunny for the vacuum"),
    "dust2.svg": (dust2, "smaller dust bunny for the vacuum"),
    "floor_dirt.svg": (floor_dirt, "mud spot on the floor, cleaned by the first cloth"),
    "stain.svg": (stain, "brown stain on the wall tiles, sprayed"),
    "stain_foam.svg": (stain_foam, "foam, child 0 of a stain: shows when sprayed, wiped by the second cloth"),
    "cobweb.svg": (cobweb, "cobweb for the top-left corner (pivot in the middle, threads from the top-left)"),
    "cobweb_right.svg": (cobweb_right, "the same cobweb for the top-right corner"),
    "scratch.svg": (scratch, "scratch marks on the wall, painted over by the roller"),
    "germ_lime.svg": (germ_lime, "lime germ, tapped away"),
    "germ_violet.svg": (germ_violet, "violet winking germ, tapped away"),
    "seat_dust.svg": (seat_dust, "dust on the toilet seat (seat view), cleaned by the seat cloth"),
    "pink_layer.svg": (pink_layer, "ring at the water line (seat view): pink grime by its tint, foam once sprayed"),
    "bath_stain.svg": (bath_stain, "brown streaks down the back of the bowl (seat view), brushed"),
    "bath_stain_spot.svg": (bath_stain_spot, "darkest part of the bowl stain, child 0 of it"),
    "tub_stain_germ.svg": (tub_stain_germ, "soap-scum grime with tiny germs (tub view), scrubbed"),
}

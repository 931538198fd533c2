"""The cleaning tools of the bathroom, each in its own main colour."""
import math

from svgkit import *

DARK_OCEAN = "#3B86C2"
DARK_CORAL = "#E8704F"
DARK_PINK = "#E585AD"
DARK_SUNNY = "#F0B848"
DARK_LEAF = "#5FAE55"
DARK_LILAC = "#A587D6"
LIGHT_LILAC = "#DCCBF5"
RUBBER = "#6B5A73"
STEEL = "#D9D3DE"


def highlight(x, y, w, h, opacity=0.55):
    return rect(x, y, w, h, rx=min(w, h) / 2, fill=WHITE, fill_opacity=opacity)


def wiper():
    """Squeegee: a wide blade holder on a short handle, rubber edge on top."""
    a = Art(160, 160)
    o = outlined()
    a.add(
        rect(-15, -40, 30, 114, rx=15, fill=OCEAN, **o),
        line(-7, 34, 7, 34, stroke=DARK_OCEAN, stroke_width=INNER + 1, stroke_linecap="round"),
        line(-7, 46, 7, 46, stroke=DARK_OCEAN, stroke_width=INNER + 1, stroke_linecap="round"),
        line(-7, 58, 7, 58, stroke=DARK_OCEAN, stroke_width=INNER + 1, stroke_linecap="round"),
        path("M -15 -30 L -26 -34 L 26 -34 L 15 -30 Z", fill=DARK_OCEAN, **o),
        rect(-74, -64, 148, 36, rx=14, fill=OCEAN, **o),
        rect(-70, -77, 140, 17, rx=8.5, fill=RUBBER, **o),
        highlight(-62, -55, 56, 8),
        highlight(-8, -18, 6, 40, 0.45),
    )
    return a


def vacuum():
    """Canister vacuum: round body on wheels with a carry handle and a hose to the nozzle."""
    a = Art(210, 170, 105, 80)
    o = outlined()
    hose = "M -34 26 C -70 22 -92 30 -92 62 L -92 84"
    a.add(
        shadow(28, 80, 78, 9),
        tube(hose, 16, "#F4A58C"),
        group([path(f"M {x} {y} q 7 -3 14 0", fill="none", stroke=DARK_CORAL, stroke_width=INNER,
                    stroke_linecap="round") for x, y in ((-58, 24), (-80, 34), (-99, 52), (-99, 70))]),
        tube("M -4 -30 C -4 -72 64 -72 64 -30", 14, DARK_CORAL),
        rect(-40, -34, 136, 100, rx=46, fill=CORAL, **o),
        path("M -40 30 Q 28 46 96 30", fill="none", stroke=DARK_CORAL, stroke_width=INNER, stroke_linecap="round"),
        circle(-36, 26, 15, fill=SUNNY, **o),
        circle(-36, 26, 6, fill=DARK_SUNNY),
        circle(58, 60, 20, fill=RUBBER, **o),
        circle(58, 60, 7, fill=STEEL),
        circle(-6, 66, 10, fill=RUBBER, **o),
        circle(30, 4, 11, fill=SUNNY, **o),
        highlight(-20, -22, 40, 11),
    )
    return a


def vacuum_nozzle():
    """Floor head of the vacuum: a short neck that meets the hose, a wide head with bristles."""
    a = Art(120, 90, 60, 44)
    o = outlined()
    a.add(
        shadow(0, 38, 54, 6),
        rect(-9, -41, 18, 40, rx=8, fill=DARK_CORAL, **o),
        rect(-54, -6, 108, 38, rx=16, fill=CORAL, **o),
        rect(-46, 27, 92, 10, rx=5, fill=RUBBER, **o),
        highlight(-42, 1, 36, 7),
    )
    return a


def _cloth(main, dark, stitch, seed_rot=0):
    """A soft square cloth with a folded corner and stitched edge."""
    a = Art(140, 120)
    o = outlined()
    outline_d = ("M -56 -44 Q -28 -52 2 -46 Q 30 -40 54 -48 Q 62 -22 58 4 Q 55 26 62 48 "
                 "Q 32 56 0 50 Q -30 44 -60 52 Q -54 26 -60 2 Q -64 -22 -56 -44 Z")
    stitch_d = ("M -44 -33 Q -20 -40 2 -35 Q 26 -30 44 -36 Q 50 -16 47 4 Q 45 22 50 38 "
                "Q 26 43 0 39 Q -24 34 -48 40 Q -43 20 -48 2 Q -51 -16 -44 -33 Z")
    a.add(
        path(outline_d, fill=main, **o),
        path(stitch_d, fill="none", stroke=stitch, stroke_width=INNER, stroke_dasharray="9 7",
             stroke_linecap="round"),
        path("M 58 4 Q 55 26 62 48 Q 40 52 22 51 Q 34 30 58 4 Z", fill=dark, **o),
        highlight(-42, -30, 34, 9, 0.6),
        highlight(-42, -16, 10, 9, 0.6),
    )
    return a


def cloth():
    return _cloth(PINK, DARK_PINK, WHITE)


def cloth2():
    return _cloth(SUNNY, DARK_SUNNY, WHITE)


def seat_cloth():
    return _cloth(OCEAN, DARK_OCEAN, WHITE)


def _sprayer(body, body_dark, head, head_dark, drop, facing=-1):
    """Trigger spray bottle; facing -1 sprays to the left, +1 to the right."""
    a = Art(140, 190)
    o = outlined()
    f = facing

    def mx(d):
        # mirror a path drawn facing left by negating its x coordinates
        if f < 0:
            return d
        out = []
        toks = d.split()
        i = 0
        while i < len(toks):
            t = toks[i]
            if t.isalpha():
                out.append(t)
                i += 1
                continue
            out.append(n(-float(t)))
            out.append(toks[i + 1])
            i += 2
        return " ".join(out)

    head_d = "M -20 -36 L -20 -70 Q -20 -84 -6 -84 L 26 -84 Q 40 -84 40 -70 L 40 -36 Z"
    nozzle_d = "M -22 -80 L -50 -80 Q -58 -80 -58 -72 Q -58 -64 -50 -64 L -22 -64 Z"
    trigger_d = "M -22 -60 Q -40 -54 -38 -34"
    body_d = "M -36 -10 Q -36 -22 -20 -22 L 26 -22 Q 42 -22 42 -10 L 46 66 Q 46 88 24 88 L -18 88 Q -40 88 -40 66 Z"
    drop_d = "M 3 14 Q 20 36 20 46 Q 20 60 3 60 Q -14 60 -14 46 Q -14 36 3 14 Z"
    a.add(
        shadow(3, 88, 46, 6),
        path(mx(body_d), fill=body, **o),
        rect(-18 if f < 0 else -22, -34, 40, 16, rx=5, fill=head_dark, **o),
        tube(mx(trigger_d), 9, head),
        path(mx(nozzle_d), fill=head_dark, **o),
        path(mx(head_d), fill=head, **o),
        rect(-25 if f < 0 else -31, 6, 56, 62, rx=16, fill=WHITE, **o),
        path(mx(drop_d), fill=drop, stroke=OUTLINE, stroke_width=INNER, stroke_linejoin="round"),
        highlight(-30 if f < 0 else 26, -12, 8, 64, 0.5) if f < 0 else highlight(-34, -12, 8, 64, 0.5),
        highlight(-10 if f < 0 else -20, -78, 26, 7, 0.6),
        path(mx("M 9 -6 L 9 2"), stroke=body_dark, stroke_width=INNER, stroke_linecap="round"),
    )
    return a


def sprayer():
    return _sprayer(LEAF, DARK_LEAF, SUNNY, DARK_SUNNY, OCEAN, facing=-1)


def seat_sprayer():
    return _sprayer(CORAL, DARK_CORAL, SUNNY, DARK_SUNNY, OCEAN, facing=1)


def brush():
    """Long cobweb duster: a fluffy lilac puff on a long handle."""
    a = Art(130, 220)
    o = outlined()
    a.add(
        rect(-12, -20, 24, 124, rx=12, fill=DARK_LILAC, **o),
        circle(0, 90, 6, fill=LIGHT_LILAC, stroke=OUTLINE, stroke_width=INNER),
        rect(-17, -34, 34, 26, rx=9, fill=SUNNY, **o),
        path(fluffy(0, -52, 58, 11, 0.2, seed=3), fill=LILAC, **o),
        path(fluffy(-4, -56, 34, 8, 0.22, seed=5), fill=LIGHT_LILAC),
        highlight(-30, -80, 22, 10, 0.7),
        highlight(-4, 8, 6, 50, 0.4),
    )
    return a


def roller():
    """Paint roller: a fat sky-blue sleeve on a bent wire frame, sunny handle."""
    a = Art(170, 170)
    o = outlined()
    a.add(
        tube("M 50 -50 L 68 -50 Q 76 -50 76 -42 L 76 -16 Q 76 -8 68 -8 L 8 -8 Q 0 -8 0 0 L 0 20", 6, STEEL),
        rect(-14, 12, 28, 66, rx=14, fill=SUNNY, **o),
        line(-6, 54, 6, 54, stroke=DARK_SUNNY, stroke_width=INNER + 1, stroke_linecap="round"),
        line(-6, 64, 6, 64, stroke=DARK_SUNNY, stroke_width=INNER + 1, stroke_linecap="round"),
        rect(-80, -78, 132, 54, rx=26, fill=SKY, **o),
        group([path(f"M {x} -66 q 5 8 0 16 q -5 8 0 16", fill="none", stroke="#7CC3E2", stroke_width=INNER,
                    stroke_linecap="round") for x in (-50, -26, -2, 22)]),
        highlight(-66, -70, 48, 9, 0.7),
    )
    return a


def seat_brush():
    """Toilet brush: a round white bristle head at the bottom, long leaf-green handle."""
    a = Art(120, 200)
    o = outlined()
    spokes = []
    for i in range(7):
        ang = math.radians(25 + 130 * i / 6)
        spokes.append(line(math.cos(ang) * 14, 52 + math.sin(ang) * 14, math.cos(ang) * 32,
                           52 + math.sin(ang) * 32, stroke="#B9B0C2", stroke_width=INNER, stroke_linecap="round"))
    a.add(
        rect(-12, -96, 24, 130, rx=12, fill=LEAF, **o),
        circle(0, -82, 6, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
        path(fluffy(0, 52, 46, 12, 0.16, seed=8), fill=WHITE, **o),
        group(spokes),
        rect(-20, 26, 40, 20, rx=8, fill=DARK_LEAF, **o),
        highlight(-6, -80, 6, 90, 0.45),
    )
    return a


def tub_brush():
    """Scrubbing brush: a sunny wooden back with a hand loop and white bristles under it."""
    a = Art(170, 130)
    o = outlined()
    bristles = [line(-62 + 11 * i, 20, -62 + 11 * i, 52, stroke=OUTLINE, stroke_width=INNER,
                     stroke_linecap="round") for i in range(12)]
    a.add(
        shadow(0, 58, 74, 6),
        rect(-70, 14, 140, 42, rx=14, fill=WHITE, **o),
        group(bristles),
        rect(-70, 14, 140, 42, rx=14, fill="none", **o),
        tube("M -36 -12 Q -36 -56 0 -56 Q 36 -56 36 -12", 14, DARK_SUNNY),
        rect(-80, -18, 160, 40, rx=20, fill=SUNNY, **o),
        highlight(-66, -10, 60, 9, 0.65),
    )
    return a


ART = {
    "wiper.svg": (wiper, "window wiper (squeegee), ocean blue; rubber edge on top"),
    "vacuum.svg": (vacuum, "vacuum body (coral canister on wheels) with its hose"),
    "vacuum_nozzle.svg": (vacuum_nozzle, "vacuum floor nozzle, child 0 of the vacuum; its box touches the dust"),
    "cloth.svg": (cloth, "first cloth, pink"),
    "cloth2.svg": (cloth2, "second cloth, sunny yellow"),
    "sprayer.svg": (sprayer, "spray bottle, leaf green, nozzle to the left"),
    "brush.svg": (brush, "long cobweb duster, lilac"),
    "roller.svg": (roller, "paint roller, sky-blue sleeve"),
    "seat_cloth.svg": (seat_cloth, "cloth of the seat view, ocean blue"),
    "seat_sprayer.svg": (seat_sprayer, "spray bottle of the seat view, coral, nozzle to the right"),
    "seat_brush.svg": (seat_brush, "toilet brush of the seat view, leaf green"),
    "tub_brush.svg": (tub_brush, "scrubbing brush of the tub view, sunny"),
}

"""The four things put away at the end, their outline markers and the hint at their shelf.

They stand on the shelf drawn in the room: at their final spots their bottoms meet the shelf top
(world y 1.85), and the smaller towel rests on the bigger one.
"""
from svgkit import *

DARK_OCEAN = "#3B86C2"
DARK_PINK = "#E585AD"


def _towel(w, h, top, main, light, dark):
    """A folded towel on a stack, seen a little from above: a light top face, the front with its
    rounded folds on the left and two stripes."""
    a = Art(w + 8, h + 8)
    o = outlined()
    x0, x1, y0, y1 = -w / 2, w / 2, -h / 2, h / 2
    r = (h - top) * 0.5  # the folded edge on the left is a full soft curve
    shape = (f"M {n(x0 + r)} {n(y0)} L {n(x1 - 8)} {n(y0)} Q {n(x1)} {n(y0)} {n(x1)} {n(y0 + 8)} "
             f"L {n(x1)} {n(y1 - 8)} Q {n(x1)} {n(y1)} {n(x1 - 8)} {n(y1)} L {n(x0 + r)} {n(y1)} "
             f"Q {n(x0 - 3)} {n(y1)} {n(x0)} {n(y0 + top + r)} Q {n(x0)} {n(y0)} {n(x0 + r)} {n(y0)} Z")
    front_top = y0 + top
    stripes = [rect(x, front_top + 2, 5, y1 - front_top - 5, fill=WHITE, fill_opacity=0.9)
               for x in (w * 0.2, w * 0.2 + 9)]
    a.add(
        path(shape, fill=main, **o),
        path(f"M {n(x0 + 2)} {n(front_top + 2)} Q {n(x0 + 2)} {n(y0 + 2)} {n(x0 + r)} {n(y0 + 2)} "
             f"L {n(x1 - 8)} {n(y0 + 2)} Q {n(x1 - 2)} {n(y0 + 2)} {n(x1 - 2)} {n(front_top)} Z", fill=light),
        line(x0 + 4, front_top, x1 - 3, front_top, stroke=dark, stroke_width=INNER, stroke_linecap="round"),
        group(stripes),
        path(f"M {n(x0 + 6)} {n((front_top + y1) / 2 + 1)} Q {n(0)} {n((front_top + y1) / 2 + 4)} "
             f"{n(x1 - 4)} {n((front_top + y1) / 2 + 1)}", fill="none", stroke=dark, stroke_width=INNER,
             stroke_linecap="round"),
        rect(x0 + 12, y0 + 3, w * 0.28, 4, rx=2, fill=WHITE, fill_opacity=0.7),
        path(shape, fill="none", **o),
    )
    a.silhouette = path(shape)
    return a


def towel_lower():
    return _towel(92, 34, 11, OCEAN, "#8CC6F0", DARK_OCEAN)


def towel_shelf():
    return _towel(78, 18, 6, PINK, "#FBC9DE", DARK_PINK)


def _bottle(w, h, scale, body_d, cap, main, label_art, silhouette_d):
    """A bottle drawn on a w x h grid, then scaled so that it stands exactly on the shelf."""
    a = Art(w * scale, h * scale)
    o = outlined(width=LINE / scale)
    a.add(group([shadow(0, h / 2 - 4, w / 2 - 2, 4), *cap, path(body_d, fill=main, **o), *label_art],
                transform=f"scale({scale})"))
    a.silhouette = f'<path transform="scale({scale})" d="{silhouette_d}"/>'
    return a


def bottle_bath():
    """Tall lilac bath-cleaner bottle with a sunny cap and a bubbles label."""
    body = "M -17 -20 Q -17 -28 -9 -30 L 9 -30 Q 17 -28 17 -20 L 19 30 Q 19 40 9 40 L -9 40 Q -19 40 -19 30 Z"
    cap = [rect(-8, -41, 16, 14, rx=4, fill="#F0B848", **outlined()),
           rect(-11, -31, 22, 8, rx=3, fill=SUNNY, **outlined())]
    label = [rect(-12, -6, 24, 30, rx=7, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
             circle(-3, 12, 6, fill=SKY, stroke=OUTLINE, stroke_width=2),
             circle(5, 3, 4, fill=SKY, stroke=OUTLINE, stroke_width=2),
             rect(-14, -22, 6, 14, rx=3, fill=WHITE, fill_opacity=0.55)]
    silhouette = ("M -17 -20 Q -17 -28 -11 -30 L -11 -40 Q -11 -44 -7 -44 L 7 -44 Q 11 -44 11 -40 "
                  "L 11 -30 Q 17 -28 17 -20 L 19 30 Q 19 40 9 40 L -9 40 Q -19 40 -19 30 Z")
    return _bottle(46, 88, 96 / 88, body, cap, LILAC, label, silhouette)


def bottle_seat():
    """Squat leaf-green toilet-cleaner bottle with a bent neck and a coral cap."""
    body = ("M -23 -8 Q -23 -18 -13 -18 L -6 -18 L -2 -24 Q 2 -30 8 -27 L 14 -23 Q 18 -20 15 -15 L 10 -8 "
            "Q 16 -6 16 2 L 16 22 Q 16 32 6 32 L -14 32 Q -24 32 -24 22 Z")
    tip = "M 9 -25 L 14 -32 Q 17 -35 20 -32 L 22 -29 Q 23 -26 20 -24 L 15 -21 Z"
    cap = [path(tip, fill=CORAL, **outlined(width=5))]
    label = [circle(-4, 10, 9, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
             path("M -8 10 L -5 13 L 1 6", fill="none", stroke=LEAF, stroke_width=INNER, stroke_linecap="round",
                  stroke_linejoin="round"),
             rect(-19, -10, 5, 18, rx=2.5, fill=WHITE, fill_opacity=0.55)]
    return _bottle(52, 72, 80 / 72, body, cap, LEAF, label, body + " " + tip)


def _outline_of(make):
    """Where an item goes: its silhouette in soft white with a dashed white edge."""
    item = make()
    a = Art(item.w, item.h)
    shape = item.silhouette
    a.add(
        shape.replace("<path ", '<path fill="#FFFFFF" fill-opacity="0.45" '),
        shape.replace("<path ", '<path fill="none" stroke="#FFFFFF" stroke-width="3.5" '
                                'stroke-dasharray="7 5" stroke-linecap="round" stroke-linejoin="round" '),
    )
    return a


def towel_lower_outline():
    return _outline_of(towel_lower)


def towel_shelf_outline():
    return _outline_of(towel_shelf)


def bottle_bath_outline():
    return _outline_of(bottle_bath)


def bottle_seat_outline():
    return _outline_of(bottle_seat)


def place_hint():
    """A soft glowing sunny arrow pointing down at the shelf."""
    a = Art(100, 120)
    glow = a.radial("place-hint-glow", 0, 0, 50, [(0, WHITE, 0.85), (0.6, "#FFF6D6", 0.45), (1, "#FFF6D6", 0)])
    arrow = "M -16 -44 L 16 -44 Q 22 -44 22 -38 L 22 0 L 36 0 Q 44 0 38 8 L 6 42 Q 0 48 -6 42 L -38 8 Q -44 0 -36 0 L -22 0 L -22 -38 Q -22 -44 -16 -44 Z"
    a.add(
        ellipse(0, 0, 50, 58, fill=glow),
        path(arrow, fill=STAR, **outlined()),
        rect(-14, -36, 7, 30, rx=3.5, fill=WHITE, fill_opacity=0.7),
    )
    return a


ART = {
    "towel_lower.svg": (towel_lower, "bottom towel of the shelf stack, ocean blue, folded"),
    "towel_shelf.svg": (towel_shelf, "top towel of the shelf stack, pink, folded"),
    "bottle_bath.svg": (bottle_bath, "bath cleaner bottle, lilac, tall"),
    "bottle_seat.svg": (bottle_seat, "toilet cleaner bottle, leaf green, bent neck"),
    "towel_lower_outline.svg": (towel_lower_outline, "where the bottom towel goes (white dashed silhouette)"),
    "towel_shelf_outline.svg": (towel_shelf_outline, "where the top towel goes"),
    "bottle_bath_outline.svg": (bottle_bath_outline, "where the bath cleaner bottle goes"),
    "bottle_seat_outline.svg": (bottle_seat_outline, "where the toilet cleaner bottle goes"),
    "place_hint.svg": (place_hint, "glowing arrow pointing down at the shelf where the items go"),
}

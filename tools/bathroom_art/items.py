"""The four things put away at the end, their outline markers and the hint at their shelf.

They stand on the shelf drawn in the room: at their final spots their bottoms meet the shelf top
(world y 1.85), and the smaller towel rests on the bigger one.
"""
from svgkit import *

DARK_OCEAN = "#3B86C2"
DARK_PINK = "#E585AD"


def _towel(w, h, top, main, light, dark):
    """A folded towel on a stack, seen a little from above: a light top face, the front with the
    soft rounded fold on the left, the creases of its layers and two stripes near its end."""
    a = Art(w + 8, h + 8)
    o = outlined()
    x0, x1, y0, y1 = -w / 2, w / 2, -h / 2, h / 2
    r = (h - top) * 0.5  # the folded edge on the left is a full soft curve
    c = 16  # the open corners on the right are soft too
    shape = (f"M {n(x0 + r)} {n(y0)} L {n(x1 - c)} {n(y0)} Q {n(x1)} {n(y0)} {n(x1)} {n(y0 + c)} "
             f"L {n(x1)} {n(y1 - c)} Q {n(x1)} {n(y1)} {n(x1 - c)} {n(y1)} L {n(x0 + r)} {n(y1)} "
             f"Q {n(x0 - 6)} {n(y1)} {n(x0)} {n(y0 + top + r)} Q {n(x0)} {n(y0)} {n(x0 + r)} {n(y0)} Z")
    front_top = y0 + top
    front_h = y1 - front_top
    stripes = [rect(x, front_top + 4, 10, front_h - 10, rx=3, fill=WHITE, fill_opacity=0.9)
               for x in (x1 - 44, x1 - 26)]
    # the layers of the fold: soft creases that dip a little in the middle, as thick cloth does
    creases = [path(f"M {n(x0 + 14)} {n(front_top + front_h * f)} Q {n((x0 + x1 - 50) / 2)} "
                    f"{n(front_top + front_h * f + 6)} {n(x1 - 52)} {n(front_top + front_h * f)}",
                    fill="none", stroke=dark, stroke_width=INNER, stroke_linecap="round") for f in (0.36, 0.68)]
    a.add(
        shadow(0, y1 - 2, w / 2 - 6, 5),
        path(shape, fill=main, **o),
        path(f"M {n(x0 + 3)} {n(front_top + 2)} Q {n(x0 + 3)} {n(y0 + 3)} {n(x0 + r)} {n(y0 + 3)} "
             f"L {n(x1 - c)} {n(y0 + 3)} Q {n(x1 - 3)} {n(y0 + 3)} {n(x1 - 3)} {n(front_top)} Z", fill=light),
        line(x0 + 6, front_top, x1 - 4, front_top, stroke=dark, stroke_width=INNER, stroke_linecap="round"),
        group(stripes),
        group(creases),
        rect(x0 + r, y0 + 9, w * 0.32, 7, rx=3.5, fill=WHITE, fill_opacity=0.7),
        path(f"M {n(x0 + 10)} {n(front_top + 12)} Q {n(x0 + 6)} {n(front_top + front_h / 2)} {n(x0 + 12)} "
             f"{n(y1 - 14)}", fill="none", stroke=WHITE, stroke_opacity=0.6, stroke_width=5, stroke_linecap="round"),
        path(shape, fill="none", **o),
    )
    a.silhouette = path(shape)
    return a


# A small finger finds each towel: 1.2 units high as drawn at the least, the top towel a little
# narrower than the one it rests on.
def towel_lower():
    return _towel(160, 112, 34, OCEAN, "#8CC6F0", DARK_OCEAN)


def towel_shelf():
    return _towel(140, 112, 34, PINK, "#FBC9DE", DARK_PINK)


def _bottle(w, h, scale, body_d, cap, main, label_art, silhouette_d):
    """A bottle drawn on a w x h grid, then scaled so that it stands exactly on the shelf; cap and
    label are made for the grid's own line widths (see _grid_lines)."""
    a = Art(w * scale, h * scale)
    o = outlined(width=LINE / scale)
    a.add(group([shadow(0, h / 2 - 4, w / 2 - 2, 4), *cap, path(body_d, fill=main, **o), *label_art],
                transform=f"scale({scale})"))
    a.silhouette = f'<path transform="scale({scale})" d="{silhouette_d}"/>'
    return a


BATH_SCALE = 120 / 64  # a 64-wide grid drawn 1.2 units wide
SEAT_SCALE = 2.0  # a 60-wide grid drawn 1.2 units wide


def _grid_lines(scale):
    """Outline and inner line widths on a grid drawn at scale: the same on screen as elsewhere."""
    return outlined(width=LINE / scale), INNER / scale


def bottle_bath():
    """Round-shouldered lilac bath-cleaner bottle with a sunny cap and a bubbles label."""
    o, inner = _grid_lines(BATH_SCALE)
    body = "M -24 -18 Q -24 -28 -13 -30 L 13 -30 Q 24 -28 24 -18 L 27 30 Q 27 40 15 40 L -15 40 Q -27 40 -27 30 Z"
    cap = [rect(-10, -41, 20, 14, rx=5, fill="#F0B848", **o),
           rect(-15, -31, 30, 8, rx=3, fill=SUNNY, **o)]
    label = [rect(-17, -8, 34, 34, rx=9, fill=WHITE, stroke=OUTLINE, stroke_width=inner),
             circle(-5, 11, 8, fill=SKY, stroke=OUTLINE, stroke_width=inner),
             circle(7, 2, 5, fill=SKY, stroke=OUTLINE, stroke_width=inner),
             circle(8, 17, 3.5, fill=SKY, stroke=OUTLINE, stroke_width=inner),
             rect(-21, -22, 6, 16, rx=3, fill=WHITE, fill_opacity=0.55)]
    silhouette = ("M -24 -18 Q -24 -28 -15 -30 L -15 -40 Q -15 -44 -10 -44 L 10 -44 Q 15 -44 15 -40 "
                  "L 15 -30 Q 24 -28 24 -18 L 27 30 Q 27 40 15 40 L -15 40 Q -27 40 -27 30 Z")
    return _bottle(64, 88, BATH_SCALE, body, cap, LILAC, label, silhouette)


def bottle_seat():
    """Squat leaf-green toilet-cleaner bottle with a bent neck and a coral cap."""
    o, inner = _grid_lines(SEAT_SCALE)
    body = ("M -27 -8 Q -27 -18 -15 -18 L -6 -18 L -2 -24 Q 2 -30 8 -27 L 14 -23 Q 18 -20 15 -15 L 11 -8 "
            "Q 19 -6 19 2 L 19 22 Q 19 32 8 32 L -17 32 Q -28 32 -28 22 Z")
    tip = "M 9 -25 L 14 -32 Q 17 -35 20 -32 L 22 -29 Q 23 -26 20 -24 L 15 -21 Z"
    cap = [path(tip, fill=CORAL, **o)]
    label = [circle(-5, 9, 11, fill=WHITE, stroke=OUTLINE, stroke_width=inner),
             path("M -10 9 L -6 13 L 1 5", fill="none", stroke=LEAF, stroke_width=inner * 1.6,
                  stroke_linecap="round", stroke_linejoin="round"),
             rect(-23, -10, 5, 20, rx=2.5, fill=WHITE, fill_opacity=0.55)]
    return _bottle(60, 72, SEAT_SCALE, body, cap, LEAF, label, body + " " + tip)


def _outline_of(make):
    """Where an item goes: its silhouette in soft white with a dashed plum edge, which stands out
    on every wall and shelf (the game pulses it while the item can be placed)."""
    item = make()
    a = Art(item.w, item.h)
    shape = item.silhouette
    a.add(
        shape.replace("<path ", '<path fill="#FFFFFF" fill-opacity="0.55" '),
        shape.replace("<path ", f'<path fill="none" stroke="{OUTLINE}" stroke-width="5" '
                                'stroke-dasharray="9 6" stroke-linecap="round" stroke-linejoin="round" '),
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

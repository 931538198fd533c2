"""The food that goes into the fridge, and the dashed outline of each one's shelf spot.

Every item is drawn at its real size in the fridge (100 px per world unit, pivot at its centre)
so that, at its spot, its bottom stands on the shelf line of `SHELVES` in second_half.py. Each
drawing keeps its silhouette, from which its spot's outline is made.
"""
from svgkit import *

TOMATO = "#EF5350"
DARK_TOMATO = "#C6393A"
ORANGE = "#FFA94D"
CARDBOARD = "#E8B98A"
DARK_CARDBOARD = "#C98F5E"
CRUST = "#D9954A"
DARK_CRUST = "#B8733A"
CHEESE = "#FFD166"
CHOCOLATE = "#8D6E63"
CREAM_WHITE = "#FFFDF7"
JAM_RED = "#D84A6A"
TIN = "#D9DEE6"


def _item(w, h, pad=10):
    return Art(w + pad, h + pad)


def _rounded_box(w, h, r):
    """Path of a w x h box round its centre, corners of radius r."""
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    return (f"M 0 {n(y0)} L {n(x1 - r)} {n(y0)} Q {n(x1)} {n(y0)} {n(x1)} {n(y0 + r)} "
            f"L {n(x1)} {n(y1 - r)} Q {n(x1)} {n(y1)} {n(x1 - r)} {n(y1)} L {n(x0 + r)} {n(y1)} "
            f"Q {n(x0)} {n(y1)} {n(x0)} {n(y1 - r)} L {n(x0)} {n(y0 + r)} Q {n(x0)} {n(y0)} {n(x0 + r)} {n(y0)} Z")


def _shine(x, y, w, h):
    """The lighter stroke on the upper left that makes a shape read as round and glossy."""
    return rect(x, y, w, h, rx=min(w, h) / 2, fill=WHITE, fill_opacity=0.6)


def pizza_box():
    """A square cardboard pizza box standing up, a big pizza drawn on its lid."""
    a = _item(100, 100)
    o = outlined()
    box = _rounded_box(100, 100, 14)
    slices = [path(f"M 0 4 L {n(x)} {n(y)}", stroke=DARK_CRUST, stroke_width=INNER, stroke_linecap="round")
              for x, y in ((0, -30), (30, 4), (-21, 25), (21, 25), (-30, 4))]
    a.add(
        shadow(0, 50, 46, 5),
        path(box, fill=CARDBOARD, **o),
        rect(-44, -44, 88, 10, rx=5, fill=DARK_CARDBOARD),  # the lid's front edge
        circle(0, 4, 36, fill=CRUST, **outlined(width=4)),
        circle(0, 4, 28, fill=CHEESE),
        *[circle(x, y, 6.5, fill=TOMATO, stroke=DARK_TOMATO, stroke_width=2) for x, y in
          ((-12, -8), (12, -6), (-14, 14), (10, 18), (0, 4))],
        *slices,
        circle(-20, -4, 2.5, fill=LEAF), circle(18, 8, 2.5, fill=LEAF), circle(-2, 22, 2.5, fill=LEAF),
        path(box, fill="none", **o),
    )
    a.silhouette = box
    return a


def sandwich_box():
    """A leaf-green lunch box with a see-through lid and a sandwich triangle inside."""
    a = _item(80, 70)
    o = outlined()
    box = _rounded_box(80, 62, 12)
    lid = "M -40 -23 Q -40 -35 -28 -35 L 28 -35 Q 40 -35 40 -23 L 40 -14 L -40 -14 Z"
    sandwich = "M -22 18 L 0 -26 L 22 18 Q 22 22 18 22 L -18 22 Q -22 22 -22 18 Z"
    a.add(
        shadow(0, 31, 36, 4),
        group([path(box, fill=LEAF, **o)], transform="translate(0 4)"),
        path(sandwich, fill=CHEESE, **outlined(width=4)),
        path("M -18 14 L 0 -20 L 18 14", fill="none", stroke=LEAF, stroke_width=5, stroke_linejoin="round"),
        path("M -14 10 L 0 -14 L 14 10 Z", fill="#FFF1C9"),
        rect(-34, -6, 68, 34, rx=9, fill=WHITE, fill_opacity=0.22),  # the clear front
        path(lid, fill=SKY, fill_opacity=0.75, **outlined(width=4)),
        rect(-30, -31, 22, 5, rx=2.5, fill=WHITE, fill_opacity=0.7),
        group([path(box, fill="none", **o)], transform="translate(0 4)"),
    )
    a.silhouette = _rounded_box(80, 70, 12)
    return a


def tomato():
    """A round red tomato with its green star on top."""
    a = _item(52, 50)
    body = "M 0 -18 C 18 -24 27 -10 26 4 C 25 18 14 25 0 25 C -14 25 -25 18 -26 4 C -27 -10 -18 -24 0 -18 Z"
    calyx = star(0, -17, 13, 5, points=5)
    a.add(
        shadow(0, 24, 20, 3),
        path(body, fill=TOMATO, **outlined(width=5)),
        path("M -15 -9 Q -20 -2 -17 6", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
             stroke_opacity=0.7),
        polygon(calyx, fill=LEAF, **outlined(width=3)),
        path("M 0 -19 L 2 -27", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
    )
    a.silhouette = body
    return a


def _bottle(w, h, neck_w, shoulder, cap_h, body_fill, cap_fill, label):
    """A bottle of w x h px: a cap, a neck, round shoulders and a label across its middle."""
    a = _item(w, h)
    o = outlined(width=5)
    x, y0, y1, nx = w / 2, -h / 2, h / 2, neck_w / 2
    neck_top = y0 + cap_h - 2
    sh = neck_top + shoulder
    body = (f"M {n(-nx)} {n(neck_top)} L {n(nx)} {n(neck_top)} L {n(nx)} {n(sh - 8)} "
            f"Q {n(x)} {n(sh - 4)} {n(x)} {n(sh + 14)} L {n(x)} {n(y1 - 8)} Q {n(x)} {n(y1)} {n(x - 8)} {n(y1)} "
            f"L {n(-x + 8)} {n(y1)} Q {n(-x)} {n(y1)} {n(-x)} {n(y1 - 8)} L {n(-x)} {n(sh + 14)} "
            f"Q {n(-x)} {n(sh - 4)} {n(-nx)} {n(sh - 8)} Z")
    cap = rect(-nx - 3, y0, neck_w + 6, cap_h, rx=4, fill=cap_fill, **o)
    a.add(shadow(0, y1, x - 2, 4), path(body, fill=body_fill, **o), cap, *label(x, sh, y1),
          _shine(-x + 5, sh + 10, 5, (y1 - sh) * 0.45))
    cx = nx + 3  # the cap's half width
    a.silhouette = (f"M {n(-cx)} {n(y0 + 4)} Q {n(-cx)} {n(y0)} {n(-cx + 4)} {n(y0)} L {n(cx - 4)} {n(y0)} "
                        f"Q {n(cx)} {n(y0)} {n(cx)} {n(y0 + 4)} L {n(cx)} {n(neck_top + 2)} L {n(nx)} {n(neck_top + 2)} "
                        + body[body.index("L", body.index("L") + 1):].replace(" Z", "")
                        + f" L {n(-nx)} {n(neck_top + 2)} L {n(-cx)} {n(neck_top + 2)} Z")
    return a


def _fruit_label(fruit, leaf):
    def label(x, top, bottom):
        mid = (top + bottom) / 2 + 6
        return [rect(-x + 4, mid - 18, 2 * x - 8, 36, rx=8, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
                circle(0, mid, 11, fill=fruit, stroke=OUTLINE, stroke_width=2.5),
                path(f"M 1 {n(mid - 11)} Q 8 {n(mid - 19)} 12 {n(mid - 14)} Q 6 {n(mid - 9)} 1 {n(mid - 11)} Z",
                     fill=leaf, stroke=OUTLINE, stroke_width=2)]
    return label


def juice_orange():
    """A juice bottle, orange, an orange on its label."""
    return _bottle(50, 120, 20, 26, 14, ORANGE, LEAF, _fruit_label(ORANGE, LEAF))


def juice_apple():
    """A juice bottle, apple yellow-green, a red apple on its label."""
    return _bottle(50, 120, 20, 26, 14, "#C5E17A", CORAL, _fruit_label(TOMATO, LEAF))


def _milk_label(x, top, bottom):
    mid = (top + bottom) / 2 + 8
    drop = f"M 0 {n(mid - 12)} Q 9 {n(mid)} 8 {n(mid + 4)} Q 6 {n(mid + 11)} 0 {n(mid + 11)} " \
           f"Q -6 {n(mid + 11)} -8 {n(mid + 4)} Q -9 {n(mid)} 0 {n(mid - 12)} Z"
    return [rect(-x, mid - 18, 2 * x, 36, fill=OCEAN, fill_opacity=0.9),
            path(drop, fill=WHITE, stroke=OUTLINE, stroke_width=2.5),
            line(-x, mid - 18, x, mid - 18, stroke=OUTLINE, stroke_width=INNER),
            line(-x, mid + 18, x, mid + 18, stroke=OUTLINE, stroke_width=INNER)]


def milk():
    """A white milk bottle with a blue cap and a blue band with a white drop."""
    return _bottle(48, 120, 24, 22, 13, CREAM_WHITE, OCEAN, _milk_label)


def _soda_label(bubble):
    def label(x, top, bottom):
        mid = (top + bottom) / 2 + 6
        return [rect(-x, mid - 13, 2 * x, 26, fill=WHITE, fill_opacity=0.85),
                line(-x, mid - 13, x, mid - 13, stroke=OUTLINE, stroke_width=INNER),
                line(-x, mid + 13, x, mid + 13, stroke=OUTLINE, stroke_width=INNER),
                path(sparkle(0, mid, 8), fill=STAR, stroke=OUTLINE, stroke_width=2),
                *[circle(cx, cy, r, fill=WHITE, fill_opacity=0.8, stroke=bubble, stroke_width=1.5)
                  for cx, cy, r in ((-6, top + 14, 3), (5, top + 22, 2.5), (-3, bottom - 12, 3),
                                    (7, bottom - 20, 2.5))]]
    return label


def soda_lime():
    """A fizzy lime soda bottle with a red cap, bubbles rising."""
    return _bottle(42, 100, 16, 22, 11, "#9CCC65", TOMATO, _soda_label("#5FAE55"))


def soda_berry():
    """A fizzy berry soda bottle with a sunny cap."""
    return _bottle(42, 100, 16, 22, 11, LILAC, SUNNY, _soda_label("#9A7CC8"))


def fish_can():
    """A round tin of fish seen from the front: silver rims, a blue label with a smiling fish."""
    a = _item(80, 60)
    o = outlined(width=5)
    can = _rounded_box(80, 60, 12)
    fish = "M -16 4 Q -4 -10 12 4 Q -4 18 -16 4 Z"
    a.add(
        shadow(0, 30, 36, 4),
        path(can, fill=TIN, **o),
        rect(-40, -20, 80, 40, fill=OCEAN),
        line(-40, -20, 40, -20, stroke=OUTLINE, stroke_width=INNER),
        line(-40, 20, 40, 20, stroke=OUTLINE, stroke_width=INNER),
        path(fish, fill=CORAL, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        path("M 12 4 L 22 -5 L 22 13 Z", fill=CORAL, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        circle(-8, 1, 2.5, fill=OUTLINE),
        path("M -28 -8 Q -26 -12 -22 -12 M -30 12 Q -27 15 -23 14", fill="none", stroke=WHITE, stroke_width=2.5,
             stroke_linecap="round", stroke_opacity=0.8),
        _shine(-34, -27, 20, 4),
        path(can, fill="none", **o),
    )
    a.silhouette = can
    return a


def bread():
    """A golden loaf with a domed top and three cuts."""
    a = _item(140, 80)
    loaf = ("M -64 34 Q -70 34 -70 26 L -70 0 Q -70 -38 -36 -38 Q -20 -40 0 -38 Q 20 -40 36 -38 "
            "Q 70 -38 70 0 L 70 26 Q 70 34 64 34 Z")
    a.add(
        shadow(0, 36, 64, 5),
        path(loaf, fill=CRUST, **outlined()),
        path("M -62 30 L -62 4 Q -62 -8 -52 -12 L 52 -12 Q 62 -8 62 4 L 62 30 Z", fill="#E8AE62"),
        *[path(f"M {x - 12} -20 Q {x} -30 {x + 12} -26", fill="none", stroke=DARK_CRUST, stroke_width=5,
               stroke_linecap="round") for x in (-36, 0, 36)],
        _shine(-52, -28, 26, 6),
        path(loaf, fill="none", **outlined()),
    )
    a.silhouette = loaf
    return a


def jam():
    """A glass jar of red jam, a checked coral lid and a strawberry on its label."""
    a = _item(72, 95)
    o = outlined(width=5)
    jar = "M -30 -28 L 30 -28 Q 36 -28 36 -20 L 36 38 Q 36 47 27 47 L -27 47 Q -36 47 -36 38 L -36 -20 Q -36 -28 -30 -28 Z"
    lid = _rounded_box(70, 20, 6)
    berry = "M 0 22 Q -13 12 -11 2 Q -9 -4 0 -2 Q 9 -4 11 2 Q 13 12 0 22 Z"
    a.add(
        shadow(0, 47, 33, 4),
        path(jar, fill=JAM_RED, **o),
        rect(-24, -6, 48, 38, rx=9, fill=WHITE, stroke=OUTLINE, stroke_width=INNER),
        path(berry, fill=TOMATO, stroke=OUTLINE, stroke_width=2.5),
        path("M -6 -3 L 0 -8 L 6 -3", fill="none", stroke=LEAF, stroke_width=3.5, stroke_linecap="round",
             stroke_linejoin="round"),
        *[circle(x, y, 1.3, fill=SUNNY) for x, y in ((-4, 6), (4, 6), (0, 12), (-5, 13), (5, 13))],
        _shine(-31, -20, 6, 50),
        group([path(lid, fill=CORAL, **o),
               *[rect(x, -6, 10, 12, fill=WHITE, fill_opacity=0.85) for x in (-25, -5, 15)],
               path(lid, fill="none", **o)], transform="translate(0 -37)"),
    )
    a.silhouette = ("M -29 -47 L 29 -47 Q 35 -47 35 -41 L 35 -28 Q 36 -26 36 -20 L 36 38 Q 36 47 27 47 "
                        "L -27 47 Q -36 47 -36 38 L -36 -20 Q -36 -26 -35 -28 L -35 -41 Q -35 -47 -29 -47 Z")
    return a


def _ice_cream(tub, scoop, dot):
    """A round ice-cream tub with a lid, an ice-cream cone on its front."""
    a = _item(90, 70)
    o = outlined(width=5)
    body = "M -42 -18 L 42 -18 L 36 28 Q 35 35 28 35 L -28 35 Q -35 35 -36 28 Z"
    lid = _rounded_box(92, 18, 8)
    cone = "M -9 2 L 9 2 L 0 26 Z"
    a.add(
        shadow(0, 35, 38, 4),
        path(body, fill=tub, **o),
        path(cone, fill=CHEESE, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
        path("M -5 8 L 4 18 M 5 8 L -3 18", fill="none", stroke=DARK_CRUST, stroke_width=1.8),
        circle(0, -2, 10, fill=scoop, stroke=OUTLINE, stroke_width=2.5),
        circle(-3, -5, 2, fill=dot), circle(4, 0, 1.6, fill=dot),
        _shine(-36, -10, 6, 26),
        group([path(lid, fill=WHITE, **o), rect(-38, -5, 22, 4, rx=2, fill=tub, fill_opacity=0.6)],
              transform="translate(0 -24)"),
    )
    a.silhouette = ("M -38 -33 L 38 -33 Q 46 -33 46 -25 L 46 -23 Q 46 -15 42 -15 L 36 28 Q 35 35 28 35 "
                        "L -28 35 Q -35 35 -36 28 L -42 -15 Q -46 -15 -46 -23 L -46 -25 Q -46 -33 -38 -33 Z")
    return a


def ice_cream_pink():
    return _ice_cream(PINK, "#FBC9DE", TOMATO)


def ice_cream_mint():
    return _ice_cream(MINT, "#D4F3E4", CHOCOLATE)


def _cake(sponge, icing, drip):
    """A round layer cake: two sponge layers, icing dripping over the top, a cherry."""
    a = _item(85, 56)
    o = outlined(width=5)
    body = "M -40 -8 L 40 -8 L 40 20 Q 40 26 34 26 L -34 26 Q -40 26 -40 20 Z"
    top = ("M -40 -8 Q -40 -18 -30 -18 L 30 -18 Q 40 -18 40 -8 L 40 2 Q 36 8 32 2 Q 28 -2 24 4 Q 20 12 16 4 "
           "Q 12 -2 6 2 Q 0 8 -6 2 Q -12 -2 -16 6 Q -20 12 -24 4 Q -28 -2 -32 4 Q -36 8 -40 2 Z")
    a.add(
        shadow(0, 26, 38, 4),
        path(body, fill=sponge, **o),
        line(-38, 14, 38, 14, stroke=drip, stroke_width=4, stroke_linecap="round"),
        path(top, fill=icing, **outlined(width=4)),
        circle(0, -22, 7, fill=TOMATO, stroke=OUTLINE, stroke_width=3),
        path("M 1 -29 Q 4 -36 9 -37", fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round"),
        _shine(-32, -15, 18, 4),
    )
    a.silhouette = ("M -40 20 L -40 -8 Q -40 -18 -30 -18 L -6 -18 Q -7 -29 0 -29 Q 7 -29 6 -18 L 30 -18 "
                        "Q 40 -18 40 -8 L 40 20 Q 40 26 34 26 L -34 26 Q -40 26 -40 20 Z")
    return a


def cake_chocolate():
    return _cake(CHOCOLATE, PINK, "#F7A1C4")


def cake_strawberry():
    return _cake("#FBC9DE", CREAM_WHITE, TOMATO)


BASKET_W, BASKET_H = 250, 82  # the basket's front, below its rim
WICKER, DARK_WICKER = "#E0A96D", "#B9804A"


def basket_back():
    """The far side of the shopping basket the food comes in: its handle and inner wall, drawn
    behind the waiting food."""
    a = Art(BASKET_W + 20, 240, py=150)
    w = BASKET_W / 2
    a.add(
        path(f"M {-w + 40} 0 Q {-w + 40} -130 0 -130 Q {w - 40} -130 {w - 40} 0", fill="none", stroke=OUTLINE,
             stroke_width=22, stroke_linecap="round"),
        path(f"M {-w + 40} 0 Q {-w + 40} -130 0 -130 Q {w - 40} -130 {w - 40} 0", fill="none", stroke=WICKER,
             stroke_width=12, stroke_linecap="round"),
        path(f"M {-w} 0 Q 0 -26 {w} 0 L {w - 8} 40 L {-w + 8} 40 Z", fill=DARK_WICKER, **outlined(width=5)),
    )
    return a


def basket_front():
    """The near side of the shopping basket, woven, in front of the lower part of the food."""
    a = Art(BASKET_W + 20, BASKET_H + 20, py=10)
    w = BASKET_W / 2
    front = (f"M {-w} 0 Q 0 16 {w} 0 L {w - 16} {BASKET_H - 14} Q {w - 20} {BASKET_H} {w - 36} {BASKET_H} "
             f"L {-w + 36} {BASKET_H} Q {-w + 20} {BASKET_H} {-w + 16} {BASKET_H - 14} Z")
    weave = [path(f"M {-w + 10 + k * 8} {20 + k * 20} Q 0 {34 + k * 20} {w - 10 - k * 8} {20 + k * 20}",
                  fill="none", stroke=DARK_WICKER, stroke_width=INNER, stroke_linecap="round") for k in range(3)]
    posts = [line(x, 12, x * 0.9, BASKET_H - 6, stroke=DARK_WICKER, stroke_width=INNER, stroke_linecap="round")
             for x in range(-100, 101, 40)]
    a.add(
        shadow(0, BASKET_H, w - 20, 7),
        path(front, fill=WICKER, **outlined()),
        *weave, *posts,
        path(f"M {-w} 0 Q 0 16 {w} 0", fill="none", stroke=DARK_WICKER, stroke_width=10, stroke_linecap="round"),
        path(f"M {-w} 0 Q 0 16 {w} 0", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round",
             stroke_opacity=0.6),
        rect(-w + 26, 18, 30, 6, rx=3, fill=WHITE, fill_opacity=0.45),
    )
    return a


def _outline(make):
    """Where an item goes: its silhouette in soft white with a dashed plum edge, which stands out
    on every shelf. The edge is drawn as an open path back to its start: the rasterizer's dashes
    on a closed path can draw a stray line across the shape."""
    def draw():
        item = make()
        words = item.silhouette.removesuffix(" Z").split()
        edge = " ".join(words if words[-2:] == words[1:3] else words + ["L", *words[1:3]])
        a = Art(item.w, item.h)
        a.add(path(item.silhouette, fill=WHITE, fill_opacity=0.55),
              path(edge, fill="none", stroke=OUTLINE, stroke_width=4.5, stroke_dasharray="8 6",
                   stroke_linecap="round", stroke_linejoin="round"))
        return a
    return draw


# item name -> (drawing, outline drawing); the outline of a pair is shared
ITEMS = {
    "PizzaBox": ("pizza_box", pizza_box),
    "SendwitchBox": ("sandwich_box", sandwich_box),
    "Tomato1": ("tomato", tomato), "Tomato2": ("tomato", tomato), "Tomato3": ("tomato", tomato),
    "Juice1": ("juice_orange", juice_orange), "Juice2": ("juice_apple", juice_apple),
    "FishCan": ("fish_can", fish_can),
    "Bread": ("bread", bread),
    "Jam": ("jam", jam),
    "Milk1": ("milk", milk), "Milk2": ("milk", milk),
    "IceCream1": ("ice_cream_pink", ice_cream_pink), "IceCream2": ("ice_cream_mint", ice_cream_mint),
    "Cake1": ("cake_chocolate", cake_chocolate), "Cake2": ("cake_strawberry", cake_strawberry),
    "Soda1": ("soda_lime", soda_lime), "Soda2": ("soda_berry", soda_berry),
}

# the outline files: one silhouette per shape
OUTLINES = {"pizza_box": pizza_box, "sandwich_box": sandwich_box, "tomato": tomato, "juice": juice_orange,
            "fish_can": fish_can, "bread": bread, "jam": jam, "milk": milk, "ice_cream": ice_cream_pink,
            "cake": cake_chocolate, "soda": soda_lime}


def outline_file(art_name):
    """The outline file of an item's drawing (pairs of one shape share one)."""
    for shape in OUTLINES:
        if art_name.startswith(shape):
            return shape + "_outline.svg"
    raise KeyError(art_name)


ART = {f"{name}.svg": (make, f"fridge food: {name.replace('_', ' ')}")
       for name, make in {a: m for a, m in ITEMS.values()}.items()}
ART["basket_back.svg"] = (basket_back, "the shopping basket's handle and far side, behind the waiting food; pivot at its rim")
ART["basket_front.svg"] = (basket_front, "the shopping basket's woven near side, in front of the waiting food; pivot at its rim")
ART.update({f"{shape}_outline.svg": (_outline(make), f"dashed outline of a {shape.replace('_', ' ')} spot")
            for shape, make in OUTLINES.items()})

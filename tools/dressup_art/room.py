"""The dress-up room, the wardrobe board behind the grids, the four tabs and the item buttons.

The room: a warm lilac-and-cream wall with bunting and a sunny window, a wooden floor and a round
rug the character stands on. Buttons show the garment itself, fitted into a rounded card.
"""
import clothes
from layout import CHARACTER, CROPS, FLOOR_LINE, ITEM_SIZE, OWN_CROPS, TAB_SIZE, WARDROBE
from svgkit import *

WALL = "#FBE3F0"
WALL_STRIPE = "#F6D2E6"
FLOOR = "#E8B98A"
FLOOR_DARK = "#D9A877"
DARK_WOOD = "#CF9A68"
RUG = "#FFD166"
RUG_RING = "#FF8A65"
CARD = "#FFFBF3"


def px(x, y):
    return x * 100, -y * 100


def _wall(a):
    floor_y = px(0, FLOOR_LINE)[1]
    a.add(rect(-960, -560, 1920, floor_y + 560, fill=WALL))
    for x in range(-960, 960, 120):
        a.add(rect(x, -560, 60, floor_y + 560, fill=WALL_STRIPE))
    # skirting board
    a.add(rect(-960, floor_y - 24, 1920, 30, fill=CREAM, **outlined(width=5)))


def _floor(a):
    floor_y = px(0, FLOOR_LINE)[1] + 6
    a.add(rect(-960, floor_y, 1920, 560 - floor_y, fill=FLOOR))
    for i, y in enumerate(range(int(floor_y) + 70, 560, 70)):
        a.add(line(-960, y, 960, y, stroke=FLOOR_DARK, stroke_width=INNER))
        for k in range(-9, 10):
            x = k * 230 + (115 if i % 2 else 0)
            a.add(line(x, y - 70, x, y, stroke=FLOOR_DARK, stroke_width=INNER))
    a.add(rect(-960, floor_y, 1920, 14, fill="#000000", fill_opacity=0.07))


def _bunting(a):
    colours = [CORAL, SUNNY, LEAF, OCEAN, PINK, LILAC]
    d = "M -900 -470 Q -450 -400 0 -455 Q 300 -490 560 -430"
    a.add(path(d, fill="none", stroke=OUTLINE, stroke_width=4))
    for i in range(13):
        t = i / 12
        x = -880 + t * 1420
        y = -468 + 48 * (1 - (2 * t - 1) ** 2) - 10
        flag = f"M {n(x - 30)} {n(y)} L {n(x + 30)} {n(y)} Q {n(x + 6)} {n(y + 70)} {n(x)} {n(y + 72)} Q {n(x - 6)} {n(y + 70)} {n(x - 30)} {n(y)} Z"
        a.add(path(flag, fill=colours[i % len(colours)], **outlined(width=4)))


def _window(a):
    x, y, w, h = -850, -340, 210, 230
    a.add(rect(x, y, w, h, rx=30, fill="#BFE9FA", **outlined()),
          circle(x + 150, y + 70, 34, fill=SUNNY, **outlined(width=4)),
          path(fluffy(x + 62, y + 165, 30, 7, depth=0.2), fill=WHITE, **outlined(width=4)),
          line(x + w / 2, y + 4, x + w / 2, y + h - 4, stroke=CREAM, stroke_width=12),
          line(x + 4, y + h / 2, x + w - 4, y + h / 2, stroke=CREAM, stroke_width=12),
          rect(x, y, w, h, rx=30, fill="none", **outlined()),
          rect(x - 20, y + h - 6, w + 40, 26, rx=12, fill=CREAM, **outlined(width=5)))


def _plant(a):
    x, y = -800, px(0, FLOOR_LINE)[1] + 40
    for ang, ln in ((-30, 120), (0, 150), (28, 125), (-55, 90), (55, 95)):
        a.add(ellipse(x, y - 60 - ln / 2, 26, ln / 2, fill=LEAF, **outlined(width=5),
                      transform=f"rotate({ang} {x} {y - 60})"))
    a.add(shadow(x, y + 8, 70, 12),
          path(f"M {x - 62} {y - 70} L {x + 62} {y - 70} L {x + 46} {y} Q {x + 44} {y + 8} {x + 36} {y + 8} "
               f"L {x - 36} {y + 8} Q {x - 44} {y + 8} {x - 46} {y} Z", fill=CORAL, **outlined()),
          rect(x - 70, y - 84, 140, 26, rx=12, fill="#E8704E", **outlined(width=5)))


def _rug(a):
    cx, cy = px(CHARACTER[0], -4.15)
    a.add(ellipse(cx, cy, 270, 62, fill=RUG_RING, **outlined()),
          ellipse(cx, cy, 215, 44, fill=RUG),
          ellipse(cx, cy, 150, 28, fill="none", stroke=WHITE, stroke_width=6, stroke_dasharray="18 14"))


def room():
    a = Art(1920, 1120)
    _wall(a)
    _floor(a)
    _bunting(a)
    _window(a)
    _plant(a)
    _rug(a)
    return a


def wardrobe():
    """The board behind the tabs and grids: a friendly wooden wardrobe, open."""
    w, h = WARDROBE[2] * 100, WARDROBE[3] * 100
    a = Art(w + 40, h + 50)
    a.add(shadow(0, h / 2 + 12, w / 2, 18),
          rect(-w / 2, -h / 2, w, h, rx=44, fill=WOOD, **outlined()),
          rect(-w / 2 + 26, -h / 2 + 160, w - 52, h - 186, rx=28, fill=CARD, **outlined(width=5)),
          rect(-w / 2 + 26, -h / 2 + 22, w - 52, 124, rx=28, fill=DARK_WOOD, fill_opacity=0.45),
          ellipse(-w / 2 + 60, -h / 2 + 40, 30, 10, fill=WHITE, fill_opacity=0.35))
    return a


def _fit(garment, crop, w, h, margin=0.8):
    """The garment's drawing moved and scaled so its crop fills a w x h box around the origin."""
    x0, y0, x1, y1 = crop
    k = min(w * margin / (x1 - x0), h * margin / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return f'<g transform="translate({n(-cx * k)} {n(-cy * k)}) scale({k:.3f})">\n{garment.inner()}\n</g>'


def item_button(make, kind, crop):
    w, h = ITEM_SIZE[0] * 100, ITEM_SIZE[1] * 100
    a = Art(w, h)
    a.add(rect(-w / 2 + 6, -h / 2 + 10, w - 12, h - 14, rx=34, fill="#000000", fill_opacity=0.12),
          rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 16, rx=34, fill=WHITE, **outlined()),
          ellipse(0, h / 2 - 44, w * 0.3, 12, fill="#000000", fill_opacity=0.08),
          _fit(make(), crop, w - 20, h - 30))
    return a


TAB_COLOURS = {"pants": OCEAN, "shirt": SUNNY, "shoes": CORAL, "glasses": LILAC}


def tab(make, kind, crop):
    w, h = TAB_SIZE[0] * 100, TAB_SIZE[1] * 100
    a = Art(w, h)
    a.add(rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, rx=30, fill=TAB_COLOURS[kind], **outlined()),
          rect(-w / 2 + 18, -h / 2 + 16, w - 36, h - 34, rx=22, fill=WHITE, fill_opacity=0.85),
          _fit(make(), crop, w - 44, h - 44, margin=0.9))
    return a


def tab_ring():
    """Drawn around the tab whose grid shows."""
    w, h = TAB_SIZE[0] * 100 + 30, TAB_SIZE[1] * 100 + 30
    a = Art(w, h)
    a.add(rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, rx=40, fill="none", stroke=OUTLINE, stroke_width=16),
          rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, rx=40, fill="none", stroke=STAR, stroke_width=9))
    for sx, sy in ((-w / 2 + 10, -h / 2 + 10), (w / 2 - 10, -h / 2 + 10)):
        a.add(path(sparkle(sx, sy, 16), fill=WHITE, **outlined(width=3)))
    return a


KINDS = {"pants": clothes.PANTS, "shirt": clothes.SHIRTS, "shoes": clothes.SHOES, "glasses": clothes.GLASSES}


def _buttons():
    rows = {}
    for kind, files in KINDS.items():
        for i, f in enumerate(files):
            make = clothes.ART[f][0]
            crop = OWN_CROPS.get(f, CROPS[kind])
            rows[f"button_{f}"] = (lambda m=make, k=kind, c=crop: item_button(m, k, c), f"button: {clothes.ART[f][1]}")
        first = clothes.ART[files[0]][0]
        crop = OWN_CROPS.get(files[0], CROPS[kind])
        rows[f"tab_{kind}.svg"] = (lambda m=first, k=kind, c=crop: tab(m, k, c), f"tab of the {kind} grid")
    return rows


ART = {
    "room.svg": (room, "the room: striped wall, bunting, window, plant, wooden floor, rug"),
    "wardrobe.svg": (wardrobe, "the wooden board behind the tabs and the grids"),
    "tab_ring.svg": (tab_ring, "a golden ring around the tab whose grid shows"),
    **_buttons(),
}

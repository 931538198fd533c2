"""Small helpers for writing the game's flat SVG art by script.

Everything is drawn at 100 px per world unit with the pivot at the SVG origin. Output keeps to
what the game's rasterizer draws: basic shapes, paths, fills, strokes, opacity, gradients in
user space or percent units, transforms and groups. No <use>, clips, masks, filters or text.
"""
import math
import random

OUTLINE = "#4A3B52"
LINE = 6  # main outline width in px
INNER = 3  # inner detail lines

CREAM = "#FFF4E0"
SKY = "#9ED8F0"
MINT = "#A8E6CF"
WOOD = "#E8B98A"
SUNNY = "#FFD166"
CORAL = "#FF8A65"
PINK = "#F7A1C4"
LILAC = "#C3A6E8"
LEAF = "#7BC96F"
OCEAN = "#4FA3E0"
DUST = "#B5A89A"
MUD = "#8D6E63"
STAIN = "#A1887F"
COBWEB = "#E0E0E0"
GERM_LIME = "#9CCC65"
GERM_VIOLET = "#B39DDB"
STAR = "#FFE082"
WHITE = "#FFFFFF"


def n(v):
    """A number written short: one decimal at most, no '-0'."""
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{n(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def outlined(stroke=OUTLINE, width=LINE):
    """Attributes of an outlined shape with round joins and caps."""
    return dict(stroke=stroke, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def rect(x, y, w, h, rx=0, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, **kw)}/>"


def circle(cx, cy, r, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>"


def path(d, **kw):
    return f"<path {attrs(d=d, **kw)}/>"


def line(x1, y1, x2, y2, **kw):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>"


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def polygon(points, **kw):
    return f"<polygon {attrs(points=pts(points), **kw)}/>"


def polyline(points, **kw):
    return f"<polyline {attrs(points=pts(points), fill='none', **kw)}/>"


def group(children, **kw):
    a = attrs(**kw)
    inner = "\n".join("  " + c.replace("\n", "\n  ") for c in children)
    return f"<g{' ' + a if a else ''}>\n{inner}\n</g>"


def shadow(cx, cy, rx, ry):
    """Soft contact shadow: black at 12 %."""
    return ellipse(cx, cy, rx, ry, fill="#000000", fill_opacity=0.12)


def tube(d, width, fill, outline=OUTLINE, line_w=LINE):
    """A hose or rod: a wide outline stroke with the coloured stroke on top."""
    return group([
        path(d, fill="none", stroke=outline, stroke_width=width + 2 * line_w, stroke_linecap="round",
             stroke_linejoin="round"),
        path(d, fill="none", stroke=fill, stroke_width=width, stroke_linecap="round", stroke_linejoin="round"),
    ])


def smooth_closed(points, tension=1.0):
    """Closed Catmull-Rom curve through the points, as a path of cubic Beziers."""
    k = len(points)
    d = [f"M {n(points[0][0])} {n(points[0][1])}"]
    for i in range(k):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % k], points[(i + 2) % k]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C {n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}")
    return " ".join(d) + " Z"


def blob(cx, cy, rx, ry, seed, wobble=0.18, count=9, rot=0.0):
    """Soft irregular blob: an ellipse whose radius wanders, drawn smooth."""
    rnd = random.Random(seed)
    points = []
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.15, 0.15)
        f = 1 + rnd.uniform(-wobble, wobble)
        x, y = math.cos(a) * rx * f, math.sin(a) * ry * f
        c, s = math.cos(rot), math.sin(rot)
        points.append((cx + x * c - y * s, cy + x * s + y * c))
    return smooth_closed(points)


def fluffy(cx, cy, r, bumps, depth=0.18, seed=None):
    """Scalloped round outline (a puff, a cloud, a duster head): arcs between points on a circle."""
    rnd = random.Random(seed)
    d = []
    for i in range(bumps + 1):
        a = 2 * math.pi * (i % bumps) / bumps
        rr = r * (1 - depth) * (1 + (rnd.uniform(-0.06, 0.06) if seed is not None else 0))
        x, y = cx + math.cos(a) * rr, cy + math.sin(a) * rr
        if i == 0:
            d.append(f"M {n(x)} {n(y)}")
        else:
            chord = 2 * rr * math.sin(math.pi / bumps)
            br = chord * 0.62
            d.append(f"A {n(br)} {n(br)} 0 0 1 {n(x)} {n(y)}")
    return " ".join(d) + " Z"


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    """Rounded-looking star polygon (round joins do the rounding)."""
    p = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / points)
        p.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return p


def sparkle(cx, cy, r):
    """Four-pointed twinkle as a smooth path."""
    k = r * 0.28
    return (f"M {n(cx)} {n(cy - r)} Q {n(cx + k)} {n(cy - k)} {n(cx + r)} {n(cy)} "
            f"Q {n(cx + k)} {n(cy + k)} {n(cx)} {n(cy + r)} Q {n(cx - k)} {n(cy + k)} {n(cx - r)} {n(cy)} "
            f"Q {n(cx - k)} {n(cy - k)} {n(cx)} {n(cy - r)} Z")


def _stops(stops):
    return "".join(f'<stop offset="{s[0]}" stop-color="{s[1]}"' + (f' stop-opacity="{s[2]}"' if len(s) > 2 else "")
                   + "/>" for s in stops)


class Art:
    """One SVG file: a w x h px canvas whose origin (the pivot) lies at (px, py) from its top-left."""

    def __init__(self, w, h, px=None, py=None):
        self.w, self.h = w, h
        self.px = w / 2 if px is None else px
        self.py = h / 2 if py is None else py
        self.defs = []
        self.body = []

    def add(self, *items):
        self.body.extend(items)
        return self

    def linear(self, gid, x1, y1, x2, y2, stops):
        """Linear gradient in user space (px of this file); stops are (offset, colour[, opacity])."""
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'{attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, gid, cx, cy, r, stops):
        """Radial gradient in user space (px of this file)."""
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'{attrs(cx=cx, cy=cy, r=r)}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def text(self):
        vb = f"{n(-self.px)} {n(-self.py)} {n(self.w)} {n(self.h)}"
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(self.w)}" height="{n(self.h)}" '
                f'viewBox="{vb}">')
        parts = [head]
        if self.defs:
            parts.append("<defs>\n" + "\n".join("  " + d for d in self.defs) + "\n</defs>")
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    def inner(self):
        """The drawing without the root element, for composing previews."""
        parts = []
        if self.defs:
            parts.append("<defs>\n" + "\n".join(self.defs) + "\n</defs>")
        parts.extend(self.body)
        return "\n".join(parts)

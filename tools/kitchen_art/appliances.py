"""The four appliances the child puts on the counters, each in its own colour, and the dashed
outline of each one's spot (its silhouette in soft white)."""
from reuse import bathroom
from svgkit import *

DARK_CORAL = "#E8704F"
DARK_LILAC = "#A587D6"
DARK_LEAF = "#5FAE55"
DARK_SUNNY = "#F0B848"
STEEL = "#D9D3DE"
GLASS = "#E6F6FC"
COFFEE = "#8D6E63"


def _with_silhouette(a, d, dy=0):
    """Keeps the silhouette for the outline; dy moves the drawing down so it stands on its counter."""
    a.silhouette = path(d)
    if dy:
        a.body = [group(a.body, transform=f"translate(0 {dy})")]
        a.silhouette = f'<g transform="translate(0 {dy})">{a.silhouette}</g>'
    return a


def coffee():
    """A coral coffee machine: a tall back, a spout over a cup with a steaming drink."""
    a = Art(170, 190)
    o = outlined()
    body = ("M -66 -80 Q -66 -90 -56 -90 L 56 -90 Q 66 -90 66 -80 L 66 78 Q 66 88 56 88 L -56 88 "
            "Q -66 88 -66 78 Z")
    a.add(
        shadow(0, 88, 70, 8),
        path(body, fill=CORAL, **o),
        rect(-50, -76, 100, 44, rx=12, fill=DARK_CORAL, **o),
        circle(-22, -54, 10, fill=SUNNY, **outlined(width=4)),
        circle(10, -54, 10, fill=LEAF, **outlined(width=4)),
        rect(-46, -24, 92, 84, rx=14, fill="#6B5A73", **o),
        rect(-14, -24, 28, 20, rx=6, fill=STEEL, **o),
        path("M -22 20 L 22 20 L 18 54 Q 17 60 10 60 L -10 60 Q -17 60 -18 54 Z", fill=WHITE, **o),
        path("M 22 28 Q 36 30 34 40 Q 32 48 20 46", fill="none", stroke=OUTLINE, stroke_width=5,
             stroke_linecap="round"),
        ellipse(0, 22, 19, 4, fill=COFFEE),
        path("M -6 12 Q -12 4 -6 -2 M 6 12 Q 0 4 6 -2", fill="none", stroke=WHITE, stroke_width=4,
             stroke_linecap="round", stroke_opacity=0.9),
        rect(-56, 64, 112, 14, rx=6, fill=STEEL, **outlined(width=4)),
        rect(-58, -82, 40, 8, rx=4, fill=WHITE, fill_opacity=0.5),
    )
    return _with_silhouette(a, body)


def oven():
    """A small sunny oven on little feet: a window door with a handle, two knobs on top."""
    a = Art(160, 170)
    o = outlined()
    body = "M -70 -64 Q -70 -76 -58 -76 L 58 -76 Q 70 -76 70 -64 L 70 64 Q 70 76 58 76 L -58 76 Q -70 76 -70 64 Z"
    a.add(
        shadow(0, 78, 72, 8),
        rect(-58, 66, 22, 14, rx=5, fill="#6B5A73", **outlined(width=4)),
        rect(36, 66, 22, 14, rx=5, fill="#6B5A73", **outlined(width=4)),
        path(body, fill=SUNNY, **o),
        rect(-60, -66, 120, 26, rx=8, fill=DARK_SUNNY, **o),
        circle(-36, -53, 8, fill=WHITE, **outlined(width=4)),
        circle(-10, -53, 8, fill=WHITE, **outlined(width=4)),
        circle(40, -53, 6, fill=CORAL),
        rect(-56, -28, 112, 14, rx=7, fill=STEEL, **outlined(width=5)),
        rect(-54, -4, 108, 68, rx=14, fill="#6B5A73", **o),
        rect(-42, 6, 84, 48, rx=10, fill="#FFB074", stroke=OUTLINE, stroke_width=INNER),
        rect(-36, 12, 34, 8, rx=4, fill=WHITE, fill_opacity=0.6),
        rect(-62, -72, 40, 7, rx=3.5, fill=WHITE, fill_opacity=0.55),
    )
    return _with_silhouette(a, body)


def mixer():
    """A lilac stand mixer: an arched head over a steel bowl on a round foot."""
    a = Art(170, 250)
    o = outlined()
    head = ("M -60 -20 L -60 -74 Q -60 -98 -34 -98 L 40 -98 Q 70 -98 70 -70 Q 70 -46 44 -46 L -22 -46 "
            "L -22 80 L -60 80 Z")
    base = "M -76 80 Q -76 66 -62 66 L 62 66 Q 76 66 76 80 L 76 92 Q 76 100 66 100 L -66 100 Q -76 100 -76 92 Z"
    a.add(
        shadow(0, 100, 76, 8),
        path(base, fill=DARK_LILAC, **o),
        path(head, fill=LILAC, **o),
        line(26, -44, 26, 2, stroke=STEEL, stroke_width=8, stroke_linecap="round"),
        path("M -14 10 L 66 10 Q 64 62 26 64 Q -12 62 -14 10 Z", fill=STEEL, **o),
        path("M 0 22 Q 26 30 52 22", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round"),
        circle(-44, -74, 9, fill=SUNNY, **outlined(width=4)),
        rect(-50, -90, 60, 8, rx=4, fill=WHITE, fill_opacity=0.55),
    )
    return _with_silhouette(a, head + " " + base + " M -14 10 L 66 10 Q 64 62 26 64 Q -12 62 -14 10 Z", 20)


def juicer():
    """A leaf-green juicer: a jug with orange juice on a round base, an orange on top."""
    a = Art(130, 200)
    o = outlined()
    base = "M -52 40 Q -52 28 -40 28 L 40 28 Q 52 28 52 40 L 52 70 Q 52 80 42 80 L -42 80 Q -52 80 -52 70 Z"
    jug = "M -40 -40 L 40 -40 L 34 28 L -34 28 Z"
    a.add(
        shadow(0, 80, 54, 7),
        path(base, fill=LEAF, **o),
        path(jug, fill=GLASS, **o),
        path("M -36 -6 L 36 -6 L 34 26 L -34 26 Z", fill="#FFB74D"),
        path(jug, fill="none", **o),
        path("M 40 -30 Q 62 -26 58 0 Q 56 16 36 16", fill="none", stroke=OUTLINE, stroke_width=7,
             stroke_linecap="round"),
        ellipse(0, -44, 46, 10, fill=DARK_LEAF, **o),
        path("M -26 -50 Q 0 -86 26 -50 Z", fill="#FFA726", **o),
        path("M -14 -56 L 0 -76 L 14 -56", fill="none", stroke="#F08A00", stroke_width=INNER,
             stroke_linecap="round", stroke_linejoin="round"),
        circle(-28, 54, 8, fill=SUNNY, **outlined(width=4)),
        rect(-30, -34, 8, 50, rx=4, fill=WHITE, fill_opacity=0.6),
    )
    return _with_silhouette(a, base + " " + jug + " M -40 -44 Q 0 -90 40 -44 Z", -18)


def _outline(make):
    return lambda: bathroom("items")._outline_of(make)


def table():
    """A round wooden kitchen table with a checked cloth and a fruit bowl."""
    a = Art(300, 230)
    o = outlined()
    a.add(
        shadow(0, 108, 130, 12),
        rect(-100, 0, 22, 108, rx=10, fill="#CF9A68", **o),
        rect(78, 0, 22, 108, rx=10, fill="#CF9A68", **o),
        rect(-11, 0, 22, 104, rx=10, fill="#CF9A68", **o),
        ellipse(0, -4, 140, 34, fill=WOOD, **o),
        path("M -110 -22 Q 0 -50 110 -22 L 96 30 Q 0 46 -96 30 Z", fill=CORAL, **o),
        path("M -60 -36 L -52 36 M 0 -42 L 0 42 M 60 -36 L 52 36 M -104 0 Q 0 -16 104 0", fill="none",
             stroke=WHITE, stroke_width=8, stroke_opacity=0.7),
        path("M -44 -34 Q -40 -6 0 -6 Q 40 -6 44 -34 Z", fill=OCEAN, **o),
        circle(-18, -44, 16, fill="#E53935", **outlined(width=4)),
        circle(12, -48, 15, fill=SUNNY, **outlined(width=4)),
        path("M 2 -60 Q 12 -74 26 -66", fill="none", stroke=LEAF, stroke_width=6, stroke_linecap="round"),
    )
    return a


def chair():
    """A little wooden chair with a sunny seat cushion and a heart in its back."""
    a = Art(130, 210)
    o = outlined()
    a.add(
        shadow(0, 96, 56, 8),
        rect(-48, -92, 16, 184, rx=8, fill="#CF9A68", **o),
        rect(32, -92, 16, 184, rx=8, fill="#CF9A68", **o),
        rect(-48, -92, 96, 58, rx=18, fill=WOOD, **o),
        path("M 0 -44 Q -24 -60 -18 -74 Q -10 -84 0 -72 Q 10 -84 18 -74 Q 24 -60 0 -44 Z", fill=PINK,
             **outlined(width=4)),
        rect(-56, 4, 112, 26, rx=12, fill=SUNNY, **o),
        rect(-46, 8, 40, 7, rx=3.5, fill=WHITE, fill_opacity=0.6),
    )
    return a


ART = {
    "coffee.svg": (coffee, "coffee machine, coral, with a cup under its spout"),
    "oven.svg": (oven, "small oven, sunny, window door"),
    "mixer.svg": (mixer, "stand mixer, lilac, steel bowl"),
    "juicer.svg": (juicer, "juicer, leaf green, jug of orange juice"),
    "coffee_outline.svg": (_outline(coffee), "where the coffee machine goes (dashed silhouette)"),
    "oven_outline.svg": (_outline(oven), "where the oven goes"),
    "mixer_outline.svg": (_outline(mixer), "where the mixer goes"),
    "juicer_outline.svg": (_outline(juicer), "where the juicer goes"),
    "table.svg": (table, "round kitchen table with a checked cloth and a fruit bowl"),
    "chair.svg": (chair, "little wooden chair, sunny cushion"),
}

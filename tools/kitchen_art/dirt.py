"""The kitchen's dirt: dust on the counters, grease splashes on the tiles with a wet heart, a water
puddle, mud on the floor, cobwebs, and inside the fridge fuzzy dust, sticky stains and germs. Each
piece has the bathroom dirt's dark plum edge, so it stands out from the counters and the floor.

Each file is one sprite that the game fades as a whole; the main blob of each piece is one shape at
the dirt alpha so nothing doubles up where shapes overlap."""
from reuse import bathroom
from svgkit import *

DIRT_ALPHA = 0.85
DARK_DUST = "#8F8276"
LIGHT_DUST = "#D3C9BE"
DARK_STAIN = "#6D5047"
WATER = "#7CC4EC"
WATER_DARK = "#4FA3E0"

_dirt = bathroom("dirt")
_extras = bathroom("extras")


def counter_dust():
    """A grey film of dust with fluffs and crumbs, to sit on a counter, a cupboard or the floor."""
    a = Art(120, 80)
    a.add(path(blob(0, 0, 52, 28, seed=11, wobble=0.2, count=10), fill=DUST, fill_opacity=DIRT_ALPHA, **_dirt.EDGE),
          *_dirt._specks(5, 10, 0, 0, 40, 18, 2.5, 5, DARK_DUST, 0.9),
          path(fluffy(-22, -6, 13, 7, 0.25, seed=3), fill=LIGHT_DUST, stroke=DARK_DUST, stroke_width=2.5),
          path(fluffy(24, 6, 10, 6, 0.25, seed=4), fill=LIGHT_DUST, stroke=DARK_DUST, stroke_width=2.5))
    return a


def grease():
    """A splash of brown grease on the tiles, with drips: sprayed first, it turns from dull to clear."""
    return _dirt.stain()


def wet_spot():
    """Cleaning foam over a grease splash, child 0 of it: clear until the spray, then white, and
    wiped off by the second cloth."""
    return _dirt.stain_foam()


def puddle():
    """A spilt water puddle: a wide pale-blue blob with a darker rim, ripples and shine."""
    a = Art(220, 110)
    a.add(path(blob(0, 0, 96, 40, seed=21, wobble=0.16, count=11), fill=WATER, fill_opacity=DIRT_ALPHA,
               **_dirt.EDGE),
          ellipse(-10, 2, 52, 16, fill="none", stroke=WHITE, stroke_width=4, stroke_opacity=0.7),
          ellipse(-10, 2, 26, 7, fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.6),
          path("M -70 -14 Q -56 -24 -36 -22", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round"),
          path(blob(70, 26, 14, 8, seed=3), fill=WATER, **_dirt.EDGE),
          path(blob(-86, 30, 10, 6, seed=4), fill=WATER, **_dirt.EDGE))
    return a


def floor_dirt():
    return _dirt.floor_dirt()


def fridge_dust():
    """Grey fuzz lying on a fridge shelf: a soft lump with tufts."""
    a = Art(110, 70)
    a.add(path(fluffy(0, 0, 34, 11, 0.22, seed=9), fill=DARK_DUST, fill_opacity=DIRT_ALPHA, **_dirt.EDGE),
          path(fluffy(-26, 8, 18, 8, 0.25, seed=5), fill=DUST, stroke=OUTLINE, stroke_width=5),
          path(fluffy(28, 10, 14, 7, 0.25, seed=6), fill=DUST, stroke=OUTLINE, stroke_width=5),
          *_dirt._specks(8, 7, 0, 0, 26, 16, 2, 4, DARK_DUST, 0.9))
    return a


def fridge_stain():
    """A sticky spill on the fridge's white: a flat splat with a darker dried rim, a glossy inner
    pool and little splashes round it."""
    a = Art(120, 100)
    a.add(path(blob(0, 0, 44, 30, seed=31, wobble=0.2, count=10), fill=STAIN, fill_opacity=DIRT_ALPHA,
               stroke=DARK_STAIN, stroke_width=INNER + 1, stroke_linejoin="round"),
          path(blob(-4, 2, 26, 16, seed=33, wobble=0.25, count=9), fill=DARK_STAIN, fill_opacity=0.55),
          ellipse(-14, -8, 9, 4, fill=WHITE, fill_opacity=0.45),
          circle(44, -18, 6, fill=STAIN, stroke=DARK_STAIN, stroke_width=2.5),
          circle(-46, 16, 5, fill=STAIN, stroke=DARK_STAIN, stroke_width=2.5),
          circle(30, 30, 4, fill=DARK_STAIN),
          circle(-30, -28, 3.5, fill=DARK_STAIN))
    return a


ART = {
    "counter_dust.svg": (counter_dust, "dust on a counter or a cupboard, cleaned by the first cloth"),
    "grease.svg": (grease, "grease splash on the tiles, sprayed"),
    "wet_spot.svg": (wet_spot, "foam, child 0 of a splash: shows when sprayed, wiped by the second cloth"),
    "puddle.svg": (puddle, "water puddle on the floor, cleaned by the wiper"),
    "floor_dirt.svg": (floor_dirt, "mud on the floor, mopped"),
    "cobweb.svg": (_dirt.cobweb, "cobweb for the top-left corner"),
    "cobweb_right.svg": (_dirt.cobweb_right, "cobweb for the top-right corner"),
    "fridge_dust.svg": (fridge_dust, "fuzzy dust in the fridge, cleaned by the green cloth"),
    "fridge_stain.svg": (fridge_stain, "sticky spill in the fridge, cleaned by the lilac cloth"),
    "germ_lime.svg": (_dirt.germ_lime, "lime germ in the fridge, tapped away"),
    "germ_violet.svg": (_dirt.germ_violet, "violet winking germ in the fridge, tapped away"),
}

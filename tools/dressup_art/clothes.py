"""Everything the character wears, each on the character's own canvas so it fits when worn.

Own clothes: pyjamas and bunny slippers. To choose from: four trousers, four shirts, four pairs
of shoes (each file holds both feet) and four glasses.
"""
from figure import ANKLE_Y, CHARACTER_SIZE, EYES, HIP_Y, arm_length, arm_path, arm_point
from svgkit import *

DARK_OCEAN = "#3B82C4"
DENIM_SEAM = "#9CCBF0"
DARK_LEAF = "#5FAE55"
DARK_CORAL = "#E8704E"
DARK_SUNNY = "#F2B84B"
DARK_LILAC = "#A688D6"
DARK_PINK = "#E681AA"
PYJAMA = "#BFE6F7"
PYJAMA_DOT = "#FFFFFF"


def _canvas():
    return Art(*CHARACTER_SIZE)


# ---- trousers ------------------------------------------------------------------------------------

def _legs_path(hem):
    """Waist to `hem` (px), two legs meeting at the crotch."""
    crotch = min(hem - 30, 165)
    return (f"M -86 {HIP_Y + 2} L 86 {HIP_Y + 2} L 88 {hem - 8} Q 88 {hem} 80 {hem} L 14 {hem} "
            f"Q 6 {hem} 6 {hem - 8} L 3 {crotch} Q 0 {crotch - 8} -3 {crotch} L -6 {hem - 8} Q -6 {hem} -14 {hem} "
            f"L -80 {hem} Q -88 {hem} -88 {hem - 8} Z")


def _waistband(colour):
    return rect(-88, HIP_Y - 4, 176, 30, rx=12, fill=colour, **outlined(width=5))


def _cuffs(hem, colour, height=16):
    """A band of `colour` at the bottom of each trouser leg."""
    return [rect(-86, hem - height - 8, 80, height, fill=colour), rect(6, hem - height - 8, 80, height, fill=colour)]


def _dots(points, r, colour, opacity=1.0):
    return [circle(x, y, r, fill=colour, fill_opacity=opacity) for x, y in points]


def pants_jeans():
    a = _canvas()
    hem = ANKLE_Y + 1
    a.add(path(_legs_path(hem), fill=OCEAN, **outlined()),
          path(f"M -47 96 L -47 {hem - 6} M 47 96 L 47 {hem - 6}", fill="none", stroke=DENIM_SEAM,
               stroke_width=INNER, stroke_dasharray="10 8"),
          path("M -72 96 Q -60 128 -30 126 M 72 96 Q 60 128 30 126", fill="none", stroke=DARK_OCEAN,
               stroke_width=INNER, stroke_linecap="round"),
          *_cuffs(hem - 2, DARK_OCEAN),
          _waistband(DARK_OCEAN),
          circle(0, HIP_Y + 11, 7, fill=SUNNY, **outlined(width=3)))
    return a


def pants_shorts():
    a = _canvas()
    hem = 205
    a.add(path(_legs_path(hem), fill=CORAL, **outlined()),
          *_cuffs(hem, DARK_CORAL, 14),
          _waistband(DARK_CORAL),
          *_dots([(-55, 120), (-30, 160), (40, 118), (62, 158), (-60, 168), (25, 170)], 8, WHITE, 0.8))
    return a


def pants_cargo():
    a = _canvas()
    hem = ANKLE_Y + 1
    a.add(path(_legs_path(hem), fill=LEAF, **outlined()),
          rect(-84, 180, 40, 46, rx=10, fill=DARK_LEAF, **outlined(width=4)),
          rect(44, 180, 40, 46, rx=10, fill=DARK_LEAF, **outlined(width=4)),
          line(-80, 192, -48, 192, stroke=OUTLINE, stroke_width=INNER),
          line(48, 192, 80, 192, stroke=OUTLINE, stroke_width=INNER),
          _waistband(DARK_LEAF))
    return a


def pants_spotty():
    a = _canvas()
    hem = ANKLE_Y + 1
    a.add(path(_legs_path(hem), fill=LILAC, **outlined()),
          *_dots([(-60, 110), (-30, 150), (-70, 200), (-40, 240), (-62, 290), (-30, 320),
                  (58, 112), (30, 152), (66, 204), (38, 246), (60, 292), (28, 322)], 9, WHITE, 0.85),
          *_cuffs(hem, DARK_LILAC),
          _waistband(PINK))
    return a


def pyjama_bottoms():
    a = _canvas()
    hem = ANKLE_Y + 1
    a.add(path(_legs_path(hem), fill=PYJAMA, **outlined()),
          *_dots([(-62, 112), (-34, 160), (-66, 214), (-38, 262), (-58, 312),
                  (60, 114), (34, 164), (64, 216), (36, 266), (58, 314)], 8, PYJAMA_DOT),
          *_cuffs(hem, SKY, 14),
          _waistband(SKY))
    return a


# ---- shirts --------------------------------------------------------------------------------------

SHIRT_BODY = ("M -30 -114 Q 0 -90 30 -114 L 76 -106 Q 98 -100 98 -78 L 100 118 Q 100 132 86 132 "
              "L -86 132 Q -100 132 -100 118 L -98 -78 Q -98 -100 -76 -106 Z")


SLEEVE = 64


def _sleeve(side, colour, t_end, cuff):
    """A sleeve from the shoulder to `t_end` along the arm: round at the shoulder, cut straight at
    the end with its outline across the cut, and a cuff band of its own colour."""
    edge = LINE / arm_length(side)
    x0, y0 = arm_point(side, 0)
    out = [circle(x0, y0, SLEEVE / 2 + LINE, fill=OUTLINE),
           path(arm_path(side, 0, t_end + edge), fill="none", stroke=OUTLINE, stroke_width=SLEEVE + 2 * LINE),
           circle(x0, y0, SLEEVE / 2, fill=colour),
           path(arm_path(side, 0, t_end), fill="none", stroke=colour, stroke_width=SLEEVE)]
    if cuff:
        band = 16 / arm_length(side)
        out.append(path(arm_path(side, t_end - band, t_end), fill="none", stroke=cuff, stroke_width=SLEEVE))
    return out


def _sleeves(colour, t_end, cuff=None):
    return [item for side in (-1, 1) for item in _sleeve(side, colour, t_end, cuff)]


def _shirt(colour, t_end, cuff=None, extras=()):
    a = _canvas()
    a.add(*_sleeves(colour, t_end, cuff))
    a.add(path(SHIRT_BODY, fill=colour, **outlined()))
    a.add(*extras)
    return a


def shirt_star():
    return _shirt(SUNNY, 0.34, DARK_SUNNY, [
        polygon(star(0, 10, 46, 20), fill=CORAL, **outlined(width=5)),
        path("M -30 -112 Q 0 -86 30 -112", fill="none", stroke=DARK_SUNNY, stroke_width=8, stroke_linecap="round"),
    ])


def shirt_stripes():
    stripes = [rect(-99, y, 198, 16, fill=WHITE, fill_opacity=0.9) for y in (-60, -20, 20, 60, 100)]
    return _shirt(CORAL, 0.78, WHITE, stripes + [
        path(SHIRT_BODY, fill="none", **outlined()),
        path("M -30 -112 Q 0 -86 30 -112", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round"),
    ])


def shirt_hoodie():
    return _shirt(MINT, 0.78, "#7FCFB0", [
        path("M -58 -110 Q 0 -58 58 -110 Q 40 -130 0 -128 Q -40 -130 -58 -110 Z", fill="#7FCFB0",
             **outlined(width=5)),
        path("M -18 -96 L -22 -40 M 18 -96 L 22 -40", fill="none", stroke=WHITE, stroke_width=5,
             stroke_linecap="round"),
        circle(-22, -36, 6, fill=WHITE), circle(22, -36, 6, fill=WHITE),
        path("M -58 40 L 58 40 L 70 108 L -70 108 Z", fill="#7FCFB0", **outlined(width=5)),
    ])


def shirt_heart():
    heart = "M 0 60 C -70 10 -52 -50 -14 -38 Q -4 -34 0 -22 Q 4 -34 14 -38 C 52 -50 70 10 0 60 Z"
    return _shirt(LILAC, 0.34, DARK_LILAC, [
        path(heart, fill=PINK, **outlined(width=5)),
        ellipse(-18, -18, 9, 6, fill=WHITE, fill_opacity=0.6),
        path("M -30 -112 Q 0 -86 30 -112", fill="none", stroke=DARK_LILAC, stroke_width=8, stroke_linecap="round"),
    ])


def pyjama_top():
    dots = [(-60, -60), (-20, -30), (30, -70), (66, -20), (-70, 10), (-30, 50), (20, 20),
            (60, 60), (-56, 100), (0, 90), (50, 110)]
    arm_dots = []
    for side in (-1, 1):
        for t in (0.2, 0.45):
            arm_dots.append(arm_point(side, t))
    a = _shirt(PYJAMA, 0.78, SKY, [*_dots(dots, 8, PYJAMA_DOT),
                                   path("M -30 -112 Q 0 -86 30 -112", fill="none", stroke=SKY,
                                        stroke_width=8, stroke_linecap="round"),
                                   *[circle(0, y, 6, fill=WHITE, **outlined(width=3)) for y in (-40, 10, 60)]])
    # dots on the sleeves, under the cuffs and the body
    a.body[4:4] = _dots(arm_dots[:2], 8, PYJAMA_DOT)
    a.body[11:11] = _dots(arm_dots[2:], 8, PYJAMA_DOT)
    return a


# ---- shoes (both feet in one picture) ------------------------------------------------------------

def _pair(draw_left):
    """A pair from the left shoe's drawing: the right one is its mirror image."""
    a = _canvas()
    left = draw_left()
    a.add(group(left), group(left, transform="scale(-1 1)"))
    return a


def _sole(colour, top=362, bottom=384):
    return rect(-104, top, 100, bottom - top, rx=10, fill=colour, **outlined(width=5))


UPPER = "M -8 326 L -8 366 L -102 366 Q -106 338 -82 332 L -68 320 Q -62 314 -54 314 L -18 314 Q -8 314 -8 326 Z"


def shoes_sneakers():
    return _pair(lambda: [
        _sole(WHITE),
        path(UPPER, fill=CORAL, **outlined()),
        path("M -92 350 Q -96 338 -80 336", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round"),
        line(-56, 326, -30, 322, stroke=WHITE, stroke_width=5, stroke_linecap="round"),
        line(-58, 340, -30, 336, stroke=WHITE, stroke_width=5, stroke_linecap="round"),
    ])


def shoes_boots():
    boot = ("M -8 252 L -8 366 L -102 366 Q -106 338 -84 332 L -74 326 L -72 252 Q -72 240 -60 240 "
            "L -20 240 Q -8 240 -8 252 Z")
    return _pair(lambda: [
        _sole(DARK_OCEAN),
        path(boot, fill=OCEAN, **outlined()),
        rect(-76, 240, 72, 22, rx=10, fill=DARK_OCEAN, **outlined(width=5)),
        ellipse(-56, 290, 8, 18, fill=WHITE, fill_opacity=0.45),
    ])


def shoes_sandals():
    return _pair(lambda: [
        _sole(DARK_SUNNY, 364, 384),
        path("M -96 366 Q -84 338 -60 338 L -40 338", fill="none", stroke=SUNNY, stroke_width=14,
             stroke_linecap="round"),
        path("M -20 366 L -20 328 Q -22 318 -36 322 L -64 334", fill="none", stroke=SUNNY, stroke_width=12,
             stroke_linecap="round", stroke_linejoin="round"),
        circle(-40, 338, 9, fill=CORAL, **outlined(width=3)),
    ])


def shoes_bows():
    bow = "M -48 330 L -66 318 Q -72 334 -66 344 Z M -48 330 L -30 318 Q -24 334 -30 344 Z"
    return _pair(lambda: [
        _sole(DARK_PINK),
        path(UPPER, fill=PINK, **outlined()),
        path("M -62 318 L -20 318", fill="none", stroke=DARK_PINK, stroke_width=8, stroke_linecap="round"),
        path(bow, fill=LILAC, **outlined(width=4)),
        circle(-48, 331, 7, fill=LILAC, **outlined(width=3)),
    ])


def slippers():
    """The character's own: fluffy bunny slippers."""
    return _pair(lambda: [
        path(fluffy(-56, 350, 52, 11, depth=0.12, seed=4), fill=WHITE, **outlined()),
        ellipse(-78, 300, 11, 30, fill=WHITE, **outlined(width=5), transform="rotate(-18 -78 300)"),
        ellipse(-48, 298, 11, 30, fill=WHITE, **outlined(width=5), transform="rotate(12 -48 298)"),
        ellipse(-78, 302, 5, 20, fill=PINK, transform="rotate(-18 -78 302)"),
        ellipse(-48, 300, 5, 20, fill=PINK, transform="rotate(12 -48 300)"),
        circle(-74, 344, 5, fill=OUTLINE), circle(-50, 344, 5, fill=OUTLINE),
        ellipse(-62, 356, 7, 5, fill=PINK),
    ])


# ---- glasses -------------------------------------------------------------------------------------

def _arms(colour):
    return [line(-120, -236, -84, -232, stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
            line(-120, -236, -84, -232, stroke=colour, stroke_width=7, stroke_linecap="round"),
            line(120, -236, 84, -232, stroke=OUTLINE, stroke_width=14, stroke_linecap="round"),
            line(120, -236, 84, -232, stroke=colour, stroke_width=7, stroke_linecap="round")]


def _lenses(shape_at, colour, tint=WHITE, tint_opacity=0.25):
    """Two frames from a function of the eye's centre returning (shape maker, kwargs)."""
    out = []
    for (ex, ey) in EYES:
        make = shape_at(ex, ey)
        out.append(make(fill=tint, fill_opacity=tint_opacity, stroke=OUTLINE, stroke_width=16,
                        stroke_linejoin="round"))
        out.append(make(fill="none", stroke=colour, stroke_width=9, stroke_linejoin="round"))
    return out


def _bridge(colour, y=-230):
    return [path(f"M -12 {y} Q 0 {y - 12} 12 {y}", fill="none", stroke=OUTLINE, stroke_width=14,
                 stroke_linecap="round"),
            path(f"M -12 {y} Q 0 {y - 12} 12 {y}", fill="none", stroke=colour, stroke_width=7,
                 stroke_linecap="round")]


def _glasses(colour, shape_at, tint=WHITE, tint_opacity=0.25):
    a = _canvas()
    a.add(*_arms(colour), *_bridge(colour), *_lenses(shape_at, colour, tint, tint_opacity))
    for (ex, ey) in EYES:
        a.add(ellipse(ex - 14, ey - 14, 8, 5, fill=WHITE, fill_opacity=0.7))
    return a


def glasses_round():
    return _glasses(CORAL, lambda ex, ey: lambda **k: circle(ex, ey, 34, **k))


def glasses_square():
    return _glasses(OCEAN, lambda ex, ey: lambda **k: rect(ex - 36, ey - 30, 72, 60, rx=16, **k))


def glasses_stars():
    return _glasses(SUNNY, lambda ex, ey: lambda **k: polygon(star(ex, ey + 2, 44, 24), **k), STAR, 0.3)


def glasses_hearts():
    def heart(ex, ey):
        d = (f"M {ex} {ey + 34} C {ex - 56} {ey + 4} {ex - 44} {ey - 40} {ex - 12} {ey - 30} "
             f"Q {ex - 4} {ey - 28} {ex} {ey - 18} Q {ex + 4} {ey - 28} {ex + 12} {ey - 30} "
             f"C {ex + 44} {ey - 40} {ex + 56} {ey + 4} {ex} {ey + 34} Z")
        return lambda **k: path(d, **k)
    return _glasses(PINK, heart, PINK, 0.25)


PANTS = ["pants_jeans.svg", "pants_shorts.svg", "pants_cargo.svg", "pants_spotty.svg"]
SHIRTS = ["shirt_star.svg", "shirt_stripes.svg", "shirt_hoodie.svg", "shirt_heart.svg"]
SHOES = ["shoes_sneakers.svg", "shoes_boots.svg", "shoes_sandals.svg", "shoes_bows.svg"]
GLASSES = ["glasses_round.svg", "glasses_square.svg", "glasses_stars.svg", "glasses_hearts.svg"]

ART = {
    "pyjama_bottoms.svg": (pyjama_bottoms, "the character's own trousers: dotted pyjama bottoms"),
    "pyjama_top.svg": (pyjama_top, "the character's own shirt: dotted pyjama top"),
    "slippers.svg": (slippers, "the character's own shoes: bunny slippers, both feet"),
    "pants_jeans.svg": (pants_jeans, "blue jeans"),
    "pants_shorts.svg": (pants_shorts, "coral shorts with white dots"),
    "pants_cargo.svg": (pants_cargo, "green trousers with pockets"),
    "pants_spotty.svg": (pants_spotty, "lilac spotted trousers"),
    "shirt_star.svg": (shirt_star, "yellow T-shirt with a star"),
    "shirt_stripes.svg": (shirt_stripes, "coral and white striped top"),
    "shirt_hoodie.svg": (shirt_hoodie, "mint hoodie"),
    "shirt_heart.svg": (shirt_heart, "lilac T-shirt with a heart"),
    "shoes_sneakers.svg": (shoes_sneakers, "coral sneakers, both feet"),
    "shoes_boots.svg": (shoes_boots, "blue rain boots, both feet"),
    "shoes_sandals.svg": (shoes_sandals, "yellow sandals, both feet"),
    "shoes_bows.svg": (shoes_bows, "pink shoes with bows, both feet"),
    "glasses_round.svg": (glasses_round, "round coral glasses"),
    "glasses_square.svg": (glasses_square, "square blue glasses"),
    "glasses_stars.svg": (glasses_stars, "yellow star glasses"),
    "glasses_hearts.svg": (glasses_hearts, "pink heart glasses"),
}

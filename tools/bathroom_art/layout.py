"""Where things sit in the bathroom, in world units (y up), matching what room.svg draws.

The arrival points of tools and items are the game's own; the rest is where the room art has
room for them: dirt on the surface it belongs to, fixtures on the floor line. Rows are
(file, x, y, scale, what); scale is the suggested uniform local scale of the piece.
"""

FLOOR_LINE = -1.9  # bottom of the wall; fixtures stand a little in front of it
SHELF_TOP = 1.85  # where the items' bottoms meet the shelf
SHELF_X = (-8.15, -3.4)
MIRROR = (5.0, 2.45, 3.0, 2.8)  # centre x, centre y, width, height
SINK_X = 5.0
WINDOW = (-2.0, 2.75, 2.0, 2.2)

# Child pieces at local offsets (world units, y up) from their parent's pivot.
NOZZLE_OFFSET = (-0.92, -1.16)  # puts the nozzle's neck on the end of the vacuum's hose
CHILDREN = {
    "stain.svg": [("stain_foam.svg", 0.0, 0.0)],
    "bath_stain.svg": [("bath_stain_spot.svg", 0.0, 0.2)],
    "vacuum.svg": [("vacuum_nozzle.svg", *NOZZLE_OFFSET)],
    # the fan's tip is its edge 0.72 from its pivot; these put the tip on the sprayer's nozzle
    "sprayer.svg": [("spray_particles.svg", -1.3, 0.72)],
    "seat_sprayer.svg": [("seat_spray_particles.svg", 1.3, 0.72)],
}

DUST = ((-7.9, -2.7), (-6.5, -4.4), (-3.6, -2.75), (-1.4, -4.45), (0.3, -2.75), (2.7, -4.3), (3.0, -2.8),
        (6.9, -2.65), (7.8, -4.3))
MUD = ((-7.4, -3.6), (-4.2, -4.45), (-1.3, -3.35), (4.4, -3.9), (7.0, -3.45))
STAINS = ((-2.0, 0.95), (-0.1, 1.3), (0.45, 3.65), (2.5, 2.25), (7.8, 1.05))
SCRATCHES = ((-8.0, 0.3), (-5.75, 0.6), (-6.7, -1.2))
COBWEBS = (("cobweb.svg", -8.09, 4.25), ("cobweb_right.svg", 8.09, 4.25))
ITEM_SPOTS = (("towel_lower", -4.45, 2.41), ("towel_shelf", -4.45, 3.51), ("bottle_bath", -6.05, 2.6),
              ("bottle_seat", -7.3, 2.49))

ROOM = [
    ("toilet.svg", 2.0, -0.95, 1, "the seat, tap target"),
    ("tub.svg", -2.35, -1.0, 1, "the tub, tap target"),
    ("smudge.svg", 5.0, 2.45, 1, "wiper dirt on the mirror"),
] + [("dust.svg" if i % 2 == 0 else "dust2.svg", x, y, 1, "vacuum dust") for i, (x, y) in enumerate(DUST)] + [
    ("floor_dirt.svg", x, y, 1, "first-cloth mud") for x, y in MUD] + [
    ("stain.svg", x, y, 1, "sprayer stain; child 0 stain_foam.svg at (0, 0), clear until sprayed") for x, y in STAINS] + [
    (f, x, y, 1, "brush cobweb, upper corner") for f, x, y in COBWEBS] + [
    ("scratch.svg", x, y, 1, "roller scratch") for x, y in SCRATCHES] + [
    ("spider_hint.svg", x + (0.24 if x < 0 else -0.24), 2.75, 1, "under a cobweb while the brush is held")
    for _, x, _ in COBWEBS] + [
    ("scratch_hint.svg", x, y, 1, "round a scratch while the roller is held") for x, y in SCRATCHES] + [
    ("hint_ring.svg", 2.0, -0.5, 1, "over the seat before the seat view"),
    ("hint_ring.svg", -2.35, -0.6, 1, "over the tub before the tub view"),
    ("place_hint.svg", -6.0, 4.1, 1, "above the shelf where the four items go"),
] + [(f + ".svg", x, y, 1, "item on its final spot") for f, x, y in ITEM_SPOTS] + [
    ("mate.svg", 1.08, -3.47, 1, "the friend on its final spot"),
    ("next_arrow.svg", 7.7, -4.0, 1, "next arrow, bottom right"),
]

# Outline markers sit exactly on their item's final spot.
OUTLINES = [(f + "_outline.svg", x, y, 1, "outline of the item's spot") for f, x, y in ITEM_SPOTS]

# Tools and items waiting at their arrival points (game constants).
ARRIVALS = [
    ("wiper.svg", 5.62, -1.64, 1, "wiper"),
    ("vacuum.svg", 4.67, -1.64, 1, "vacuum"),
    ("cloth.svg", -4.36, -3.14, 1, "first cloth"),
    ("sprayer.svg", 5.65, -3.45, 1, "sprayer"),
    ("cloth2.svg", -4.36, -3.14, 1, "second cloth"),
    ("brush.svg", -5.18, -3.23, 1, "cobweb brush"),
    ("roller.svg", -4.97, -3.31, 1, "roller"),
    ("towel_lower.svg", -2.88, -3.69, 1, "each item in turn"),
]

GERM_SCALE = 1.4  # germs in the close-ups are tap targets: 1.4 makes them about 1.3 units across

SEAT_VIEW = [
    ("seat_view.svg", 0.0, 0.0, 1, "close-up background"),
    ("pink_layer.svg", 0.0, -0.8, 1, "BathPinkLayer, round the water"),
    ("bath_stain.svg", 0.0, 1.6, 1, "BathStain down the back of the bowl; child 0 bath_stain_spot.svg at (0, 0.2)"),
    ("seat_dust.svg", 0.0, -3.75, 1, "BathDust, on the front of the seat"),
] + [("germ_lime.svg" if i % 2 == 0 else "germ_violet.svg", x, y, GERM_SCALE, "seat germ") for i, (x, y) in
     enumerate(((-3.9, 1.6), (3.9, 1.4), (-4.0, -1.7), (3.7, -1.8), (0.3, 3.55)))] + [
    ("seat_cloth.svg", 5.2, -2.5, 1, "seat cloth arrives here"),
    ("seat_sprayer.svg", -5.1, -2.8, 1, "seat sprayer arrives here"),
    ("seat_brush.svg", 5.21, -2.0, 1, "toilet brush arrives here"),
]

TUB_VIEW = [
    ("tub_view.svg", 0.0, 0.0, 1, "close-up background"),
    ("tub_stain_germ.svg", 0.6, 0.1, 1.6, "BathStainGerms (one piece; the first cleaned ends the task)"),
] + [("germ_lime.svg" if i % 2 == 0 else "germ_violet.svg", x, y, GERM_SCALE, "tub germ") for i, (x, y) in
     enumerate(((-4.4, 1.5), (-1.8, 2.3), (2.4, 2.2), (4.6, 0.9), (-3.2, -1.6), (3.0, -1.9)))] + [
    ("tub_brush.svg", -5.42, -3.57, 1, "tub brush arrives here"),
]

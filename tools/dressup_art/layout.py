"""Where things sit in the dress-up room, in world units (y up). The scene script and the art
both read it, so the room's furniture and the buttons over it always agree.

Every piece of the character (its body, its own pyjamas and slippers, and every garment) is drawn
on one canvas of the same size with the same pivot, so a garment placed at the character's
position fits the body exactly.
"""

CHARACTER = (-3.9, -0.38)  # pivot of every character piece
CHARACTER_CANVAS = (440, 820)  # px; the pivot is the canvas centre
FLOOR_LINE = -2.2  # where the wall meets the floor

WARDROBE = (4.8, 0.02, 7.7, 6.35)  # centre x, centre y, width, height of the board behind the grids
TAB_Y = 2.3
TAB_XS = (2.1, 3.9, 5.7, 7.5)
TAB_SIZE = (1.6, 1.45)
ITEM_XS = (3.15, 6.45)
ITEM_YS = (0.35, -1.9)
ITEM_SIZE = (2.8, 2.1)
NEXT_ARROW = (7.7, -4.0)

# The part of the character's canvas (px, y down) each kind of garment covers: its picture on a
# button is this crop, centred and fitted.
CROPS = {
    "pants": (-100, 55, 100, 350),
    "shirt": (-170, -125, 170, 135),
    "shoes": (-110, 240, 110, 388),
    "glasses": (-96, -268, 96, -186),
}
# Garments that cover less than their kind's crop, pictured by their own.
OWN_CROPS = {
    "pants_shorts.svg": (-100, 55, 100, 215),
    "shoes_sneakers.svg": (-110, 300, 110, 390),
    "shoes_sandals.svg": (-110, 310, 110, 390),
    "shoes_bows.svg": (-110, 300, 110, 390),
    "shoes_boots.svg": (-110, 232, 110, 390),
}

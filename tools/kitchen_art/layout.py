"""Where things sit in the kitchen, in world units (y up), matching what room.svg draws.

The arrival points, the appliances' spots and the drop zones are the game's own; the rest is
where the room has space for them: the counters along the back wall, the fridge on the right,
the floor in front where the bin, the table and the chairs stand.
"""

FLOOR_LINE = -3.3  # where the cupboards meet the floor
LEFT_COUNTER = (-7.75, -2.35, -2.1)  # x from, x to, top
RIGHT_COUNTER = (0.55, 4.2, -1.49)  # the coffee corner: a taller counter
FRIDGE = (6.55, -0.2)  # centre of the closed fridge
FRIDGE_SIZE = (2.9, 6.2)
WINDOW = (-4.9, 2.2, 2.8, 2.3)  # centre x, centre y, width, height

# The inside of the fridge in its close-up: the cold box, its shelves' tops, the door to the right.
FRIDGE_BOX = (-3.75, 1.25, -4.35, 3.45)  # x from, x to, y from, y to
SHELVES = (-2.37, -0.97, 0.44, 2.09)  # the food stands on them (second_half.SHELVES)

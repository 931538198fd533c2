"""The kitchen's second half: the food for the fridge and the oven view, their art and their
scene pieces.

    python3 tools/kitchen_art/second_half.py      # writes assets/art/kitchen/food/ and oven/

The kitchen's scene generator imports this module for the pieces below: the eighteen food items
and their spot outlines (children of the fridge view), the oven view with everything in it,
and the director's fields of these tasks. The pieces are built with the scene generator's own
helpers (`kit`: thing, tool, outline, box).

Where the food ends up is fixed by the director (`SPOTS`); the fridge view's shelves are drawn
to meet it: every item's bottom stands on one of `SHELVES` at its spot.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "scenekit"))  # the scene-writing kit: svgkit, artwrite
sys.path.insert(2, os.path.join(HERE, "..", "bathroom_art"))  # the bathroom's drawings
import food as food_art  # noqa: E402
import oven as oven_art  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
FOOD, OVEN = "food/", "oven/"  # under the kitchen's art

# Shelf tops of the open fridge (world y, y up), bottom to top: the floor, then four shelves.
# The fridge's inside spans x -3.2 .. 1.0; the floor is seen in depth from -3.8 (front) to -3.5.
SHELVES = (-3.54, -2.33, -0.93, 0.48, 2.13)
FRIDGE_INSIDE = (-3.2, -3.85, 1.0, 3.25)  # x0, y0, x1, y1

# Final spots of the food (the director moves each item there) and where each group comes in.
SPOTS = {
    "PizzaBox": (-2.5, -3.04), "SendwitchBox": (-1.69, -3.19),
    "Tomato1": (-0.19, -3.51), "Tomato2": (0.156, -3.41), "Tomato3": (0.47, -3.36),
    "Juice1": (-2.41, -1.73), "Juice2": (-1.42, -1.73), "FishCan": (0.18, -2.019),
    "Bread": (-2.258, -0.532), "Jam": (0.26, -0.33), "Milk1": (-2.54, 1.08), "Milk2": (-1.98, 1.08),
    "IceCream1": (-2.53, 2.484), "IceCream2": (-1.51, 2.484), "Cake1": (-0.55, 2.377), "Cake2": (0.365, 2.377),
    "Soda1": (-0.764, 0.982), "Soda2": (0.078, 0.982),
}
ENTRY_SINGLE, ENTRY_PAIR = (-5.878, -2.04), ((-6.169, -1.79), (-5.179, -1.79))
ENTRY_TOMATOES = ((-6.103, -2.35), (-5.756999, -2.25), (-5.443, -2.2))
WAIT_X = -11.0  # off the left edge, at the height each item comes in at

# The director's field of each item, and its outline field.
FIELDS = {"PizzaBox": "PizzaBox", "SendwitchBox": "SendWitchBox"}
OUTLINE_FIELDS = {"PizzaBox": "PizzaBoxIndicator", "SendwitchBox": "SendWitchBoxIndicator"}

# Grab boxes (world units): a little bigger than the drawings, for small fingers.
GRAB = {"PizzaBox": (1.2, 1.2), "SendwitchBox": (1.1, 1.0), "Tomato": (0.75, 0.75), "Juice": (0.9, 1.3),
        "FishCan": (1.1, 0.9), "Bread": (1.5, 1.0), "Jam": (1.0, 1.1), "Milk": (0.9, 1.3),
        "IceCream": (1.0, 0.9), "Cake": (1.0, 0.8), "Soda": (0.9, 1.2)}

# Drawing orders on "Default" inside the open fridge: outlines under the food; the food above
# everything in the view. The spoon's own orders, 73 while it scoops and 76 while it pours, are
# the director's: the pot's two halves and the bowl are ordered round them.
FOOD_OUTLINE, FOOD_ITEM = 56, 58
OVEN_ORDERS = dict(view=61, inside=62, oven_open=63, bowl=64, bowl_dough=65, baked=66, bowl_front=67, oven_closed=68,
                   light=69, button=70, pot=72, pot_front=74, spoon=76, spoon_dough=77, hint=78)

OVEN_AT = (-1.0, 1.8)  # the oven's pivot: its body spans x -3.4 .. 1.4, y -0.35 .. 3.95
BOWL_START = (0.2, -1.9)  # on the counter, under where the spoon pours
BOWL_DOUGH_AT = -0.58  # the bowl's dough stands on this local y of the bowl
BOWL_DOUGH_START = 0.15  # its height when the scene starts (full is 1.15)
SPOON_DOUGH = (0.56, 0.4)  # the dollop's width and height when scooped
SPOON_WAIT = (11.0, -2.98)
POT_AT = (5.3, 0.15)
IN_OVEN = (-1.01, 1.08)  # where the director puts the bowl


def _group_of(name):
    return name.rstrip("0123456789")


def _art_of(name):
    return FOOD + food_art.ITEMS[name][0] + ".svg"


def _entry(name):
    """Where an item comes in (the director's points): it waits off screen at that height."""
    group = [n for n in SPOTS if _group_of(n) == _group_of(name)]
    if _group_of(name) == "Tomato":
        return ENTRY_TOMATOES[group.index(name)]
    if len(group) == 2:
        return ENTRY_PAIR[group.index(name)]
    return ENTRY_SINGLE


def fridge_food(kit):
    """The eighteen items, waiting off screen with their colliders off; children of the view."""
    out = []
    for i, name in enumerate(SPOTS):
        y = _entry(name)[1]
        order = FOOD_ITEM + (1 if name == "SendwitchBox" else 0)  # the lunch box stands in front
        out.append(kit.tool(name, (WAIT_X - 0.4 * (i % 3), y), _art_of(name), GRAB[_group_of(name)], order=order))
    return out


BASKET_AT = (-5.75, -2.5)  # the rim of the shopping basket the food waits in
BASKET_BACK, BASKET_FRONT = 53, 59


def basket(kit):
    """The shopping basket at the food's entry points: the food waits in it for its turn."""
    return [kit.thing("FoodBasket", BASKET_AT, FOOD + "basket_back.svg", BASKET_BACK),
            kit.thing("FoodBasketFront", BASKET_AT, FOOD + "basket_front.svg", BASKET_FRONT)]


def fridge_outlines(kit):
    """The spot outlines, hidden until their item is held; children of the view."""
    return [kit.outline(outline_field(name), SPOTS[name], FOOD + food_art.outline_file(food_art.ITEMS[name][0]),
                        order=FOOD_OUTLINE)
            for name in SPOTS]


def item_field(name):
    return FIELDS.get(name, name)


def outline_field(name):
    return OUTLINE_FIELDS.get(name, name + "Indicator")


TAP = [{"type": "TapTarget"}]  # what the child taps, for the built-in player


def oven_view(kit):
    """The oven close-up: hidden until the spoon comes; everything of the baking lies in it."""
    o, thing, box = OVEN_ORDERS, kit.thing, kit.box
    bowl = thing("Bowl", BOWL_START, OVEN + "bowl.svg", o["bowl"], box(1.9, 1.4), children=[
        thing("Bowldough", (0, BOWL_DOUGH_AT), OVEN + "bowl_dough.svg", o["bowl_dough"],
              size=[oven_art.DOUGH_W / 100, BOWL_DOUGH_START], pivot=[0.5, 0]),
        thing("BowlFront", (0, 0), OVEN + "bowl_front.svg", o["bowl_front"]),
    ])
    # Two grab boxes: the first drop takes one away, the second drag uses the other.
    grab = box(1.4, 1.0, offset=[0.5, 0])
    dollop = thing("SpoonDough", (0, 0.02), OVEN + "spoon_dough.svg", o["spoon_dough"], active=False,
                   size=list(SPOON_DOUGH), pivot=[0.5, 0])
    spoon = thing("spoon", SPOON_WAIT, OVEN + "spoon.svg", o["spoon"], [grab, dict(grab)], children=[dollop],
                  components=[{"type": "Kitchendrag"}])
    sparkles = thing("SpoonParicles", (0.5, -0.85))
    sparkles["particles"] = {"style": "stars", "count": 14, "speed": 0.6, "life": 0.6, "loop": True}
    hint = o["hint"]
    return thing("OvenBGMiniGame", (0, 0), OVEN + "oven_view.svg", o["view"], active=False, children=[
        thing("OvenInside", OVEN_AT, OVEN + "oven_inside.svg", o["inside"]),
        thing("OpenDoor", OVEN_AT, OVEN + "oven_open.svg", o["oven_open"], box(4.2, 3.6, offset=[0, -0.9]),
              components=TAP),
        # the shut door's box is the door, not the button's strip above it
        thing("CloseDoor", OVEN_AT, OVEN + "oven_closed.svg", o["oven_closed"], box(4.0, 2.8, offset=[0, -0.55]),
              active=False, components=TAP),
        thing("OvenButten", (OVEN_AT[0], OVEN_AT[1] + 1.6), OVEN + "oven_button.svg", o["button"], box(1.2, 1.2),
              components=TAP),
        thing("OvenLight", (OVEN_AT[0], OVEN_AT[1] - 0.4), OVEN + "oven_light.svg", o["light"], active=False),
        thing("DoughCoocking", (IN_OVEN[0], IN_OVEN[1] + BOWL_DOUGH_AT), OVEN + "dough_baked.svg", o["baked"],
              color=[1, 1, 1, 0]),
        bowl,
        thing("DoughPot", POT_AT, OVEN + "dough_pot.svg", o["pot"],
              children=[thing("DoughPotFront", (0, 0), OVEN + "dough_pot_front.svg", o["pot_front"])]),
        sparkles,
        thing("BowlIndicator", (POT_AT[0], POT_AT[1] + 0.6), OVEN + "scoop_hint.svg", hint, active=False),
        thing("DoughIndicator", (BOWL_START[0], BOWL_START[1] + 1.35), OVEN + "pour_hint.svg", hint, active=False),
        spoon,
    ])


def director_fields(fridge="KitchenBGMiniGame/", oven_path="OvenBGMiniGame/"):
    """The KitchenMain fields of the stocking and the baking, as paths."""
    fields = {item_field(n): fridge + n for n in SPOTS}
    fields.update({outline_field(n): fridge + outline_field(n) for n in SPOTS})
    fields.update({
        "OvenBGMiniGame": "OvenBGMiniGame", "Spoon": oven_path + "spoon", "Bowldough": oven_path + "Bowl/Bowldough",
        "SpoonParicles": oven_path + "SpoonParicles", "Bowl": oven_path + "Bowl", "OpenDoor": oven_path + "OpenDoor",
        "CloseDoor": oven_path + "CloseDoor", "OvenButten": oven_path + "OvenButten",
        "DoughCoocking": oven_path + "DoughCoocking", "OvenLight": oven_path + "OvenLight",
        "BowlIndicator": oven_path + "BowlIndicator",
        "DoughIndicator": oven_path + "DoughIndicator",
    })
    return fields


def food(kit):
    """For the kitchen's scene generator: the fridge view's food and outlines, and their fields."""
    fields = director_fields()
    return basket(kit) + fridge_outlines(kit) + fridge_food(kit), {k: v for k, v in fields.items() if v.startswith("KitchenBGMiniGame/")}


def oven(kit):
    """For the kitchen's scene generator: the oven view, and its fields."""
    fields = director_fields()
    return oven_view(kit), {k: v for k, v in fields.items() if not v.startswith("KitchenBGMiniGame/")}


# ---- the art -------------------------------------------------------------------------------------


def write_art():
    import build  # the kitchen's art writer

    for folder, module in (("food", food_art), ("oven", oven_art)):
        rows = [(name, make(), what) for name, (make, what) in sorted(module.ART.items())]
        build.write(os.path.join(ROOT, "assets", "art", "kitchen", folder), rows, f"# Kitchen art: {folder}",
                    "tools/kitchen_art/second_half.py")


if __name__ == "__main__":
    write_art()

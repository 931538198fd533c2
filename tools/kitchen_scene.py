#!/usr/bin/env python3
"""Writes assets/scenes/kitchen.yaml: the kitchen level, from the layout below.

    python3 tools/kitchen_scene.py          # rewrites the scene file

The room follows the art's layout (tools/kitchen_art/layout.py). Where a tool or item works and
where it leaves to are fixed by the level's director; here each one only gets its waiting place
just off screen, on the side it flies in from. Drawing order, back to front: the room and the
fridge ("Background"), dirt, hints, the furniture, the garbage and the appliances, tools ("Default"
by order), then the fridge's close-up above the whole room; a held tool draws on "DragLayer".

The food for the fridge and the oven view come from tools/kitchen_art/second_half.py when it is
there: its `food(kit)` returns (objects for the fridge view, director fields) and its `oven(kit)`
returns (the oven view object, director fields), built with this level's `Kit` of the scene-writing
kit (tools/scenekit/scenes.py). Until
then plain stand-ins of the same names hold those places, so the scene loads whole.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "kitchen_art"))
sys.path.insert(1, os.path.join(HERE, "scenekit"))
import layout  # noqa: E402
from scenes import Kit, box, write_scene  # noqa: E402  (the scene-writing kit)

OUT = os.path.join(HERE, "..", "assets", "scenes", "kitchen.yaml")
ART = "kitchen/"


def _module(name, path):
    loader_info = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(loader_info)
    loader_info.loader.exec_module(module)
    return module


# Drawing orders on "Default".
DIRT, SPOT, HINT, OUTLINE, FURNITURE, GARBAGE, APPLIANCE, TOOL = 10, 11, 20, 21, 25, 30, 32, 40
VIEW, VIEW_DIRT, VIEW_SPOT, VIEW_ITEM, VIEW_GERM, VIEW_TOOL = 50, 51, 52, 54, 56, 60
OFF_LEFT, OFF_RIGHT, OFF_BELOW = -11.0, 11.0, -6.6

# The clips the level plays (files in assets/sounds).
SOUNDS = {
    "GarbagSound": "whoosh",
    "CleaningSound": "sponge",
    "MoppingSound": "mopping",  # the wiper pushing the puddle: a wet swish
    "SpraySound": "spray_loop",
    "DustCleanSound": "brush_scrub",
    "MopSound": "mop_loop",
    "GermSound": "pop",
    "SpoonFillingSound": "pour_glug",
    "OvenSound": "oven_hum",
    "OvenDingSound": "oven_ding",
    "NextArrowSound": "next_arrow",
}

# ---- building blocks, from the scene-writing kit (second_half.py uses them too) -----------------

kit = Kit(ART, drag="Kitchendrag", contact="Kitchencollision")
sprite, thing, dirt, tool, hint, outline = kit.sprite, kit.thing, kit.dirt, kit.tool, kit.hint, kit.outline


def germ(name, pos, colour, speed):
    """A germ of the fridge."""
    return kit.germ(name, pos, colour, speed, scale=1.3, order=VIEW_GERM)


# ---- the room ------------------------------------------------------------------------------------

GARBAGE_ITEMS = [("banana_peel.svg", -6.9, -4.3), ("paper_ball.svg", -4.1, -4.55), ("apple_core.svg", 0.9, -4.4),
                 ("can.svg", 3.7, -4.45), ("yoghurt_pot.svg", 6.3, -4.35)]
COUNTER_DUST = [(-7.0, -2.0), (-5.4, -2.75), (-3.5, -1.98), (-2.9, -2.95), (1.3, -2.5), (2.7, -1.37),
                (3.7, -3.0)]
GREASE = [(-6.9, -0.8), (-4.4, -0.3), (-2.9, -1.2), (1.4, -0.6), (3.4, 0.1)]
PUDDLE = (-0.2, -4.25)
FLOOR_MUD = [(-7.2, -3.75), (-5.1, -4.6), (-2.4, -4.6), (2.0, -3.9), (4.9, -4.6)]
# The right one hangs in the corner over the fridge: clear of the ad banner across the top middle,
# and a unit from the settings gear.
COBWEBS = [("cobweb.svg", -8.09, 4.25), ("cobweb_right.svg", 5.35, 4.25)]


def room_dirt():
    pieces = [dirt(f"ClothDust{i}", p, "counter_dust.svg", "cleaner", (1.1, 0.7), live=True)
              for i, p in enumerate(COUNTER_DUST)]
    # A splash is sprayed first: it turns from its dull tint to its own colours and its foam, clear
    # until then, comes up white over it. The second cloth wipes the foam off, the splash fading
    # along with it.
    pieces += [dirt(f"Grease{i}", p, "grease.svg", "Sprayer", (1.0, 1.0), color=[0.72, 0.66, 0.6, 1],
                    children=[dirt(f"WetSpot{i}", (0, 0), "wet_spot.svg", "cleaner (1)", (0.8, 0.8), order=SPOT,
                                   color=[1, 1, 1, 0])])
               for i, p in enumerate(GREASE)]
    pieces += [dirt("Puddle", PUDDLE, "puddle.svg", "wiper", (2.0, 0.9))]
    pieces += [dirt(f"FloorMud{i}", p, "floor_dirt.svg", "Mop", (1.0, 0.8)) for i, p in enumerate(FLOOR_MUD)]
    pieces += [dirt(f"Cobweb{i}", (x, y), img, "Brush", (1.5, 1.4)) for i, (img, x, y) in enumerate(COBWEBS)]
    return pieces


def rings(prefix, points):
    return [thing(f"{prefix}{i}", (x, y), "dirt_ring.svg", HINT) for i, (x, y) in enumerate(points)]


def hints():
    spider = [hint(f"SpiderIndicator{i}", (x + (0.24 if x < 0 else -0.24), y - 1.5), "spider_hint.svg")
              for i, (_, x, y) in enumerate(COBWEBS)]
    fridge_x, fridge_y = layout.FRIDGE
    return spider + [
        hint("DustBinIndicator", (-1.84, -2.45), "bin_hint.svg"),
        hint("SprayIndicator", (0, 0), None, children=rings("SprayRing", GREASE)),
        hint("WiperIndicator", PUDDLE, "dirt_ring.svg"),
        hint("MopIndicator", (0, 0), None, children=rings("MopRing", FLOOR_MUD)),
        hint("FridgeIndicators", (fridge_x, fridge_y + 0.6), "hint_ring.svg"),
        outline("Coffee1", (2.25, -0.61), "coffee_outline.svg"),
        outline("Owen1", (-4.82, -1.398), "oven_outline.svg"),
        outline("Mixer1", (-3.33, -0.9), "mixer_outline.svg"),
        outline("Juicer1", (-6.22, -1.482), "juicer_outline.svg"),
    ]


def garbage():
    """Every piece is named "Garbage"; each lies in a spot of its own so that its path is its own."""
    return [thing(f"Spot{i}", (0, 0), children=[tool("Garbage", (x, y), img, (1.2, 1.0), order=GARBAGE)])
            for i, (img, x, y) in enumerate(GARBAGE_ITEMS)]


def appliances():
    return [
        tool("Coffee Mechine", (2.5, OFF_BELOW), "coffee.svg", (1.5, 1.8), order=APPLIANCE),
        tool("Owan", (-0.75, OFF_BELOW), "oven.svg", (1.5, 1.6), order=APPLIANCE),
        tool("Mixer", (-0.75, OFF_BELOW), "mixer.svg", (1.5, 2.0), order=APPLIANCE, offset=[0, -0.1]),
        tool("Juicer Mechine", (-0.75, OFF_BELOW), "juicer.svg", (1.2, 1.6), order=APPLIANCE, offset=[0, 0.1]),
    ]


def furniture():
    return [
        thing("Table", (OFF_RIGHT + 1, -3.57), "table.svg", FURNITURE + 2),
        thing("Chair1", (OFF_LEFT, -3.23), "chair.svg", FURNITURE),
        thing("Chair", (OFF_LEFT, -3.82), "chair.svg", FURNITURE + 1),
    ]


def spray():
    return kit.spray("Particles", (1.3, 0.72), "spray_particles.svg", 3)


def tools():
    return [
        tool("cleaner", (OFF_RIGHT, -2.56), "cloth.svg", (1.3, 1.1)),
        # The box covers the bottle and the mist as drawn: the mist touching a splash sprays it.
        tool("Sprayer", (OFF_LEFT, -3.58), "sprayer.svg", (2.65, 2.22), children=[spray()], offset=[0.625, 0.16]),
        tool("cleaner (1)", (OFF_RIGHT, -3.74), "cloth2.svg", (1.3, 1.1)),
        tool("wiper", (OFF_RIGHT, -2.18), "wiper.svg", (1.4, 1.4)),
        tool("Mop", (OFF_LEFT, -1.9), "mop.svg", (1.3, 2.4)),
        tool("Brush", (OFF_LEFT, -3.58), "brush.svg", (1.2, 2.0)),
    ]


# ---- the fridge's close-up -----------------------------------------------------------------------

FRIDGE_GERMS = [((-2.8, 2.6), "lime"), ((0.3, 2.5), "violet"), ((-1.2, 1.0), "lime"), ((-2.6, -0.4), "violet"),
                ((0.2, -1.9), "lime"), ((-1.4, -3.5), "violet")]
FRIDGE_DUST = [(-2.9, 1.95), (-0.3, 1.95), (-2.2, 0.4), (0.5, 0.4), (-3.0, -1.05), (-0.9, -1.05), (-2.0, -2.6),
               (0.4, -2.6)]
FRIDGE_STAINS = [(-1.7, 3.0), (0.6, 3.0), (-3.2, 1.0), (0.8, -0.4), (-1.9, -0.5), (-3.1, -3.6), (0.3, -3.7)]
ITEM_ENTRY = (-5.878, -2.04)


def food_stand_ins():
    """Plain stand-ins for the food and its outlines: named as the director expects, waiting off
    screen without art, so the fridge's stocking can be built on this scene."""
    items = ["PizzaBox", "SendwitchBox", "Tomato1", "Tomato2", "Tomato3", "Juice1", "Juice2", "FishCan", "Bread",
             "Jam", "Milk1", "Milk2", "IceCream1", "IceCream2", "Cake1", "Cake2", "Soda1", "Soda2"]
    field = {"SendwitchBox": "SendWitchBox"}
    objects, fields = [], {}
    for name in items:
        objects.append(tool(name, (OFF_LEFT, ITEM_ENTRY[1]), None, (1.0, 1.0)))
        objects.append(thing(name + "Indicator", ITEM_ENTRY))
        fields[field.get(name, name)] = "KitchenBGMiniGame/" + name
        fields[field.get(name, name) + "Indicator"] = "KitchenBGMiniGame/" + name + "Indicator"
    return objects, fields


def oven_stand_in():
    """A plain stand-in for the oven view, named as the director expects and hidden."""
    v = "OvenBGMiniGame/"
    view = thing("OvenBGMiniGame", (0, 0), active=False, children=[
        thing("spoon", (OFF_RIGHT, -2.98), collider=box(1.0, 1.0), components=[{"type": "Kitchendrag"}],
              children=[thing("SpoonDough", (0, 0), active=False)]),
        thing("Bowldough", (0, -1.2)),
        thing("SpoonParicles", (0.8, -0.7)),
        thing("Bowl", (0, -1.5), collider=box(1.5, 1.0)),
        thing("OpenDoor", (-1.0, 1.1), collider=box(2.0, 2.0)),
        thing("CloseDoor", (-1.0, 1.1), collider=box(2.0, 2.0), active=False),
        thing("OvenButten", (1.2, 2.6), collider=box(0.6, 0.6)),
        thing("DoughCoocking", (-1.0, 1.1)),
        thing("OvenLight", (-1.0, 1.1), active=False),
        thing("BowlIndicator", (4.8, 1.0), active=False),
        thing("DoughIndicator", (-0.1, -1.5), active=False),
    ])
    names = ["Bowldough", "SpoonParicles", "Bowl", "OpenDoor", "CloseDoor", "OvenButten", "DoughCoocking",
             "OvenLight", "BowlIndicator", "DoughIndicator"]
    fields = {"OvenBGMiniGame": "OvenBGMiniGame", "Spoon": v + "spoon"}
    fields.update({n_: v + n_ for n_ in names})
    return view, fields


def second_half():
    path = os.path.join(HERE, "kitchen_art", "second_half.py")
    if not os.path.exists(path):
        return food_stand_ins(), oven_stand_in()
    module = _module("kitchen_second_half", path)
    return module.food(kit), module.oven(kit)


def fridge_view(food):
    v = "KitchenBGMiniGame/"
    return {"name": "KitchenBGMiniGame", "active": False, "position": [0, 0, 0],
            "sprite": sprite("fridge_view.svg", VIEW),
            "children": [dirt(f"FridgeDust{i}", p, "fridge_dust.svg", "ClothCleaner3", (1.0, 0.6), order=VIEW_DIRT)
                         for i, p in enumerate(FRIDGE_DUST)]
            + [dirt(f"FridgeStain{i}", p, "fridge_stain.svg", "ClothCleaner4", (0.9, 0.9), order=VIEW_SPOT)
               for i, p in enumerate(FRIDGE_STAINS)]
            + [germ(f"FridgeGerm{i}", p, c, 4 + i * 0.6) for i, (p, c) in enumerate(FRIDGE_GERMS)]
            + food
            + [tool("ClothCleaner3", (OFF_RIGHT, -2.56), "fridge_cloth.svg", (1.3, 1.1), order=VIEW_TOOL),
               # It gets its drag component from the director when its turn comes.
               tool("ClothCleaner4", (OFF_RIGHT, -2.56), "fridge_cloth2.svg", (1.3, 1.1), order=VIEW_TOOL,
                    drag=False)]}, {
        "ClothCleaner3": v + "ClothCleaner3", "ClothCleaner4": v + "ClothCleaner4",
        "FridgeGerms": [v + f"FridgeGerm{i}" for i in range(len(FRIDGE_GERMS))],
        "FridgeDust": [v + f"FridgeDust{i}" for i in range(len(FRIDGE_DUST))],
        "FridgeStainGerms": [v + f"FridgeStain{i}" for i in range(len(FRIDGE_STAINS))],
    }


# ---- the director --------------------------------------------------------------------------------


def director(view_fields, food_fields, oven_fields):
    t, d, h, f = "Tools/", "Dirt/", "Hints/", "Furniture/"
    fields = {
        "dustBin": "DustBin", "DustCleaner": t + "cleaner", "SprayerCleaner": t + "Sprayer",
        "DustCleaner1": t + "cleaner (1)", "wiper": t + "wiper", "Mop": t + "Mop", "Brush": t + "Brush",
        "Coffee": "Appliances/Coffee Mechine",
        "garbage": [f"Garbage/Spot{i}/Garbage" for i in range(len(GARBAGE_ITEMS))],
        "ClothDustRemove": [d + f"ClothDust{i}" for i in range(len(COUNTER_DUST))],
        "SprayerDustRemove": [d + f"Grease{i}" for i in range(len(GREASE))],
        "water": d + "Puddle",
        "FlorDustItem": [d + f"FloorMud{i}" for i in range(len(FLOOR_MUD))],
        "SpiderDustItem": [d + f"Cobweb{i}" for i in range(len(COBWEBS))],
        "DustBinIndicator": h + "DustBinIndicator", "SprayIndicator": h + "SprayIndicator",
        "Particles": t + "Sprayer/Particles", "WiperIndicator": h + "WiperIndicator",
        "MopIndicator": h + "MopIndicator",
        "SpiderIndicator": [h + f"SpiderIndicator{i}" for i in range(len(COBWEBS))],
        "Owen": "Appliances/Owan", "Mixer": "Appliances/Mixer", "Juicer": "Appliances/Juicer Mechine",
        "Coffee1": h + "Coffee1", "Owen1": h + "Owen1", "Mixer1": h + "Mixer1", "Juicer1": h + "Juicer1",
        "Table": f + "Table", "Chair": f + "Chair", "Chair1": f + "Chair1",
        "Fridge": "Room/Fridge", "FridgeIndicators": h + "FridgeIndicators",
        "KitchenBGMiniGame": "KitchenBGMiniGame",
        "NextScene": "Canvas/NextScene",
    }
    fields.update(view_fields)
    fields.update(food_fields)
    fields.update(oven_fields)
    fields.update(SOUNDS)
    return {"name": "Main Camera", "position": [0, 0, -10], "components": [dict(type="KitchenMain", **fields)]}


def scene():
    (food, food_fields), (oven, oven_fields) = second_half()
    view, view_fields = fridge_view(food)
    fx, fy = layout.FRIDGE
    return [
        director(view_fields, food_fields, oven_fields),
        {"name": "Room", "position": [0, 0, 0], "sprite": sprite("room.svg", 0, layer="Background"),
         "children": [thing("Fridge", (fx, fy), "fridge.svg", 1, box(2.9, 6.2), layer="Background",
                            components=[{"type": "TapTarget"}])]},
        {"name": "Dirt", "position": [0, 0, 0], "children": room_dirt()},
        {"name": "Hints", "position": [0, 0, 0], "children": hints()},
        {"name": "Furniture", "position": [0, 0, 0], "children": furniture()},
        # The garbage that drops in is drawn between the bin and its front: inside it.
        thing("DustBin", (OFF_LEFT, -3.99), "bin.svg", GARBAGE - 1,
              children=[thing("BinFront", (0, 0), "bin_front.svg", GARBAGE + 1)]),
        {"name": "Garbage", "position": [0, 0, 0], "children": garbage()},
        {"name": "Appliances", "position": [0, 0, 0], "children": appliances()},
        {"name": "Tools", "position": [0, 0, 0], "children": tools()},
        view,
        oven,
        kit.next_arrow_canvas("KitchenMain"),
    ]


def main():
    write_scene(OUT, [
        "# The kitchen. Written by tools/kitchen_scene.py: change the script, then run it again.",
        "#",
        "# The bin rolls in first and the garbage goes into it; every tool after it waits just off",
        "# screen until the one before has finished. The appliances go onto the counters, the table and",
        "# chairs slide in, and tapping the fridge opens its close-up, whose germs are tapped away.",
        "include: [pieces/sound_kit.yaml, pieces/bg_sound.yaml, pieces/classroom.yaml, pieces/settings_popup.yaml,",
        "          pieces/hint_hand.yaml, pieces/celebration.yaml]",
    ], scene())


if __name__ == "__main__":
    main()

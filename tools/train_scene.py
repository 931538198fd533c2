#!/usr/bin/env python3
"""Writes assets/levels/train/scene.yaml: the train level, from the layout below.

    python3 tools/train_scene.py          # rewrites the scene file

The scene is written with the scene-writing kit (tools/scenekit/scenes.py). Where a
tool works, where the garbage and the tools land and where everything leaves to are fixed by the
level's director; here each tool only gets its waiting place just off screen, on the side it flies
in from, and the garbage, the tools, the extinguisher and its cap their places on the platform.

Drawing order, back to front: the landscape and the train ("Background"), then on "Default" the
open doorway, what is carried into the wagon, the shut door (which hides them), dirt, hints, the
bin and the open box, the garbage and tool items, the bin's and the box's fronts (so what lands
in them is inside), and the tools. Pointer presses go to the topmost collider, so the bin, the box,
the extinguisher and the cap, drawn below every item and tool, never take a press meant for one.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenekit"))
sys.dont_write_bytecode = True
from scenes import Kit, box, write_scene  # noqa: E402  (the scene-writing kit)

OUT = os.path.join(HERE, "..", "assets", "levels", "train", "scene.yaml")
ART = "train/"

OPEN_DOOR, CARRIED, SHUT_DOOR = 2, 3, 6
DIRT, SPOT, HINT, CONTAINER, ITEM, FRONT, TOOL = 10, 11, 20, 24, 30, 33, 40
OFF_LEFT, OFF_RIGHT = -11.0, 11.0

SOUNDS = {
    "GarbagSound": "pop",
    "CleaningSound": "sponge",
    "MoppingSound": "mopping",
    "SpraySound": "spray_loop",
    "RollerSound": "roller_loop",
    "NextArrowSound": "next_arrow",
}

DOOR_AT = (-4.75, -0.2)
BOX_AT = (-1.74, -3.45)
MUD = [("mud.svg", 4.25, -0.35), ("mud.svg", 5.9, 0.2), ("mud2.svg", 7.25, -0.62)]
CLOTH_DUST = [(-7.4, 0.55), (-2.1, 0.55), (1.7, 1.2)]
STAINS = [(-7.75, -0.85), (-2.3, -0.9), (-4.75, 1.42)]
SCRATCHES = [(0.95, -0.85), (2.55, -0.85), (3.75, 0.5)]
GARBAGE = [("apple_core.svg", -6.3, -3.7, (0.8, 1.0)), ("banana.svg", 4.1, -4.25, (1.1, 0.8)),
           ("can.svg", 7.2, -3.75, (1.1, 0.7))]
# Each tool is drawn beside its pivot (so in the box they stand side by side): its box follows it.
TOOLS = [("spanner.svg", -7.5, -3.95, -0.6), ("hammer.svg", -3.6, -4.0, -0.2),
         ("screwdriver.svg", 5.9, -3.95, 0.2), ("pliers.svg", 2.7, -4.0, 0.6)]
EXTINGUISHER_AT, CAP_AT = (-0.05, -3.45), (0.45, -4.1)


# ---- building blocks, from the scene-writing kit -------------------------------------------------

kit = Kit(ART, drag="TrainDrag", contact="TrainCollision")
sprite, thing, dirt, draggable = kit.sprite, kit.thing, kit.dirt, kit.tool
hint, spray = kit.hint, kit.spray


def train_dirt():
    pieces = [dirt(f"Mud{i}", (x, y), img, "Wiper", (1.0, 0.8)) for i, (img, x, y) in enumerate(MUD)]
    pieces += [dirt(f"ClothDust{i}", p, "dust_patch.svg", "ClothCleaner", (1.0, 0.9)) for i, p in enumerate(CLOTH_DUST)]
    # A stain is sprayed first: it turns from its dull tint to its own colours and its foam, clear
    # until then, comes up white over it. The second cloth wipes the foam off, the stain fading
    # along with it.
    pieces += [dirt(f"Stain{i}", p, "stain.svg", "Sprayer", (1.0, 1.0), color=[0.72, 0.66, 0.6, 1],
                    children=[dirt(f"StainSpot{i}", (0, 0), "stain_foam.svg", "ClothCleaner 1", (0.8, 0.8),
                                   order=SPOT, color=[1, 1, 1, 0])])
               for i, p in enumerate(STAINS)]
    pieces += [dirt(f"Scratch{i}", p, "scratch.svg", "Roller", (1.1, 1.0)) for i, p in enumerate(SCRATCHES)]
    return pieces


def hints():
    return ([hint(f"MudIndicator{i}", (x, y), "scratch_hint.svg") for i, (_, x, y) in enumerate(MUD)]
            + [hint(f"ScrachIndicator{i}", p, "scratch_hint.svg") for i, p in enumerate(SCRATCHES)]
            + [hint("WiperIndicator", (5.39, -1.97), "hint_ring.svg"),
               hint("DustBinIndicator", (1.9, -1.75), "place_hint.svg"),
               hint("BoxIndicator", (-1.74, -1.75), "place_hint.svg")])


def platform():
    """The bin waits off screen; the open box, the extinguisher, its cap, garbage and tools lie about."""
    out = [
        thing("DustBin", (OFF_RIGHT, -3.75), "bin_back.svg", CONTAINER, box(1.3, 1.6),
              children=[thing("BinFront", (0, 0), "bin_front.svg", FRONT)]),
        thing("ToolBox", BOX_AT, "toolbox_open.svg", CONTAINER, box(2.0, 1.0, offset=[0, 0.1])),
        thing("BoxFrontLayer", BOX_AT, "toolbox_front.svg", FRONT),
        thing("BoxClose", BOX_AT, "toolbox_closed.svg", CARRIED, box(1.8, 1.1), active=False),
        thing("FireCylender", EXTINGUISHER_AT, "extinguisher.svg", CARRIED + 1, box(0.7, 1.3)),
        thing("Cap", CAP_AT, "extinguisher_cap.svg", CARRIED + 2, box(0.7, 0.5)),
    ]
    # Items that share a name each lie in a holder of their own, so the director's lists can name them.
    out += [holder(f"Litter{i}", (x, y), draggable("Garbage", (0, 0), img, size, order=ITEM))
            for i, (img, x, y, size) in enumerate(GARBAGE)]
    out += [holder(f"Spare{i}", (x, y), draggable("Tools", (0, 0), img, (0.8, 1.5), order=ITEM, offset=[dx, 0]))
            for i, (img, x, y, dx) in enumerate(TOOLS)]
    return out


def holder(name, pos, item):
    return {"name": name, "position": [pos[0], pos[1], 0], "children": [item]}


def tools():
    return [
        draggable("Wiper", (OFF_RIGHT, -1.97), "wiper.svg", (1.4, 1.4)),
        draggable("ClothCleaner", (OFF_LEFT, -3.67), "cloth.svg", (1.3, 1.1)),
        # The box covers the bottle and the mist as drawn: the mist touching a stain sprays it.
        draggable("Sprayer", (OFF_LEFT, -3.61), "sprayer.svg", (2.65, 2.22),
                  children=[spray("Particles", (-1.3, 0.72), "spray_particles.svg", -3)], offset=[-0.625, 0.16]),
        draggable("ClothCleaner 1", (OFF_LEFT, -3.67), "cloth2.svg", (1.3, 1.1)),
        draggable("Roller", (OFF_LEFT, -3.67), "roller.svg", (1.5, 1.5)),
    ]


def director():
    t, d, h, p = "Tools/", "Dirt/", "Hints/", "Platform/"
    fields = {
        "Wiper": t + "Wiper", "DustBin": p + "DustBin", "ToolBox": p + "ToolBox", "BoxClose": p + "BoxClose",
        "BoxFrontLayer": p + "BoxFrontLayer", "FireCylender": p + "FireCylender", "Cap": p + "Cap",
        "DustCleaner": t + "ClothCleaner", "DustCleaner1": t + "ClothCleaner 1",
        "SprayerCleaner": t + "Sprayer", "Roller": t + "Roller",
        "TrainOpenDoor": "Train/TrainOpenDoor", "TrainCloseDoor": "Train/TrainCloseDoor",
        "Particles": t + "Sprayer/Particles", "DustBinIndicator": h + "DustBinIndicator",
        "WiperIndicator": h + "WiperIndicator", "BoxIndicator": h + "BoxIndicator",
        "NextScene": "Canvas/NextScene",
        "Mud": [d + f"Mud{i}" for i in range(len(MUD))],
        "garbage": [p + f"Litter{i}/Garbage" for i in range(len(GARBAGE))],
        "BoxTools": [p + f"Spare{i}/Tools" for i in range(len(TOOLS))],
        "ClothDustRemove": [d + f"ClothDust{i}" for i in range(len(CLOTH_DUST))],
        "SprayerDustRemove": [d + f"Stain{i}" for i in range(len(STAINS))],
        "ScrachDust": [d + f"Scratch{i}" for i in range(len(SCRATCHES))],
        "ScrachIndicator": [h + f"ScrachIndicator{i}" for i in range(len(SCRATCHES))],
        "MudIndicator": [h + f"MudIndicator{i}" for i in range(len(MUD))],
    }
    fields.update(SOUNDS)
    return {"name": "Main Camera", "position": [0, 0, -10], "components": [dict(type="TrainMain", **fields)]}


def scene():
    return [
        director(),
        {"name": "Landscape", "position": [0, 0, 0], "sprite": sprite("landscape.svg", 0, layer="Background")},
        {"name": "Train", "position": [0, 0, 0], "sprite": sprite("train.svg", 1, layer="Background"),
         "children": [
             thing("TrainOpenDoor", DOOR_AT, "door_open.svg", OPEN_DOOR, active=False),
             thing("TrainCloseDoor", DOOR_AT, "door_closed.svg", SHUT_DOOR),
         ]},
        {"name": "Dirt", "position": [0, 0, 0], "children": train_dirt()},
        {"name": "Hints", "position": [0, 0, 0], "children": hints()},
        {"name": "Platform", "position": [0, 0, 0], "children": platform()},
        {"name": "Tools", "position": [0, 0, 0], "children": tools()},
        kit.next_arrow_canvas("TrainMain"),
    ]


def main():
    write_scene(OUT, [
        "# The train. Written by tools/train_scene.py: change the script, then run it again.",
        "#",
        "# The wiper flies in to wipe the mud off the engine; then the bin comes for the garbage, the",
        "# tools go into the tool box, which rides into the wagon with the fire extinguisher and its",
        "# cap; a cloth, a sprayer, a second cloth and a roller clean the wagon; the arrow leads on.",
        "include: [pieces/sound_kit.yaml, pieces/bg_sound.yaml, pieces/classroom.yaml, pieces/settings_popup.yaml,",
        "          pieces/hint_hand.yaml, pieces/celebration.yaml]",
    ], scene())


if __name__ == "__main__":
    main()

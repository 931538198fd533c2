#!/usr/bin/env python3
"""Writes assets/levels/bathroom/scene.yaml: the bathroom level, from the layout below.

    python3 tools/bathroom_scene.py          # rewrites the scene file

The room, its dirt and the two close-up views follow the art's suggested layout
(assets/art/bathroom/MANIFEST.md). Where a tool works and where it leaves to are fixed by the
level's director; here each tool only gets its waiting place just off screen, on the side it
flies in from. Drawing order, back to front: the room ("Background"), dirt, hints, items, the
friend, tools ("Default" by order), then each close-up view above the whole room; a tool in the
hand draws on "DragLayer" above everything.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenekit"))
sys.dont_write_bytecode = True
from scenes import Kit, box, write_scene  # noqa: E402  (the scene-writing kit)

OUT = os.path.join(HERE, "..", "assets", "levels", "bathroom", "scene.yaml")
ART = "bathroom/"

# Drawing orders on "Default".
DIRT, SPOT, HINT, OUTLINE, ITEM, ITEM_TOP, MATE, TOOL = 10, 11, 20, 21, 30, 31, 35, 40
VIEW, VIEW_DIRT, VIEW_GERM, VIEW_TOOL = 50, 51, 55, 60
OFF_LEFT, OFF_RIGHT, OFF_BELOW = -11.0, 11.0, -6.6

# The clips the level plays (files in assets/sounds).
SOUNDS = {
    "VaccumSound": "vacuum_loop",
    "CleaningSound": "sponge",
    "MoppingSound": "wiper_squeak",
    "SpraySound": "spray_loop",
    "DustCleanSound": "brush_scrub",
    "RollerSound": "roller_loop",
    "NextArrowSound": "next_arrow",
    "GermSound": "pop",
}

# ---- building blocks, from the scene-writing kit -------------------------------------------------

kit = Kit(ART, drag="BathRoomDrag", contact="BathRoomCollision")
sprite, thing, dirt, tool = kit.sprite, kit.thing, kit.dirt, kit.tool
hint, outline, spray = kit.hint, kit.outline, kit.spray


def germ(name, pos, colour, speed):
    """A germ of a close-up view."""
    return kit.germ(name, pos, colour, speed, scale=1.4, order=VIEW_GERM)


# ---- the room ------------------------------------------------------------------------------------

VACUUM_DUST = [("dust.svg", -7.9, -2.7), ("dust2.svg", -6.5, -4.4), ("dust.svg", -3.6, -2.75),
               ("dust2.svg", -1.4, -4.45), ("dust.svg", 0.3, -2.75), ("dust2.svg", 2.7, -4.3),
               ("dust.svg", 3.0, -2.8), ("dust2.svg", 6.9, -2.65), ("dust.svg", 7.8, -4.3)]
FLOOR_DIRT = [(-7.4, -3.6), (-4.2, -4.45), (-1.3, -3.35), (4.4, -3.9), (7.0, -3.45)]
# The high stain sits below the ad strip along the top, not behind it; the one under the window
# leaves the wall above the shelf to the towels.
STAINS = [(-2.0, 0.95), (-0.1, 1.3), (0.45, 3.2), (2.5, 2.25), (7.8, 1.05)]
# The second web hangs above the mirror, a good unit clear of the gear in the screen's top-right
# corner: rubbing it never opens the settings.
COBWEBS = [("cobweb.svg", -8.09, 4.25), ("cobweb_right.svg", 5.3, 4.25)]
SCRATCHES = [(-8.0, 0.3), (-5.75, 0.6), (-6.7, -1.2)]


def room_dirt():
    pieces = [dirt("MirrorSmudge", (5, 2.45), "smudge.svg", "wipper", (2.3, 2.0), live=True)]
    pieces += [dirt(f"VeccumeDust{i}", (x, y), img, "Vaccum", (0.75, 0.75))
               for i, (img, x, y) in enumerate(VACUUM_DUST)]
    pieces += [dirt(f"ClothDust{i}", p, "floor_dirt.svg", "ClothCleaner", (1.0, 0.8))
               for i, p in enumerate(FLOOR_DIRT)]
    # A stain is sprayed first: it turns from its dull tint to its own colours and its foam, clear
    # until then, comes up white over it. The second cloth wipes the foam off, the stain fading
    # along with it.
    pieces += [dirt(f"Stain{i}", p, "stain.svg", "Sprayer", (1.0, 1.0), color=[0.72, 0.66, 0.6, 1],
                    children=[dirt(f"StainSpot{i}", (0, 0), "stain_foam.svg", "ClothCleaner (1)",
                                   (0.8, 0.8), order=SPOT, color=[1, 1, 1, 0])])
               for i, p in enumerate(STAINS)]
    pieces += [dirt(f"Cobweb{i}", (x, y), img, "Brush", (1.5, 1.4)) for i, (img, x, y) in enumerate(COBWEBS)]
    pieces += [dirt(f"Scratch{i}", p, "scratch.svg", "Roller", (1.1, 1.0)) for i, p in enumerate(SCRATCHES)]
    return pieces


def hints():
    spider = [hint(f"SpiderIndicator{i}", (x + (0.24 if x < 0 else -0.24), y - 1.5), "spider_hint.svg")
              for i, (_, x, y) in enumerate(COBWEBS)]
    scratch = [hint(f"ScrachIndicator{i}", p, "scratch_hint.svg") for i, p in enumerate(SCRATCHES)]
    return spider + scratch + [
        hint("BathSeatIndicator", (2, -0.5), "hint_ring.svg"),
        hint("BathTubIndicator", (-2.35, -0.6), "hint_ring.svg"),
        # The shelf's arrow points into the spots of all four items (its tip 0.45 below it).
        hint("LowerTowlIndicator", (-5.5, 3.9), "place_hint.svg"),
        outline("LowerTowel1", (-4.45, 2.41), "towel_lower_outline.svg"),
        outline("ShelfTowal1", (-4.45, 3.51), "towel_shelf_outline.svg"),
        outline("BathCleaner1", (-6.05, 2.6), "bottle_bath_outline.svg"),
        outline("SeatCleaner1", (-7.3, 2.49), "bottle_seat_outline.svg"),
    ]


def items():
    x = -2.88
    return [
        # Each is taken from a box over all of it as drawn (1.2 across at the least).
        tool("LowerTowel", (x, OFF_BELOW), "towel_lower.svg", (1.7, 1.2), order=ITEM),
        tool("ShelfTowal", (x, OFF_BELOW), "towel_shelf.svg", (1.5, 1.2), order=ITEM_TOP),
        tool("BathCleaner", (x, OFF_BELOW), "bottle_bath.svg", (1.2, 1.65), order=ITEM),
        tool("SeatCleaner", (x, OFF_BELOW), "bottle_seat.svg", (1.2, 1.45), order=ITEM),
    ]


# A sprayer's bottle (1.4 x 1.9 as drawn) and its mist (its droplets reach 0.65 either side of
# its centre, MIST_X to the side and MIST_Y up): one box over both, its centre SPRAYER_BOX_X
# towards the mist. The seat view's sprayer waits with the box just clear of the pink ring.
MIST_X, MIST_Y, MIST_REACH = 1.3, 0.72, 0.65
SPRAYER_BOX = (0.7 + MIST_X + MIST_REACH, 0.95 + MIST_Y + 0.55)
SPRAYER_BOX_X = (MIST_X + MIST_REACH - 0.7) / 2
SPRAYER_BOX_Y = (MIST_Y + 0.55 - 0.95) / 2


def tools():
    nozzle = {"name": "Vaccum", "position": [-0.92, -1.16, 0],
              "sprite": sprite("vacuum_nozzle.svg", TOOL + 1),
              "collider": box(1.1, 0.7)}
    return [
        tool("wipper", (OFF_RIGHT, -1.64), "wiper.svg", (1.4, 1.4)),
        # Taken by its body or its nozzle: the box reaches down over both.
        tool("VaccumMain", (OFF_RIGHT + 1, -1.64), "vacuum.svg", (2.2, 2.5), children=[nozzle],
             offset=[-0.1, -0.4]),
        tool("ClothCleaner", (OFF_LEFT, -3.14), "cloth.svg", (1.3, 1.1)),
        # The box covers the bottle and the mist as drawn: the mist touching a stain sprays it.
        tool("Sprayer", (OFF_RIGHT, -3.45), "sprayer.svg", SPRAYER_BOX,
             children=[spray("Particles", (-MIST_X, MIST_Y), "spray_particles.svg", -3)],
             offset=[-SPRAYER_BOX_X, SPRAYER_BOX_Y]),
        tool("ClothCleaner (1)", (OFF_LEFT, -3.14), "cloth2.svg", (1.3, 1.1)),
        tool("Brush", (OFF_LEFT, -3.23), "brush.svg", (1.2, 2.0)),
        tool("Roller", (OFF_LEFT, -3.31), "roller.svg", (1.5, 1.5)),
    ]


# ---- the close-up views --------------------------------------------------------------------------

# The top germ sits on the rim below the ad banner across the top, which would take a tap on it.
SEAT_GERMS = [((-3.9, 1.6), "lime"), ((3.9, 1.4), "violet"), ((-4.0, -1.7), "lime"), ((3.7, -1.8), "violet"),
              ((0.3, 3.1), "lime")]
TUB_GERMS = [((-4.4, 1.5), "lime"), ((-1.8, 2.3), "violet"), ((2.4, 2.2), "lime"), ((4.6, 0.9), "violet"),
             ((-3.2, -1.6), "lime"), ((3.0, -1.9), "violet")]


def seat_view():
    stain_spot = {"name": "BathStainSpot", "position": [0, 0.2, 0],
                  "sprite": sprite("bath_stain_spot.svg", VIEW_DIRT + 2)}
    return {"name": "BGMiniGame", "active": False, "position": [0, 0, 0],
            "sprite": sprite("seat_view.svg", VIEW),
            "children": [
                # Foam tinted a grimy pink: the spray turns it white.
                dirt("BathPinkLayer", (0, -0.8), "pink_layer.svg", "BathSprayer", (6.0, 4.2), order=VIEW_DIRT,
                     color=[0.93, 0.55, 0.68, 1]),
                dirt("BathStain", (0, 1.6), "bath_stain.svg", "BathBrush", (2.3, 1.5), order=VIEW_DIRT + 1,
                     children=[stain_spot]),
                dirt("BathDust", (0, -3.75), "seat_dust.svg", "BathClothCleaner", (3.2, 1.3),
                     order=VIEW_DIRT + 3),
            ] + [germ(f"SeatGerm{i}", p, c, 4 + i * 0.7) for i, (p, c) in enumerate(SEAT_GERMS)] + [
                tool("BathClothCleaner", (OFF_RIGHT, -2.5), "seat_cloth.svg", (1.3, 1.1), order=VIEW_TOOL),
                tool("BathSprayer", (OFF_LEFT, -2.8), "seat_sprayer.svg", SPRAYER_BOX, order=VIEW_TOOL,
                     children=[spray("BathParticles", (MIST_X, MIST_Y), "seat_spray_particles.svg", 3)],
                     offset=[SPRAYER_BOX_X, SPRAYER_BOX_Y]),
                tool("BathBrush", (OFF_RIGHT, -2), "seat_brush.svg", (1.2, 1.9), order=VIEW_TOOL),
            ]}


def tub_view():
    return {"name": "BathTubMiniGame", "active": False, "position": [0, 0, 0],
            "sprite": sprite("tub_view.svg", VIEW),
            "children": [
                # Drawn large at scale 1, so its gentle pulse to 0.98 stays gentle.
                dirt("BathStainGerm", (0.6, 0.1), "tub_stain_germ.svg", "BathTubBrush", (2.6, 1.8),
                     order=VIEW_DIRT, size=[2.88, 2.08]),
            ] + [germ(f"TubGerm{i}", p, c, 4 + i * 0.6) for i, (p, c) in enumerate(TUB_GERMS)] + [
                tool("BathTubBrush", (OFF_LEFT, -3.57), "tub_brush.svg", (1.6, 1.2), order=VIEW_TOOL),
            ]}


# ---- the director --------------------------------------------------------------------------------


def director():
    t, d, h, seat, tub = "Tools/", "Dirt/", "Hints/", "BGMiniGame/", "BathTubMiniGame/"
    fields = {
        "Wiper": t + "wipper", "Vaccum": t + "VaccumMain", "ClothCleaner": t + "ClothCleaner",
        "ClothCleaner1": t + "ClothCleaner (1)", "Sprayer": t + "Sprayer", "Brush": t + "Brush",
        "Roller": t + "Roller", "LowerTowel": "Items/LowerTowel", "ShelfTowal": "Items/ShelfTowal",
        "SeatCleaner": "Items/SeatCleaner", "BathCleaner": "Items/BathCleaner",
        "LowerTowel1": h + "LowerTowel1", "ShelfTowal1": h + "ShelfTowal1",
        "SeatCleaner1": h + "SeatCleaner1", "BathCleaner1": h + "BathCleaner1",
        "BathSprayer": seat + "BathSprayer", "BathDust": seat + "BathDust",
        "BathBrush": seat + "BathBrush", "BathClothClean": seat + "BathClothCleaner",
        "BathTubBrush": tub + "BathTubBrush",
        "VeccumeDustRemove": [d + f"VeccumeDust{i}" for i in range(len(VACUUM_DUST))],
        "ClothDust": [d + f"ClothDust{i}" for i in range(len(FLOOR_DIRT))],
        "SprayerDust": [d + f"Stain{i}" for i in range(len(STAINS))],
        "SpiderDust": [d + f"Cobweb{i}" for i in range(len(COBWEBS))],
        "SpiderIndicator": [h + f"SpiderIndicator{i}" for i in range(len(COBWEBS))],
        "ScrachDust": [d + f"Scratch{i}" for i in range(len(SCRATCHES))],
        "ScrachIndicator": [h + f"ScrachIndicator{i}" for i in range(len(SCRATCHES))],
        "BathSeatGerms": [seat + f"SeatGerm{i}" for i in range(len(SEAT_GERMS))],
        "BathTubGerms": [tub + f"TubGerm{i}" for i in range(len(TUB_GERMS))],
        "BathStainGerms": [tub + "BathStainGerm"],
        "BathSeat": "Room/BathSeat", "BathSeatIndicator": h + "BathSeatIndicator", "BGMiniGame": "BGMiniGame",
        "BathPinkLayer": seat + "BathPinkLayer", "BathStain": seat + "BathStain",
        "BathTubMiniGame": "BathTubMiniGame", "BathTubIndicator": h + "BathTubIndicator",
        "BathTub": "Room/BathTub", "LowerTowlIndicator": h + "LowerTowlIndicator",
        "NextScene": "Canvas/NextScene",
        "Particles": t + "Sprayer/Particles", "BathParticles": seat + "BathSprayer/BathParticles",
        "Mate": "Mate",
    }
    fields.update(SOUNDS)
    return {"name": "Main Camera", "position": [0, 0, -10],
            "components": [dict(type="BathRoomMain", **fields)]}



def scene():
    return [
        director(),
        {"name": "Room", "position": [0, 0, 0], "sprite": sprite("room.svg", 0, layer="Background"),
         "children": [
            thing("BathTub", (-2.35, -1), "tub.svg", 1, box(4.8, 2.4), layer="Background",
                  components=[{"type": "TapTarget"}]),
            thing("BathSeat", (2, -0.95), "toilet.svg", 1, box(2.0, 2.4), layer="Background",
                  components=[{"type": "TapTarget"}]),
        ]},
        {"name": "Dirt", "position": [0, 0, 0], "children": room_dirt()},
        {"name": "Hints", "position": [0, 0, 0], "children": hints()},
        {"name": "Items", "position": [0, 0, 0], "children": items()},
        thing("Mate", (1.08, OFF_BELOW), "mate.svg", MATE),
        {"name": "Tools", "position": [0, 0, 0], "children": tools()},
        seat_view(),
        tub_view(),
        kit.next_arrow_canvas("BathRoomMain"),
    ]


def main():
    write_scene(OUT, [
        "# The bathroom. Written by tools/bathroom_scene.py: change the script, then run it again.",
        "#",
        "# The wiper flies in first; every tool after it waits just off screen until the one before",
        "# has finished. Tapping the toilet and then the tub opens their close-ups, whose germs are",
        "# tapped away. The four items go onto the shelf; then the duck comes and the arrow leads on.",
        "include: [pieces/sound_kit.yaml, pieces/bg_sound.yaml, pieces/classroom.yaml, pieces/settings_popup.yaml,",
        "          pieces/hint_hand.yaml, pieces/celebration.yaml]",
    ], scene())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes assets/levels/puppy_bath/scene.yaml, the puppy's bath, from the art's layout.

    python3 assets/levels/puppy_bath/art.py && python3 assets/levels/puppy_bath/scene.py

Made with the scene-writing kit (tools/scenekit/scenes.py). The room is played by the level file
beside this script (level.yaml): where the tools come in and go, what wakes when, the spots. Here
every tool only gets its waiting place just off screen, and the puppy carries its dirt, so the dirt
moves with it as it shakes itself dry.

Drawing order, back to front: the garden ("Background"); on "Default" the tub's far wall, the tail,
the puppy, its happy face, the mud, the soap spots, their foam, the drops, the splash, the tub's
front, the outlines of the spots, and the tools and items.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scenekit"))
sys.path.insert(1, HERE)
sys.dont_write_bytecode = True
from art import LAYOUT  # noqa: E402  (the art's layout)
from scenes import Kit, box, write_scene  # noqa: E402  (the scene-writing kit)

OUT = os.path.join(HERE, "scene.yaml")
DIRECTOR = "PuppyBathMain"

KENNEL, TUB_BACK, TAIL, PUPPY, FACE, MUD, SOAP, FOAM, DROPS, SPLASH, TUB_SPLASH, TUB_FRONT = (
    1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16)
OUTLINE, ITEM, TOOL = 21, 30, 40
OFF_LEFT, OFF_RIGHT = -11.0, 11.0

SOUNDS = {
    "BrushSound": "brush_scrub",
    "SpraySound": "spray_loop",
    "ShowerSound": "shower_loop",
    "TowelSound": "sponge",
    "GiggleSound": "puppy_giggle",
    "ShakeSound": "puppy_shake",
    "SplashSound": "splash",
    "KnockSound": "knock",
    "NextArrowSound": "next_arrow",
}

kit = Kit("puppy_bath/", drag="PuppyBathDrag", contact="PuppyBathCollision")
sprite, thing, dirt, tool = kit.sprite, kit.thing, kit.dirt, kit.tool


def puppy_dirt():
    mud = [dirt(f"Mud{i}", p, "mud.svg" if i % 2 == 0 else "mud2.svg", "Brush", (0.9, 0.8), order=MUD)
           for i, p in enumerate(LAYOUT["mud"])]
    # A soap spot is sprayed first: its ring turns white and its foam, clear until then, puffs up
    # over it. The shower rinses the foam away, the ring fading along with it.
    # The soap spots show once the mud is off, so the brush's task stays the only one in sight.
    soap = [dirt(f"Soap{i}", p, "soap_spot.svg", "Sprayer", (1.0, 1.0), order=SOAP, color=[1, 1, 1, 0.8], active=False,
                 children=[dirt(f"Foam{i}", (0, 0), "foam.svg", "Shower", (0.9, 0.9), order=FOAM,
                                color=[1, 1, 1, 0])])
            for i, p in enumerate(LAYOUT["soap"])]
    drops = [dirt(f"Drops{i}", p, "drops.svg", "Towel", (0.9, 0.9), order=DROPS, active=False)
             for i, p in enumerate(LAYOUT["drops"])]
    return mud + soap + drops


def the_puppy():
    # Its box (off: it routes no presses) is where a tap on the puppy lands (level.yaml's taps); the
    # mud and the spots on its coat are parts of it, so a tap on them is a tap on the puppy too.
    return thing("Puppy", LAYOUT["puppy"], "puppy.svg", PUPPY, collider=box(3.4, 4.3, offset=[0, -0.1]),
                 children=[
        thing("Tail", (1.45, -1.1), "tail.svg", TAIL),
        dict(thing("WagTail", (1.45, -1.1), "tail.svg", TAIL, active=False),
             animation={"wiggle": 30, "wiggleSpeed": 9}),
        thing("HappyFace", (0, 0), "puppy_happy.svg", FACE, active=False),
        thing("Splash", (0, 0.4), "splash.svg", SPLASH, active=False),
    ] + puppy_dirt())


def spots():
    return [kit.outline("CollarSpot", LAYOUT["collar_spot"], "collar_outline.svg", OUTLINE),
            kit.outline("BallSpot", LAYOUT["ball_spot"], "ball_outline.svg", OUTLINE),
            kit.outline("BowlSpot", LAYOUT["bowl_spot"], "bowl_outline.svg", OUTLINE)]


def water(name, pos, image, speed):
    return {"name": name, "active": False, "position": [pos[0], pos[1], 0], "sprite": sprite(image, TOOL + 1),
            "particles": {"style": "spray", "count": 40, "speed": speed, "life": 0.5, "loop": True}}


def tools():
    return [
        tool("Brush", (OFF_LEFT, -3.0), "brush.svg", (1.3, 2.2)),
        # The box covers the bottle and the mist as drawn: the mist touching a soap spot sprays it.
        tool("Sprayer", (OFF_RIGHT, -1.5), "shampoo.svg", (2.65, 2.0), offset=[-0.6, 0.1],
             children=[water("SprayFan", (-1.3, 0.72), "spray_particles.svg", -3)]),
        tool("Shower", (OFF_RIGHT, -1.5), "shower.svg", (2.4, 2.2), offset=[-0.6, -0.2],
             children=[water("ShowerWater", (-0.45, 0.2), "shower_water.svg", -2)]),
        tool("Towel", (OFF_LEFT, -3.0), "towel.svg", (1.9, 1.4)),
        tool("Collar", (OFF_RIGHT, -0.9), "collar.svg", (1.5, 1.6), order=ITEM),
        tool("Ball", (OFF_RIGHT, -0.9), "ball.svg", (1.3, 1.3), order=ITEM),
        tool("Bowl", (OFF_RIGHT, -0.9), "bowl.svg", (1.9, 1.2), order=ITEM),
    ]


def director():
    p, t = "Puppy/", "Tools/"
    fields = {
        "Puppy": "Puppy", "Tail": p + "Tail", "WagTail": p + "WagTail", "HappyFace": p + "HappyFace",
        "Splash": p + "Splash", "TubBack": "TubBack", "TubSplash": "TubSplash", "KennelBone": "KennelBone",
        "Brush": t + "Brush", "Sprayer": t + "Sprayer", "Shower": t + "Shower", "Towel": t + "Towel",
        "SprayFan": t + "Sprayer/SprayFan", "ShowerWater": t + "Shower/ShowerWater",
        "Collar": t + "Collar", "Ball": t + "Ball", "Bowl": t + "Bowl",
        "CollarSpot": "Spots/CollarSpot", "BallSpot": "Spots/BallSpot", "BowlSpot": "Spots/BowlSpot",
        "NextScene": "Canvas/NextScene",
        "Mud": [p + f"Mud{i}" for i in range(len(LAYOUT["mud"]))],
        "Soap": [p + f"Soap{i}" for i in range(len(LAYOUT["soap"]))],
        "Drops": [p + f"Drops{i}" for i in range(len(LAYOUT["drops"]))],
    }
    fields.update(SOUNDS)
    return {"name": "Main Camera", "position": [0, 0, -10], "components": [dict(type=DIRECTOR, **fields)]}


def scene():
    tub, kennel = LAYOUT["tub"], LAYOUT["kennel"]
    return [
        director(),
        {"name": "Garden", "position": [0, 0, 0], "sprite": sprite("garden.svg", 0, layer="Background")},
        # Where the kennel and the tub are tapped: the bone sign's box reaches over the whole kennel,
        # the tub's far wall's over the water and the tub (where the puppy sits in front of it, the
        # puppy's answer comes first).
        thing("KennelBone", (kennel[0], kennel[1] + 0.82), "kennel_bone.svg", KENNEL,
              collider=box(3.6, 3.8, offset=[0, -0.85])),
        thing("TubBack", (tub[0], tub[1] + 0.9), "tub_back.svg", TUB_BACK, collider=box(5.8, 3.6, offset=[0, -1.25])),
        the_puppy(),
        thing("TubSplash", (tub[0], tub[1] + 0.85), "tub_splash.svg", TUB_SPLASH, active=False, scale=[0.6, 0.6, 1]),
        thing("TubFront", tub, "tub_front.svg", TUB_FRONT),
        {"name": "Spots", "position": [0, 0, 0], "children": spots()},
        {"name": "Tools", "position": [0, 0, 0], "children": tools()},
        kit.next_arrow_canvas(DIRECTOR),
    ]


def main():
    write_scene(OUT, [
        "# The puppy's bath. Written by assets/levels/puppy_bath/scene.py: change the script, then run it",
        "# again. The room is played by level.yaml beside it.",
        "#",
        "# A muddy, happy puppy sits in a garden tub: brush the mud off, shampoo it with the sprayer,",
        "# rinse the foam off with the shower, dry it with the towel, then hang up its collar, put its",
        "# ball in the basket and its bowl on the mat; it shakes itself and wags, and the arrow leads on.",
        "include: [pieces/sound_kit.yaml, pieces/bg_sound.yaml, pieces/classroom.yaml, pieces/settings_popup.yaml,",
        "          pieces/hint_hand.yaml, pieces/celebration.yaml]",
    ], scene())


if __name__ == "__main__":
    main()

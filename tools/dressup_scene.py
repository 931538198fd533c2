#!/usr/bin/env python3
"""Writes assets/scenes/dressup.yaml: the dress-up room, from its layout.

    python3 tools/dressup_scene.py          # rewrites the scene file

The character stands on the left, every piece of it on one shared canvas (see
tools/dressup_art/layout.py), back to front: the body, trousers, shoes, shirt, glasses. Its own
pyjamas and slippers show until something is chosen instead; the garments to be chosen start
invisible (alpha 0) and turn white when picked. On the right, a wooden wardrobe holds a row of
four tabs and, under them, the grid of the tab that was pressed last. Each kind of clothes is one
group in the scene, its tab then its grid, so the built-in player taps a tab and then an item of
that grid, kind by kind; a kind once chosen is done for it and for the hint hand, which comes after
a quiet spell to tap the next kind's tab (or its item, when that grid shows already).
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "dressup_art"))
sys.path.insert(1, os.path.join(HERE, "scenekit"))
import clothes  # noqa: E402
import layout  # noqa: E402
from scenes import write_scene  # noqa: E402  (the scene-writing kit)

OUT = os.path.join(HERE, "..", "assets", "scenes", "dressup.yaml")
ART = "dressup/"

# Drawing orders of the character's pieces on "Default", back to front.
BODY, OWN_PANTS, PANTS, OWN_SHOES, SHOES, LEFT_SHOES, OWN_SHIRT, SHIRT, GLASSES = 10, 20, 21, 30, 31, 32, 40, 41, 50
INVISIBLE = [1, 1, 1, 0]

# kind, its grid's operation, its list, its garments
KINDS = [
    ("Pants", "PantChangeGrid", clothes.PANTS, "pants"),
    ("Shirts", "ShirtChangeGrid", clothes.SHIRTS, "shirt"),
    ("Shoes", "ShoesChangeGrid", clothes.SHOES, "shoes"),
    ("Glasses", "GlassesChangeGrid", clothes.GLASSES, "glasses"),
]

CHAR = "Character/"


def art(name):
    return ART + name


def piece(name, image, order, **extra):
    """A piece of the character, at the character's pivot."""
    o = {"name": name, "position": [0, 0, 0]}
    active = extra.pop("active", None)
    if active is not None:
        o["active"] = active
    o["sprite"] = {"image": art(image), "layer": "Default", "order": order, **extra}
    return o


def stem(name):
    return name.split(".")[0]


def character():
    shirts = [piece(f"Shirt{i}", f, SHIRT, active=False) for i, f in enumerate(clothes.SHIRTS)]
    return {"name": "Character", "position": [*layout.CHARACTER, 0], "children": [
        piece("Body", "body.svg", BODY),
        piece("CharacterPent", "pyjama_bottoms.svg", OWN_PANTS),
        piece("Pent", clothes.PANTS[0], PANTS, color=INVISIBLE),
        piece("CharacterShoes", "slippers.svg", OWN_SHOES),
        piece("RightShoes", clothes.SHOES[0], SHOES, color=INVISIBLE),
        # Each pair of shoes is one picture on the right shoe; the left one stays out of sight.
        piece("LeftShoes", clothes.SHOES[0], LEFT_SHOES, active=False, color=INVISIBLE),
        piece("CharacterShirt", "pyjama_top.svg", OWN_SHIRT),
        {"name": "Shirt", "position": [0, 0, 0], "children": shirts},
        piece("Glass", clothes.GLASSES[0], GLASSES, color=INVISIBLE),
    ]}


def call(method, arg=None):
    c = {"object": "Main Camera", "component": "DressUpMain", "call": method}
    if arg is not None:
        c["arg"] = arg
    return c


def kind_group(k, name, method, files, kind):
    """A tab and its grid. Only the first grid shows at the start."""
    tab_x = layout.TAB_XS[k]
    items = []
    for i, f in enumerate(files):
        x = layout.ITEM_XS[i % 2]
        y = layout.ITEM_YS[i // 2]
        item = {"name": stem(f), "position": [x, y, 0], "sprite": {"image": art("button_" + f)},
                "ui": {"size": list(layout.ITEM_SIZE)}, "button": {"onClick": [call(method, i)]},
                # A garment can be dragged onto the child, too: dropped on the figure it dresses.
                "components": [{"type": "DragToPick", "Onto": CHAR + "Body"}]}
        if i == k % len(files):  # the built-in player picks a different item in each grid
            item["components"].append({"type": "TapTarget", "Taps": 1})
        items.append(item)
    ring = {"name": "Ring", "position": [tab_x, layout.TAB_Y, 0], "sprite": {"image": art("tab_ring.svg")},
            "ui": {"size": [layout.TAB_SIZE[0] + 0.3, layout.TAB_SIZE[1] + 0.3]}}
    grid = {"name": "Grid", "position": [0, 0, 0], "children": [ring] + items}
    if k:
        grid["active"] = False
    tab = {"name": "Tab", "position": [tab_x, layout.TAB_Y, 0], "sprite": {"image": art(f"tab_{kind}.svg")},
           "ui": {"size": list(layout.TAB_SIZE)}, "button": {"onClick": [call("ChangingGrid", k)]},
           # Nothing to tap while its grid shows already: the helpers go on to the grid's items.
           "components": [{"type": "TapTarget", "Taps": 1, "Shows": f"Wardrobe/{name}/Grid"}]}
    return {"name": name, "position": [0, 0, 0], "children": [tab, grid]}


def director():
    fields = {
        "InsertGrid": [f"Wardrobe/{name}/Grid" for name, *_ in KINDS],
        "PentArray": [art(f) for f in clothes.PANTS],
        "ShoesArray": [art(f) for f in clothes.SHOES],
        "GlassArray": [art(f) for f in clothes.GLASSES],
        "ShirtArray": [f"{CHAR}Shirt/Shirt{i}" for i in range(len(clothes.SHIRTS))],
        "Pent": CHAR + "Pent",
        "Shirt": CHAR + "Shirt",
        "RightShoes": CHAR + "RightShoes",
        "LeftShoes": CHAR + "LeftShoes",
        "Glass": CHAR + "Glass",
        "CharacterPent": CHAR + "CharacterPent",
        "CharacterShirt": CHAR + "CharacterShirt",
        "CharacterShoes": CHAR + "CharacterShoes",
        "NextScene": "Wardrobe/NextScene",
        "NextArrowSound": "next_arrow",
    }
    return {"name": "Main Camera", "position": [0, 0, -10],
            "components": [dict(type="DressUpMain", **fields)]}


def scene():
    wx, wy = layout.WARDROBE[:2]
    return [
        director(),
        {"name": "Room", "position": [0, 0, 0],
         "sprite": {"image": art("room.svg"), "layer": "Background", "order": 0}},
        {"name": "WardrobeBoard", "position": [wx, wy, 0],
         "sprite": {"image": art("wardrobe.svg"), "layer": "Background", "order": 1}},
        character(),
        {"name": "Wardrobe", "position": [0, 0, 0], "children": [
            *[kind_group(k, *row) for k, row in enumerate(KINDS)],
            {"name": "NextScene", "active": False, "position": [*layout.NEXT_ARROW, 0],
             "sprite": {"image": "ui/next_arrow.svg"},
             "ui": {"size": [1.8, 1.6]},
             "button": {"onClick": [call("NextSceneLoading")]},
             "animation": {"wiggle": 6, "wiggleSpeed": 5},
             "components": [{"type": "TapTarget", "Next": True}]},
        ]},
    ]


def main():
    write_scene(OUT, [
        "# The dress-up room. Written by tools/dressup_scene.py: change the script, then run it again.",
        "#",
        "# The child starts in pyjamas and slippers. A tab shows its grid; every picture in a grid",
        "# dresses the character at once. Once trousers, a shirt, shoes and glasses have each been",
        "# chosen, the arrow appears and leads on; the clothes can still be changed at will.",
        "include: [pieces/sound_kit.yaml, pieces/bg_sound.yaml, pieces/classroom.yaml, pieces/settings_popup.yaml,",
        "          pieces/hint_hand.yaml, pieces/celebration.yaml]",
    ], scene())


if __name__ == "__main__":
    main()

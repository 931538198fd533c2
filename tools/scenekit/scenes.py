"""The scene-writing kit's scene half: a small YAML writer for the game's scene files, and the
building blocks every level's scene script makes its objects with. A level makes its own `Kit`,
naming the folder its art lies in and its tool and dirt components:

    kit = Kit("train/", drag="TrainDrag", contact="TrainCollision")
    kit.tool("Wiper", (OFF_RIGHT, -1.97), "wiper.svg", (1.4, 1.4))

Drawing orders on "Default" that every level keeps: dirt 10, hints 20, outlines 21, tools 40.
"""

import re

DIRT, HINT, OUTLINE, TOOL = 10, 20, 21, 40

# ---- a small YAML writer -------------------------------------------------------------------------

PLAIN = re.compile(r"^[A-Za-z_][A-Za-z0-9_ ./()-]*$")


def scalar(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, (int, float)):
        return num(v)
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(scalar(x) for x in v) + "]"
    if isinstance(v, dict):
        return "{" + ", ".join(f"{k}: {scalar(x)}" for k, x in v.items()) + "}"
    s = str(v)
    return s if PLAIN.match(s) and not s.endswith(" ") else '"' + s.replace('"', '\\"') + '"'


def num(v):
    if isinstance(v, int):
        return str(v)
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def emit(obj, indent, out):
    pad = " " * indent
    first = True
    for key in ("name", "active", "position", "scale", "sprite", "collider", "ui", "button",
                "particles", "animation"):
        if key in obj:
            out.append(f"{pad}{'- ' if first else '  '}{key}: {scalar(obj[key])}")
            first = False
    if obj.get("components"):
        out.append(f"{pad}  components:")
        for comp in obj["components"]:
            lead = True
            for k, v in comp.items():
                key = f"{pad}    {'- ' if lead else '  '}{k}:"
                lead = False
                if isinstance(v, list) and len(v) > 2:  # long lists of paths, one a line
                    out.append(key)
                    out.extend(f"{pad}        - {scalar(x)}" for x in v)
                else:
                    out.append(f"{key} {scalar(v)}")
    if obj.get("children"):
        out.append(f"{pad}  children:")
        for child in obj["children"]:
            emit(child, indent + 4, out)


def write_scene(path, head, objects):
    """Writes a scene file: the head lines (comments and includes), then every object."""
    out = list(head) + ["objects:"]
    for obj in objects:
        emit(obj, 2, out)
        out.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out).rstrip() + "\n")


# ---- building blocks -----------------------------------------------------------------------------


def box(w, h, enabled=False, offset=None):
    """A box collider, off unless said."""
    c = {"box": [w, h]}
    if offset:
        c["offset"] = offset
    c["enabled"] = enabled
    return c


class Kit:
    """The building blocks of one level's scene: its art folder and its tool and dirt components."""

    box = staticmethod(box)

    def __init__(self, art, drag=None, contact=None):
        self.art, self.drag, self.contact = art, drag, contact

    def sprite(self, image, order, layer="Default", **extra):
        s = {"image": self.art + image, "layer": layer, "order": order}
        s.update(extra)
        return s

    def thing(self, name, pos, image=None, order=0, collider=None, scale=None, active=None, children=None,
              components=None, **extra):
        o = {"name": name, "position": [pos[0], pos[1], 0]}
        if active is not None:
            o["active"] = active
        if scale is not None:
            o["scale"] = scale
        if image:
            o["sprite"] = self.sprite(image, order, **extra)
        if collider:
            o["collider"] = collider
        if children:
            o["children"] = children
        if components:
            o["components"] = components
        return o

    def dirt(self, name, pos, image, tool, collider, order=DIRT, live=False, children=None, **extra):
        """A piece of dirt, cleaned by the tool whose object is named `tool`; dead until its task
        unless `live`."""
        return self.thing(name, pos, image, order, box(*collider, enabled=live), children=children,
                          components=[{"type": self.contact, "MyObjectName": tool}], **extra)

    def tool(self, name, wait, image, collider, order=TOOL, children=None, offset=None, drag=True, **extra):
        """A tool or item, waiting at `wait` with its collider off until the director brings it in."""
        return self.thing(name, wait, image, order, box(*collider, offset=offset), children=children,
                          components=[{"type": self.drag}] if drag else None, **extra)

    def hint(self, name, pos, image, order=HINT, children=None):
        return self.thing(name, pos, image, order, active=False, children=children)

    def outline(self, name, pos, image, order=OUTLINE):
        return self.thing(name, pos, image, order, shown=False)

    def germ(self, name, pos, colour, speed, scale, order):
        """A germ of a close-up view: a tap target that wiggles until it is tapped away."""
        return {"name": name, "position": [pos[0], pos[1], 0], "scale": scale,
                "sprite": self.sprite(f"germ_{colour}.svg", order),
                "collider": box(0.9, 1.0, enabled=True),
                "animation": {"wiggle": 9, "wiggleSpeed": speed},
                "components": [{"type": "TapTarget"}]}

    def spray(self, name, pos, image, speed, order=TOOL + 1):
        """Spray fan and droplets in front of a sprayer's nozzle, shown while the sprayer is held."""
        return {"name": name, "active": False, "position": [pos[0], pos[1], 0],
                "sprite": self.sprite(image, order),
                "particles": {"style": "spray", "count": 40, "speed": speed, "life": 0.5, "loop": True}}

    def next_arrow_canvas(self, director):
        """The canvas with the level's next arrow, hidden until the director shows it."""
        return {"name": "Canvas", "position": [0, 0, 0], "children": [
            {"name": "NextScene", "active": False, "position": [7.7, -4, 0],
             "sprite": self.sprite("next_arrow.svg", 0),
             "ui": {"size": [1.8, 1.6]},
             "button": {"onClick": [{"object": "Main Camera", "component": director,
                                     "call": "NextSceneLoading"}]},
             "animation": {"wiggle": 6, "wiggleSpeed": 5},
             "components": [{"type": "TapTarget", "Next": True}]},
        ]}

"""The scene-writing kit's scene half: a small YAML writer for the game's scene files, and the
building blocks every level's scene script makes its objects with. A level makes its own `Kit`,
naming the folder its art lies in and its tool and dirt components:

    kit = Kit("train/", drag="TrainDrag", contact="TrainCollision")
    kit.tool("Wiper", (OFF_RIGHT, -1.97), "wiper.svg", (1.4, 1.4))

Drawing orders on "Default" that every level keeps: dirt 10, hints 20, outlines 21, tools 40.
"""

import math
import re
from pathlib import Path

DIRT, HINT, OUTLINE, TOOL = 10, 20, 21, 40

ART_DIR = Path(__file__).resolve().parents[2] / "assets" / "art"
MIN_GRAB = 1.0  # units across a grab box is at least, as placed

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
    """Writes a scene file: the head lines (comments and includes), then every object. Every
    target a child presses (an item, a tool, a tap target) gets a grab box that holds its drawing."""
    out = list(head) + ["objects:"]
    for obj in objects:
        fit_grab_boxes(obj, siblings=objects)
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


def drawn_rect(image):
    """The rectangle a drawing covers around its pivot, in units, as the game reads it from the
    SVG's viewBox (100 pixels a unit, y up)."""
    text = (ART_DIR / image).read_text(encoding="utf-8")
    m = re.search(r"""viewBox\s*=\s*["']([^"']*)["']""", text)
    x, y, w, h = (float(v) for v in m.group(1).replace(",", " ").split())
    return x / 100, -(y + h) / 100, (x + w) / 100, -y / 100


def grab_box(image, size, offset, scale):
    """A grab box that holds the whole drawing (a press anywhere on what is drawn takes the item)
    and is at least MIN_GRAB units across as placed (with the game's forgiving reach of half a
    unit round it, a small finger finds a 2-unit target): the given box grown to that. Returns
    width, height and offset, in whole hundredths, rounded outwards."""
    ox, oy = offset or (0, 0)
    x0, y0, x1, y1 = drawn_rect(image)
    sides = []
    for lo, hi, c, half, k in ((x0, x1, ox, size[0] / 2, 0), (y0, y1, oy, size[1] / 2, 1)):
        lo, hi = math.floor(min(lo, c - half) * 100 + 1e-6), math.ceil(max(hi, c + half) * 100 - 1e-6)
        least = math.ceil(MIN_GRAB / scale_of(scale, k) * 100 - 1e-6)
        if hi - lo < least:
            grow = least - (hi - lo)
            lo, hi = lo - grow // 2, hi + grow - grow // 2
        hi += (hi - lo) % 2  # an even width keeps the middle on a hundredth
        sides.append((hi - lo, (lo + hi) // 2))
    (w, cx), (h, cy) = sides
    moved = offset or cx or cy
    return w / 100, h / 100, ([cx / 100, cy / 100] if moved else None)


def scale_of(scale, k):
    if isinstance(scale, (list, tuple)):
        return abs(scale[k])
    return abs(scale or 1)


# The components that make an object a target to press: tap targets and every level's drag
# component (each Kit adds its own).
TARGET_TYPES = {"TapTarget"}


def is_target(obj):
    return bool({k.get("type") for k in obj.get("components") or []} & TARGET_TYPES)


def box_rect(obj, c, scale):
    """Where a box collider lies in its parent's units."""
    (x, y), (ox, oy) = obj["position"][:2], c.get("offset") or (0, 0)
    sx, sy = scale_of(obj.get("scale", 1), 0), scale_of(obj.get("scale", 1), 1)
    w, h = c["box"]
    return x + (ox - w / 2) * sx, y + (oy - h / 2) * sy, x + (ox + w / 2) * sx, y + (oy + h / 2) * sy


def buttons_on(obj, siblings):
    """The boxes of the small tap targets beside it that lie on its drawing (the oven's button on
    the oven, not the other oven door), in its own units. (Tools that wait in one spot off screen
    are never about at once, so only tap targets count.)"""
    x, y = obj["position"][:2]
    sx, sy = scale_of(obj.get("scale", 1), 0), scale_of(obj.get("scale", 1), 1)
    x0, y0, x1, y1 = drawn_rect(obj["sprite"]["image"])
    d = (x + x0 * sx, y + y0 * sy, x + x1 * sx, y + y1 * sy)
    out = []
    for other in siblings:
        c = other.get("collider")
        taps = any(k.get("type") == "TapTarget" for k in other.get("components") or [])
        if other is obj or not isinstance(c, dict) or "box" not in c or not taps:
            continue
        b = box_rect(other, c, 1)
        small = not other.get("sprite") or area(drawn_rect(other["sprite"]["image"])) < area(d) / 4
        if small and d[0] <= b[0] and b[2] <= d[2] and d[1] <= b[1] and b[3] <= d[3]:
            out.append(((b[0] - x) / sx, (b[1] - y) / sy, (b[2] - x) / sx, (b[3] - y) / sy))
    return out


def area(r):
    return (r[2] - r[0]) * (r[3] - r[1])


def leave_out(c, button):
    """Cuts the box back on the one side that loses least, so it stops where the button begins: a
    press on the button is the button's."""
    w, h = c["box"]
    ox, oy = c.get("offset") or (0, 0)
    x0, y0, x1, y1 = ox - w / 2, oy - h / 2, ox + w / 2, oy + h / 2
    gap = 0.02  # a hair between them: a press on the edge is the button's alone
    bx0, by0, bx1, by1 = button[0] - gap, button[1] - gap, button[2] + gap, button[3] + gap
    if bx1 <= x0 or x1 <= bx0 or by1 <= y0 or y1 <= by0:
        return
    cuts = [((y1 - by0) * w, (x0, y0, x1, by0)), ((by1 - y0) * w, (x0, by1, x1, y1)),
            ((x1 - bx0) * h, (x0, y0, bx0, y1)), ((bx1 - x0) * h, (bx1, y0, x1, y1))]
    x0, y0, x1, y1 = min(cuts, key=lambda cut: cut[0])[1]
    c["box"] = [round(x1 - x0, 2), round(y1 - y0, 2)]
    c["offset"] = [round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)]
    if "enabled" in c:
        c["enabled"] = c.pop("enabled")


def fit_grab_boxes(obj, scale=(1, 1), siblings=()):
    """Grows the grab box of every target in the tree under `obj` (see grab_box), leaving out a
    button that lies on its drawing; `scale` is what its parents scale it by, `siblings` the
    objects beside it."""
    own = obj.get("scale", 1)
    scale = (scale[0] * scale_of(own, 0), scale[1] * scale_of(own, 1))
    sprite = obj.get("sprite")
    boxes = obj.get("collider")
    boxes = boxes if isinstance(boxes, list) else [boxes] if boxes else []
    if sprite and "size" not in sprite and "pivot" not in sprite and is_target(obj):
        buttons = buttons_on(obj, siblings)
        for c in boxes:
            if "box" not in c:
                continue
            w, h, offset = grab_box(sprite["image"], c["box"], c.get("offset"), scale)
            c["box"] = [w, h]
            if offset is not None:
                c["offset"] = offset
                if "enabled" in c:
                    c["enabled"] = c.pop("enabled")  # keep the key order the files have
            for button in buttons:
                leave_out(c, button)
    children = obj.get("children") or []
    for child in children:
        fit_grab_boxes(child, scale, children)


class Kit:
    """The building blocks of one level's scene: its art folder and its tool and dirt components."""

    box = staticmethod(box)

    def __init__(self, art, drag=None, contact=None):
        self.art, self.drag, self.contact = art, drag, contact
        if drag:
            TARGET_TYPES.add(drag)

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

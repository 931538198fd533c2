#!/usr/bin/env python3
"""svg_check: catches art that the game's SVG rasterizer would draw wrong or place wrong.

  svg_check.py FILE.svg...    prints one line per problem, exits 1 if there was any

Checks: the root's width/height equal the viewBox size and the viewBox is centred on the pivot
(-W/2 -H/2 W H, the sprite convention); no elements the rasterizer ignores (use, clip paths,
masks, filters, text, images, style sheets); gradient coordinates given as percentages or in
user space, since plain fractions such as x2="1" draw as a hard step instead of a blend.
"""
import re
import sys
import xml.etree.ElementTree as ET

IGNORED = {"use", "clipPath", "mask", "filter", "text", "tspan", "image", "style", "symbol",
           "pattern", "foreignObject", "marker"}
GRADIENT_COORDS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def check(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"{path}: not well-formed: {e}"]
    if local(root.tag) != "svg":
        return [f"{path}: root is <{local(root.tag)}>, not <svg>"]
    box = [float(v) for v in re.split(r"[\s,]+", root.get("viewBox", "").strip()) if v]
    if len(box) != 4:
        problems.append(f"{path}: root has no viewBox")
    else:
        x, y, w, h = box
        if abs(x + w / 2) > 0.01 or abs(y + h / 2) > 0.01:
            problems.append(f"{path}: viewBox {x:g} {y:g} {w:g} {h:g} is not centred (want {-w / 2:g} {-h / 2:g})")
        for attr, want in (("width", w), ("height", h)):
            got = root.get(attr)
            if got is None or abs(float(re.sub(r"px$", "", got)) - want) > 0.01:
                problems.append(f"{path}: {attr}={got} but the viewBox says {want:g}")
    for el in root.iter():
        tag = local(el.tag)
        if tag in IGNORED:
            problems.append(f"{path}: <{tag}> is ignored by the game's rasterizer")
        if tag in ("linearGradient", "radialGradient") and el.get("gradientUnits") != "userSpaceOnUse":
            for attr in GRADIENT_COORDS:
                v = el.get(attr)
                if v is not None and not v.strip().endswith("%"):
                    problems.append(f'{path}: gradient "{el.get("id")}" {attr}="{v}": use a percentage')
    return problems


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    problems = [p for path in argv[1:] for p in check(path)]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""svg_compose: lays art files out on one flat SVG, the way a screen places its sprites, so a
whole screen can be looked at with svg_preview before the scene exists.

  svg_compose.py OUT.svg WIDTH HEIGHT PIECE...

WIDTH and HEIGHT are world units; the picture is centred on world (0, 0) with y pointing up.
A PIECE is one of
  FILE.svg@X,Y[,SCALE]          the file's pivot put at world (X, Y)
  rect@X,Y,W,H,COLOR[,OPACITY]  a plain rectangle centred at (X, Y), for veils and dimming
The pieces are copied inline (the game's rasterizer has no <use>), later pieces on top.
Gradient ids are prefixed per piece so two files may use the same id.
"""
import re
import sys

PX = 100  # art is drawn at 100 px per world unit


def inline(path, x, y, scale, n):
    text = open(path, encoding="utf-8").read()
    body = re.search(r"<svg\b[^>]*>(.*)</svg>", text, re.S)
    if not body:
        sys.exit(f"{path}: no <svg> root")
    inner = body.group(1)
    inner = re.sub(r'\bid="([^"]+)"', lambda m: f'id="p{n}_{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#p{n}_{m.group(1)})", inner)
    return (f'  <g transform="translate({x * PX:g} {-y * PX:g}) scale({scale:g})">'
            f"<!-- {path} -->{inner}</g>\n")


def rect(args):
    x, y, w, h = (float(v) for v in args[:4])
    color = args[4]
    opacity = float(args[5]) if len(args) > 5 else 1.0
    return (f'  <rect x="{(x - w / 2) * PX:g}" y="{(-y - h / 2) * PX:g}" width="{w * PX:g}" '
            f'height="{h * PX:g}" fill="{color}" opacity="{opacity:g}"/>\n')


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    out, width, height = argv[1], float(argv[2]), float(argv[3])
    w, h = width * PX, height * PX
    parts = []
    for n, piece in enumerate(argv[4:]):
        name, _, at = piece.partition("@")
        args = at.split(",")
        if name == "rect":
            parts.append(rect(args))
        else:
            x, y = float(args[0]), float(args[1])
            scale = float(args[2]) if len(args) > 2 else 1.0
            parts.append(inline(name, x, y, scale, n))
    with open(out, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
                f'viewBox="{-w / 2:g} {-h / 2:g} {w:g} {h:g}">\n')
        f.writelines(parts)
        f.write("</svg>\n")


if __name__ == "__main__":
    main(sys.argv)

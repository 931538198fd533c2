"""Writes the kitchen's SVG art into assets/art/kitchen/: python3 tools/kitchen_art/build.py

The food and the oven view are drawn by the second half's module (second_half.py, when present)
into their own folders."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import appliances  # noqa: E402
import dirt  # noqa: E402
import fridge  # noqa: E402
import garbage  # noqa: E402
import hints  # noqa: E402
import room  # noqa: E402
import tools  # noqa: E402

MODULES = [room, fridge, appliances, garbage, tools, dirt, hints]
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "kitchen")

# what the game's rasterizer ignores or draws wrong; a drawing that uses one is a mistake
UNSUPPORTED = ("<use", "<clipPath", "clip-path", "<mask", "<filter", "<text", "rgba(", "<image")


def all_art():
    for m in MODULES:
        for name, (make, what) in m.ART.items():
            yield name, make(), what


def write(out, rows, title, script="tools/kitchen_art/build.py"):
    """Writes each (name, art, what) row's SVG into `out`, and the folder's MANIFEST.md."""
    os.makedirs(out, exist_ok=True)
    lines = [title, "", f"Written by {script}. Drawn at 100 px per world unit, "
             "pivot at the middle unless said.", "", "| file | size (px) | what |", "|---|---|---|"]
    for name, art, what in rows:
        svg = art.text()
        bad = [u for u in UNSUPPORTED if u in svg]
        if bad:
            sys.exit(f"{name}: uses {', '.join(bad)}")
        with open(os.path.join(out, name), "w") as f:
            f.write(svg)
        lines.append(f"| {name} | {art.w:g} x {art.h:g} | {what} |")
    with open(os.path.join(out, "MANIFEST.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    write(OUT, all_art(), "# Kitchen art")


if __name__ == "__main__":
    main()

"""Writes the kitchen's SVG art into assets/art/kitchen/: python3 tools/kitchen_art/build.py

The food and the oven view are drawn by the second half's module (second_half.py, when present)
into their own folders."""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "scenekit"))  # the scene-writing kit: svgkit, artwrite
sys.path.insert(2, os.path.join(HERE, "..", "bathroom_art"))  # the bathroom's drawings
import appliances  # noqa: E402
import artwrite  # noqa: E402
import dirt  # noqa: E402
import fridge  # noqa: E402
import garbage  # noqa: E402
import hints  # noqa: E402
import room  # noqa: E402
import tools  # noqa: E402

MODULES = [room, fridge, appliances, garbage, tools, dirt, hints]
OUT = os.path.join(HERE, "..", "..", "assets", "art", "kitchen")


def write(out, rows, title, script="tools/kitchen_art/build.py"):
    """Writes each (name, art, what) row's SVG into `out`, and the folder's MANIFEST.md."""
    rows = list(rows)
    artwrite.write_svgs(out, rows)
    lines = [title, "", f"Written by {script}. Drawn at 100 px per world unit, "
             "pivot at the middle unless said.", "", "| file | size (px) | what |", "|---|---|---|"]
    for name, art, what in rows:
        lines.append(f"| {name} | {art.w:g} x {art.h:g} | {what} |")
    with open(os.path.join(out, "MANIFEST.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    write(OUT, artwrite.all_art(MODULES), "# Kitchen art")


if __name__ == "__main__":
    main()

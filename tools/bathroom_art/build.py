"""Writes the bathroom's SVG art into assets/art/bathroom/: python3 tools/bathroom_art/build.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "scenekit"))  # the scene-writing kit: svgkit, artwrite
import artwrite  # noqa: E402
import dirt  # noqa: E402
import extras  # noqa: E402
import manifest  # noqa: E402
import room  # noqa: E402
import items  # noqa: E402
import tools  # noqa: E402
import views  # noqa: E402

MODULES = [room, tools, items, dirt, extras, views]
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "bathroom")


def all_art():
    return artwrite.all_art(MODULES)


def main():
    rows = list(all_art())
    artwrite.write_svgs(OUT, rows)
    with open(os.path.join(OUT, "MANIFEST.md"), "w") as f:
        f.write(manifest.text(rows))


if __name__ == "__main__":
    main()

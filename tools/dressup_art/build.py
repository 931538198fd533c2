"""Writes the dress-up room's SVG art into assets/art/dressup/: python3 tools/dressup_art/build.py

Drawing helpers come from the scene-writing kit (tools/scenekit), shared by import."""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "scenekit"))  # the scene-writing kit: svgkit, artwrite
import artwrite  # noqa: E402
import clothes  # noqa: E402
import figure  # noqa: E402
import room  # noqa: E402

MODULES = [figure, clothes, room]
OUT = os.path.join(HERE, "..", "..", "assets", "art", "dressup")

def main():
    rows = list(artwrite.all_art(MODULES))
    artwrite.write_svgs(OUT, rows)
    with open(os.path.join(OUT, "MANIFEST.md"), "w") as f:
        f.write("# Dress-up art\n\nWritten by `tools/dressup_art/build.py` (do not edit by hand).\n"
                "Every character piece shares one 440x820 px canvas with its pivot in the middle,\n"
                "so a garment at the character's position fits the body.\n\n| file | what |\n|---|---|\n")
        f.writelines(f"| `{name}` | {what} |\n" for name, _, what in rows)


if __name__ == "__main__":
    main()

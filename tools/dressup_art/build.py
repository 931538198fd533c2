"""Writes the dress-up room's SVG art into assets/art/dressup/: python3 tools/dressup_art/build.py

Drawing helpers come from the bathroom's svgkit, shared by import."""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "bathroom_art"))
import clothes  # noqa: E402
import figure  # noqa: E402
import room  # noqa: E402

MODULES = [figure, clothes, room]
OUT = os.path.join(HERE, "..", "..", "assets", "art", "dressup")

# what the game's rasterizer ignores or draws wrong; a drawing that uses one is a mistake
UNSUPPORTED = ("<use", "<clipPath", "clip-path", "<mask", "<filter", "<text", "rgba(", "<image")


def all_art():
    for m in MODULES:
        for name, (make, what) in m.ART.items():
            yield name, make(), what


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = list(all_art())
    for name, art, _ in rows:
        svg = art.text()
        bad = [u for u in UNSUPPORTED if u in svg]
        if bad:
            sys.exit(f"{name}: uses {', '.join(bad)}")
        with open(os.path.join(OUT, name), "w") as f:
            f.write(svg)
    with open(os.path.join(OUT, "MANIFEST.md"), "w") as f:
        f.write("# Dress-up art\n\nWritten by `tools/dressup_art/build.py` (do not edit by hand).\n"
                "Every character piece shares one 440x820 px canvas with its pivot in the middle,\n"
                "so a garment at the character's position fits the body.\n\n| file | what |\n|---|---|\n")
        f.writelines(f"| `{name}` | {what} |\n" for name, _, what in rows)


if __name__ == "__main__":
    main()

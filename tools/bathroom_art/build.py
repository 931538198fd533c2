"""Writes the bathroom's SVG art into assets/art/bathroom/: python3 tools/bathroom_art/build.py"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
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
    for m in MODULES:
        for name, (make, what) in m.ART.items():
            yield name, make(), what


# what the game's rasterizer ignores or draws wrong; a drawing that uses one is a mistake
UNSUPPORTED = ("<use", "<clipPath", "clip-path", "<mask", "<filter", "<text", "rgba(", "<image")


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
        f.write(manifest.text(rows))


if __name__ == "__main__":
    main()

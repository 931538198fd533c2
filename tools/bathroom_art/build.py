"""Writes the bathroom's SVG art into assets/art/bathroom/: python3 tools/bathroom_art/build.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import dirt  # noqa: E402
import items  # noqa: E402
import tools  # noqa: E402

MODULES = [tools, items, dirt]
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "bathroom")


def all_art():
    for m in MODULES:
        for name, (make, what) in m.ART.items():
            yield name, make(), what


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, art, _ in all_art():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(art.text())


if __name__ == "__main__":
    main()

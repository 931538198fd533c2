"""What every level's art script shares (imported like svgkit): the drawings gathered from the
modules' ART tables, checked for what the game's rasterizer cannot draw, and written as SVG files.
Each script writes its own MANIFEST.md."""
import os
import sys

# what the game's rasterizer ignores or draws wrong; a drawing that uses one is a mistake
UNSUPPORTED = ("<use", "<clipPath", "clip-path", "<mask", "<filter", "<text", "rgba(", "<image")


def all_art(modules, extra=None):
    """(name, art, what) of every drawing in the modules' ART tables, then of `extra`'s."""
    tables = [m.ART for m in modules] + ([extra] if extra else [])
    for table in tables:
        for name, (make, what) in table.items():
            yield name, make(), what


def write_svgs(out, rows):
    """Writes each (name, art, what) row's SVG into `out`, made when missing; stops the script at a
    drawing that uses something the rasterizer cannot draw."""
    os.makedirs(out, exist_ok=True)
    for name, art, _ in rows:
        svg = art.text()
        bad = [u for u in UNSUPPORTED if u in svg]
        if bad:
            sys.exit(f"{name}: uses {', '.join(bad)}")
        with open(os.path.join(out, name), "w") as f:
            f.write(svg)

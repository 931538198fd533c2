"""Composes the bathroom as the scene would show it, from the layout, into throwaway SVGs:
    python3 tools/bathroom_art/compose.py [OUT_DIR]      (default: build/art_preview)
then check them with svg_preview at 72 px/unit (1280x720) and 36 px/unit (640x360).
The rasterizer has no <use>, so every piece is copied in."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
import build  # noqa: E402
import layout  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = {name: art for name, art, _ in build.all_art()}


def piece(name, x, y, scale=1):
    """One piece at a world point, its children on top of it."""
    out = [f'<g transform="translate({x * 100:.1f} {-y * 100:.1f}) scale({scale})">', ART[name].inner()]
    out += [piece(child, cx, cy) for child, cx, cy in layout.CHILDREN.get(name, [])]
    out.append("</g>")
    return "\n".join(out)


def scene(rows):
    body = "\n".join(piece(*row) for row in rows)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1778" height="1000" viewBox="-889 -500 1778 1000">\n'
            + body + "\n</svg>\n")


def rows_of(entries, keep=lambda name: True):
    return [e[:4] for e in entries if keep(e[0])]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "art_preview")
    os.makedirs(out, exist_ok=True)
    fixtures = [("room.svg", 0, 0, 1)] + rows_of(layout.ROOM, lambda f: f in ("toilet.svg", "tub.svg"))
    dirt = rows_of(layout.ROOM, lambda f: f.split(".")[0] in (
        "smudge", "dust", "dust2", "floor_dirt", "stain", "cobweb", "cobweb_right", "scratch"))
    hints = rows_of(layout.ROOM, lambda f: "hint" in f)
    items = rows_of(layout.ROOM, lambda f: f.startswith(("towel", "bottle")))
    finale = rows_of(layout.ROOM, lambda f: f in ("mate.svg", "next_arrow.svg"))
    scenes = {
        "room_start": fixtures + dirt + rows_of(layout.ARRIVALS[:1]),
        "room_hints": fixtures + dirt + hints + rows_of(layout.OUTLINES),
        "room_tools": fixtures + rows_of(layout.ARRIVALS[1:]) + items,
        "room_end": fixtures + items + finale,
        "seat_view": rows_of(layout.SEAT_VIEW, lambda f: f != "seat_brush.svg"),
        "seat_view_late": rows_of(layout.SEAT_VIEW, lambda f: "germ" not in f and "cloth" not in f),
        "tub_view": rows_of(layout.TUB_VIEW),
    }
    for name, rows in scenes.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(scene(rows))


if __name__ == "__main__":
    main()

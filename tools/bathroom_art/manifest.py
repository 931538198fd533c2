"""Writes assets/art/bathroom/MANIFEST.md from the drawings and the layout, so the sizes and
positions it lists are always the ones the files and room.svg have."""
import layout

HEAD = """# Bathroom art

Written by `tools/bathroom_art/build.py` (do not edit by hand; change the scripts and rebuild):

    python3 tools/bathroom_art/build.py            # writes the SVGs and this file
    python3 tools/bathroom_art/compose.py          # composed previews into build/art_preview/
    cc tools/svg_preview.c -o /tmp/svg_preview $(pkg-config --cflags --libs sdl2 SDL2_image)
    /tmp/svg_preview out.png 72 build/art_preview/room_start.svg   # 1280x720; 36 for 640x360

Every file is drawn at 100 px per world unit; its `viewBox` puts the pivot at (0, 0), so the
sprite is W/100 x H/100 units with the pivot at the SVG origin. Pivots are centred unless the
pivot column says otherwise (offset of the pivot from the picture's centre, world units, y up).
The body of each piece of dirt is one path at fill-opacity 0.85, so its parts never double up
where they overlap; the game fades the whole sprite by its alpha.
"""

NOTES = """
## Drawing order and other notes

- Back to front: room, toilet and tub, dirt, hints and outline markers, items, tools.
- The four items stand on the shelf (top at y {shelf}): their bottoms meet it at their final
  spots. The top towel rests on the bottom towel; draw `towel_shelf` after `towel_lower`.
- `cobweb.svg` fits the top-left corner and `cobweb_right.svg` the top-right one; each carries
  its own dusty corner shade so the pale threads read on the tiles.
- Germs in the close-ups are suggested at scale {germ} (bodies about 1.2 units across) to make
  good tap targets; their shrink-away tween scales from there to 0.
- The close-ups (`seat_view`, `tub_view`) are opaque and cover the design area plus a margin, so
  nothing of the room shows through while one is open.
- Stains are drawn in their dirty colours; sprayed ones are tinted by the game.

## What the rasterizer (SDL2_image's built-in SVG) does, found by test renders

- `stroke-dasharray` works on lines, paths and circles (the outline markers and the scratch
  hint use it); zero-length dashes with round caps draw nothing, so no dotted lines.
- `opacity` on a group is not a group fade: it is applied to each shape inside separately
  (overlaps show darker), and nested group opacities do not multiply (the inner one wins).
  Hence each dirt blob is one path, using one nonzero fill over several subpaths where a
  piece has parts (drips, patches).
- Linear gradients in bounding-box units need percentages (`x2="100%"`); plain fractions
  (`x2="1"`) draw a flat colour. Gradients here use `gradientUnits="userSpaceOnUse"`.
- `rgba()` colours and most colour names draw grey: use `#RRGGBB` with `fill-opacity`.
- Simple class rules in `<style>`, inline `style`, `fill-rule="evenodd"`, arcs, rotations,
  skews and radial gradients with `stop-opacity` all draw as expected.
"""


def _size(art):
    return f"{art.w / 100:.2f} x {art.h / 100:.2f}"


def _pivot(art):
    dx, dy = art.px - art.w / 2, art.py - art.h / 2
    if abs(dx) < 0.5 and abs(dy) < 0.5:
        return "centre"
    return f"({_signed(dx / 100)}, {_signed(-dy / 100)})"


def _signed(v):
    return "0" if abs(v) < 0.005 else f"{v:+.2f}"


def _table(rows, title):
    out = [f"\n## {title}\n", "| file | x | y | scale | what |", "|---|---|---|---|---|"]
    for f, x, y, s, what in rows:
        out.append(f"| `{f}` | {x:g} | {y:g} | {s:g} | {what} |")
    return out


def text(art_rows):
    out = [HEAD, "## Files\n", "| file | size (units) | pivot | what |", "|---|---|---|---|"]
    for name, art, what in sorted(art_rows, key=lambda r: r[0]):
        out.append(f"| `{name}` | {_size(art)} | {_pivot(art)} | {what} |")
    out += ["\n## Children\n", "| parent | child 0 | local x | local y |", "|---|---|---|---|"]
    for parent, kids in layout.CHILDREN.items():
        for child, x, y in kids:
            out.append(f"| `{parent}` | `{child}` | {x:g} | {y:g} |")
    out += _table(layout.ROOM, "Room layout (world units, y up; room.svg at (0, 0))")
    out += _table(layout.OUTLINES, "Outline markers (on the items' final spots)")
    out += _table(layout.ARRIVALS, "Where tools and items arrive (fixed by the game)")
    out += _table(layout.SEAT_VIEW, "Seat view layout (seat_view.svg at (0, 0))")
    out += _table(layout.TUB_VIEW, "Tub view layout (tub_view.svg at (0, 0))")
    out.append(NOTES.format(shelf=layout.SHELF_TOP, germ=layout.GERM_SCALE))
    return "\n".join(out)

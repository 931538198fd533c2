"""Writes the train's SVG art into assets/art/train/: python3 tools/train_art/build.py

The train's own drawings are here; the cleaning tools, the stains, the scratches, the hints and
the next arrow are the bathroom's drawings (tools/bathroom_art), imported and written again
under the train's names so each level keeps its art in its own folder."""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, "..", "scenekit"))  # the scene-writing kit: svgkit, artwrite
sys.path.insert(2, os.path.join(HERE, "..", "bathroom_art"))  # the bathroom's drawings
import artwrite  # noqa: E402
import cargo  # noqa: E402
import grime  # noqa: E402
import landscape  # noqa: E402
import train  # noqa: E402
import dirt as bath_dirt  # noqa: E402
import extras as bath_extras  # noqa: E402
import items as bath_items  # noqa: E402
import tools as bath_tools  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "assets", "art", "train")

SHARED = {
    "wiper.svg": (bath_tools.wiper, "the wiper, ocean blue"),
    "cloth.svg": (bath_tools.cloth, "first cloth, pink"),
    "cloth2.svg": (bath_tools.cloth2, "second cloth, sunny yellow"),
    "sprayer.svg": (bath_tools.sprayer, "spray bottle, leaf green, nozzle to the left"),
    "roller.svg": (bath_tools.roller, "paint roller, sky-blue sleeve"),
    "spray_particles.svg": (bath_extras.spray_particles, "spray fan of the sprayer, tip on its right edge"),
    "stain.svg": (bath_dirt.stain, "brown stain with a drip, sprayed by the sprayer"),
    "stain_foam.svg": (bath_dirt.stain_foam, "foam, child 0 of a stain: shows when sprayed, wiped by the second cloth"),
    "scratch.svg": (bath_dirt.scratch, "scratches in the paint, painted over by the roller"),
    "scratch_hint.svg": (bath_extras.scratch_hint, "dashed ring round a scratch or a splat of mud"),
    "hint_ring.svg": (bath_extras.hint_ring, "glowing ring with a pointing hand: pick up the wiper"),
    "place_hint.svg": (bath_items.place_hint, "glowing arrow pointing down at the bin or the box"),
    "next_arrow.svg": (bath_extras.next_arrow, "next arrow, green, pointing right"),
}

MODULES = [landscape, train, cargo, grime]

def main():
    rows = list(artwrite.all_art(MODULES, SHARED))
    artwrite.write_svgs(OUT, rows)
    with open(os.path.join(OUT, "MANIFEST.md"), "w") as f:
        f.write("# Train art\n\nWritten by `tools/train_art/build.py` (do not edit by hand; change the scripts and "
                "rebuild). 100 px per world unit, pivot at the SVG origin.\n\n| file | size (units) | what |\n|---|---|---|\n")
        for name, art, what in sorted(rows, key=lambda r: r[0]):
            f.write(f"| `{name}` | {art.w / 100:.2f} x {art.h / 100:.2f} | {what} |\n")


if __name__ == "__main__":
    main()

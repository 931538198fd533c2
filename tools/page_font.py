#!/usr/bin/python3
"""Cuts the page's font down to what the game can show: the letters and punctuation of the
languages its catalogues are in (Latin with its European accents, Greek, Cyrillic) and every
character of its catalogues and scene files, glyphs and hinting as they were. Debian's fonttools
(python3-fonttools) does the cutting.

    tools/page_font.py FONT.ttf OUT.ttf TEXT_FILE...
"""
import sys

from fontTools import subset

# Printable ASCII, Latin-1 and Latin Extended-A, Romanian's commas, Greek, Cyrillic with
# Ukrainian's, the typographic quotes, dashes and ellipsis, the euro.
RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x218, 0x21B), (0x370, 0x3FF), (0x400, 0x45F), (0x490, 0x491),
          (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC)]


def main():
    font_file, out, texts = sys.argv[1], sys.argv[2], sys.argv[3:]
    wanted = {c for low, high in RANGES for c in range(low, high + 1)}
    for name in texts:
        with open(name, encoding="utf-8") as f:
            wanted.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    options = subset.Options()
    options.layout_features = ["*"]
    font = subset.load_font(font_file, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=sorted(wanted))
    cutter.subset(font)
    subset.save_font(font, out, options)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""make_icon: the game's icon, made from its title picture: Squeaky the soap bubble with the
sponge in front, on a rounded sky tile.

  tools/make_icon.py        writes assets/art/icon/squeaky.svg (also the window's icon), the
                            PNGs of the desktop's icon theme, dist/icons/hicolor/NxN/apps/, and
                            the installed page's icons, web/icons/icon-N.png

The PNGs are rasterized by tools/icon_png.c with the game's own SVG rasterizer (built here with
cc; scripts/setup installs what it needs).
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_ID = "org.squeaky.Squeaky"
SIZES = (48, 64, 128, 256, 512)
WEB_SIZES = (192, 512)  # what a tablet's home screen asks of an installable page


def title_part(text, start_marker, end_marker):
    """The lines of title.svg from the comment `start_marker` up to `end_marker`."""
    start = text.index(start_marker)
    end = text.index(end_marker, start)
    return text[start:end]


def icon_svg():
    title = open(os.path.join(ROOT, "assets/art/menu/title.svg"), encoding="utf-8").read()
    sponge = title_part(title, "<!-- the sponge leans on the bubble -->", "<g transform=\"translate(0 -14)\">")
    squeaky = title_part(title, "<g transform=\"translate(0 -14)\">", "<!-- foam in front")
    # The sponge moves from beside the bubble to its lower right, in front of it.
    sponge, moved = re.subn(r'<g transform="translate\(232 44\) rotate\(16\) scale\(1.1\)">',
                            '<g transform="translate(112 118) rotate(16) scale(0.8)">', sponge)
    if moved != 1:
        sys.exit("make_icon: the sponge of title.svg has moved; update make_icon.py")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="-256 -256 512 512">
  <!-- the game's icon, written by tools/make_icon.py from menu/title.svg -->
  <defs>
    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#BDE6F7"/>
      <stop offset="100%" stop-color="#8FD0EC"/>
    </linearGradient>
  </defs>
  <rect x="-236" y="-236" width="472" height="472" rx="104" fill="url(#sky)" stroke="#4A3B52" stroke-width="10"/>
  <circle cx="-168" cy="-150" r="26" fill="#FFFFFF" fill-opacity="0.6" stroke="#4A3B52" stroke-width="6"/>
  <ellipse cx="-177" cy="-160" rx="8" ry="5" transform="rotate(-40 -177 -160)" fill="#FFFFFF"/>
  <circle cx="170" cy="-172" r="16" fill="#FFFFFF" fill-opacity="0.6" stroke="#4A3B52" stroke-width="5"/>
  <g transform="translate(-4 -6) scale(1.22)">
  {squeaky.strip()}
  {sponge.strip()}
  </g>
</svg>
"""


def main():
    svg = icon_svg()
    icon = os.path.join(ROOT, "assets/art/icon/squeaky.svg")
    os.makedirs(os.path.dirname(icon), exist_ok=True)
    with open(icon, "w", encoding="utf-8") as f:
        f.write(svg)
    with tempfile.TemporaryDirectory() as work:
        tool = os.path.join(work, "icon_png")
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"],
                               check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["cc", os.path.join(ROOT, "tools/icon_png.c"), "-o", tool, *flags], check=True)
        for size in SIZES:
            out = os.path.join(ROOT, f"dist/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            os.makedirs(os.path.dirname(out), exist_ok=True)
            subprocess.run([tool, icon, str(size), out], check=True)
        for size in WEB_SIZES:
            out = os.path.join(ROOT, f"web/icons/icon-{size}.png")
            os.makedirs(os.path.dirname(out), exist_ok=True)
            subprocess.run([tool, icon, str(size), out], check=True)
    print(f"make_icon: {icon} and {len(SIZES) + len(WEB_SIZES)} PNGs")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the level choice's sticker and the settings panel's classroom switch.

    python3 tools/sticker_art.py     # rewrites the three files below

- assets/art/selection/sticker_star.svg: a shiny star sticker with a smiling face, cut out with a
  white edge as stickers are, tilted a little as a small hand presses it on (140 px: 1.4 units).
- assets/art/ui/classroom_on.svg, classroom_off.svg: the settings panel's round switch, a tablet
  with a padlock: shut on leaf green when classroom mode is on, open on grey when it is off.
"""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLUM = "#4A3B52"


def rounded_star(r_out, r_in, points=5, round_k=0.22, rot=-90.0):
    """A star whose tips and dents are rounded with quadratic curves (no sharp points)."""
    verts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        verts.append((r * math.cos(a), r * math.sin(a)))
    n = len(verts)

    def lerp(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    parts = []
    for i in range(n):
        prev, cur, nxt = verts[i - 1], verts[i], verts[(i + 1) % n]
        a, b = lerp(cur, prev, round_k), lerp(cur, nxt, round_k)
        parts.append(("M" if i == 0 else "L") + f"{a[0]:.1f} {a[1]:.1f}")
        parts.append(f"Q{cur[0]:.1f} {cur[1]:.1f} {b[0]:.1f} {b[1]:.1f}")
    return " ".join(parts) + "Z"


def sticker():
    edge = rounded_star(64, 34, round_k=0.26)
    body = rounded_star(52, 27, round_k=0.24)
    shine = rounded_star(34, 18, round_k=0.24)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="-70 -70 140 140">
  <!-- a finished level's sticker: a smiling gold star, cut out with a white edge -->
  <g transform="rotate(-12)">
    <path d="{edge}" transform="translate(3 5)" fill="#000000" opacity="0.12"/>
    <path d="{edge}" fill="#FFFFFF" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>
    <path d="{body}" fill="#FFD166" stroke="#E0A93A" stroke-width="3" stroke-linejoin="round"/>
    <path d="{shine}" transform="translate(-3 -4)" fill="#FFE082"/>
    <ellipse cx="-15" cy="-20" rx="7" ry="11" transform="rotate(35 -15 -20)" fill="#FFFFFF" opacity="0.8"/>
    <circle cx="-10" cy="2" r="4.5" fill="{PLUM}"/>
    <circle cx="10" cy="2" r="4.5" fill="{PLUM}"/>
    <circle cx="-8.5" cy="0.5" r="1.5" fill="#FFFFFF"/>
    <circle cx="11.5" cy="0.5" r="1.5" fill="#FFFFFF"/>
    <path d="M-9 12 Q0 20 9 12" fill="none" stroke="{PLUM}" stroke-width="3.5" stroke-linecap="round"/>
    <ellipse cx="-18" cy="11" rx="4.5" ry="3" fill="#F7A1C4" opacity="0.8"/>
    <ellipse cx="18" cy="11" rx="4.5" ry="3" fill="#F7A1C4" opacity="0.8"/>
  </g>
  <path d="M48 -52 Q50 -44 58 -42 Q50 -40 48 -32 Q46 -40 38 -42 Q46 -44 48 -52Z" fill="#FFFFFF" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>
</svg>
"""


def switch(on):
    rim, face = ("#5FAE55", "#7BC96F") if on else ("#B3A9B8", "#CFC6D3")
    # The shackle: down into the lock when on, lifted and turned open when off.
    shackle = ("M10 14 L10 2 A13 13 0 0 1 36 2 L36 14" if on
               else "M10 4 L10 -8 A13 13 0 0 1 36 -8 L36 -2")
    what = "on: leaf green, the padlock shut" if on else "off: grey, the padlock open"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="-80 -80 160 160">
  <!-- classroom mode {what}: a tablet the game keeps to itself -->
  <circle cx="0" cy="0" r="74" fill="{rim}"/>
  <circle cx="0" cy="-5" r="69" fill="{face}"/>
  <circle cx="0" cy="0" r="74" fill="none" stroke="{PLUM}" stroke-width="6"/>
  <ellipse cx="-34" cy="-38" rx="15" ry="8" transform="rotate(-42 -34 -38)" fill="#FFFFFF" opacity="0.5"/>
  <rect x="-40" y="-34" width="62" height="48" rx="9" fill="#FFFFFF" stroke="{PLUM}" stroke-width="5"/>
  <rect x="-32" y="-27" width="46" height="34" rx="4" fill="#9ED8F0" stroke="{PLUM}" stroke-width="3"/>
  <circle cx="-17" cy="-14" r="6" fill="#FFD166"/>
  <path d="M-30 5 Q-18 -8 -8 2 Q0 -4 12 5 Z" fill="#7BC96F"/>
  <path d="{shackle}" fill="none" stroke="{PLUM}" stroke-width="15" stroke-linecap="round"/>
  <path d="{shackle}" fill="none" stroke="#E0E0E0" stroke-width="7" stroke-linecap="round"/>
  <rect x="0" y="12" width="46" height="36" rx="10" fill="#FFD166" stroke="{PLUM}" stroke-width="5"/>
  <ellipse cx="10" cy="20" rx="5" ry="3" transform="rotate(-30 10 20)" fill="#FFFFFF" opacity="0.6"/>
  <circle cx="23" cy="28" r="5" fill="{PLUM}"/>
  <rect x="20.5" y="28" width="5" height="11" rx="2.5" fill="{PLUM}"/>
</svg>
"""


def main():
    (ROOT / "assets/art/selection/sticker_star.svg").write_text(sticker())
    (ROOT / "assets/art/ui/classroom_on.svg").write_text(switch(True))
    (ROOT / "assets/art/ui/classroom_off.svg").write_text(switch(False))


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Puts the front-end art together as whole screens and renders them the way the game draws SVG,
# to judge the art in place: tools/ui_mockups.sh [OUT_DIR] [PX_PER_UNIT...] (default 72 and 36)
# Positions are world units, y up, design area x -8.89..8.89, y -5..5 (see assets/art/MANIFEST-ui.md).
# Grey bars stand in for the text the game writes; they are not part of any art file.
# The level choice's cards are placed where the game lays them out: the game ($SQUEAKY, default
# build/squeaky) is asked for the scene's state once and the cards are read from it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/mockups}
shift || true
if [ $# -gt 0 ]; then scales=("$@"); else scales=(72 36); fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
preview=$tmp/svg_preview
cc "$root/tools/svg_preview.c" -o "$preview" $(pkg-config --cflags --libs sdl2 SDL2_image)
mkdir -p "$out"
a=$root/assets/art

# a block of grey lines where the game writes a paragraph: text_lines X Y WIDTH COUNT
text_lines() {
  awk -v x="$1" -v y="$2" -v w="$3" -v n="$4" \
    'BEGIN { for (i = 0; i < n; i++) printf "rect@%s,%.2f,%s,0.22,#4A3B52,0.35\n", x, y - i * 0.55, w }'
}

menu=("$a/menu/background.svg@0,0" "$a/menu/title.svg@0,1.75" "$a/menu/play.svg@0,-2.2"
      "$a/menu/privacy.svg@-7.9,-4" "$a/menu/website.svg@-6.3,-4" "$a/menu/rate.svg@7.9,-4")
banner=("$a/ads/house_banner.svg@0,4.35")
veil=("rect@0,0,19,11,#4A3B52,0.45")

screen() { # screen NAME PIECE...
  local name=$1
  shift
  python3 "$root/tools/svg_compose.py" "$tmp/$name.svg" 17.78 10 "$@"
  for s in "${scales[@]}"; do
    "$preview" "$out/${name}_$s.png" "$s" "$tmp/$name.svg"
  done
}

screen menu "${menu[@]}" "${banner[@]}"
screen menu_exit "${menu[@]}" "${veil[@]}" "$a/menu/popup.svg@0,0" "$a/menu/exit_door.svg@0,0.35" \
  "$a/ui/check.svg@-1.6,-1.9" "$a/ui/cross.svg@1.6,-1.9"
screen menu_privacy "${menu[@]}" "${veil[@]}" "$a/menu/popup.svg@0,0" \
  $(text_lines 0 1.2 8.4 4) "$a/ui/check.svg@0,-1.95"
screen policy_gate "${menu[@]}" "$a/ads/policy_gate.svg@0,0" $(text_lines 0 1.85 10.2 7) \
  "$a/ads/accept.svg@0,-2.9" "rect@0,-2.9,1.6,0.3,#4A3B52,0.6"
screen consent "${menu[@]}" "${veil[@]}" "$a/ads/consent_panel.svg@0,0" $(text_lines 0 1.35 10.2 5) \
  "$a/menu/privacy.svg@4.9,2.82" "$a/ads/accept.svg@-2.2,-2.45" "$a/ads/decline.svg@2.2,-2.45" \
  "rect@-2.2,-2.45,1.6,0.3,#4A3B52,0.6" "rect@2.2,-2.45,1.6,0.3,#4A3B52,0.6"
screen privacy_panel "${menu[@]}" "${veil[@]}" "$a/ads/privacy_panel.svg@0,0" $(text_lines 0 1.85 10.2 7) \
  "$a/ui/check.svg@0,-2.9"
game=${SQUEAKY:-$root/build/squeaky}
[ -x "$game" ] || { echo "ui_mockups.sh: no game at $game: build it first (scripts/build build)" >&2; exit 1; }
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --scene Selection --frames 1 --offline \
  --ads none --prefs "$tmp/prefs.txt" --dump "$tmp/selection.json" > /dev/null
mapfile -t cards < <(python3 - "$tmp/selection.json" "$a" <<'PY'
import json, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    if o["path"].count("/") == 1 and o["path"].startswith("Levels/") and "sprite" in o:
        x, y, _ = o["position"]
        print(f"{sys.argv[2]}/{o['sprite']['image']}@{x:g},{y:g},{o['scale'][0]:g}")
PY
)
[ ${#cards[@]} -gt 0 ] || { echo "ui_mockups.sh: the level choice has no cards" >&2; exit 1; }
screen selection "$a/selection/background.svg@0,0" "${cards[@]}" "$a/selection/back.svg@-7.9,-4" "${banner[@]}"
loading=("$a/loading/background.svg@0,0" "$a/loading/traveller.svg@-4.2,0.33"
         "$a/loading/bar_frame.svg@0,-2.6" "$a/loading/bar_fill.svg@0,-2.6"
         "rect@2.41,-2.6,2.94,0.56,#FFF4E0" "rect@0,-1.6,2.6,0.3,#4A3B52,0.6")
# the cream rect above hides the right 35 % of the fill, as the game does below a full bar
screen loading "${loading[@]}" "${banner[@]}"
screen interstitial "${loading[@]}" "$a/ads/house_interstitial.svg@0,0" "$a/ads/ad_close.svg@7.45,3.8"
screen rewarded "${loading[@]}" "$a/ads/house_rewarded.svg@0,0" "$a/ads/ad_close.svg@7.45,3.8"
screen settings "rect@0,0,19,11,#8F8A96" "$a/ui/gear.svg@7.9,4" "$a/ui/next_arrow.svg@7.6,-3.9" \
  "${veil[@]}" "$a/ui/panel.svg@0,0" "$a/ui/close.svg@3.75,2.75" \
  "$a/ui/sound_on.svg@-2.3,0.25" "$a/ui/music_off.svg@0,0.25" "$a/ui/vibration_on.svg@2.3,0.25" \
  "$a/ui/home.svg@0,-1.75"
echo "mock-ups in $out"

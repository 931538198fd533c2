#!/usr/bin/env bash
# Bakes the art of every scene's first screen at the given window sizes into OUT, for the game to
# read at start like a warm art store (src/engine/sdl/baked_art.h): the game runs headless once a
# scene and size and its art store is the new folder. The folder is replaced whole at the end.
#   tools/bake_art.sh OUT SQUEAKY_BINARY WIDTHxHEIGHT...
# SQUEAKY_BAKE_SCENES="A B" bakes those scenes only, SQUEAKY_BAKE_TEXT=0 no text (the page bakes
# its first screen's pictures).
set -euo pipefail
out=$1 game=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
new=$out.new
rm -rf "$new"
mkdir -p "$new"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The scenes a player meets (the test room and the demo are the developers' own).
# A room made from its level file names its own place there ("scene: {index: N, name: X}").
scenes=${SQUEAKY_BAKE_SCENES:-$( {
  sed -n 's/^  - {index: [0-9]*, name: \([A-Za-z0-9]*\),.*/\1/p' "$root/assets/scenes/index.yaml"
  cat /dev/null "$root"/assets/levels/*/level.yaml 2>/dev/null |
    sed -n 's/^scene: *{index: *[0-9]*, *name: *\([A-Za-z0-9]*\)}.*/\1/p'
} | grep -vx -e TestLevel -e Demo)}
[ -n "$scenes" ] || { echo "bake_art.sh: no scenes in assets/scenes/index.yaml" >&2; exit 1; }

bake() { # SIZE SCENE [OPTIONS...]: one first frame, its art kept
  local size=$1 scene=$2
  shift 2
  rm -f "$work"/prefs.txt*
  SQUEAKY_BAKE_ART=$new SQUEAKY_ASSETS=$root/assets SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" --headless --scene "$scene" --window "$size" --frames 1 --prefs "$work/prefs.txt" "$@" \
    > /dev/null 2> "$work/err" || { echo "bake_art.sh: $scene at $size:" >&2; cat "$work/err" >&2; exit 1; }
}
for size in "$@"; do
  for scene in $scenes; do
    bake "$size" "$scene"                        # as a player first sees it
    bake "$size" "$scene" --offline --ads none   # offline, or without the house ads
  done
done
[ -s "$new/sizes.txt" ] || { echo "bake_art.sh: nothing was baked" >&2; exit 1; }
sort -u "$new/sizes.txt" -o "$new/sizes.txt"
rm -rf "$out"
mv "$new" "$out"

#!/usr/bin/env bash
# Start-up side by side: from launching the process to its first presented frame (each program
# prints the wall-clock time of that present), the whole run, and peak memory, of one scene
# headless (the demo room unless named: MainMenu for the menu with all its art and sounds) against
# the bare SDL program (bench/bare_sdl.cpp). Runs alternate so both see the same machine.
# The game runs three ways: headless as it is (no art cache), with an art cache emptied before
# every run (a first start: everything rasterized, then saved), and with the cache that run filled
# (every later start at the same window size).
#   bench/startup.sh [BUILD_DIR] [RUNS] [SCENE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-20}
scene=${3:-Demo}
# The scene's full-screen background and its size in pixels at 1280 x 720, for the "room" row.
case $scene in
  Demo) background=(assets/art/demo/background.svg 1296 734) ;;
  MainMenu) background=(assets/art/menu/background.svg 1368 792) ;;
  Bathroom) background=(assets/art/bathroom/room.svg 1368 792) ;;
  DressUp) background=(assets/art/dressup/room.svg 1382 806) ;;
  *) echo "startup.sh: no background known for scene $scene" >&2; exit 2 ;;
esac
for exe in "$build/squeaky" "$build/bare_sdl"; do
  [ -x "$exe" ] || { echo "startup.sh: $exe is missing (build with -DSQUEAKY_BENCH=ON)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "startup.sh: /usr/bin/time is missing (scripts/setup installs package time)" >&2; exit 1; }
unset SQUEAKY_CACHE # the rows below choose
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

game=("$build/squeaky" --headless --scene "$scene" --frames 1 --offline --prefs "$work/prefs.txt")
# The same drivers the game uses headless (without the hint, offscreen SDL loads a GL stack just
# to show its window surface: slower and about 80 MB more, which would flatter the game).
bare=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 "$build/bare_sdl" assets/art/demo/box.svg)
# For scale: the same bare program rasterizing the scene's full-screen background instead.
room=("${bare[@]:0:4}" "$build/bare_sdl" "${background[@]}")

# One run: "MS_TO_FIRST_FRAME MS_WHOLE_RUN PEAK_KB"
usec() { local t=$1; echo $(( ${t/./} )); }
measure() {
  local start end shown
  start=$EPOCHREALTIME
  SQUEAKY_REPORT_FIRST_FRAME=1 /usr/bin/time -f "%M" -o "$work/rss" "$@" > /dev/null 2> "$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  end=$EPOCHREALTIME
  shown=$(awk '$1 == "first-frame" { print $2; exit }' "$work/err")
  [ -n "$shown" ] || { echo "startup.sh: no first-frame line from $1" >&2; exit 1; }
  awk -v s="$(usec "$start")" -v f="$(usec "$shown")" -v e="$(usec "$end")" -v m="$(tail -1 "$work/rss")" \
    'BEGIN { printf "%.1f %.1f %d\n", (f - s) / 1000, (e - s) / 1000, m }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "${game[@]}" > /dev/null # warm the file cache for both
measure "${bare[@]}" > /dev/null
: > "$work/game"
: > "$work/cold"
: > "$work/warm"
: > "$work/bare"
: > "$work/room"
for _ in $(seq "$runs"); do
  measure "${game[@]}" >> "$work/game"
  rm -rf "$work/cache"
  SQUEAKY_CACHE="$work/cache" measure "${game[@]}" >> "$work/cold"
  SQUEAKY_CACHE="$work/cache" measure "${game[@]}" >> "$work/warm"
  measure "${bare[@]}" >> "$work/bare"
  measure "${room[@]}" >> "$work/room"
done

col() { cut -d' ' -f"$2" "$work/$1" | median; }
gf=$(col game 1); gw=$(col game 2); gm=$(col game 3)
cf=$(col cold 1); cw=$(col cold 2); cm=$(col cold 3)
wf=$(col warm 1); ww=$(col warm 2); wm=$(col warm 3)
bf=$(col bare 1); bw=$(col bare 2); bm=$(col bare 3)
rf=$(col room 1); rw=$(col room 2); rm=$(col room 3)
printf '%-28s %12s %12s %14s\n' "median of $runs runs" "first frame" "whole run" "peak memory"
printf '%-28s %9.1f ms %9.1f ms %11d KB\n' "squeaky ($scene, headless)" "$gf" "$gw" "$gm"
printf '%-28s %9.1f ms %9.1f ms %11d KB\n' "  art cache, empty" "$cf" "$cw" "$cm"
printf '%-28s %9.1f ms %9.1f ms %11d KB\n' "  art cache, filled" "$wf" "$ww" "$wm"
printf '%-28s %9.1f ms %9.1f ms %11d KB\n' "bare SDL program" "$bf" "$bw" "$bm"
printf '%-28s %9.1f ms %9.1f ms %11d KB\n' "  same, room background" "$rf" "$rw" "$rm"
ratio() {
  awk -v name="$1" -v f="$2" -v w="$3" -v m="$4" -v bf="$bf" -v bw="$bw" -v bm="$bm" \
    'BEGIN { printf "%-28s %11.2fx %11.2fx %13.2fx\n", name, f / bf, w / bw, m / bm }'
}
echo "against the bare program (goals: first frame 1.3x, memory 1.2x):"
ratio "  headless" "$gf" "$gw" "$gm"
ratio "  art cache, empty" "$cf" "$cw" "$cm"
ratio "  art cache, filled" "$wf" "$ww" "$wm"

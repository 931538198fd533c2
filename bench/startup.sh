#!/usr/bin/env bash
# Start-up side by side with a bare SDL2 program (bench/bare_sdl.cpp: SDL2, SDL2_image, SDL2_ttf
# and SDL2_mixer, a window with SDL's default renderer, one SVG, one line of text, one frame).
# Both run windowed on the offscreen video driver with dummy audio, so they take the paths a
# player's machine without a GPU takes. For the main menu and every level (the scenes of the level
# choice's cards) three starts are measured:
#   first ever  no stored preferences and no art store: the very first launch
#   cold        preferences kept, the art store emptied (after an update, or a new window size)
#   warm        the art store the cold run filled: every later start
# Each figure is from launch: to the first presented frame (each program prints its wall-clock
# time), to the end of the whole process, and its peak memory. Runs are interleaved (the bare
# program once per round, then every scene's three starts) so that all see the same machine;
# the table shows medians and the ratios to the bare program's medians of the same rounds.
# Every round runs everything twice, on all the machine's cores and pinned to two of them
# (taskset -c 0,1, as on a cheap tablet or laptop; SQUEAKY_TWO_CORES=11,12 names other two, to
# keep clear of builds on a shared machine); the two tables are printed side by side.
# A windowed start reads the art baked with the build; SQUEAKY_BAKED_ART= (empty) measures
# without it.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-20}
for exe in "$build/squeaky" "$build/bare_sdl"; do
  [ -x "$exe" ] || { echo "startup.sh: $exe is missing (build with -DSQUEAKY_BENCH=ON)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "startup.sh: /usr/bin/time is missing (scripts/setup installs package time)" >&2; exit 1; }
command -v taskset > /dev/null || { echo "startup.sh: taskset is missing (package util-linux)" >&2; exit 1; }
two_cores=${SQUEAKY_TWO_CORES:-0,1}
[[ $two_cores =~ ^[0-9]+,[0-9]+$ ]] || { echo "startup.sh: SQUEAKY_TWO_CORES is two core numbers, as 0,1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

drivers=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
# The menu, then each level on the level choice, in the order of its cards: the game lays the
# cards out, so it is asked for that scene's state once.
scenes=(MainMenu)
"${drivers[@]}" "$build/squeaky" --headless --scene Selection --frames 1 --offline --ads none \
  --prefs "$work/cards-prefs.txt" --dump "$work/cards.json" > /dev/null
mapfile -t -O 1 scenes < <(python3 -c '
import json, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    if o["path"].count("/") == 1 and o["path"].startswith("Levels/"):
        print(o["name"])' "$work/cards.json")
bare=("${drivers[@]}" "$build/bare_sdl" assets/art/demo/box.svg)
game() { # SCENE: one windowed start, drawn once
  echo "${drivers[@]}" SQUEAKY_CACHE="$work/cache" "$build/squeaky" --scene "$1" --frames 1 --offline \
    --ads none --prefs "$work/prefs.txt"
}

# One run: "MS_TO_FIRST_FRAME MS_WHOLE_RUN PEAK_KB"
usec() { local t=$1; echo $(( ${t/./} )); }
measure() {
  local start end shown
  start=$EPOCHREALTIME
  SQUEAKY_REPORT_FIRST_FRAME=1 /usr/bin/time -f "%M" -o "$work/rss" "$@" > /dev/null 2> "$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  end=$EPOCHREALTIME
  shown=$(awk '$1 == "first-frame" { print $2; exit }' "$work/err")
  [ -n "$shown" ] || { echo "startup.sh: no first-frame line from $*" >&2; exit 1; }
  awk -v s="$(usec "$start")" -v f="$(usec "$shown")" -v e="$(usec "$end")" -v m="$(tail -1 "$work/rss")" \
    'BEGIN { printf "%.1f %.1f %d\n", (f - s) / 1000, (e - s) / 1000, m }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "${bare[@]}" > /dev/null # the file cache warmed for both
measure $(game MainMenu) > /dev/null
modes=(all two)
pin() { [ "$1" = two ] && echo taskset -c "$two_cores"; true; }
for _ in $(seq "$rounds"); do
  for mode in "${modes[@]}"; do
    p=$(pin "$mode")
    measure $p "${bare[@]}" >> "$work/bare.$mode"
    for scene in "${scenes[@]}"; do
      rm -rf "$work/cache" "$work"/prefs.txt*
      measure $p $(game "$scene") >> "$work/$scene.first.$mode"
      rm -rf "$work/cache"
      measure $p $(game "$scene") >> "$work/$scene.cold.$mode"
      measure $p $(game "$scene") >> "$work/$scene.warm.$mode"
    done
  done
done

col() { cut -d' ' -f"$2" "$work/$1" | median; }
# One side of a row: "first frame, whole process, peak memory" with the ratios to the bare program.
side() { # FILE MODE
  local f w m
  f=$(col "$1.$2" 1); w=$(col "$1.$2" 2); m=$(col "$1.$2" 3)
  awk -v f="$f" -v w="$w" -v m="$m" -v bf="$(col "bare.$2" 1)" -v bw="$(col "bare.$2" 2)" -v bm="$(col "bare.$2" 3)" \
    'BEGIN { printf "%7.1f ms %5.2fx %7.1f ms %5.2fx %7d KB %5.2fx", f, f / bf, w, w / bw, m, m / bm }'
}
printf 'medians of %d interleaved rounds  | %-53s | %s\n' "$rounds" "all $(nproc) cores" "two cores (taskset -c $two_cores)"
printf '%-32s  | %-17s %-17s %-17s | %-17s %-17s %s\n' "" "first frame" "whole process" "peak memory" \
  "first frame" "whole process" "peak memory"
row() { # LABEL FILE
  printf '%-32s  | %s | %s\n' "$1" "$(side "$2" all)" "$(side "$2" two)"
}
row "bare SDL2 program" bare
for scene in "${scenes[@]}"; do
  for start in warm cold first; do
    label="$scene, $start"; [ "$start" = first ] && label="$scene, first ever"
    row "$label" "$scene.$start"
  done
done
echo "goals: on two cores first frame at most 0.4x warm and 0.6x cold and first ever, peak memory at most 0.3x"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

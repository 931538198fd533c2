#!/usr/bin/env bash
# The whole round trip headless under --autoplay, as the playthrough tests run it: from the main
# menu through the loading screen, the level choice, the bathroom and the loading screen again to
# the level choice after the level. The store starts as a grown-up leaves it after the first
# launch (policy accepted, ads question answered), so the player has the menu to itself.
# A first run finds when the level choice after the level starts (runs are repeatable, so that is
# the same moment every time); the timed runs stop there. Prints the median wall time.
#   bench/round_trip.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
exe=$build/squeaky
[ -x "$exe" ] || { echo "round_trip.sh: $exe is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() { printf '# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n' > "$work/prefs.txt"; }
game=("$exe" --headless --autoplay --online --window 640x360 --prefs "$work/prefs.txt")

fresh
"${game[@]}" --seconds 120 --trace "$work/trace.txt" > /dev/null 2>&1
end=$(awk '$2 == "scene" && $3 == "2" { print $1; exit }' "$work/trace.txt")
[ -n "$end" ] || { echo "round_trip.sh: the player never got back to the level choice in 120 s of play" >&2; exit 1; }

usec() { local t=$1; echo $(( ${t/./} )); }
: > "$work/times"
for _ in $(seq "$runs"); do
  fresh
  start=$EPOCHREALTIME
  "${game[@]}" --seconds "$end" > /dev/null 2>&1
  stop=$EPOCHREALTIME
  echo $(( $(usec "$stop") - $(usec "$start") )) >> "$work/times"
done
median=$(sort -n "$work/times" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
awk -v m="$median" -v s="$end" -v n="$runs" \
  'BEGIN { printf "round trip, %.1f s of play: %.3f s wall (median of %d)\n", s, m / 1e6, n }'

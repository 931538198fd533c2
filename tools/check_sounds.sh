#!/usr/bin/env bash
# Checks the game's sound kit in assets/sounds/: every clip of tools/sound_levels.txt is there,
# is a readable OGG Vorbis file, peaks below -1 dBFS once decoded and lies in its class's window
# of loudness; every file there has a class; the classes' windows are ordered (cheers above
# effects above loops above music) and do not overlap. Prints one line per clip (length, size,
# peak, loudness, class window and overall RMS) and exits 1 on any fault. Loudness is measured
# as tools/make_sounds.sh levels the clips (see tools/sound_levels.txt).
set -euo pipefail
export LC_ALL=C

cd "$(dirname "$0")/.."
DIR=assets/sounds
LEVELS=${SOUND_LEVELS:-tools/sound_levels.txt}
PEAK_LIMIT=-1
WINDOW=3 # dB: a class's clips lie between its ceiling and this much under it
ORDER=(cheer effect loop music)

declare -A CEILING CLASS
CLIPS=()
while read -r kind name value _; do
  case $kind in
  class) CEILING[$name]=$value ;;
  clip)
    CLASS[$name]=$value
    CLIPS+=("$name")
    ;;
  esac
done < <(grep -v '^[[:space:]]*#' "$LEVELS")

faults=0
fault() {
  echo "FAIL $1: $2"
  faults=$((faults + 1))
}

# The windows, loudest class first: each one's floor at or above the next one's ceiling.
previous=
for c in "${ORDER[@]}"; do
  if [ -z "${CEILING[$c]:-}" ]; then
    fault "$c" "class has no ceiling in $LEVELS"
    continue
  fi
  if [ -n "$previous" ] && ! awk -v a="${CEILING[$previous]}" -v b="${CEILING[$c]}" -v w="$WINDOW" \
    'BEGIN { exit !(a - w >= b) }'; then
    fault "$c" "window overlaps the $previous window (ceilings ${CEILING[$previous]} and ${CEILING[$c]})"
  fi
  previous=$c
done
for clip in "${CLIPS[@]}"; do
  [ -n "${CEILING[${CLASS[$clip]}]:-}" ] || fault "$clip" "unknown class ${CLASS[$clip]}"
done
for f in "$DIR"/*.ogg; do
  [ -e "$f" ] || continue
  clip=$(basename "$f" .ogg)
  [ -n "${CLASS[$clip]:-}" ] || fault "$clip" "$f has no class in $LEVELS"
done

printf '%-16s %7s %7s %8s %8s %-16s %8s\n' clip seconds bytes "peak dB" "loud dB" "window" "RMS dB"
total=0
for clip in "${CLIPS[@]}"; do
  f=$DIR/$clip.ogg
  if [ ! -f "$f" ]; then
    fault "$clip" "missing $f"
    continue
  fi
  if [ "$(head -c 4 "$f")" != OggS ] || [ "$(soxi -t "$f" 2>/dev/null)" != vorbis ]; then
    fault "$clip" "not an OGG Vorbis file"
    continue
  fi
  if command -v ogginfo >/dev/null && ! ogginfo -q "$f" >/dev/null 2>&1; then
    fault "$clip" "ogginfo reports a damaged stream"
    continue
  fi
  if ! stats=$(sox "$f" -n stats 2>&1); then
    fault "$clip" "cannot be decoded"
    continue
  fi
  field() { awk -v k="$1" 'index($0, k) == 1 { print $NF }' <<<"$stats"; }
  peak=$(field "Pk lev dB")
  rms=$(field "RMS lev dB")
  # the silence around it lets the first and last windows of the measure see the whole sound
  loud=$(sox "$f" -n pad 0.25 0.25 treble 4 1681 0.71q highpass 38 0.5q stats 2>&1 |
    awk 'index($0, "RMS Pk dB") == 1 { printf "%.2f", $NF - 0.4 }')
  bytes=$(stat -c %s "$f")
  total=$((total + bytes))
  top=${CEILING[${CLASS[$clip]}]:-0}
  printf '%-16s %7.2f %7d %8.2f %8.2f %-16s %8.2f\n' "$clip" "$(soxi -D "$f")" "$bytes" "$peak" "$loud" \
    "${CLASS[$clip]} $((top - WINDOW))..$top" "$rms"
  if ! awk -v p="$peak" -v l="$PEAK_LIMIT" 'BEGIN { exit !(p < l) }'; then
    fault "$clip" "peak $peak dBFS is not below $PEAK_LIMIT dBFS"
  fi
  if ! awk -v l="$loud" -v t="$top" -v w="$WINDOW" 'BEGIN { exit !(l <= t && l >= t - w) }'; then
    fault "$clip" "loudness $loud dB is outside the ${CLASS[$clip]} window $((top - WINDOW))..$top dB"
  fi
done
echo "total $total bytes"

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s)"
  exit 1
fi
echo "all ${#CLIPS[@]} clips fine"

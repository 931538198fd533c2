#!/usr/bin/env bash
# Checks the game's sound kit in assets/sounds/: every clip the game plays is there, is a
# readable OGG Vorbis file, and peaks below -1 dBFS once decoded. Prints one line per clip
# (length, size, peak, loudness and overall RMS) and exits 1 on any fault. Loudness is the
# A-weighted RMS of the loudest 50 ms, measured as tools/make_sounds.sh levels the clips.
set -euo pipefail
export LC_ALL=C

cd "$(dirname "$0")/.."
DIR=assets/sounds
PEAK_LIMIT=-1

CLIPS=(button_click select_click hit wrong lets_play
  cheer_yay cheer_great_job cheer_wow cheer_super cheer_well_done
  wiper_squeak vacuum_loop spray_loop brush_scrub sponge pop whoosh next_arrow mopping sticker
  music_loop)

faults=0
fault() {
  echo "FAIL $1: $2"
  faults=$((faults + 1))
}

printf '%-16s %7s %7s %8s %8s %8s\n' clip seconds bytes "peak dB" "loud dB" "RMS dB"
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
  loud=$(sox "$f" -n highpass 20.6 highpass -1 107.7 highpass -1 737.9 stats 2>&1 |
    awk 'index($0, "RMS Pk dB") == 1 { printf "%.2f", $NF + 1.9 }')
  bytes=$(stat -c %s "$f")
  total=$((total + bytes))
  printf '%-16s %7.2f %7d %8.2f %8.2f %8.2f\n' "$clip" "$(soxi -D "$f")" "$bytes" "$peak" "$loud" "$rms"
  if ! awk -v p="$peak" -v l="$PEAK_LIMIT" 'BEGIN { exit !(p < l) }'; then
    fault "$clip" "peak $peak dBFS is not below $PEAK_LIMIT dBFS"
  fi
done
echo "total $total bytes"

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s)"
  exit 1
fi
echo "all ${#CLIPS[@]} clips fine"

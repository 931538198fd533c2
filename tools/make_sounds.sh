#!/usr/bin/env bash
# Makes every sound of the game from scratch with espeak-ng, sox and oggenc, and writes them as
# mono OGG Vorbis files into assets/sounds/. Running it again gives the same files byte for
# byte: sox runs in repeatable mode (fixed seeds for noise and dither), espeak-ng has no
# randomness, and every OGG stream gets a serial number derived from its name.
#
#   tools/make_sounds.sh            # all clips
#   tools/make_sounds.sh pop hit    # only these clips
#
# Levels: every clip belongs to a class in tools/sound_levels.txt (cheers, effects, working
# loops, music), whose window of loudness it is set into (1.5 dB under the class's ceiling, plus
# a small offset of the clip's own within the window), with the peak never above PEAK_CEILING
# before encoding. tools/check_sounds.sh checks the encoded files against the same table.
set -euo pipefail
export LC_ALL=C

cd "$(dirname "$0")/.."
OUT=assets/sounds
RATE=22050
QUALITY=3          # oggenc quality; 3 is plenty for soft mono clips
LOOP_QUALITY=6     # the short loops: at 3 the codec's error at the file's ends clicks at the seam
PEAK_CEILING=-3    # dBFS before encoding; Vorbis overshoots a little, the limit is -1
LEVELS=tools/sound_levels.txt

for tool in sox espeak-ng oggenc; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (run scripts/setup)" >&2; exit 1; }
done

W=$(mktemp -d)
if [ -n "${KEEP_WORK:-}" ]; then
  echo "make_sounds: work files kept in $W" >&2
else
  trap 'rm -rf "$W"' EXIT
fi
mkdir -p "$OUT"

# ---------------------------------------------------------------------------------------------
# Building blocks. Intermediate files are 32-bit float WAVs in $W, named without the extension.

sx() { sox -R -q "$@"; }

# gen NAME CHANNELS synth-and-effects...: a new sound from nothing
gen() {
  local name=$1 ch=$2
  shift 2
  sx -r "$RATE" -c "$ch" -n -e floating-point -b 32 "$W/$name.wav" "$@"
}

# fx IN OUT effects...: IN run through effects into OUT
fx() {
  local in=$1 out=$2
  shift 2
  sx "$W/$in.wav" -e floating-point -b 32 "$W/$out.wav" "$@"
}

# mix OUT IN VOL [IN VOL]...: the inputs laid over each other from time 0, each at its volume
mix() {
  local out=$1 args=()
  shift
  while [ $# -gt 0 ]; do
    args+=(-v "$2" "$W/$1.wav")
    shift 2
  done
  sx -m "${args[@]}" -e floating-point -b 32 "$W/$out.wav"
}

# join OUT IN...: the inputs one after the other
join() {
  local out=$1 args=()
  shift
  for f in "$@"; do args+=("$W/$f.wav"); done
  sx "${args[@]}" -e floating-point -b 32 "$W/$out.wav"
}

# at IN OUT SECONDS: IN delayed by SECONDS of silence
at() { fx "$1" "$2" pad "$3"; }

# fadeout IN OUT SECONDS: IN with a fade-out over its last SECONDS. Kept as a step of its own:
# sox cannot place a fade at the end after an effect in the same run has changed the length.
fadeout() { fx "$1" "$2" fade t 0 -0 "$3"; }

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
samples() { awk "BEGIN { printf \"%d\", $1 * $RATE + 0.5 }"; }

# loopify IN OUT SECONDS FADE: a seamless loop of SECONDS from IN, which must be at least
# SECONDS + FADE long. What IN holds after SECONDS is cross-faded (equal power) into the head,
# so the end runs straight on into the start. Filter before looping, not after: a filter run
# over the finished loop starts cold and would click at the loop point.
loopify() {
  local in=$1 out=$2 len fade
  len=$(samples "$3")
  fade=$(samples "$4")
  fx "$in" "$in.head" trim 0s "${fade}s" fade q "${fade}s"
  fx "$in" "$in.tail" trim "${len}s" "${fade}s" fade q 0 "${fade}s" "${fade}s"
  fx "$in" "$in.body" trim "${fade}s" "$((len - fade))s"
  mix "$in.seam" "$in.head" 1 "$in.tail" 1
  join "$out" "$in.seam" "$in.body"
}

# wrap IN OUT SECONDS: a loop of SECONDS from IN, with everything IN holds after SECONDS
# (ringing notes, reverb) laid over the start, exactly as it sounds when the loop repeats
wrap() {
  local in=$1 out=$2 len
  len=$(samples "$3")
  fx "$in" "$in.main" trim 0s "${len}s"
  fx "$in" "$in.over" trim "${len}s"
  mix "$out" "$in.main" 1 "$in.over" 1
}

# peak FILE: the peak level in dBFS
peak() { sox "$1" -n stats 2>&1 | awk 'index($0, "Pk lev dB") == 1 { print $NF }'; }

# loudness FILE: the K-weighted RMS of the loudest 50 ms in dBFS (see tools/sound_levels.txt).
# tools/check_sounds.sh measures the same way.
loudness() {
  sox "$1" -n pad 0.25 0.25 treble 4 1681 0.71q highpass 38 0.5q stats 2>&1 |
    awk 'index($0, "RMS Pk dB") == 1 { printf "%.2f", $NF - 0.4 }'
}

# target NAME: the loudness clip NAME is set to, 1.5 dB under its class's ceiling
target() {
  awk -v n="$1" '$1 == "class" { c[$2] = $3 } $1 == "clip" && $2 == n { k = $3 }
    END { if (!(k in c)) exit 1; printf "%.2f", c[k] - 1.5 }' "$LEVELS" ||
    { echo "make_sounds: $1 has no class in $LEVELS" >&2; exit 1; }
}

# finish NAME [DB [QUALITY]]: level clip NAME to its class's target + DB (default 0, at most
# 1.5 either way) under the peak ceiling, make it 16-bit and encode it as assets/sounds/NAME.ogg
finish() {
  local name=$1 offset=${2:-0} quality=${3:-$QUALITY} pk loud gain serial goal
  goal=$(target "$name")
  pk=$(peak "$W/$name.wav")
  loud=$(loudness "$W/$name.wav")
  gain=$(awk -v p="$pk" -v l="$loud" -v t="$(calc "$goal + $offset")" -v c="$PEAK_CEILING" \
    'BEGIN { g = t - l; if (p + g > c) g = c - p; printf "%.2f", g }')
  sx "$W/$name.wav" -b 16 "$W/$name.final.wav" gain "$gain"
  serial=$(printf '%s' "$name" | cksum | cut -d' ' -f1)
  oggenc -Q -q "$quality" --serial "$((serial % 2147483647))" -o "$OUT/$name.ogg" "$W/$name.final.wav"
  printf '%-16s %6.2f s  gain %6.2f dB  loudness %6.2f dB\n' "$name" "$(soxi -D "$OUT/$name.ogg")" \
    "$gain" "$(loudness "$OUT/$name.ogg")"
}

# ---------------------------------------------------------------------------------------------
# Instruments

# partial NAME SECONDS ATTACK DECAY WAVE FREQ: one tone that rises in ATTACK seconds and dies
# away exponentially, 100 dB over DECAY seconds, cut (with a short fade) at SECONDS. FREQ may be
# a sweep such as 900-400, which then runs over DECAY seconds.
partial() {
  local name=$1 len=$2 attack=$3 decay=$4 wave=$5 f=$6
  local cut
  cut=$(awk -v a="$len" -v b="$decay" 'BEGIN { print (a < b ? a : b) }')
  gen "$name.p" 1 synth "$decay" "$wave" "$f" fade h "$attack" fade l 0 "$decay" "$decay" \
    trim 0 "$cut"
  fadeout "$name.p" "$name" 0.01
}

# bell NAME FREQ SECONDS: a soft struck tone: the note, a faint octave, and a bell-like partial
# at 2.76 x that dies away fast
bell() {
  local name=$1 f=$2 len=$3
  partial "$name.a" "$len" 0.004 "$(calc "$len * 1.6")" sine "$f"
  partial "$name.b" "$len" 0.004 "$(calc "$len * 0.8")" sine "$(calc "$f * 2")"
  partial "$name.c" "$len" 0.002 "$(calc "$len * 0.35")" sine "$(calc "$f * 2.76")"
  mix "$name" "$name.a" 0.7 "$name.b" 0.15 "$name.c" 0.12
}

# mallet NAME FREQ SECONDS: the music's melody voice: a round sine with a touch of its octave,
# a gentle shimmer and a soft decay
mallet() {
  local name=$1 f=$2 len=$3
  partial "$name.a" "$len" 0.012 2.6 sine "$f"
  partial "$name.b" "$len" 0.008 0.9 sine "$(calc "$f * 2")"
  partial "$name.c" "$len" 0.004 0.25 sine "$(calc "$f * 4")"
  mix "$name.m" "$name.a" 0.75 "$name.b" 0.17 "$name.c" 0.05
  fx "$name.m" "$name" tremolo 5 12
}

# pad NAME SECONDS FREQ...: a soft sustained chord of lowpassed triangles
pad() {
  local name=$1 len=$2 i=0 parts=()
  shift 2
  for f in "$@"; do
    i=$((i + 1))
    gen "$name.$i" 1 synth "$len" triangle "$f" lowpass 900 fade h 0.35 -0 0.6
    parts+=("$name.$i" 0.22)
  done
  mix "$name" "${parts[@]}"
}

# bass NAME FREQ SECONDS: a round plucked bass note
bass() {
  local name=$1 f=$2 len=$3
  partial "$name.a" "$len" 0.02 3.2 sine "$f"
  partial "$name.b" "$len" 0.01 1.2 sine "$(calc "$f * 2")"
  mix "$name" "$name.a" 0.7 "$name.b" 0.35
}

# noise NAME SECONDS KIND effects...: filtered noise (KIND whitenoise, pinknoise, brownnoise)
noise() {
  local name=$1 len=$2 kind=$3
  shift 3
  gen "$name" 1 synth "$len" "$kind" gain -6 "$@"
}

# ---------------------------------------------------------------------------------------------
# The child's voice: a custom espeak-ng variant (high pitch, formants raised as in a small
# child's voice, a little breath to soften the buzz, no roughness), installed in a private copy
# of the espeak-ng data directory so nothing outside $W is touched.

voice_setup() {
  local data
  data=$(espeak-ng --version | sed -n 's/.*Data at: *//p')
  [ -d "$data" ] || { echo "make_sounds: espeak-ng data directory not found" >&2; exit 1; }
  mkdir -p "$W/espeak/espeak-ng-data/voices/!v"
  for e in "$data"/*; do
    [ "$(basename "$e")" = voices ] || ln -s "$e" "$W/espeak/espeak-ng-data/"
  done
  for e in "$data"/voices/*; do
    [ "$(basename "$e")" = '!v' ] || ln -s "$e" "$W/espeak/espeak-ng-data/voices/"
  done
  cat >"$W/espeak/espeak-ng-data/voices/!v/squeaky_kid" <<'EOF'
language variant
name squeaky_kid
gender female
pitch 290 430
formant 0 130 100 100
formant 1 135 100 100
formant 2 132 100 100
formant 3 125 100 100
formant 4 120 100 100
formant 5 120 100 100
roughness 0
flutter 3
voicing 90
consonants 90 90
breath 0 2 3 3 3 3 3 2
breathw 150 150 200 200 400 400
EOF
}

VOICE_SPEED=150    # words per minute: a little slower than an adult, as a small child talks

# say NAME PROSODY TEXT [BEND...]: TEXT spoken by the child voice with SSML prosody PROSODY,
# trimmed, optionally given a pitch contour with sox bends (delay,cents,duration), made bright
# and warm (presence lift, fizz cut, a small room) and faded
say() {
  local name=$1 prosody=$2 text=$3
  shift 3
  espeak-ng --path="$W/espeak" -v en-us+squeaky_kid -s "$VOICE_SPEED" -m \
    -w "$W/$name.raw.wav" "<speak><prosody $prosody>$text</prosody></speak>"
  fx "$name.raw" "$name.trim" silence 1 0.005 -50d reverse silence 1 0.005 -50d reverse
  if [ $# -gt 0 ]; then
    fx "$name.trim" "$name.bent" gain -6 bend -f 50 -o 32 "$@"
  else
    fx "$name.trim" "$name.bent" gain -6
  fi
  fx "$name.bent" "$name.room" \
    highpass 140 equalizer 3000 1.3q 3 lowpass -2 7000 \
    pad 0.01 0.25 reverb 20 60 25 100 0 -10 reverse silence 1 0.005 -60d reverse
  fx "$name.room" "$name" fade h 0.01 -0 0.06
}

# ---------------------------------------------------------------------------------------------
# The clips. Each make_NAME leaves $W/NAME.wav; finish levels and encodes it.

make_button_click() {
  # a soft round pop: a short falling sine with a tiny tick of filtered noise on top
  partial bc.tone 0.09 0.002 0.14 sine 950-380
  noise bc.tick 0.012 pinknoise lowpass 3500 fade h 0.001 -0 0.01
  mix bc.m bc.tone 0.8 bc.tick 0.15
  fx bc.m button_click lowpass 5000
  finish button_click -1
}

make_select_click() {
  # brighter than the button click: two rising sines a fifth apart, very short
  partial sc.a 0.07 0.002 0.1 sine 1300-1700
  partial sc.b 0.07 0.002 0.07 sine 1950-2550
  mix sc.m sc.a 0.6 sc.b 0.3
  fx sc.m select_click lowpass 7000
  finish select_click -1
}

make_hit() {
  # a sparkly "ting": three high bell notes (E6, B6, E7) in a quick upward run with a soft shimmer
  bell ht.1 1318.5 0.9
  bell ht.2 1975.5 0.8
  bell ht.3 2637 0.9
  at ht.2 ht.2d 0.05
  at ht.3 ht.3d 0.1
  mix ht.m ht.1 0.45 ht.2d 0.35 ht.3d 0.35
  fx ht.m ht.r tremolo 11 20 lowpass 9000 pad 0 0.2 reverb 30 70 30 100 0 -10
  fadeout ht.r hit 0.2
  finish hit
}

make_wrong() {
  # a gentle two-note "boo-op" falling a third (G4 to E4): soft, round, low-passed, no buzz
  gen wr.1 1 synth 0.16 sine 392 fade h 0.02 -0 0.05
  gen wr.2 1 synth 0.30 sine 330-300 fade h 0.02 -0 0.2
  gen wr.1h 1 synth 0.16 sine 784 fade h 0.02 -0 0.05
  gen wr.2h 1 synth 0.30 sine 660-600 fade h 0.02 -0 0.2
  mix wr.a wr.1 0.8 wr.1h 0.1
  mix wr.b wr.2 0.8 wr.2h 0.1
  at wr.b wr.bd 0.17
  mix wr.m wr.a 1 wr.bd 1
  fx wr.m wr.l lowpass 2000
  fadeout wr.l wrong 0.05
  finish wrong
}

make_pop() {
  # a cute bubble pop: a sine that shoots upward as it dies, plus a tiny wet tick
  partial pp.tone 0.08 0.002 0.16 sine 500:2500
  noise pp.tick 0.01 whitenoise bandpass 2500 1q fade h 0.0005 -0 0.008
  mix pp.m pp.tone 0.8 pp.tick 0.2
  fx pp.m pp.r lowpass 6000 pad 0 0.02
  fadeout pp.r pop 0.02
  finish pop
}

make_whoosh() {
  # soft air: pink noise in a band that sweeps up and back down, swelling in and out
  noise wh.n 0.6 pinknoise highpass 300 lowpass 2500 bandpass 900 0.8q
  fx wh.n wh.b gain -6 bend 0,700,0.28 0,-500,0.28
  fx wh.b whoosh lowpass 4000 fade q 0.3 -0 0.3
  finish whoosh
}

make_next_arrow() {
  # "ta-da": a quick rising C major run (C5 E5 G5) landing on a held C6 chord with a sparkle
  bell na.1 523.25 0.5
  bell na.2 659.25 0.5
  bell na.3 783.99 0.5
  bell na.4 1046.5 1.3
  bell na.5 1318.5 1.2
  bell na.6 1568 1.1
  at na.2 na.2d 0.11
  at na.3 na.3d 0.22
  at na.4 na.4d 0.36
  at na.5 na.5d 0.38
  at na.6 na.6d 0.40
  mix na.m na.1 0.4 na.2d 0.4 na.3d 0.4 na.4d 0.45 na.5d 0.25 na.6d 0.2
  fx na.m na.r lowpass 8000 pad 0 0.2 reverb 30 60 40 100 0 -10
  fadeout na.r next_arrow 0.3
  finish next_arrow 1
}

make_sticker() {
  # a sticker pressed onto its card: a soft springy "boop" going up, then three twinkles (E6 G6 C7)
  partial st.boop 0.14 0.004 0.12 sine 260:620
  bell st.1 1318.5 0.6
  bell st.2 1568 0.6
  bell st.3 2093 0.9
  at st.1 st.1d 0.10
  at st.2 st.2d 0.17
  at st.3 st.3d 0.24
  mix st.m st.boop 0.7 st.1d 0.3 st.2d 0.3 st.3d 0.32
  fx st.m st.r lowpass 9000 pad 0 0.15 reverb 25 60 40 100 0 -10
  fadeout st.r sticker 0.25
  finish sticker 1
}

make_wiper_squeak() {
  # rubber on glass: a triangle squeak that wobbles "squee-eek" with stick-slip flutter, over a
  # soft swish of air
  gen ws.b 1 synth 0.5 triangle 1700 gain -6 \
    bend 0,600,0.12 0,-400,0.16 0,500,0.14 tremolo 38 45 lowpass 4500
  fx ws.b ws.t fade h 0.02 -0 0.08
  noise ws.n 0.5 whitenoise highpass 1500 lowpass 5000 fade h 0.15 -0 0.3
  mix ws.m ws.t 0.7 ws.n 0.25
  fadeout ws.m wiper_squeak 0.02
  finish wiper_squeak
}

make_mopping() {
  # a wet mop swish: mid noise that slides down, with a watery flutter
  noise mp.n 0.6 pinknoise highpass 250 lowpass 2200 bandpass 900 1q
  noise mp.w 0.6 brownnoise highpass 220 lowpass 800
  mix mp.m mp.n 0.8 mp.w 0.4
  fx mp.m mp.b gain -6 bend 0,-500,0.5 tremolo 17 45
  fx mp.b mopping fade h 0.1 -0 0.35
  finish mopping
}

make_vacuum_loop() {
  # a soft, rounded hum: rushing air in the low mids, a 150 Hz motor with three harmonics and
  # a faint whine, slowly breathing. Tones and wobble have whole cycles in 2 s, so they loop
  # by themselves; only the noise needs a cross-fade
  noise vc.air 2.3 pinknoise highpass 180 lowpass 1800 equalizer 700 1q 4 lowpass 3000
  noise vc.low 2.3 brownnoise highpass 90 lowpass 400
  mix vc.n vc.air 0.6 vc.low 0.4
  loopify vc.n vc.noise 2 0.3
  gen vc.motor 4 synth 2 sine 150 sine 300 sine 450 sine 600 remix 1v0.4,2v0.25,3v0.12,4v0.06
  gen vc.whine 1 synth 2 sine 900
  mix vc.m vc.noise 1 vc.motor 0.45 vc.whine 0.02
  fx vc.m vacuum_loop tremolo 4 8
  finish vacuum_loop 0 "$LOOP_QUALITY"
}

make_spray_loop() {
  # a soft hiss: white noise kept between 2.5 and 7 kHz, gently rolled off at the top
  noise sp.n 1.8 whitenoise highpass 2500 highpass 2500 lowpass 6000 lowpass 6000 equalizer 5000 1q -2
  loopify sp.n spray_loop 1.5 0.3
  finish spray_loop 0 "$LOOP_QUALITY"
}

make_shower_loop() {
  # running water: a soft low splash of pink noise with a quick ripple, and a brighter trickle
  # over it, looped without a seam
  noise sh.low 1.8 pinknoise highpass 200 lowpass 2200 tremolo 13 35
  noise sh.high 1.8 whitenoise highpass 1800 lowpass 4200 tremolo 29 50 vol 0.35
  mix sh.m sh.low 1 sh.high 1
  loopify sh.m shower_loop 1.5 0.3
  finish shower_loop 0 "$LOOP_QUALITY"
}

make_brush_scrub() {
  # four strokes a loop, back and forth: bristly band-passed noise with a fast grain, each
  # stroke swelling in and out, alternate strokes a little lower and softer
  local i len centre vol
  for i in 1 2 3 4; do
    len=$(($(samples "1.5 * $i / 4") - $(samples "1.5 * ($i - 1) / 4")))
    centre=3200 vol=1
    if [ $((i % 2)) -eq 0 ]; then centre=2500 vol=0.8; fi
    noise bs.$i "${len}s" whitenoise bandpass "$centre" 0.9q lowpass 6000 gain -3 \
      tremolo 47 40 fade h 0.12 -0 0.2 vol "$vol"
  done
  join brush_scrub bs.1 bs.2 bs.3 bs.4
  finish brush_scrub 0 "$LOOP_QUALITY"
}

make_sponge() {
  # a wet rub: two slow soft strokes of low noise with a squishy flutter, and a few tiny
  # bubbles squeaking in the foam
  noise sg.1 0.75 pinknoise highpass 280 lowpass 1600 gain -3 tremolo 21 55 fade h 0.25 -0 0.35
  noise sg.2 0.75 pinknoise highpass 250 lowpass 1400 gain -3 tremolo 19 55 fade h 0.25 -0 0.35 vol 0.85
  join sg.r sg.1 sg.2
  gen sg.b1 1 synth 0.03 sine 700-1300 fade h 0.002 -0 0.02
  gen sg.b2 1 synth 0.025 sine 900-1600 fade h 0.002 -0 0.015
  gen sg.b3 1 synth 0.03 sine 650-1200 fade h 0.002 -0 0.02
  at sg.b1 sg.b1d 0.28
  at sg.b2 sg.b2d 0.51
  at sg.b3 sg.b3d 1.07
  mix sg.m sg.r 1 sg.b1d 0.12 sg.b2d 0.1 sg.b3d 0.12
  fx sg.m sponge trim 0s "$(samples 1.5)s"
  finish sponge 0 "$LOOP_QUALITY"
}

make_placed() {
  # an item set down in its place: a soft round "tock" that falls a little, and a faint ting
  partial pl.thud 0.16 0.003 0.2 sine 420-240
  bell pl.ting 1046.5 0.35
  at pl.ting pl.tingd 0.03
  mix pl.m pl.thud 0.8 pl.tingd 0.16
  fx pl.m pl.r lowpass 5000 pad 0 0.05
  fadeout pl.r placed 0.05
  finish placed
}

make_not_there() {
  # a friendly "hm-mm?": two round low notes, the second sliding up like a question; soft,
  # low-passed, a slow wobble, nothing of a buzzer
  gen nt.1 1 synth 0.17 sine 440 fade h 0.02 -0 0.07
  gen nt.1h 1 synth 0.17 sine 880 fade h 0.02 -0 0.07
  gen nt.2 1 synth 0.34 sine 370-494 fade h 0.03 -0 0.2
  gen nt.2h 1 synth 0.34 sine 740-988 fade h 0.03 -0 0.2
  mix nt.a nt.1 0.8 nt.1h 0.08
  mix nt.b nt.2 0.8 nt.2h 0.08
  at nt.b nt.bd 0.19
  mix nt.m nt.a 1 nt.bd 1
  fx nt.m nt.l tremolo 7 15 lowpass 1800 pad 0 0.05
  fadeout nt.l not_there 0.06
  finish not_there
}

make_soft_click() {
  # a wardrobe tab: a very short soft tick, rounder and quieter than the button click
  partial sk.tone 0.05 0.001 0.07 sine 1400-900
  noise sk.tick 0.008 pinknoise lowpass 3000 fade h 0.001 -0 0.006
  mix sk.m sk.tone 0.8 sk.tick 0.1
  fx sk.m soft_click lowpass 4000
  finish soft_click -1.5
}

make_chime() {
  # one piece of dirt gone: a short, light two-note chime (C6 then G6)
  bell ch.1 1046.5 0.5
  bell ch.2 1568 0.6
  at ch.2 ch.2d 0.07
  mix ch.m ch.1 0.45 ch.2d 0.4
  fx ch.m ch.r lowpass 8000 pad 0 0.1 reverb 20 60 30 100 0 -10
  fadeout ch.r chime 0.1
  finish chime -1
}

make_oven_ding() {
  # the oven's timer when baking is done: a tiny tick, then one clear bell "ding" (E6)
  noise od.tick 0.01 pinknoise bandpass 3000 1q fade h 0.001 -0 0.008
  bell od.1 1318.5 1.3
  bell od.2 2637 0.6
  at od.1 od.1d 0.04
  at od.2 od.2d 0.04
  mix od.m od.tick 0.2 od.1d 0.6 od.2d 0.12
  fx od.m od.r lowpass 9000 pad 0 0.2 reverb 25 60 40 100 0 -10
  fadeout od.r oven_ding 0.25
  finish oven_ding
}

make_fanfare() {
  # the end of a level: a bright little fanfare, G4 C5 E5 G5 up to a held C major chord with a
  # sparkle on top, in soft horns (low-passed saw waves with a slow vibrato)
  local n=0 f d len
  for f in 392 523.25 659.25 783.99; do
    n=$((n + 1))
    gen ff.$n 1 synth 0.2 sawtooth "$f" lowpass 2400 lowpass 2400 fade h 0.02 -0 0.08
    at ff.$n ff.$n.d "$(calc "($n - 1) * 0.13")"
  done
  for f in 523.25 659.25 783.99 1046.5; do
    n=$((n + 1))
    gen ff.$n 1 synth 1.3 sawtooth "$f" lowpass 2200 lowpass 2200 tremolo 5.5 8 fade h 0.03 -0 0.6
    at ff.$n ff.$n.d 0.55
  done
  bell ff.s1 2093 0.9
  bell ff.s2 2637 0.8
  at ff.s1 ff.s1d 0.56
  at ff.s2 ff.s2d 0.64
  mix ff.m ff.1.d 0.3 ff.2.d 0.3 ff.3.d 0.3 ff.4.d 0.34 ff.5.d 0.16 ff.6.d 0.16 ff.7.d 0.16 \
    ff.8.d 0.14 ff.s1d 0.25 ff.s2d 0.2
  fx ff.m ff.r highpass 120 pad 0 0.3 reverb 35 60 50 100 0 -8
  fadeout ff.r fanfare 0.35
  finish fanfare
}

make_oven_hum() {
  # a warm oven: a soft low hum with its harmonics and the fan's breath, breathing once a second.
  # The tones have whole cycles in 2 s, so only the noise needs a cross-fade
  noise ov.air 2.3 pinknoise highpass 200 lowpass 1200
  loopify ov.air ov.noise 2 0.3
  gen ov.hum 3 synth 2 sine 110 sine 220 sine 330 remix 1v0.5,2v0.3,3v0.12
  mix ov.m ov.noise 0.6 ov.hum 0.5
  fx ov.m oven_hum tremolo 1 12
  finish oven_hum 0 "$LOOP_QUALITY"
}

make_pour_glug() {
  # thick dough pouring: four round "glug"s a loop, each a low tone that rises as its bubble
  # bursts, with a wet touch of noise; the loop starts and ends between glugs
  local i start
  for i in 1 2 3 4; do
    start=$(calc "($i - 1) * 0.3 + 0.04")
    partial pg.$i 0.11 0.006 0.14 sine "$(calc "170 + 15 * ($i % 2)")-$(calc "430 + 30 * ($i % 3)")"
    noise pg.$i.w 0.06 pinknoise bandpass 700 1q fade h 0.005 -0 0.05
    mix pg.$i.m pg.$i 0.8 pg.$i.w 0.12
    at pg.$i.m pg.$i.d "$start"
  done
  gen pg.silence 1 trim 0 1.2
  mix pg.m pg.silence 1 pg.1.d 1 pg.2.d 0.85 pg.3.d 1 pg.4.d 0.8
  fx pg.m pg.l lowpass 2500 trim 0s "$(samples 1.2)s"
  fx pg.l pour_glug tremolo 23 20
  finish pour_glug 0 "$LOOP_QUALITY"
}

make_mop_loop() {
  # a mop on the floor: two wet swishes a loop, one out and one back, each a swell of mid noise
  # that slides down with a watery flutter
  local i len bend
  for i in 1 2; do
    len=$(($(samples "1.5 * $i / 2") - $(samples "1.5 * ($i - 1) / 2")))
    bend=-400
    if [ "$i" -eq 2 ]; then bend=300; fi
    noise ml.$i "${len}s" pinknoise highpass 250 lowpass 2000 bandpass 850 0.9q gain -3 \
      bend 0.1,"$bend",0.5 tremolo 15 40 fade h 0.2 -0 0.3
  done
  join mop_loop ml.1 ml.2
  finish mop_loop 0 "$LOOP_QUALITY"
}

make_roller_loop() {
  # a paint roller: a soft sticky rolling, low noise with a fast grain, swelling once a loop
  noise rl.n 1.8 brownnoise highpass 120 lowpass 900 equalizer 400 1q 3
  fx rl.n rl.g tremolo 31 35
  loopify rl.g rl.l 1.5 0.3
  fx rl.l roller_loop tremolo 0.6667 20
  finish roller_loop 0 "$LOOP_QUALITY"
}

make_splash() {
  # a hand slapping the bath water: a wet burst of noise that falls in pitch, and a few drops
  # plinking back down
  noise spl.n 0.35 pinknoise highpass 250 lowpass 3500 bend 0,-600,0.3 fade h 0.004 -0 0.3
  gen spl.d1 1 synth 0.05 sine 900-1500 fade h 0.002 -0 0.04
  gen spl.d2 1 synth 0.04 sine 1100-1800 fade h 0.002 -0 0.03
  gen spl.d3 1 synth 0.05 sine 800-1300 fade h 0.002 -0 0.04
  at spl.d1 spl.d1d 0.16
  at spl.d2 spl.d2d 0.25
  at spl.d3 spl.d3d 0.33
  mix spl.m spl.n 1 spl.d1d 0.25 spl.d2d 0.2 spl.d3d 0.2
  fx spl.m spl.r lowpass 6000 pad 0 0.05
  fadeout spl.r splash 0.05
  finish splash
}

make_knock() {
  # a small fist on the kennel's wooden wall: knock-knock, two round hollow taps
  partial kn.t 0.12 0.001 0.12 sine 260-170
  noise kn.n 0.03 brownnoise lowpass 1200 fade h 0.001 -0 0.025
  mix kn.one kn.t 0.8 kn.n 0.4
  at kn.one kn.two 0.17
  mix kn.m kn.one 1 kn.two 0.85
  fx kn.m kn.r lowpass 2500 pad 0 0.05 reverb 15 50 20 100 0 -10
  fadeout kn.r knock 0.05
  finish knock
}

make_puppy_shake() {
  # a wet puppy shaking its coat: a quick flapping of ears and fur (noise beaten fast), then a
  # little snort
  noise ps.n 0.45 pinknoise highpass 300 lowpass 2500 tremolo 17 90 fade h 0.03 -0 0.2
  partial ps.s 0.12 0.005 0.12 sine 520-380
  at ps.s ps.sd 0.42
  mix ps.m ps.n 1 ps.sd 0.35
  fx ps.m ps.r pad 0 0.05
  fadeout ps.r puppy_shake 0.05
  finish puppy_shake
}

make_puppy_giggle() { make_voice puppy_giggle 'rate="120%" range="x-high"' "hee hee!" 0,300,0.05; }

# make_voice NAME PROSODY TEXT [BEND...]
make_voice() {
  local name=$1
  [ -d "$W/espeak" ] || voice_setup
  say "$@"
  finish "$name"
}

make_lets_play() { make_voice lets_play 'range="high"' "Let's play!"; }
make_cheer_yay() { make_voice cheer_yay 'rate="80%" range="x-high"' "Yay!" 0,-250,0.01 0,300,0.16; }
make_cheer_great_job() { make_voice cheer_great_job 'range="high"' "Great job!"; }
make_cheer_wow() { make_voice cheer_wow 'rate="80%" range="x-high"' "Wow!" 0,-250,0.01 0,300,0.18; }
make_cheer_super() { make_voice cheer_super 'rate="90%" range="high"' "Super!"; }
make_cheer_well_done() { make_voice cheer_well_done 'range="high"' "Well done!"; }

# ---------------------------------------------------------------------------------------------
# The music: a gentle 12-bar tune in C major at 100 beats a minute (28.8 s): a mallet melody on
# the pentatonic notes over soft triangle chords and a round bass on beats one and three. It is
# rendered once with its last notes and reverb ringing on, and what rings past the end is laid
# over the start, so the loop joins without a seam.

BEAT=0.6

declare -A NOTE=(
  [G2]=98.00 [A2]=110.00 [C3]=130.81 [D3]=146.83 [F2]=87.31 [F3]=174.61 [G3]=196.00
  [A3]=220.00 [B3]=246.94 [C4]=261.63 [D4]=293.66 [E4]=329.63 [F4]=349.23 [G4]=392.00
  [A4]=440.00 [C5]=523.25 [D5]=587.33 [E5]=659.25 [G5]=783.99 [A5]=880.00 [C6]=1046.50
)

# one bar a line: chord notes | bass notes on beats 1 and 3 | melody as NOTE@BEAT:LENGTH (beats
# from the start of the bar). Bar 7 keeps its F chord over a G bass, a soft lift into bar 8.
SONG=(
  "C4 E4 G4 | C3 G2 | E5@0:1 G5@1:1 A5@2:0.5 G5@2.5:0.5 E5@3:1"
  "A3 C4 E4 | A2 A2 | C5@0:1 E5@1:1 D5@2:1.5 C5@3.5:0.5"
  "F3 A3 C4 | F2 C3 | A4@0:1 C5@1:1 D5@2:0.5 E5@2.5:0.5 D5@3:1"
  "G3 B3 D4 | G2 D3 | D5@0:1.5 E5@1.5:0.5 G5@2:2"
  "C4 E4 G4 | C3 G2 | E5@0:1 G5@1:1 A5@2:0.5 C6@2.5:0.5 A5@3:1"
  "A3 C4 E4 | A2 A2 | G5@0:1 E5@1:1 D5@2:1 C5@3:1"
  "F3 A3 C4 | F2 G2 | A4@0:1 C5@1:0.5 D5@1.5:0.5 E5@2:1 D5@3:1"
  "C4 E4 G4 | C3 G2 | C5@0:3"
  "F3 A3 C4 | F2 C3 | A5@0:1.5 G5@1.5:0.5 E5@2:1 G5@3:1"
  "C4 E4 G4 | C3 G2 | E5@0:1 D5@1:0.5 C5@1.5:0.5 D5@2:2"
  "D4 F4 A3 | D3 A2 | D5@0:1 E5@1:1 A5@2:1 G5@3:1"
  "G3 B3 D4 | G2 D3 | E5@0:1 D5@1:1 G4@2:2"
)

# music_bar INDEX LINE: renders one line of SONG as $W/mINDEX (the bar and what rings past it)
music_bar() {
  local bar=$1 line=$2 chord bassline melody parts=() freqs=() c b m note start len beat=0
  local bar_len
  bar_len=$(calc "$BEAT * 4")
  IFS='|' read -r chord bassline melody <<<"$line"
  read -ra chord <<<"$chord"
  read -ra bassline <<<"$bassline"
  read -ra melody <<<"$melody"
  for c in "${chord[@]}"; do freqs+=("${NOTE[$c]}"); done
  pad "m$bar.pad" "$(calc "$bar_len + 0.6")" "${freqs[@]}"
  parts+=("m$bar.pad" 0.28)
  for b in "${bassline[@]}"; do
    bass "m$bar.b$beat" "${NOTE[$b]}" "$(calc "$BEAT * 2 + 0.8")"
    at "m$bar.b$beat" "m$bar.b$beat.at" "$(calc "$beat * $BEAT")"
    parts+=("m$bar.b$beat.at" 0.25)
    beat=$((beat + 2))
  done
  for m in "${melody[@]}"; do
    note=${m%@*}
    start=${m#*@}
    start=${start%:*}
    len=${m#*:}
    mallet "m$bar.$start" "${NOTE[$note]}" "$(calc "$len * $BEAT + 0.9")"
    at "m$bar.$start" "m$bar.$start.at" "$(calc "$start * $BEAT")"
    parts+=("m$bar.$start.at" 0.4)
  done
  mix "m$bar" "${parts[@]}"
}

make_music_loop() {
  local bar parts=() bar_len loop_len
  bar_len=$(calc "$BEAT * 4")
  loop_len=$(calc "$bar_len * ${#SONG[@]}")
  for bar in "${!SONG[@]}"; do
    music_bar "$bar" "${SONG[$bar]}"
    at "m$bar" "m$bar.at" "$(calc "$bar * $bar_len")"
    parts+=("m$bar.at" 1)
  done
  # 2.5 s of silence past the end lets the last notes and the reverb ring out before wrapping
  gen m.silence 1 trim 0 "$(calc "$loop_len + 2.5")"
  mix m.all m.silence 1 "${parts[@]}"
  fx m.all m.wet highpass 50 lowpass 5000 reverb 35 60 60 100 10 -8
  wrap m.wet music_loop "$loop_len"
  finish music_loop
}

read -ra ALL <<<"$(awk '$1 == "clip" { printf "%s ", $2 }' "$LEVELS")"

if [ $# -eq 0 ]; then set -- "${ALL[@]}"; fi
for clip in "$@"; do
  declare -F "make_$clip" >/dev/null || { echo "make_sounds: unknown clip $clip" >&2; exit 2; }
  "make_$clip"
done

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Synthesises Velturine's sound effects with SoX (Debian's sox package), into
# this folder or the one given:
#
#     sh assets/sounds/make_sounds.sh [FOLDER]
#
# Every sound is built from sine tones or a little noise, shaped and mixed
# here: nothing is recorded or downloaded. -R makes SoX's random numbers (the
# deal's noise) the same on every run, and -D writes the 16-bit files without
# dither, so that a rebuild gives the same bytes and the silences stay silent.
# Each file starts with 20 ms of silence and ends with 350 ms of it: Qt
# Multimedia closes a PulseAudio stream about 120 ms before its end has played
# (an effect of 0.14 s or less is not heard at all), and the padding carries
# the sound past the cut. The files are committed; the build never runs this.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=24000
# Intermediate pieces as 32-bit floats, so that mixing adds no rounding.
float="-r $rate -c 1 -e floating-point -b 32"

# product A B: the product of two decimal numbers.
product() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", a * b }'
}

# note FILE FREQUENCY LENGTH GAIN: a soft struck note, like a small marimba
# bar: the tone and a much quieter fourth harmonic, which dies away first.
note() {
  sox -R -n $float "$work/low.wav" synth "$3" sine "$2" fade q 0.004 "$3" "$3" vol "$4"
  sox -R -n $float "$work/high.wav" synth "$3" sine "$(product "$2" 4)" \
    fade q 0.002 "$3" "$(product "$3" 0.9)" vol "$(product "$4" 0.12)"
  sox -R -m -v 1 "$work/low.wav" -v 1 "$work/high.wav" $float "$1"
}

# at FILE SECONDS: the piece FILE, starting SECONDS later.
at() {
  sox -R "$1" $float "$1.at.wav" pad "$2"
  echo "$1.at.wav"
}

# finish NAME PEAK PIECE...: the pieces mixed, at their full levels, brought
# to a peak of PEAK dB below full scale, with the lead and the tail of silence,
# and written as NAME.wav in 16-bit mono.
finish() {
  name=$1
  peak=$2
  shift 2
  if [ $# -gt 1 ]; then
    inputs=""
    for piece in "$@"; do
      inputs="$inputs -v 1 $piece"
    done
    # shellcheck disable=SC2086
    sox -R -m $inputs $float "$work/mix.wav"
  else
    cp "$1" "$work/mix.wav"
  fi
  sox -R -D "$work/mix.wav" -r $rate -c 1 -e signed-integer -b 16 "$out/$name.wav" \
    gain -n "$peak" pad 0.02 0.35
}

# A tile turns: one short soft note, heard a hundred times a game.
note "$work/turn.wav" 587.33 0.11 0.30
finish turn -14 "$work/turn.wav"

# A tile of the computer's turns: the same, a fourth lower.
note "$work/computer.wav" 440 0.11 0.30
finish computer-turn -14 "$work/computer.wav"

# A pair is found: two notes a fifth apart, rising.
note "$work/pair1.wav" 659.26 0.22 0.30
note "$work/pair2.wav" 987.77 0.30 0.28
finish pair -10 "$work/pair1.wav" "$(at "$work/pair2.wav" 0.09)"

# Not a pair: a low note that falls, quieter than the rest.
note "$work/miss1.wav" 392 0.14 0.20
note "$work/miss2.wav" 329.63 0.22 0.20
finish miss -14 "$work/miss1.wav" "$(at "$work/miss2.wav" 0.10)"

# A game won: the notes of a major chord, one after another, then together.
note "$work/win1.wav" 523.25 0.50 0.22
note "$work/win2.wav" 659.26 0.50 0.22
note "$work/win3.wav" 783.99 0.55 0.22
note "$work/win4.wav" 1046.50 0.70 0.22
finish win -9 "$work/win1.wav" "$(at "$work/win2.wav" 0.12)" "$(at "$work/win3.wav" 0.24)" \
  "$(at "$work/win4.wav" 0.36)"

# A win that enters the best times or sets the record: the chord climbs on
# and rings longer.
note "$work/best1.wav" 523.25 0.60 0.20
note "$work/best2.wav" 659.26 0.60 0.20
note "$work/best3.wav" 783.99 0.60 0.20
note "$work/best4.wav" 1046.50 0.60 0.20
note "$work/best5.wav" 1318.51 0.90 0.18
note "$work/best6.wav" 523.25 1.10 0.14
note "$work/best7.wav" 783.99 1.10 0.14
finish best-win -8 "$work/best1.wav" "$(at "$work/best2.wav" 0.11)" "$(at "$work/best3.wav" 0.22)" \
  "$(at "$work/best4.wav" 0.33)" "$(at "$work/best5.wav" 0.44)" "$(at "$work/best6.wav" 0.60)" \
  "$(at "$work/best7.wav" 0.60)"

# The deal: a soft riffle of low, short puffs of noise, like cards laid down.
riffle=""
i=0
for start in 0 0.035 0.075 0.11 0.15 0.185 0.225 0.26; do
  sox -R -n $float "$work/puff$i.wav" synth 0.03 brownnoise fade q 0.002 0.03 0.026 \
    lowpass 1800 vol 0.35
  riffle="$riffle $(at "$work/puff$i.wav" "$start")"
  i=$((i + 1))
done
# shellcheck disable=SC2086
finish deal -18 $riffle

#!/usr/bin/env bash
# Rebuilds the game's sounds from nothing but sox synthesis (mono, 22.05 kHz, Ogg Vorbis).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
R="-r 22050 -c 1"

# Music: a four-bar, four-second loop of a plucked arpeggio over a sine bass.
files=()
i=0
for n in C4 E4 G4 C5 A3 C4 E4 A4 F3 A3 C4 F4 G3 B3 D4 G4; do
  f=$(printf "%s/n%02d.wav" "$tmp" $i)
  sox -n $R -b 16 "$f" synth 0.25 pluck $n vol 0.6 fade 0 0.25 0.15
  files+=("$f")
  i=$((i + 1))
done
sox "${files[@]}" "$tmp/arp.wav"
sox -n $R -b 16 "$tmp/bass.wav" synth 1 sine C2 vol 0.35 fade 0.02 1 0.1 : synth 1 sine A1 vol 0.35 fade 0.02 1 0.1 \
  : synth 1 sine F1 vol 0.35 fade 0.02 1 0.1 : synth 1 sine G1 vol 0.35 fade 0.02 1 0.1
sox -m "$tmp/arp.wav" "$tmp/bass.wav" -C 0 Music.ogg

sox -n $R -C 0 Win.ogg synth 0.15 pluck C5 : synth 0.15 pluck E5 : synth 0.15 pluck G5 : synth 0.5 pluck C6 fade 0 0.5 0.3
sox -n $R -C 0 Lose.ogg synth 0.25 pluck G4 : synth 0.25 pluck E4 : synth 0.25 pluck C4 : synth 0.6 pluck A3 fade 0 0.6 0.4
sox -n $R -C 0 Eat.ogg synth 0.12 brownnoise band 600 400 vol 0.9 fade 0.005 0.12 0.08
sox -n $R -C 0 Merge.ogg synth 0.35 sine 300-900 vol 0.7 fade 0.01 0.35 0.15
sox -n $R -C 0 Coin.ogg synth 0.08 square B5 vol 0.3 : synth 0.25 square E6 vol 0.3 fade 0 0.25 0.2
sox -n $R -C 0 Click.ogg synth 0.03 square 1200 vol 0.4 fade 0 0.03 0.02
sox -n $R -C 0 Buy.ogg synth 0.1 triangle A5 vol 0.5 : synth 0.1 triangle C6 vol 0.5 : synth 0.2 triangle E6 vol 0.5 fade 0 0.2 0.15

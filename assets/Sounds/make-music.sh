#!/usr/bin/env bash
# Rebuilds the game's music from compose.py: MIDI rendered with FluidSynth and the
# FluidR3 General MIDI sound font (Debian: fluidsynth, fluid-soundfont-gm), then Ogg
# Vorbis (vorbis-tools), stereo 44.1 kHz.
# Themes loop whole: the tail that rings past the loop's end is laid back over its
# opening, so the join is seamless, and LOOPSTART/LOOPLENGTH tags (samples) say where
# the loop lies. Stingers keep their tail and fade out.
set -euo pipefail
cd "$(dirname "$0")"
font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
for tool in python3 fluidsynth sox oggenc; do
  command -v "$tool" >/dev/null || { echo "make-music: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
[ -r "$font" ] || { echo "make-music: no sound font at $font (apt-get install fluid-soundfont-gm)" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100
python3 compose.py "$tmp"
while read -r name seconds kind; do
  fluidsynth -n -i -q -r $rate -g 0.5 -o audio.file.format=float -F "$tmp/$name.raw.wav" "$font" "$tmp/$name.mid" >/dev/null
  samples=$(python3 -c "print(round($seconds * $rate))")
  if [ "$kind" = loop ]; then
    sox -V1 "$tmp/$name.raw.wav" "$tmp/body.wav" trim 0 "${samples}s"
    sox -V1 "$tmp/$name.raw.wav" "$tmp/tail.wav" trim "${samples}s"
    sox -V1 -m -v 1 "$tmp/body.wav" -v 1 "$tmp/tail.wav" -b 16 "$tmp/$name.wav" gain -n -2
    oggenc -Q -q 3 -c "TITLE=$name" -c LOOPSTART=0 -c "LOOPLENGTH=$samples" -o "$name.ogg" "$tmp/$name.wav"
  else
    sox -V1 "$tmp/$name.raw.wav" "$tmp/trimmed.wav" reverse silence 1 0.02 0.02% reverse
    sox -V1 "$tmp/trimmed.wav" -b 16 "$tmp/$name.wav" fade 0 "$(soxi -D "$tmp/trimmed.wav")" 0.4 gain -n -1
    oggenc -Q -q 3 -c "TITLE=$name" -o "$name.ogg" "$tmp/$name.wav"
  fi
  echo "make-music: $name.ogg $(soxi -d "$name.ogg")"
done <"$tmp/pieces.txt"

#!/usr/bin/env bash
# Rebuilds the game's sound effects from nothing but sox synthesis (mono, 22.05 kHz,
# Ogg Vorbis). The music and the stingers come from make-music.sh.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
R="-r 22050 -c 1"
S="sox -V1"

# Interface and hangar.
$S -n $R -C 3 Click.ogg synth 0.03 square 1200 vol 0.4 fade 0 0.03 0.02
$S -n $R -C 3 Coin.ogg synth 0.08 square B5 vol 0.3 : synth 0.25 square E6 vol 0.3 fade 0 0.25 0.2
$S -n $R -C 3 Buy.ogg synth 0.1 triangle A5 vol 0.5 : synth 0.1 triangle C6 vol 0.5 : synth 0.2 triangle E6 vol 0.5 fade 0 0.2 0.15
# Not enough money: a dull falling pair, low and short, that says no without scolding.
$S -n $R -C 3 NoMoney.ogg synth 0.13 square E3 vol 0.35 lowpass 900 : synth 0.22 square C3 vol 0.35 lowpass 700 \
  fade 0 0.22 0.12
# A merge rises further the higher the dragon: a sweep, then a pluck chord on that step's root.
roots=(C5 D5 E5 G5 A5 C6)
for i in 1 2 3 4 5 6; do
  r=${roots[$((i - 1))]}
  $S -n $R "$tmp/sweep.wav" synth 0.22 sine $((220 + 60 * i))-$((700 + 160 * i)) vol 0.5 fade 0.01 0.22 0.08
  $S -n $R "$tmp/chord.wav" synth 0.5 pluck "$r" pluck "$r" pluck "$r" remix - pitch 0 vol 0.6 fade 0 0.5 0.35
  $S -n $R "$tmp/fifth.wav" synth 0.5 pluck "$r" vol 0.35 pitch 700 fade 0 0.5 0.35
  $S "$tmp/sweep.wav" "$tmp/chord.wav" "$tmp/up.wav"
  $S -m "$tmp/up.wav" "$tmp/fifth.wav" -C 3 "Merge$i.ogg" pad 0 0 norm -2
done
# A reward: coins tumbling upward.
$S -n $R "$tmp/r.wav" synth 0.07 square E6 vol 0.25 : synth 0.07 square G6 vol 0.25 : synth 0.07 square B6 vol 0.25 \
  : synth 0.07 square E7 vol 0.25 : synth 0.4 pluck E6 vol 0.7 fade 0 0.4 0.3
$S "$tmp/r.wav" -C 3 Reward.ogg echo 0.8 0.7 60 0.35 norm -2
# A gift opens: the paper pops, then a bright major chord spreads.
$S -n $R "$tmp/pop.wav" synth 0.06 whitenoise vol 0.6 highpass 1500 fade 0 0.06 0.05
$S -n $R "$tmp/bloom.wav" synth 0.09 pluck C5 : synth 0.09 pluck E5 : synth 0.09 pluck G5 : synth 0.6 pluck C6 \
  fade 0 0.6 0.45
$S "$tmp/pop.wav" "$tmp/bloom.wav" -C 3 GiftOpen.ogg reverb 30 norm -2

# The arena. Bites are heavier and lower the bigger the mouthful (1 small .. 4 big).
bands=(1500 1050 720 480)
lengths=(0.07 0.1 0.13 0.17)
thumps=(240 170 120 85)
for i in 1 2 3 4; do
  b=${bands[$((i - 1))]} l=${lengths[$((i - 1))]} t=${thumps[$((i - 1))]}
  $S -n $R "$tmp/crunch.wav" synth "$l" brownnoise band "$b" "$((b / 2))" vol 0.9 fade 0.003 "$l" "$l"
  $S -n $R "$tmp/thump.wav" synth "$l" sine "$t"-"$((t / 2))" vol 0.6 fade 0 "$l" "$l"
  $S -m "$tmp/crunch.wav" "$tmp/thump.wav" -C 3 "Bite$i.ogg" norm $((-6 + i))
done
# Eating a dragon: a big crunch, a falling thud and a short triumphant pluck.
$S -n $R "$tmp/crunch.wav" synth 0.22 brownnoise band 500 350 vol 0.9 fade 0.003 0.22 0.16
$S -n $R "$tmp/thud.wav" synth 0.3 sine 150-45 vol 0.8 fade 0 0.3 0.2
$S -n $R "$tmp/yes.wav" synth 0.12 pluck G4 vol 0.5 : synth 0.35 pluck C5 vol 0.5 fade 0 0.35 0.25
$S -m "$tmp/crunch.wav" "$tmp/thud.wav" "$tmp/hit.wav"
$S "$tmp/hit.wav" "$tmp/yes.wav" -C 3 EatDragon.ogg norm -1
# Hunted: a low tritone swelling in with a throb, a warning felt before it is thought.
$S -n $R "$tmp/growl.wav" synth 0.9 sawtooth A2 sawtooth Eb3 sawtooth A3 remix - lowpass 1200 tremolo 9 60 \
  fade q 0.25 0.9 0.3
$S -n $R "$tmp/beat.wav" synth 0.12 sine 70-45 vol 0.9 fade 0 0.12 0.1 : synth 0.1 sine 0 : synth 0.12 sine 70-45 vol 0.9 \
  fade 0 0.12 0.1 pad 0.3
$S -m "$tmp/growl.wav" "$tmp/beat.wav" -C 3 Hunted.ogg norm -1
# Boosters: a sparkling rise when taken, a sinking fall when they end.
$S -n $R "$tmp/rise.wav" synth 0.35 sine 400-1600 vol 0.5 fade 0.01 0.35 0.1
$S -n $R "$tmp/sparkle.wav" synth 0.06 pluck C6 : synth 0.06 pluck E6 : synth 0.06 pluck G6 : synth 0.3 pluck C7 \
  fade 0 0.3 0.25
$S -m "$tmp/rise.wav" "$tmp/sparkle.wav" -C 3 BoosterOn.ogg norm -2
$S -n $R -C 3 BoosterOff.ogg synth 0.45 square 900-250 vol 0.3 lowpass 2500 fade 0 0.45 0.3 norm -4
# The last ten seconds: one alarm call as the clock enters them, then a tick each second.
$S -n $R "$tmp/alarm.wav" synth 0.12 triangle A5 vol 0.6 : synth 0.05 sine 0 : synth 0.12 triangle A5 vol 0.6 \
  : synth 0.05 sine 0 : synth 0.3 triangle E6 vol 0.6 fade 0 0.3 0.2
$S "$tmp/alarm.wav" -C 3 LastTen.ogg echo 0.8 0.6 90 0.3 norm -1
$S -n $R -C 3 Tick.ogg synth 0.05 sine 1900 sine 2850 remix - fade 0 0.05 0.045 norm -8
# A level-up in the match: a quick climb to a bright octave.
$S -n $R "$tmp/up.wav" synth 0.06 pluck C5 : synth 0.06 pluck E5 : synth 0.06 pluck G5 : synth 0.06 pluck C6 \
  : synth 0.4 pluck E6 fade 0 0.4 0.3
$S "$tmp/up.wav" -C 3 LevelUp.ogg reverb 25 norm -2

"""The game's music, written out as MIDI: three themes and four stingers.

    python3 compose.py OUT_DIR   writes OUT_DIR/<Piece>.mid and OUT_DIR/pieces.txt
                                 (one "name seconds loop|once" line per piece)

Each theme is a loop: its MIDI ends exactly where the music starts again, so the
rendered tail (reverb, release) can be laid back over its opening. Tempos are picked
so that one beat is a whole number of samples at 44.1 kHz (100, 126, 140 BPM).
The melodies and harmony are written here by hand; parts.py holds the patterns.
"""
import os
import sys

import midi
import parts
from midi import Track, bars, melody

# General MIDI programs (zero-based).
EPIANO, CELESTA, GLOCK, VIBES, MARIMBA = 4, 8, 9, 11, 12
NYLON, OVERDRIVE, DISTORTION = 24, 29, 30
FINGER_BASS, SYNTH_BASS, SYNTH_BASS2 = 33, 38, 39
TREMOLO, PIZZ, HARP, TIMPANI, STRINGS, SLOW_STRINGS = 44, 45, 46, 47, 48, 49, 
CHOIR, BRASS_HIT = 52, 55
TRUMPET, HORN, BRASS, SYNTH_BRASS = 56, 60, 61, 62
FLUTE, PIANO = 73, 0
SQUARE, SAW, WARM_PAD, HALO_PAD = 80, 81, 89, 94
DRUMS = 9


def hangar():
    """F major, 100 BPM, 40 bars (96 s): calm, bright, for sorting dragons."""
    ep = Track("Electric piano", 0, EPIANO, 84, 50, 50, 30)
    flute = Track("Flute", 1, FLUTE, 100, 70, 60)
    vibes = Track("Vibraphone", 2, VIBES, 88, 84, 60)
    bass = Track("Bass", 3, FINGER_BASS, 104, 64, 20)
    pad = Track("Pad", 4, WARM_PAD, 70, 44, 70, 40)
    strings = Track("Strings", 5, STRINGS, 84, 80, 70)
    harp = Track("Harp", 6, HARP, 80, 90, 60)
    drums = Track("Drums", DRUMS, None, 84, 64, 30)

    intro = bars("F | Dm7 | Bbmaj7 | C")
    a = bars("F | Am7 | Bbmaj7 | C | Dm7 | Am7 | Bb,C | F")
    b = bars("Dm | Bb | Gm7 | C | Dm | Bb | Gm7 | A7")
    c = bars("Bbmaj7 | C | Am7 | Dm7")
    a_last = bars("F | Am7 | Bbmaj7 | C | Dm7 | Am7 | Bb,C | Csus4,C")

    tune_a = melody("C5:1 F5:1 G5:.5 A5:1.5  G5:1 E5:1 C5:2  D5:.5 F5:.5 A5:1 Bb5:1 A5:1  G5:3 r:1 "
                    "A5:1 C6:1 D6:.5 C6:1.5  A5:1 G5:1 E5:2  F5:1 D5:1 E5:1 G5:1  F5:3 r:1")
    tune_a2 = melody("C5:1 F5:1 G5:.5 A5:1.5  G5:1 E5:1 C5:2  D5:.5 F5:.5 A5:1 Bb5:1 A5:1  G5:3 r:1 "
                     "D6:1.5 C6:.5 A5:1 F5:1  E5:1 G5:1 C6:2  Bb5:1 A5:.5 G5:.5 E5:1 C5:1  F5:4")
    tune_b = melody("A5:2 F5:1 D5:1  D5:1.5 F5:.5 Bb5:2  A5:1 Bb5:1 G5:2  E5:1 G5:1 C6:2 "
                    "D6:2 C6:1 A5:1  Bb5:1.5 A5:.5 F5:2  G5:1 F5:1 D5:1 G5:1  E5:2 C#5:2")
    tune_c = melody("r:2 F5:.5 A5:.5 C6:1  Bb5:1 G5:3  r:2 E5:.5 G5:.5 C6:1  A5:2 r:2")
    tune_last = melody("C5:1 F5:1 G5:.5 A5:1.5  G5:1 E5:1 C5:2  D5:.5 F5:.5 A5:1 Bb5:1 A5:1  G5:3 r:1 "
                       "A5:1 C6:1 D6:.5 C6:1.5  A5:1 G5:1 E5:2  F5:1 D5:1 E5:1 G5:1  G5:2 E5:2")

    soft = parts.straight([0, 2.5], [], parts.HAT, 44)
    soft[parts.SIDESTICK] = [(1, 70), (3, 74)]
    groove = parts.straight([0, 1.5, 2.5], [1, 3], parts.HAT, 52)
    groove[parts.SHAKER] = [(i * 0.25, 40 + (8 if i % 2 else 0)) for i in range(16)]
    shaker = {parts.SHAKER: [(i * 0.5, 46) for i in range(8)]}
    comp_hits = [(0, 1.4), (1.5, 0.45), (2.5, 1.4)]

    t = 0
    # Intro: the piano and harp set the key; hats only.
    parts.comp(ep, t, intro, comp_hits)
    parts.arpeggio(harp, t, intro, 0.5, 60, 81, 58)
    parts.bass(bass, t, intro, 2, "whole", 84)
    parts.drums(drums, t, 4, {parts.HAT: [(i * 0.5, 40) for i in range(8)]})
    t += 16
    # A: the flute's tune over a light groove.
    parts.comp(ep, t, a, comp_hits)
    parts.bass(bass, t, a)
    parts.drums(drums, t, 8, soft, parts.tom_fill(soft))
    flute.line(t, tune_a, 92)
    t += 32
    # A': vibraphone doubles the tune an octave down, pad and full groove come in.
    parts.comp(ep, t, a, comp_hits, velocity=64)
    parts.pad(pad, t, a)
    parts.bass(bass, t, a)
    parts.drums(drums, t, 8, groove, parts.tom_fill(groove), crash=True)
    flute.line(t, tune_a2, 96)
    vibes.line(t, tune_a2, 70, -12)
    t += 32
    # B: the strings sing in D minor; the harp keeps the motion.
    parts.pad(pad, t, b, velocity=54)
    parts.arpeggio(harp, t, b, 0.5, 57, 79, 54)
    parts.bass(bass, t, b)
    parts.drums(drums, t, 8, soft, parts.tom_fill(soft), crash=True)
    strings.line(t, tune_b, 90, 0, 1.0)
    t += 32
    # C: a breakdown, vibraphone answers over piano and shaker.
    parts.comp(ep, t, c, [(0, 3.8)], velocity=60)
    parts.bass(bass, t, c, 2, "whole", 80)
    parts.drums(drums, t, 4, shaker)
    vibes.line(t, tune_c, 86)
    t += 16
    # A'': everyone, the tune ends on the dominant to lead back into the intro.
    parts.comp(ep, t, a_last, comp_hits)
    parts.pad(pad, t, a_last)
    parts.bass(bass, t, a_last)
    parts.drums(drums, t, 8, groove, parts.tom_fill(groove), crash=True)
    flute.line(t, tune_last, 98)
    strings.line(t, tune_last, 62, -12, 1.0)
    t += 32
    return 100, [ep, flute, vibes, bass, pad, strings, harp, drums], t


def arena():
    """E minor, 140 BPM, 56 bars (96 s): driving, for the match."""
    lead = Track("Lead", 0, SAW, 82, 64, 40, 20)
    brass = Track("Brass", 1, BRASS, 96, 76, 50)
    guitar = Track("Power chords", 2, DISTORTION, 66, 40, 30)
    bass = Track("Bass", 3, SYNTH_BASS, 100, 64, 10)
    strings = Track("Strings", 4, STRINGS, 80, 90, 60)
    bells = Track("Bells", 5, GLOCK, 70, 80, 60)
    drums = Track("Drums", DRUMS, None, 100, 64, 24)

    a = bars("Em | C | G | D | Em | C | Am,B | Em")
    b = bars("C | D | Bm | Em | C | D | B | B")
    c = bars("G | D | Em | C | G | D | C | D")
    e4 = bars("Em | Em | C | D")

    tune_a = melody("E5:.5 E5:.5 G5:.5 B5:1 A5:.5 G5:.5 F#5:.5  G5:1.5 E5:.5 C5:1 E5:1 "
                    "D5:.5 D5:.5 G5:.5 B5:1 D6:.5 B5:.5 A5:.5  A5:3 F#5:1 "
                    "E5:.5 E5:.5 G5:.5 B5:1 E6:.5 D6:.5 B5:.5  C6:1.5 B5:.5 G5:1 E5:1 "
                    "A5:1 C6:1 B5:1 D#5:1  E5:3 r:1")
    tune_a2 = melody("E5:.5 E5:.5 G5:.5 B5:1 A5:.5 G5:.5 F#5:.5  G5:1.5 E5:.5 C5:1 E5:1 "
                     "D5:.5 D5:.5 G5:.5 B5:1 D6:.5 B5:.5 A5:.5  A5:3 F#5:1 "
                     "G5:.5 A5:.5 B5:.5 E6:1.5 D6:1  C6:.5 B5:.5 A5:.5 G5:1.5 E5:1 "
                     "A5:.5 B5:.5 C6:1 B5:1.5 F#5:.5  E5:4")
    tune_b = melody("G5:2 E5:1 G5:1  F#5:2 A5:2  B5:1.5 A5:.5 F#5:1 D5:1  E5:2 B4:2 "
                    "C6:2 B5:1 G5:1  A5:2 D6:2  D#6:2 B5:1 F#5:1  B5:4")
    tune_c = melody("B5:.5 D6:.5 B5:.5 G5:.5 A5:1 B5:1  A5:1.5 F#5:.5 D5:2 "
                    "E5:.5 G5:.5 B5:.5 E6:.5 D6:1 B5:1  C6:2 G5:2 "
                    "B5:.5 D6:.5 G6:1 F#6:.5 E6:.5 D6:1  A5:1 D6:1 F#5:2 "
                    "E5:1 G5:1 C6:1 E6:1  D6:2 F#5:1 A5:1")

    rock = parts.straight([0, 1.5, 2], [1, 3], parts.HAT, 58)
    drive = parts.straight([0, 1.5, 2, 2.75], [1, 3], parts.RIDE, 56)
    drive[parts.OPEN_HAT] = [(0.5, 50), (1.5, 50), (2.5, 50), (3.5, 50)]
    build = {parts.KICK: [(0, 100), (2, 96)], parts.HAT: [(i * 0.5, 50) for i in range(8)]}
    build_fill = {parts.SNARE: [(i * 0.25, 50 + i * 4) for i in range(16)], parts.KICK: [(0, 100), (2, 100)]}
    toms = {parts.KICK: [(0, 110), (1.5, 96), (2, 104)], parts.TOM_LOW: [(0.5, 90), (2.5, 90)],
            parts.TOM_MID: [(1, 90), (3, 94)], parts.CLAP: [(1, 80), (3, 84)]}
    chug = [(i * 0.5, 0.4) for i in range(8)]

    t = 0
    # Intro: bass and drums build up to the tune.
    parts.bass(bass, t, e4, 2, "eighths")
    parts.drums(drums, t, 4, build, build_fill)
    parts.pad(strings, t, e4, 52, 71, 50)
    t += 16
    # A: the lead's tune over chugging guitar.
    parts.bass(bass, t, a, 2, "eighths")
    parts.comp(guitar, t, a, chug, 40, 59, 70)
    parts.drums(drums, t, 8, rock, parts.tom_fill(rock), crash=True)
    lead.line(t, tune_a, 92, 0, 0.9)
    t += 32
    # A': brass doubles the lead, strings hold the harmony.
    parts.bass(bass, t, a, 2, "eighths")
    parts.comp(guitar, t, a, chug, 40, 59, 70)
    parts.pad(strings, t, a, 55, 76, 58)
    parts.drums(drums, t, 8, rock, parts.tom_fill(rock), crash=True)
    lead.line(t, tune_a2, 88, 0, 0.9)
    brass.line(t, tune_a2, 76, -12, 0.9)
    t += 32
    # B: the brass's broad tune over the ride, strings climbing.
    parts.bass(bass, t, b, 2, "eighths")
    parts.comp(guitar, t, b, [(0, 1.9), (2, 1.9)], 40, 59, 66)
    parts.arpeggio(strings, t, b, 0.5, 62, 86, 56, (0, 1, 2, 3))
    parts.drums(drums, t, 8, drive, parts.tom_fill(drive), crash=True)
    brass.line(t, tune_b, 96, 0, 0.95)
    t += 32
    # Break: toms and bass, bells hint at the next tune.
    parts.bass(bass, t, e4, 2, "root-fifth")
    parts.drums(drums, t, 4, toms, build_fill)
    bells.line(t, melody("B5:.5 D6:.5 B5:.5 G5:.5 A5:2  r:4  E5:.5 G5:.5 B5:.5 E6:.5 D6:2  r:4"), 80)
    t += 16
    # C: G major lifts the mood, bells double the lead.
    parts.bass(bass, t, c, 2, "eighths")
    parts.comp(guitar, t, c, chug, 40, 59, 64)
    parts.pad(strings, t, c, 55, 76, 58)
    parts.drums(drums, t, 8, rock, parts.tom_fill(rock), crash=True)
    lead.line(t, tune_c, 90, 0, 0.9)
    bells.line(t, tune_c, 54, 12, 0.9)
    t += 32
    # A'': full band.
    parts.bass(bass, t, a, 2, "eighths")
    parts.comp(guitar, t, a, chug, 40, 59, 72)
    parts.pad(strings, t, a, 55, 76, 60)
    parts.drums(drums, t, 8, drive, parts.tom_fill(drive), crash=True)
    lead.line(t, tune_a2, 92, 0, 0.9)
    brass.line(t, tune_a2, 80, -12, 0.9)
    t += 32
    # B': the brass tune once more, ending on B to turn back into the intro.
    parts.bass(bass, t, b, 2, "eighths")
    parts.comp(guitar, t, b, chug, 40, 59, 70)
    parts.arpeggio(strings, t, b, 0.5, 62, 86, 56, (0, 1, 2, 3))
    parts.drums(drums, t, 8, rock, parts.tom_fill(rock), crash=True)
    brass.line(t, tune_b, 96, 0, 0.95)
    lead.line(t, tune_b, 70, 12, 0.95)
    t += 32
    return 140, [lead, brass, guitar, bass, strings, bells, drums], t


def survival():
    """C minor, 126 BPM, 52 bars (99 s): tense, for running as long as one can."""
    horn = Track("Horns", 0, HORN, 100, 56, 60)
    strings = Track("Strings", 1, STRINGS, 94, 74, 60)
    tremolo = Track("Tremolo", 2, TREMOLO, 72, 40, 60)
    pizz = Track("Pizzicato", 3, PIZZ, 84, 84, 40)
    bass = Track("Bass", 4, SYNTH_BASS2, 96, 64, 10)
    choir = Track("Choir", 5, CHOIR, 70, 64, 80)
    timp = Track("Timpani", 6, TIMPANI, 100, 64, 50)
    brass = Track("Brass", 7, BRASS, 90, 70, 50)
    drums = Track("Drums", DRUMS, None, 92, 64, 30)

    a = bars("Cm | Ab | Fm | G | Cm | Ab | Fm,G | Cm")
    b = bars("Ab | Bb | Gm | Cm | Ab | Bb | Fm | G")
    c = bars("Eb | Bb | Cm | Ab | Fm | Cm | Db | G")
    pulse4 = bars("Cm | Cm | Ab | G")
    tag = bars("Cm | Ab | Fm | G")

    tune_a = melody("C5:1.5 D5:.5 Eb5:1 G5:1  Ab5:2 G5:1 Eb5:1  F5:1.5 Eb5:.5 C5:1 Ab4:1  B4:2 D5:2 "
                    "C5:1 Eb5:1 G5:1 C6:1  Bb5:1 Ab5:1 Eb5:2  F5:1 Ab5:1 G5:1 D5:1  C5:3 r:1")
    tune_a2 = melody("C5:1.5 D5:.5 Eb5:1 G5:1  Ab5:2 G5:1 Eb5:1  F5:1.5 Eb5:.5 C5:1 Ab4:1  B4:2 D5:2 "
                     "G5:1.5 Ab5:.5 G5:1 Eb5:1  C6:2 Ab5:2  F5:.5 G5:.5 Ab5:1 B5:1 D6:1  C6:4")
    tune_b = melody("Eb5:1 Ab5:1 C6:2  D6:1.5 C6:.5 Bb5:2  G5:1 Bb5:1 D6:1 Bb5:1  C6:3 G5:1 "
                    "Ab5:1 C6:1 Eb6:2  D6:1 F6:1 D6:1 Bb5:1  C6:1.5 Ab5:.5 F5:2  G5:2 B5:2")
    tune_c = melody("G5:1 Bb5:1 Eb6:1 D6:1  D6:1.5 Bb5:.5 F5:2  Eb5:1 G5:1 C6:1 Bb5:1  Ab5:3 r:1 "
                    "F5:1 Ab5:1 C6:1 F6:1  Eb6:1.5 D6:.5 C6:2  Db6:2 F5:1 Ab5:1  G5:2 D5:1 B4:1")

    beat = {parts.KICK: [(0, 104), (2.5, 90)], parts.SNARE: [(1, 80), (3, 88)],
            parts.HAT: [(i * 0.25, 36 + (14 if i % 2 == 0 else 0)) for i in range(16)]}
    heavy = {parts.KICK: [(0, 110), (0.75, 84), (2, 104), (2.5, 90)], parts.SNARE: [(1, 92), (3, 96)],
             parts.HAT: [(i * 0.5, 56) for i in range(8)], parts.TOM_LOW: [(3.5, 80)]}
    toms = {parts.TOM_LOW: [(0, 100), (0.75, 80), (2, 100)], parts.TOM_MID: [(1.5, 88), (3, 92), (3.5, 80)]}

    def timpani(start, bar_list, every=2):
        for beat_at, beats, name in parts.each_chord(start, bar_list):
            for k in range(0, int(beats), every):
                timp.note(beat_at + k, 0.9, midi.root(name, 2), 96 if k == 0 else 76)

    t = 0
    # Intro: the pizzicato gallop and timpani alone.
    parts.bass(pizz, t, pulse4, 3, "pulse", 78)
    timpani(t, pulse4, 4)
    parts.drums(drums, t, 4, {parts.HAT: [(i * 0.5, 40) for i in range(8)]}, toms)
    t += 16
    # A: the horns' tune over tremolo strings.
    parts.bass(pizz, t, a, 3, "pulse", 74)
    parts.bass(bass, t, a, 1, "pulse", 84)
    parts.pad(tremolo, t, a, 53, 72, 62)
    parts.drums(drums, t, 8, beat, parts.tom_fill(beat))
    horn.line(t, tune_a, 96, -12, 1.0)
    t += 32
    # A': the strings take the tune an octave up, horns hold the harmony.
    parts.bass(pizz, t, a, 3, "pulse", 74)
    parts.bass(bass, t, a, 1, "pulse", 86)
    parts.pad(horn, t, a, 48, 67, 58)
    parts.drums(drums, t, 8, beat, parts.tom_fill(beat), crash=True)
    strings.line(t, tune_a2, 94, 0, 1.0)
    t += 32
    # B: choir and strings rise through A flat and B flat.
    parts.bass(bass, t, b, 1, "pulse", 88)
    parts.pad(choir, t, b, 55, 76, 64)
    parts.arpeggio(pizz, t, b, 0.5, 60, 84, 62, (0, 1, 2, 1))
    parts.drums(drums, t, 8, heavy, parts.tom_fill(heavy), crash=True)
    timpani(t, b)
    strings.line(t, tune_b, 98, 0, 1.0)
    t += 32
    # Break: toms and the gallop.
    parts.bass(pizz, t, pulse4, 3, "pulse", 80)
    parts.bass(bass, t, pulse4, 1, "whole", 90)
    parts.drums(drums, t, 4, toms, parts.tom_fill(toms))
    t += 16
    # C: the brass in E flat, the D flat bar before the turn home.
    parts.bass(bass, t, c, 1, "pulse", 86)
    parts.pad(tremolo, t, c, 53, 72, 60)
    parts.drums(drums, t, 8, beat, parts.tom_fill(beat), crash=True)
    brass.line(t, tune_c, 90, 0, 0.95)
    t += 32
    # A'': everyone, the tune on brass and strings.
    parts.bass(pizz, t, a, 3, "pulse", 76)
    parts.bass(bass, t, a, 1, "pulse", 90)
    parts.pad(choir, t, a, 55, 76, 60)
    parts.drums(drums, t, 8, heavy, parts.tom_fill(heavy), crash=True)
    timpani(t, a)
    strings.line(t, tune_a2, 96, 0, 1.0)
    brass.line(t, tune_a2, 76, -12, 0.95)
    t += 32
    # Tag: the cadence once more, quietly, so the loop starts from the gallop again.
    parts.bass(pizz, t, tag, 3, "pulse", 70)
    parts.pad(tremolo, t, tag, 53, 72, 52)
    parts.drums(drums, t, 4, {parts.HAT: [(i * 0.5, 40) for i in range(8)]}, toms)
    t += 16
    return 126, [horn, strings, tremolo, pizz, bass, choir, timp, brass, drums], t


def win():
    """A rising C major fanfare."""
    brass = Track("Brass", 0, BRASS, 110, 64, 60)
    trumpet = Track("Trumpet", 1, TRUMPET, 100, 76, 60)
    strings = Track("Strings", 2, STRINGS, 90, 50, 70)
    timp = Track("Timpani", 3, TIMPANI, 110, 64, 50)
    drums = Track("Drums", DRUMS, None, 100, 64, 50)
    trumpet.line(0, melody("G4:.33 C5:.33 E5:.34 G5:.5 E5:.5 G5:.5 C6:2.5"), 104, 0, 1.0)
    brass.chord(0, 0.5, [48, 55, 60], 90)
    brass.chord(2, 2.9, [52, 55, 60, 64], 100)
    strings.chord(2, 3, [60, 64, 67, 72], 84)
    timp.note(0, 0.5, 48, 100)
    timp.note(1.5, 0.5, 43, 90)
    timp.note(2, 1, 48, 116)
    drums.note(2, 1, parts.CRASH, 110)
    return 120, [brass, trumpet, strings, timp, drums], 5


def lose():
    """A sinking C minor line that settles low."""
    horn = Track("Horn", 0, HORN, 104, 64, 70)
    strings = Track("Strings", 1, SLOW_STRINGS, 96, 64, 70)
    timp = Track("Timpani", 2, TIMPANI, 100, 64, 60)
    horn.line(0, melody("G4:1 Eb4:1 D4:1 B3:1 C4:3"), 90, 0, 1.0)
    strings.chord(0, 2, [56, 60, 63], 70)
    strings.chord(2, 2, [55, 59, 62], 70)
    strings.chord(4, 3, [48, 55, 60, 63], 76)
    for k in range(8):
        timp.note(4 + k * 0.125, 0.125, 36, 50 + k * 6)
    timp.note(5, 1, 36, 100)
    return 96, [horn, strings, timp], 8


def level():
    """A new dragon level: celesta and harp climb to a shining chord."""
    celesta = Track("Celesta", 0, CELESTA, 100, 50, 70)
    harp = Track("Harp", 1, HARP, 96, 80, 70)
    glock = Track("Glockenspiel", 2, GLOCK, 86, 64, 70)
    strings = Track("Strings", 3, STRINGS, 80, 64, 80)
    run = [60, 64, 67, 72, 76, 79, 84]
    for i, n in enumerate(run):
        harp.note(i * 0.25, 2.5 - i * 0.25, n - 12, 80 + i * 3)
        celesta.note(i * 0.25, 0.4, n, 84 + i * 3)
    glock.chord(1.75, 2, [84, 88, 91], 96)
    strings.chord(1.75, 2.25, [60, 64, 67, 71, 74], 76)
    return 120, [celesta, harp, glock, strings], 5


def rank():
    """A rank-up: the brass call answered by the whole section."""
    trumpet = Track("Trumpet", 0, TRUMPET, 110, 70, 60)
    brass = Track("Brass", 1, BRASS, 104, 56, 60)
    strings = Track("Strings", 2, STRINGS, 90, 80, 70)
    timp = Track("Timpani", 3, TIMPANI, 110, 64, 50)
    drums = Track("Drums", DRUMS, None, 100, 64, 50)
    trumpet.line(0, melody("C5:.25 C5:.25 C5:.25 G5:1.25 E5:.33 F5:.33 G5:.34 C6:3"), 100, 0, 0.95)
    brass.chord(0, 0.75, [48, 55], 90)
    brass.chord(1, 1, [53, 57, 60], 92)
    brass.chord(2, 3, [48, 52, 55, 60], 104)
    strings.chord(2, 3, [64, 67, 72, 76], 84)
    for k in range(6):
        timp.note(1 + k * 0.166, 0.166, 43, 60 + k * 8)
    timp.note(2, 1, 48, 118)
    drums.note(2, 1, parts.CRASH, 112)
    return 120, [trumpet, brass, strings, timp, drums], 6


TAIL_BEATS = 8
THEMES = {"MusicHangar": hangar, "MusicArena": arena, "MusicSurvival": survival}
STINGERS = {"StingerWin": win, "StingerLose": lose, "StingerLevel": level, "StingerRank": rank}


def main(out):
    os.makedirs(out, exist_ok=True)
    lines = []
    for name, piece in list(THEMES.items()) + list(STINGERS.items()):
        bpm, tracks, end = piece()
        # The file runs a few beats past the music, so the render keeps the release and reverb.
        midi.write(os.path.join(out, name + ".mid"), bpm, tracks, end + TAIL_BEATS)
        seconds = end * 60 / bpm
        lines.append(f"{name} {seconds:.6f} {'loop' if name in THEMES else 'once'}")
    with open(os.path.join(out, "pieces.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")

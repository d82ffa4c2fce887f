"""Accompaniment patterns the pieces share: pads, comping, bass lines, arpeggios, drums.

Each helper writes into a midi.Track from a start beat over a list of bars (midi.bars)
and returns the beat after the last bar.
"""
import midi

# General MIDI drum notes (channel 10).
KICK, SIDESTICK, SNARE, CLAP, HAT, PEDAL_HAT, OPEN_HAT = 36, 37, 38, 39, 42, 44, 46
TOM_LOW, TOM_MID, TOM_HIGH, CRASH, RIDE, SHAKER, TAMBOURINE = 45, 47, 50, 49, 51, 70, 54


def each_chord(start, bar_list):
    beat = start
    for bar in bar_list:
        for name, beats in bar:
            yield beat, beats, name
            beat += beats


def end_of(start, bar_list):
    return start + 4 * len(bar_list)


def pad(track, start, bar_list, low=53, high=74, velocity=60):
    for beat, beats, name in each_chord(start, bar_list):
        track.chord(beat, beats * 0.98, midi.voicing(name, low, high), velocity)
    return end_of(start, bar_list)


def comp(track, start, bar_list, hits, low=55, high=76, velocity=70):
    """hits: (offset in the chord's span, length) pairs, repeated every 4 beats of it."""
    for beat, beats, name in each_chord(start, bar_list):
        notes = midi.voicing(name, low, high)
        span = 0.0
        while span < beats - 1e-6:
            for offset, length in hits:
                if span + offset < beats - 1e-6:
                    track.chord(beat + span + offset, min(length, beats - span - offset), notes,
                                velocity + (6 if offset == 0 else 0))
            span += 4
    return end_of(start, bar_list)


def bass(track, start, bar_list, octave=2, style="root-fifth", velocity=92):
    chords = list(each_chord(start, bar_list))
    for i, (beat, beats, name) in enumerate(chords):
        r, f = midi.root(name, octave), midi.fifth(name, octave)
        nxt = midi.root(chords[i + 1][2], octave) if i + 1 < len(chords) else r
        if style == "whole":
            track.note(beat, beats * 0.95, r, velocity)
        elif style == "root-fifth":
            track.note(beat, min(beats, 1.5) * 0.9, r, velocity)
            if beats >= 4:
                track.note(beat + 1.5, 0.45, r, velocity - 20)
                track.note(beat + 2, 1.4, f, velocity - 8)
                # A step toward the next chord's root leads the ear there.
                track.note(beat + 3.5, 0.45, nxt - 1 if nxt > r else nxt + 2, velocity - 14)
            elif beats >= 2:
                track.note(beat + 1, 0.9, f, velocity - 10)
        elif style == "eighths":
            steps = int(beats * 2)
            for s in range(steps):
                n = r + (12 if s % 4 == 3 else 0)
                track.note(beat + s * 0.5, 0.42, n, velocity - (0 if s % 2 == 0 else 16))
        elif style == "pulse":  # the survival theme's gallop: one eighth and two sixteenths
            for b in range(int(beats)):
                track.note(beat + b, 0.45, r, velocity)
                track.note(beat + b + 0.5, 0.22, r, velocity - 22)
                track.note(beat + b + 0.75, 0.22, r + (12 if b == 3 else 0), velocity - 18)
    return end_of(start, bar_list)


def arpeggio(track, start, bar_list, step=0.5, low=60, high=84, velocity=64, shape=(0, 1, 2, 3, 2, 1)):
    for beat, beats, name in each_chord(start, bar_list):
        notes = midi.voicing(name, low, high)
        notes = notes + [n + 12 for n in notes if n + 12 <= high + 7]
        count = int(round(beats / step))
        for s in range(count):
            n = notes[shape[s % len(shape)] % len(notes)]
            track.note(beat + s * step, step * 1.6, n, velocity - (10 if s % 2 else 0))
    return end_of(start, bar_list)


def drums(track, start, count, pattern, fill=None, crash=False, velocity=0):
    """pattern: {drum: [(offset in the bar, velocity)]}; fill replaces the last bar."""
    for b in range(count):
        bar = start + 4 * b
        use = fill if (fill and b == count - 1) else pattern
        for drum, hits in use.items():
            for offset, v in hits:
                track.note(bar + offset, 0.2, drum, v + velocity)
        if crash and b == 0:
            track.note(bar, 1, CRASH, 96 + velocity)
    return start + 4 * count


def tom_fill(base=None):
    """A bar that keeps the groove's first half and rolls down the toms in the second."""
    fill = {k: [h for h in v if h[0] < 2] for k, v in (base or {}).items()}
    fill[SNARE] = fill.get(SNARE, []) + [(2, 90), (2.5, 80)]
    fill[TOM_HIGH] = [(3, 96), (3.25, 84)]
    fill[TOM_MID] = [(3.5, 96)]
    fill[TOM_LOW] = [(3.75, 100)]
    return fill


def straight(kick, snare, hat, hat_velocity=60, step=0.5):
    hats = [(i * step, hat_velocity + (10 if (i * step) % 1 == 0 else 0)) for i in range(int(4 / step))]
    return {KICK: [(o, 100) for o in kick], SNARE: [(o, 92) for o in snare], hat: hats}

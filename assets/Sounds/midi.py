"""A small Standard MIDI File writer and the music theory the pieces are written with.

Only the Python standard library: make-music.sh runs it with Debian's python3.
Times are in beats (quarter notes) and converted to ticks when the file is written.
"""
import struct

TICKS = 480  # per quarter note

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is 60, 'F#5' is 78, 'Bb3' is 58."""
    letter, rest = name[0], name[1:]
    value = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        value += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + value


# Chord qualities as semitones above the root.
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6), "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14),
}


def chord(symbol):
    """'Bbmaj7' -> (root pitch class, intervals)."""
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    pc = NOTE_NAMES[root[0]] + (1 if "#" in root else -1 if "b" in root else 0)
    return pc % 12, QUALITIES[rest]


def voicing(symbol, low, high):
    """The chord's tones stacked upward from the first one at or above low, kept under high."""
    pc, intervals = chord(symbol)
    base = low + (pc - low) % 12
    notes = sorted({base + i for i in intervals})
    # Tones that land above the range drop an octave, so every chord sits in one register.
    return sorted({n - 12 if n > high else n for n in notes})


def root(symbol, octave):
    pc, _ = chord(symbol)
    return 12 * (octave + 1) + pc


def fifth(symbol, octave):
    pc, intervals = chord(symbol)
    return 12 * (octave + 1) + pc + (6 if intervals == QUALITIES["dim"] else 7)


def bars(text):
    """'F | Am7 | Bb,C' -> one list of (chord, beats) per bar of four beats."""
    out = []
    for bar in text.split("|"):
        names = bar.split(",")
        names = [n.strip() for n in names]
        out.append([(n, 4 / len(names)) for n in names])
    return out


def melody(text):
    """'C5:1 F5:.5 r:1' -> [(pitch or None, beats)]."""
    out = []
    for word in text.split():
        if word == "|":
            continue
        name, beats = word.split(":")
        out.append((None if name == "r" else pitch(name), float(beats)))
    return out


class Track:
    def __init__(self, name, channel, program=None, volume=100, pan=64, reverb=40, chorus=0):
        self.name = name
        self.channel = channel
        self.program = program
        self.events = []  # (tick, order, bytes)
        self.control(0, 7, volume)
        self.control(0, 10, pan)
        self.control(0, 91, reverb)
        self.control(0, 93, chorus)
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))

    def control(self, beat, number, value):
        self.events.append((round(beat * TICKS), 0, bytes([0xB0 | self.channel, number, max(0, min(127, value))])))

    def note(self, beat, beats, note, velocity=90):
        if note is None or beats <= 0:
            return
        on = round(beat * TICKS)
        off = max(on + 1, round((beat + beats) * TICKS) - 1)
        velocity = max(1, min(127, int(velocity)))
        self.events.append((on, 2, bytes([0x90 | self.channel, note, velocity])))
        self.events.append((off, 1, bytes([0x80 | self.channel, note, 0])))

    def chord(self, beat, beats, notes, velocity=80):
        for n in notes:
            self.note(beat, beats, n, velocity)

    def line(self, beat, notes, velocity=90, transpose=0, legato=0.95):
        """Plays a melody() list from beat; returns the beat after it."""
        for i, (n, beats) in enumerate(notes):
            accent = 8 if (beat % 1) < 1e-6 else 0  # notes on the beat lean forward
            self.note(beat, beats * legato, None if n is None else n + transpose, velocity + accent)
            beat += beats
        return beat

    def chunk(self):
        data = bytearray()
        name = self.name.encode()
        data += b"\x00\xff\x03" + vlq(len(name)) + name
        last = 0
        for tick, _, message in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += vlq(tick - last) + message
            last = tick
        data += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def write(path, bpm, tracks, end_beat):
    """A format 1 file: a tempo track, then one track per part; the song ends at end_beat."""
    tempo = round(60_000_000 / bpm)
    head = bytearray(b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big"))
    head += b"\x00\xff\x58\x04\x04\x02\x18\x08"
    head += vlq(round(end_beat * TICKS)) + b"\xff\x2f\x00"
    chunks = [b"MTrk" + struct.pack(">I", len(head)) + bytes(head)] + [t.chunk() for t in tracks]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS))
        for c in chunks:
            f.write(c)

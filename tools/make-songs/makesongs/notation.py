"""The small text notation the songs are written in.

Melody: space-separated tokens PITCH[:BEATS] ("E4:1.5", "F#4", "Bb3:0.5") or rests "r[:BEATS]"; a
token without a length keeps the length of the token before it. "|" marks bar lines and is only
for the reader. Chords: one symbol per bar ("Am", "G7", "C.G" splits the bar evenly).
"""

from dataclasses import dataclass

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                 "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7)}


@dataclass(frozen=True)
class Note:
    beat: float  # start, in beats from the beginning of its phrase
    beats: float
    key: int


def pitch(text):
    """MIDI key of a pitch name with octave, C4 = 60."""
    step = _STEPS[text[0].upper()]
    rest = text[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def melody(text):
    """Notes of one phrase and its total length in beats."""
    notes, beat, length = [], 0.0, 1.0
    for token in text.split():
        if token == "|":
            continue
        name, _, size = token.partition(":")
        if size:
            length = float(size)
        if name != "r":
            notes.append(Note(beat, length, pitch(name)))
        beat += length
    return notes, beat


def chord(symbol):
    """Root pitch class and intervals of a chord symbol."""
    root = symbol[0]
    step = _STEPS[root]
    quality = symbol[1:]
    if quality[:1] in ("#", "b"):
        step += 1 if quality[0] == "#" else -1
        quality = quality[1:]
    return step % 12, _CHORD_SHAPES[quality]


def chords(text, beats_per_bar):
    """(beat, beats, root, intervals) of every chord, one bar symbol after another."""
    out, bar = [], 0
    for symbol in text.split():
        if symbol == "|":
            continue
        parts = symbol.split(".")
        size = beats_per_bar / len(parts)
        for i, part in enumerate(parts):
            root, shape = chord(part)
            out.append((bar * beats_per_bar + i * size, size, root, shape))
        bar += 1
    return out, bar * beats_per_bar

"""The chart of a song: one track whose notes, per difficulty band of keys, follow the melody.

The game reads every note of every track of the chart file and sorts it into a difficulty by its
key alone (a key outside all bands counts as Easy), so the chart file holds nothing but a
conductor track and this chart track; the music lives in a file of its own.
"""

from dataclasses import dataclass

from makesongs import arrange, layout, midi
from makesongs.clip import NoteSink

# Lowest and highest key of each difficulty, in the game's order.
BANDS = {"SuperEasy": (60, 64), "Easy": (72, 76), "Normal": (84, 88), "Advanced": (96, 102),
         "SuperHard": (120, 124)}
CHANNEL = 0
SHORT_TICKS = 60  # under the 86 ticks from which the game calls a note held ("Multi")
HELD_BEATS = 2.0  # melody notes at least this long become held chart notes
FILL_GAP = 0.2  # seconds a SuperHard stab keeps from the melody notes around it


@dataclass(frozen=True)
class Level:
    grid: float  # beats between grid points a note may sit on; 0 takes every melody note
    min_gap: float  # seconds between two notes at least


def levels(song):
    return {"SuperEasy": Level(2 * song.easy_grid, 1.0),
            "Easy": Level(song.easy_grid, 0.6),
            "Normal": Level(1.0, 0.3),
            "Advanced": Level(0.5, 0.2),
            "SuperHard": Level(0.0, 0.12)}


def on_grid(note, grid):
    if grid == 0:
        return True
    offset = (note.beat - note.section_beat) / grid
    return abs(offset - round(offset)) < 1e-6


def pick(song, notes, level):
    """Melody notes on the level's grid, dropping any that follow the previous one too closely."""
    chosen, last = [], None
    for n in notes:
        if not on_grid(n, level.grid):
            continue
        t = layout.seconds(song, n.beat)
        if last is None or t - last >= level.min_gap - 1e-9:
            chosen.append(n)
            last = t
    return chosen


def lanes(notes, low, high):
    """Key in the band for every note: the melody's contour within its phrase, low to high."""
    span = high - low
    by_phrase = {}
    for n in notes:
        by_phrase.setdefault(n.phrase, []).append(n.key)
    out = []
    for n in notes:
        keys = by_phrase[n.phrase]
        bottom, top = min(keys), max(keys)
        lane = span // 2 if top == bottom else round((n.key - bottom) / (top - bottom) * span)
        out.append(low + lane)
    return out


def stab_fills(song, chosen, min_gap, low, high):
    """(note, key) pairs for the chord stabs that sound where the melody leaves room: the beats between
    the melody's notes that only the groove plays, each on the lane of the melody note before it."""
    starts = [layout.seconds(song, n.beat) for n, _ in chosen]
    fills, i = [], 0
    for beat in arrange.stab_beats(song):
        t = layout.seconds(song, beat)
        while i < len(chosen) and starts[i] <= t + 1e-9:
            i += 1
        if i == 0:
            continue  # nothing to follow yet: the intro's groove stays the groove's
        before, after = starts[i - 1], starts[i] if i < len(chosen) else None
        if t - before < min_gap - 1e-9 or (after is not None and after - t < min_gap - 1e-9):
            continue
        n, key = chosen[i - 1]
        if n.beats >= HELD_BEATS and beat < n.beat + n.beats:
            key = key + 1 if key < high else key - 1  # beside the held note, not on its key
        fills.append((layout.PlacedNote(beat, SHORT_TICKS / midi.TPQ, n.key, n.phrase, n.section_beat), key))
    return fills


def band_notes(song, band):
    """(melody note, chart key) pairs of one difficulty; SuperHard adds the chord stabs between them."""
    melody = layout.melody(song)
    low, high = BANDS[band]
    # The contour is taken from every note of a phrase, so a lane stands for the same height of
    # the melody whatever the density of the band.
    key_of = dict(zip(melody, lanes(melody, low, high)))
    level = levels(song)[band]
    chosen = [(n, key_of[n]) for n in pick(song, melody, level)]
    if band != "SuperHard":
        return chosen
    return sorted(chosen + stab_fills(song, chosen, FILL_GAP, low, high), key=lambda pair: pair[0].beat)


def build(song, limit_tick=None):
    """Conductor and chart track of the chart file."""
    sink = NoteSink(limit_tick)
    track = midi.Track("Chart")
    for band in BANDS:
        for n, key in band_notes(song, band):
            beats = n.beats - 0.125 if n.beats >= HELD_BEATS else SHORT_TICKS / midi.TPQ
            sink.note(track, n.beat, beats, CHANNEL, key, 100)
    return [arrange.conductor(song, song.title), track]

"""Lays the form of a song out in time: where each pass of a section starts and what it plays."""

from dataclasses import dataclass

from makesongs import notation


@dataclass(frozen=True)
class PlacedNote:
    beat: float  # from the beginning of the song
    beats: float
    key: int
    phrase: int  # running number of the phrase pass the note belongs to
    section_beat: float  # where its section pass starts


@dataclass(frozen=True)
class Pass:
    beat: float
    beats: float
    section: object
    variant: object
    chords: list  # (beat from the pass start, beats, root pitch class, intervals)


def passes(song):
    """Every pass of the form, in order, with its chords checked against its melody."""
    out, beat = [], 0.0
    for name, variant_index in song.form:
        section = song.sections[name]
        chords, length = notation.chords(section.chords, song.meter)
        melody_length = sum(notation.melody(p)[1] for p in section.phrases)
        if section.phrases and abs(melody_length - length) > 1e-6:
            raise ValueError(f"{song.title}: section {name} has {melody_length} beats of melody "
                             f"but {length} beats of chords")
        out.append(Pass(beat, length, section, song.variants[variant_index], chords))
        beat += length
    return out


def melody(song):
    """The melody notes of the whole song, transposed, with their phrase numbers."""
    notes, phrase = [], 0
    for p in passes(song):
        start = p.beat
        for text in p.section.phrases:
            phrase_notes, length = notation.melody(text)
            for n in phrase_notes:
                key = n.key + song.transpose + p.variant.octave
                notes.append(PlacedNote(start + n.beat, n.beats, key, phrase, p.beat))
            start += length
            phrase += 1
    return notes


def total_beats(song):
    last = passes(song)[-1]
    return last.beat + last.beats


def seconds(song, beats):
    return beats * 60.0 / song.tempo

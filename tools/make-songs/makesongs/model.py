"""What a song is made of: sections of melody and chords, a form that repeats and varies them."""

from dataclasses import dataclass

# Unlock rules as the catalogue stores them.
UNLOCK_NONE = 0
UNLOCK_GEM = 1
UNLOCK_VIDEO = 2


@dataclass(frozen=True)
class Section:
    chords: str  # one chord symbol per bar
    phrases: tuple = ()  # melody phrases; each one shapes its own lane contour in the chart
    hold: bool = False  # a closing section: chords held, one cymbal, no groove


@dataclass(frozen=True)
class Variant:
    """How one pass through a section is played."""

    lead: int  # General MIDI program of the melody
    octave: int = 0  # semitones added to the melody
    level: int = 0  # groove intensity: 0 calm, 1 busy, 2 full
    double: int = -1  # program of a second voice an octave below the melody, -1 for none


@dataclass(frozen=True)
class Song:
    m_id: int
    title: str
    artist: str
    unlock: int
    gems: int
    tempo: float
    meter: int  # beats (quarter notes) per bar
    transpose: int  # semitones applied to everything
    sections: dict
    form: tuple  # (section name, variant index) in playing order
    variants: tuple
    easy_grid: float  # beats between the Easy notes' grid points
    bass: str = "walk"  # "root", "walk", "eighths" or "waltz"
    comp: int = 4  # General MIDI program of the chord stabs
    pad: int = 48  # General MIDI program of the held chords
    gain: float = 0.6  # fluidsynth gain to start from; the render is levelled to a common peak
    origin: str = ""  # where the melody comes from

    @property
    def m_name(self):
        """File base name: the title without spaces, then "_" and the id."""
        return "".join(w[:1].upper() + w[1:] for w in self.title.split()) + f"_{self.m_id:02d}"

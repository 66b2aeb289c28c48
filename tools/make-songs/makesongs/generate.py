"""Makes the files of one song: chart (plain and encrypted), arrangement, audio."""

import json
import os
import tempfile
from dataclasses import dataclass

from makesongs import arrange, audio, chart, layout, midi
from makesongs.clip import tick
from makesongs.tools import ToolError, run


@dataclass
class Programs:
    fluidsynth: str
    lame: str
    chart_tool: str
    soundfont: str


@dataclass
class Summary:
    song: object
    seconds: float
    notes: dict  # difficulty -> note count
    peak: float
    sizes: dict  # file name -> bytes


def limit_tick(song, seconds):
    return None if seconds is None else tick(seconds * song.tempo / 60.0)


def note_counts(song, limit):
    return {band: sum(1 for n, _ in chart.band_notes(song, band)
                      if limit is None or tick(n.beat) < limit) for band in chart.BANDS}


def check_chart(chart_tool, path, counts):
    """Reads the encrypted chart back the way the game does and compares the note counts."""
    for band, expected in counts.items():
        found = len(json.loads(run([chart_tool, "notes", path, "--difficulty", band])))
        if found != expected:
            raise ToolError(f"{path}: {found} {band} notes read back, {expected} written")


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def make_chart(song, chart_tool, out_dir, seconds=None):
    """Writes the chart of a song (plain and encrypted) and checks it; its note counts per difficulty."""
    limit = limit_tick(song, seconds)
    end = limit if limit is not None else tick(layout.total_beats(song))
    mid, binary = (os.path.join(out_dir, song.m_name + ext) for ext in (".mid", ".bin"))
    write(mid, midi.file_bytes(chart.build(song, limit), end))
    run([chart_tool, "encrypt", mid, binary])
    counts = note_counts(song, limit)
    check_chart(chart_tool, binary, counts)
    return counts


def make(song, programs, out_dir, bitrate, seconds=None):
    limit = limit_tick(song, seconds)
    end = limit if limit is not None else tick(layout.total_beats(song))
    names = {ext: os.path.join(out_dir, song.m_name + ext)
             for ext in (".mid", ".music.mid", ".bin", ".mp3")}
    counts = make_chart(song, programs.chart_tool, out_dir, seconds)
    write(names[".music.mid"], midi.file_bytes(arrange.build(song, limit), end))
    with tempfile.TemporaryDirectory(prefix="make-songs-") as tmp:
        wav = os.path.join(tmp, song.m_name + ".wav")
        peak = audio.render_levelled(programs.fluidsynth, programs.soundfont, names[".music.mid"],
                                      wav, song.gain)
        length = audio.duration(wav)
        audio.encode(programs.lame, wav, names[".mp3"], bitrate, song.title, song.artist)
    sizes = {os.path.basename(p): os.path.getsize(p) for p in names.values()}
    return Summary(song, length, counts, peak, sizes)

"""Measures where a sound scheduled at a known MIDI time lands in the rendered and encoded audio.

The game sends each enemy so that it arrives at the moment of its note in the audio, so the MP3
must start exactly at the MIDI's time 0. A claves click every second is rendered, encoded and
decoded again; the offset is the mean lateness of the clicks' first audible samples.
"""

import os

from makesongs import audio, midi

CLAVES = 75
CLICK_SECONDS = (1, 2, 3)
THRESHOLD = 30  # first sample clearly above the noise floor of silence
TOLERANCE_MS = 10.0


def click_file(path):
    conductor = midi.Track("Timing check")
    conductor.tempo(0, 120)
    clicks = midi.Track("Clicks")
    for second in CLICK_SECONDS:
        clicks.note(second * 2 * midi.TPQ, 60, 9, CLAVES, 127)
    with open(path, "wb") as f:
        f.write(midi.file_bytes([conductor, clicks], (CLICK_SECONDS[-1] + 1) * 2 * midi.TPQ))


def first_sound(data, channels, rate, begin, end):
    """Time of the first frame in [begin, end) seconds with a sample above the threshold."""
    for frame in range(int(begin * rate), min(int(end * rate), len(data) // channels)):
        if any(abs(data[frame * channels + c]) > THRESHOLD for c in range(channels)):
            return frame / rate
    return None


def lateness_ms(wav_path):
    """Mean lateness of the clicks, each looked for from a quarter second before its time on."""
    data, channels, rate = audio.samples(wav_path)
    found = [first_sound(data, channels, rate, s - 0.25, s + 0.25) for s in CLICK_SECONDS]
    if None in found:
        return None
    return sum(t - s for t, s in zip(found, CLICK_SECONDS)) * 1000 / len(found)


def measure(fluidsynth, lame, soundfont, folder):
    """Offsets in milliseconds: of the rendering, and of the MP3 after decoding."""
    mid, wav = os.path.join(folder, "clicks.mid"), os.path.join(folder, "clicks.wav")
    mp3, decoded = os.path.join(folder, "clicks.mp3"), os.path.join(folder, "clicks-decoded.wav")
    click_file(mid)
    audio.render(fluidsynth, soundfont, mid, wav, 0.6)
    audio.encode(lame, wav, mp3, 96, "Timing check", "make-songs")
    audio.decode(lame, mp3, decoded)
    return lateness_ms(wav), lateness_ms(decoded)

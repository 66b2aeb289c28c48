"""Rendering a MIDI file to audio (fluidsynth) and encoding it as MP3 (lame)."""

import array
import wave

from makesongs.tools import ToolError, run

SAMPLE_RATE = 44100
FULL_SCALE = 32767


def render(fluidsynth, soundfont, mid_path, wav_path, gain):
    run([fluidsynth, "-ni", "-q", "-g", f"{gain:.3f}", "-F", wav_path, "-r", str(SAMPLE_RATE),
         soundfont, mid_path])


def render_levelled(fluidsynth, soundfont, mid_path, wav_path, gain, target=0.85):
    """Renders with the gain that brings the loudest sample near `target` of full scale, then
    cuts the silence the synthesizer renders after the last note has died away."""
    for _ in range(4):
        render(fluidsynth, soundfont, mid_path, wav_path, gain)
        peak = peak_level(wav_path)
        if peak == 0:
            raise ToolError(f"{mid_path}: the rendering is silent")
        if abs(peak - target) < 0.08:
            break
        # The output scales with the gain until it clips; a clipped peak says too little about
        # the gain needed, so step down instead.
        gain *= 0.7 if peak > 0.99 else target / peak
    trim_tail(wav_path)
    return peak


def trim_tail(wav_path, threshold=16, keep_seconds=0.25):
    data, channels, rate = samples(wav_path)
    last = len(data) - 1
    while last > 0 and abs(data[last]) <= threshold:
        last -= 1
    frames = min(len(data) // channels, last // channels + 1 + int(keep_seconds * rate))
    with wave.open(wav_path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data[:frames * channels].tobytes())


def samples(wav_path):
    """16-bit samples of a WAV file (interleaved), its channel count and sample rate."""
    with wave.open(wav_path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ToolError(f"{wav_path}: expected 16-bit samples")
        data = array.array("h", w.readframes(w.getnframes()))
        return data, w.getnchannels(), w.getframerate()


def peak_level(wav_path):
    data, _, _ = samples(wav_path)
    return max(max(data, default=0), -min(data, default=0)) / FULL_SCALE


def duration(wav_path):
    with wave.open(wav_path, "rb") as w:
        return w.getnframes() / w.getframerate()


def encode(lame, wav_path, mp3_path, bitrate, title, artist):
    # lame would pick a lower sample rate for low bit rates; keep 44.1 kHz so that the decoded
    # audio has the rate and the length of the rendering. lame writes its encoder delay into the
    # file's info frame, and gapless decoders (libmpg123, lame --decode) remove it again.
    run([lame, "--quiet", "-b", str(bitrate), "--resample", "44.1", "--tt", title, "--ta", artist,
         wav_path, mp3_path])


def decode(lame, mp3_path, wav_path):
    run([lame, "--quiet", "--decode", mp3_path, wav_path])

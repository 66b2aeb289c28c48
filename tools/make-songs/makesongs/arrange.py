"""The music of a song as MIDI tracks: melody, bass, held chords, chord stabs and drums."""

from makesongs import drums, layout, midi
from makesongs.clip import NoteSink

LEAD, DOUBLE, BASS, PAD, COMP = 0, 1, 2, 3, 4
BASS_PROGRAM = 33  # electric bass (finger)
_PAN = {LEAD: 64, DOUBLE: 58, BASS: 64, PAD: 40, COMP: 88, drums.CHANNEL: 64}
_VOLUME = {LEAD: 110, DOUBLE: 80, BASS: 100, PAD: 72, COMP: 80, drums.CHANNEL: 100}
# Synth leads and brass sound far louder than flutes or mallets at the same volume; these tame them
# so that the sections of a song stay at a similar loudness.
_LEAD_VOLUME = {80: 72, 81: 72, 56: 90, 61: 90}


def conductor(song, name):
    track = midi.Track(name)
    track.tempo(0, song.tempo)
    track.time_signature(0, song.meter)
    return track


def build(song, limit_tick=None):
    """Conductor and music tracks of the whole song (cut at limit_tick when given)."""
    sink = NoteSink(limit_tick)
    tracks = {ch: midi.Track(name) for ch, name in
              ((LEAD, "Melody"), (DOUBLE, "Melody double"), (BASS, "Bass"), (PAD, "Pad"),
               (COMP, "Chords"), (drums.CHANNEL, "Drums"))}
    for ch, track in tracks.items():
        track.controller(0, ch, 7, _VOLUME[ch])
        track.controller(0, ch, 10, _PAN[ch])
        track.controller(0, ch, 91, 40)
    tracks[BASS].program(0, BASS, BASS_PROGRAM)
    tracks[PAD].program(0, PAD, song.pad)
    tracks[COMP].program(0, COMP, song.comp)
    tracks[drums.CHANNEL].program(0, drums.CHANNEL, 0)

    passes = layout.passes(song)
    for i, p in enumerate(passes):
        sink.program(tracks[LEAD], p.beat, LEAD, p.variant.lead)
        sink.controller(tracks[LEAD], p.beat, LEAD, 7, _LEAD_VOLUME.get(p.variant.lead, _VOLUME[LEAD]))
        if p.variant.double >= 0:
            sink.program(tracks[DOUBLE], p.beat, DOUBLE, p.variant.double)
        for beat, beats, root, shape in p.chords:
            chord_pass(sink, tracks, song, p, p.beat + beat, beats, root + song.transpose, shape)
        drums.play_pass(sink, tracks[drums.CHANNEL], song, p, i == len(passes) - 1)
    melody(sink, tracks, song, passes)
    return [conductor(song, song.title)] + list(tracks.values())


def melody(sink, tracks, song, passes):
    doubled = {p.beat for p in passes if p.variant.double >= 0}
    for n in layout.melody(song):
        velocity = 104 if abs(n.beat % song.meter) < 1e-6 else 92
        # A small gap between notes keeps repeated notes audible as separate notes.
        length = max(n.beats - 0.08, n.beats * 0.85)
        sink.note(tracks[LEAD], n.beat, length, LEAD, n.key, velocity)
        if n.section_beat in doubled:
            sink.note(tracks[DOUBLE], n.beat, length, DOUBLE, n.key - 12, velocity - 20)


def voicing(root, shape, low=55):
    """Chord tones in the octave from `low` up, closest position."""
    return sorted(low + (root + interval - low) % 12 for interval in shape)


def bass_key(root):
    return 36 + root % 12  # C2 to B2


def chord_pass(sink, tracks, song, p, beat, beats, root, shape):
    level = p.variant.level
    pad_velocity = 62 if level == 0 else 50
    for key in voicing(root, shape):
        sink.note(tracks[PAD], beat, beats, PAD, key, pad_velocity)
    if p.section.hold:
        sink.note(tracks[BASS], beat, beats, BASS, bass_key(root), 96)
        return
    bass(sink, tracks[BASS], song, beat, beats, root, shape, "root" if level == 0 else song.bass)
    comp(sink, tracks[COMP], song, beat, beats, root, shape, level)


def bass(sink, track, song, beat, beats, root, shape, style):
    low = bass_key(root)
    fifth = low + 7
    if style == "waltz":
        steps = [(i, 1.0, low if (i // song.meter) % 2 == 0 else fifth - 12)
                 for i in range(0, int(beats), song.meter)]
    elif style == "eighths":
        steps = [(i / 2, 0.45, low + (12 if i % 4 == 3 else 0)) for i in range(int(beats * 2))]
    elif style == "walk":
        cycle = [low, fifth, low + 12, fifth]
        steps = [(i, 0.9, cycle[i % 4]) for i in range(int(beats))]
    else:
        steps = [(i, min(2, beats - i) - 0.1, low if i % 4 == 0 else fifth)
                 for i in range(0, int(beats), 2)] or [(0, beats - 0.1, low)]
    for offset, length, key in steps:
        velocity = 100 if abs((beat + offset) % song.meter) < 1e-6 else 88
        sink.note(track, beat + offset, length, BASS, key, velocity)


def comp_hits(song, beat, beats, level):
    """Offsets of the chord stabs within a chord of the groove, and their velocity."""
    if song.meter == 3:
        return [b for b in range(int(beats)) if (beat + b) % 3 != 0], 58 if level == 0 else 70
    if level == 0:
        return [], 0
    return [b + 0.5 for b in range(int(beats))], 64 + 6 * level


def stab_beats(song):
    """Every chord stab of the song, in beats from its beginning, in order."""
    out = []
    for p in layout.passes(song):
        if p.section.hold:
            continue
        for beat, beats, _, _ in p.chords:
            out += [p.beat + beat + offset for offset in comp_hits(song, p.beat + beat, beats, p.variant.level)[0]]
    return out


def comp(sink, track, song, beat, beats, root, shape, level):
    keys = voicing(root, shape, low=60)
    hits, velocity = comp_hits(song, beat, beats, level)
    for offset in hits:
        for key in keys:
            sink.note(track, beat + offset, 0.3, COMP, key, velocity)

"""Drum grooves on the percussion channel, one eighth-note grid per bar length and intensity."""

KICK, SIDE_STICK, SNARE, CLOSED_HAT, PEDAL_HAT, OPEN_HAT, CRASH, TAMBOURINE = 36, 37, 38, 42, 44, 46, 49, 54
CHANNEL = 9

# Per beats-per-bar, per intensity level: instrument -> one character per eighth note.
_GROOVES = {
    4: ({KICK: "x...x...", SNARE: "..x...x.", CLOSED_HAT: "x.x.x.x."},
        {KICK: "x...x.x.", SNARE: "..x...x.", CLOSED_HAT: "xxxxxxxx"},
        {KICK: "x..xx.x.", SNARE: "..x...x.", CLOSED_HAT: "xxxxxxx.", OPEN_HAT: ".......x",
         TAMBOURINE: "..x...x."}),
    3: ({KICK: "x.....", PEDAL_HAT: "..x.x."},
        {KICK: "x.....", SIDE_STICK: "..x.x.", CLOSED_HAT: "xxxxxx"},
        {KICK: "x..x..", SNARE: "..x.x.", CLOSED_HAT: "xxxxxx", TAMBOURINE: "..x.x."}),
    2: ({KICK: "x...", SNARE: "..x.", CLOSED_HAT: "x.x."},
        {KICK: "x.x.", SNARE: "..x.", CLOSED_HAT: "xxxx"},
        {KICK: "x.xx", SNARE: "..x.", CLOSED_HAT: "xxxx", TAMBOURINE: "..x."}),
}
_VELOCITY = {KICK: 100, SIDE_STICK: 70, SNARE: 88, CLOSED_HAT: 58, PEDAL_HAT: 55, OPEN_HAT: 62,
             TAMBOURINE: 50}


def play_pass(sink, track, song, p, final):
    """One pass of a section: its groove bar after bar, a crash on top and a fill at its end."""
    level = p.variant.level
    if p.section.hold:
        sink.note(track, p.beat, 2, CHANNEL, CRASH, 100)
        sink.note(track, p.beat, 1, CHANNEL, KICK, 100)
        return
    if level >= 1:
        sink.note(track, p.beat, 2, CHANNEL, CRASH, 92)
    groove = _GROOVES[song.meter][level]
    bars = round(p.beats / song.meter)
    fill = level >= 1 and not final
    for bar in range(bars):
        start = p.beat + bar * song.meter
        last_beat = song.meter - 1 if fill and bar == bars - 1 else song.meter
        for key, grid in groove.items():
            for i, mark in enumerate(grid):
                if mark == "x" and i / 2 < last_beat:
                    accent = 10 if i == 0 else 0
                    sink.note(track, start + i / 2, 0.25, CHANNEL, key, _VELOCITY[key] + accent)
        if last_beat < song.meter:
            for i in range(4):
                sink.note(track, start + last_beat + i / 4, 0.2, CHANNEL, SNARE, 70 + 10 * i)

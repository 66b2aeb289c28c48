"""Writes notes into tracks, cutting everything at an optional end (the short renders of tests)."""

from makesongs import midi


def tick(beat):
    return round(beat * midi.TPQ)


class NoteSink:
    def __init__(self, limit_tick=None):
        self.limit = limit_tick

    def program(self, track, beat, channel, program):
        if self.limit is None or tick(beat) < self.limit:
            track.program(tick(beat), channel, program)

    def controller(self, track, beat, channel, number, value):
        if self.limit is None or tick(beat) < self.limit:
            track.controller(tick(beat), channel, number, value)

    def note(self, track, beat, beats, channel, key, velocity):
        start, length = tick(beat), max(1, tick(beats))
        if self.limit is not None:
            if start >= self.limit:
                return
            length = min(length, self.limit - start)
        track.note(start, length, channel, key, velocity)

"""Standard MIDI File writer (format 1, ticks per quarter note, no running status)."""

import struct

TPQ = 480

# Order of events that share one tick: a note-off must come before a note-on of the same key, so
# that a repeated key pairs with its own note; program changes go before the notes they colour.
_ORDER_META = 0
_ORDER_OFF = 1
_ORDER_PROGRAM = 2
_ORDER_ON = 3


def vlq(value):
    """Variable-length quantity: 7 bits per byte, high bit set on all but the last byte."""
    if value < 0 or value > 0x0FFFFFFF:
        raise ValueError(f"delta time out of range: {value}")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Events of one track, kept with absolute ticks and sorted when written."""

    def __init__(self, name):
        self.events = []
        self.meta(0, 0x03, name.encode("utf-8"))

    def _add(self, tick, order, data):
        self.events.append((int(tick), order, len(self.events), bytes(data)))

    def meta(self, tick, kind, data):
        if len(data) > 127:
            raise ValueError("meta event too long for a one-byte length")
        self._add(tick, _ORDER_META, bytes([0xFF, kind, len(data)]) + data)

    def tempo(self, tick, bpm):
        mpqn = round(60_000_000 / bpm)
        self.meta(tick, 0x51, mpqn.to_bytes(3, "big"))

    def time_signature(self, tick, beats, denominator=4):
        self.meta(tick, 0x58, bytes([beats, denominator.bit_length() - 1, 24, 8]))

    def program(self, tick, channel, program):
        self._add(tick, _ORDER_PROGRAM, [0xC0 | channel, program])

    def controller(self, tick, channel, number, value):
        self._add(tick, _ORDER_PROGRAM, [0xB0 | channel, number, value])

    def note(self, tick, length, channel, key, velocity):
        if not 0 <= key <= 127 or length <= 0:
            raise ValueError(f"bad note: key {key}, length {length}")
        self._add(tick, _ORDER_ON, [0x90 | channel, key, max(1, min(127, velocity))])
        self._add(tick + length, _ORDER_OFF, [0x80 | channel, key, 64])

    def last_tick(self):
        return max((e[0] for e in self.events), default=0)

    def chunk(self, end_tick=None):
        end = max(self.last_tick(), end_tick or 0)
        body = bytearray()
        now = 0
        for tick, _, _, data in sorted(self.events):
            body += vlq(tick - now) + data
            now = tick
        body += vlq(end - now) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def file_bytes(tracks, end_tick=None):
    """A format-1 file; every track ends at end_tick (or at its own last event when later)."""
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
    return header + b"".join(t.chunk(end_tick) for t in tracks)

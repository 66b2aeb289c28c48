"""Command line of make-songs."""

import argparse
import os
import re
import sys
import tempfile

from makesongs import catalogue, chart, generate, timing
from makesongs.songs import SONGS
from makesongs.tools import ToolError, find

REPO = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
FLUIDR3 = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
UNLOCK_NAMES = {0: "None", 1: "Gem", 2: "VideoAds"}


def project_version():
    """The game's version, as CMake's project() of the repository states it."""
    try:
        with open(os.path.join(REPO, "CMakeLists.txt"), encoding="utf-8") as lists:
            found = re.search(r"project\(\s*\S+\s+VERSION\s+([0-9.]+)", lists.read())
    except OSError:
        found = None
    return found.group(1) if found else "unknown"


def parse(argv):
    p = argparse.ArgumentParser(
        prog="make-songs",
        description="Writes the demo songs: chart (encrypted .bin and plain .mid), arrangement "
                    "(.music.mid), audio (.mp3) and catalogue.json.")
    p.add_argument("--soundfont", default=FLUIDR3,
                   help="General MIDI soundfont (default: FluidR3, the one the shipped songs use)")
    p.add_argument("--out", default=os.path.join(REPO, "assets", "songs"),
                   help="output folder (default: assets/songs of the repository)")
    p.add_argument("--only", action="append", metavar="NAME",
                   help="make only this song (its m_name); may be repeated")
    p.add_argument("--seconds", type=float, help="cut every song after this many seconds")
    p.add_argument("--bitrate", type=int, default=96, help="MP3 bit rate in kbit/s (default 96)")
    p.add_argument("--chart-tool", help="spindle-chart program (default: beside this script, "
                                        "then PATH, then build/bin of the repository)")
    p.add_argument("--list", action="store_true", help="list the songs and stop")
    p.add_argument("--charts-only", action="store_true",
                   help="write only the charts (and the catalogue); the audio stays as it is")
    p.add_argument("--version", action="version", version=f"make-songs {project_version()}")
    p.add_argument("--check-timing", action="store_true",
                   help="measure the audio offset of the render and encode chain and stop")
    return p.parse_args(argv)


def selected(only):
    if not only:
        return list(SONGS)
    by_name = {s.m_name: s for s in SONGS}
    unknown = [n for n in only if n not in by_name]
    if unknown:
        raise ToolError(f"unknown song {', '.join(unknown)}; known: {', '.join(by_name)}")
    return [by_name[n] for n in only]


def audio_programs(args):
    if not os.path.isfile(args.soundfont):
        raise ToolError(f"soundfont {args.soundfont} not found; install fluid-soundfont-gm, or "
                        "pass --soundfont /usr/share/sounds/sf2/TimGM6mb.sf2 (timgm6mb-soundfont)")
    fluidsynth = find("fluidsynth", "install the Debian package fluidsynth")
    lame = find("lame", "install the Debian package lame")
    return fluidsynth, lame


def chart_tool(args):
    here = os.path.dirname(os.path.abspath(sys.argv[0]))
    return find("spindle-chart", "build the project (cmake --build build) or pass --chart-tool",
                args.chart_tool, (here, os.path.join(REPO, "build", "bin")))


def check_timing(args):
    """Prints the audio offset of the render and encode chain; false when it is off."""
    fluidsynth, lame = audio_programs(args)
    with tempfile.TemporaryDirectory(prefix="make-songs-timing-") as tmp:
        rendered, decoded = timing.measure(fluidsynth, lame, args.soundfont, tmp)
    if rendered is None or decoded is None:
        print("timing: a click was not found in the audio", file=sys.stderr)
        return False
    print(f"audio offset: rendering {rendered:+.2f} ms, decoded MP3 {decoded:+.2f} ms")
    if abs(decoded) > timing.TOLERANCE_MS:
        print(f"timing: the MP3 is off by more than {timing.TOLERANCE_MS} ms", file=sys.stderr)
        return False
    return True


def report(summaries):
    print(f"{'id':>3} {'name':<18} {'tempo':>5} {'length':>7} "
          + " ".join(f"{b:>9}" for b in chart.BANDS) + f" {'mp3 KiB':>8} unlock")
    total = 0
    for s in summaries:
        song = s.song
        mp3 = s.sizes[song.m_name + ".mp3"]
        total += sum(s.sizes.values())
        print(f"{song.m_id:>3} {song.m_name:<18} {song.tempo:>5g} {s.seconds:>6.1f}s "
              + " ".join(f"{s.notes[b]:>9}" for b in chart.BANDS)
              + f" {mp3 / 1024:>8.0f} {UNLOCK_NAMES[song.unlock]}"
              + (f" {song.gems}" if song.gems else "") + f"  peak {s.peak:.2f}")
    print(f"total size of the written files: {total / 1024 / 1024:.2f} MiB")


def make_charts(args, songs):
    tool = chart_tool(args)
    os.makedirs(args.out, exist_ok=True)
    for song in songs:
        counts = generate.make_chart(song, tool, args.out, args.seconds)
        print(f"{song.m_name}: " + " ".join(f"{band} {counts[band]}" for band in chart.BANDS), flush=True)
    catalogue.write(os.path.join(args.out, "catalogue.json"), SONGS)
    return 0


def main(argv=None):
    args = parse(sys.argv[1:] if argv is None else argv)
    try:
        if args.list:
            for s in SONGS:
                print(f"{s.m_name}\t{s.title}\t{s.artist}\t{s.origin}")
            return 0
        if args.check_timing:
            return 0 if check_timing(args) else 1
        songs = selected(args.only)
        if args.charts_only:
            return make_charts(args, songs)
        fluidsynth, lame = audio_programs(args)
        if not check_timing(args):
            return 1
        programs = generate.Programs(fluidsynth, lame, chart_tool(args), args.soundfont)
        os.makedirs(args.out, exist_ok=True)
        summaries = []
        for song in songs:
            print(f"making {song.m_name} ...", flush=True)
            summaries.append(generate.make(song, programs, args.out, args.bitrate, args.seconds))
        catalogue.write(os.path.join(args.out, "catalogue.json"), SONGS)
        report(summaries)
        return 0
    except ToolError as e:
        print(f"make-songs: {e}", file=sys.stderr)
        return 1

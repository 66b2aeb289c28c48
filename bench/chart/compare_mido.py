#!/usr/bin/python3
"""Compares the chart library's parse + note generation with a plain Python reading of the same
MIDI file by mido, in one run, and prints the speed ratio.

Usage (from the repository root, after building build/):
    /usr/bin/python3 bench/chart/compare_mido.py [--build build] [--mido-runs 1] [--keep FILE]

Needs Debian's python3-mido (apt-get install --no-install-recommends python3-mido). Debian's Python
packages are importable from /usr/bin/python3, not necessarily from a `python3` elsewhere on PATH.
The chart is the benchmark's own generated chart (build/bin/chart_bench --write-chart FILE).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="build folder holding bin/chart_bench")
    parser.add_argument("--mido-runs", type=int, default=1, help="timed mido readings (the best counts)")
    parser.add_argument("--keep", help="also keep the generated MIDI file here")
    args = parser.parse_args()

    try:
        import mido
    except ImportError:
        sys.exit("mido is missing: apt-get install python3-mido, and run this with /usr/bin/python3")

    bench = os.path.join(args.build, "bin", "chart_bench")
    if not os.access(bench, os.X_OK):
        sys.exit(f"{bench} not found: build first (cmake --build {args.build})")

    with tempfile.TemporaryDirectory() as folder:
        path = args.keep or os.path.join(folder, "bench-chart.mid")
        subprocess.run([bench, "--write-chart", path], check=True)
        size = os.path.getsize(path)

        mido_seconds = None
        messages = 0
        for _ in range(max(1, args.mido_runs)):
            start = time.perf_counter()
            midi = mido.MidiFile(path)
            elapsed = time.perf_counter() - start
            messages = sum(len(track) for track in midi.tracks)
            mido_seconds = elapsed if mido_seconds is None else min(mido_seconds, elapsed)

        result = subprocess.run(
            [bench, "--benchmark_filter=^BM_ParseAndGenerate$", "--benchmark_format=json",
             "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=false"],
            check=True, capture_output=True, text=True)
        runs = [b for b in json.loads(result.stdout)["benchmarks"] if b.get("run_type") == "iteration"]
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[runs[0]["time_unit"]]
        ours_seconds = min(b["real_time"] for b in runs) * unit

    megabytes = size / 1e6
    print(f"chart: {megabytes:.1f} MB of MIDI, {messages} messages")
    print(f"mido {mido.__version__} MidiFile(): {mido_seconds:.2f} s ({megabytes / mido_seconds:.1f} MB/s)")
    print(f"spindle parse + notes:  {ours_seconds * 1e3:.1f} ms ({megabytes / ours_seconds:.1f} MB/s)")
    print(f"ratio: {mido_seconds / ours_seconds:.0f}x faster than mido")


if __name__ == "__main__":
    main()

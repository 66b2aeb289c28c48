"""Notes of a chart file as the game's chart library reads them (through spindle-chart)."""

import json
import subprocess

BANDS = {"SuperEasy": (60, 64), "Easy": (72, 76), "Normal": (84, 88), "Advanced": (96, 102),
         "SuperHard": (120, 124)}


def notes(chart_tool, path, difficulty="Easy"):
    out = subprocess.run([chart_tool, "notes", path, "--difficulty", difficulty],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise AssertionError(f"spindle-chart notes {path} failed: {out.stderr.strip()}")
    return json.loads(out.stdout)


def band_problems(chart_tool, path, difficulty="Easy"):
    """Notes of a difficulty, and the complaints about them: empty, or keys outside the band."""
    low, high = BANDS[difficulty]
    found = notes(chart_tool, path, difficulty)
    problems = [] if found else [f"{path}: no {difficulty} notes"]
    problems += [f"{path}: {difficulty} note with key {n['nodeID']} at {n['timeAppear']:.3f} s"
                 for n in found if not low <= n["nodeID"] <= high]
    return found, problems

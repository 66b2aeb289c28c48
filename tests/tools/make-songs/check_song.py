"""Makes one short song with the small soundfont and checks what the game will read of it: the
chart decrypts and has Easy notes from the Easy band only, and the MP3 decodes to the right length.
make-songs itself fails when the render and encode chain moves the audio off the MIDI's clock."""

import argparse
import os
import shutil
import subprocess
import sys
import wave

from chartnotes import band_problems

SONG = "FrostParade_02"
SECONDS = 8


def run(args):
    out = subprocess.run(args, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({out.returncode}):\n{out.stdout}{out.stderr}")
    return out.stdout


def main():
    p = argparse.ArgumentParser()
    for name in ("--make-songs", "--chart-tool", "--soundfont", "--lame", "--work"):
        p.add_argument(name, required=True)
    a = p.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    print(run([sys.executable, a.make_songs, "--soundfont", a.soundfont, "--out", a.work,
               "--only", SONG, "--seconds", str(SECONDS), "--chart-tool", a.chart_tool]).strip())

    chart = os.path.join(a.work, SONG + ".bin")
    easy, problems = band_problems(a.chart_tool, chart)
    if any(n["timeAppear"] >= SECONDS for n in easy):
        problems.append("an Easy note after the end of the short song")
    if any(later["timeAppear"] - earlier["timeAppear"] < 0.5
           for earlier, later in zip(easy, easy[1:])):
        problems.append("Easy notes closer than 0.5 s")

    decoded = os.path.join(a.work, "decoded.wav")
    run([a.lame, "--quiet", "--decode", os.path.join(a.work, SONG + ".mp3"), decoded])
    with wave.open(decoded) as w:
        length = w.getnframes() / w.getframerate()
        if w.getframerate() != 44100:
            problems.append(f"decoded at {w.getframerate()} Hz")
    if not SECONDS <= length <= SECONDS + 6:
        problems.append(f"decoded audio is {length:.2f} s long")
    if problems:
        sys.exit("\n".join(problems))
    print(f"{len(easy)} Easy notes, {length:.2f} s of audio")


if __name__ == "__main__":
    main()

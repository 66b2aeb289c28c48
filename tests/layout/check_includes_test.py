"""The include checker against a small tree with known faults, read through the project's own table."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKER = HERE.parents[1] / "scripts" / "check-includes"
FIXTURE = HERE / "fixture"

# Each forbidden include of the fixture: the file and the header it names.
FORBIDDEN = [
    ("chart/Reader.cpp", "engine/core/Time.h"),
    ("engine/core/Window.cpp", "engine/backends/sdl2/SdlWindow.h"),
    ("engine/core/Window.cpp", "SDL.h"),
    ("game/Controller.cpp", "../songs/SongData.h"),
    ("game/Controller.cpp", "run/HeadlessRun.h"),
    ("game/Controller.cpp", "songs/SongData.h"),
    ("screens/Scenes.cpp", "run/HeadlessRun.h"),
]


def run(*args):
    return subprocess.run([sys.executable, str(CHECKER), *args], capture_output=True, text=True)


def line_of(file, header):
    for number, line in enumerate((FIXTURE / file).read_text().splitlines(), 1):
        if line.startswith("#include") and line[10:-1] == header:
            return number
    raise AssertionError(f"{header} is not in {file}")


class CheckIncludes(unittest.TestCase):
    def test_reports_every_forbidden_include_with_its_file_and_line_and_nothing_else(self):
        result = run("--root", str(FIXTURE))
        self.assertEqual(result.returncode, 1, result.stderr)
        reported = sorted(l.split(": ")[0] for l in result.stderr.splitlines() if not l.startswith("check-includes"))
        expected = sorted(f"{file}:{line_of(file, header)}" for file, header in FORBIDDEN)
        self.assertEqual(reported, expected)

    def test_a_table_that_names_an_unknown_module_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            rules = pathlib.Path(folder) / "rules.txt"
            rules.write_text("guarded: <SDL>\ngame: engine sounds\n")
            result = run("--root", str(FIXTURE), "--rules", str(rules))
        self.assertEqual(result.returncode, 2)
        self.assertIn("sounds", result.stderr)


if __name__ == "__main__":
    unittest.main()

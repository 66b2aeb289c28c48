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


# A small table, and CMake's link graph and a guide that agree with it; each case below changes one of them.
RULES = "guarded: <SDL>\nengine:\nengine/backends: engine <SDL>\ngame: engine\nscreens: engine game\nscreens/ads: engine\n"
LINKS = ("order: engine game screens app\n"
         "engine engine engine_core\nengine_core engine/core\nengine_sdl engine/backends/sdl engine_core SDL2::SDL2\n"
         "game game engine spindle_warnings\nscreens screens game engine\ngame_app app/game screens engine_sdl\n")
GUIDE = "| Folder | What it holds | May use |\n|---|---|---|\n| `game/` | the play | `engine` |\n| `screens/` | pages | `engine`, `game` (the scene) |\n"


class CheckLinks(unittest.TestCase):
    def check(self, rules=RULES, links=LINKS, guide=GUIDE):
        with tempfile.TemporaryDirectory() as folder:
            files = {"rules.txt": rules, "links.txt": links, "guide.md": guide}
            for name, text in files.items():
                (pathlib.Path(folder) / name).write_text(text)
            return run("--root", folder, "--rules", f"{folder}/rules.txt", "--links", f"{folder}/links.txt",
                       "--guide", f"{folder}/guide.md")

    def test_a_table_that_says_what_cmake_links_and_the_guide_says_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_difference_is_named(self):
        cases = [
            ("a row names what is not linked", {"rules": RULES.replace("game: engine", "game: engine screens")},
             ["game/: the table lets it include screens/, but CMake does not link it",
              "guide.md:3: the guide says game/ may use engine, the table engine screens"]),
            ("a link the row leaves out", {"links": LINKS.replace("screens screens game engine", "screens screens game")},
             ["screens/: the table lets it include engine/, but CMake does not link it",
              "screens/ads/: the table lets it include engine/, which its library screens does not link"]),
            ("a link the row does not allow", {"links": LINKS.replace("game game engine", "game game engine screens")},
             ["game/: CMake links screens, which the table does not let it include",
              "CMakeLists.txt: game/ is added before screens/, which it links"]),
            ("a library without a row", {"links": LINKS + "songs songs engine\n"},
             ["songs/: CMake builds the library songs there, but the table has no row for it"]),
            ("a row without a library", {"rules": RULES + "songs: engine\n"},
             ["songs/: a row in the table, but CMake builds no library there"]),
            ("a folder inside a library names what the library does not link",
             {"rules": RULES.replace("screens/ads: engine", "screens/ads: engine <SDL> engine/backends")},
             ["screens/ads/: the table lets it include engine/backends/, which its library screens does not link"]),
            ("a module added before what it links", {"links": LINKS.replace("order: engine game screens", "order: engine screens game")},
             ["CMakeLists.txt: screens/ is added before game/, which it links"]),
            ("a module links SDL without its guard", {"links": LINKS.replace("game game engine", "game game engine SDL2::SDL2")},
             ["game/: its library game links SDL2::SDL2, but the table does not give it <SDL>"]),
            ("the guide says another thing", {"guide": GUIDE.replace("`engine`, `game` (the scene)", "`engine`")},
             ["guide.md:4: the guide says screens/ may use engine, the table engine game"]),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                result = self.check(**change)
                self.assertEqual(result.returncode, 1, result.stderr)
                faults = [l for l in result.stderr.splitlines() if not l.startswith("check-includes")]
                self.assertEqual(faults, expected)


if __name__ == "__main__":
    unittest.main()

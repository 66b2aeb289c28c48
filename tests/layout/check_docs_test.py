"""The guide checker against documents with known missing names: the guide fixture, and a small tree whose
folder README names what the tree lacks."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKER = HERE.parents[1] / "scripts" / "check-docs"
FIXTURE = HERE / "guide-fixture.md"
# Spelled in two parts: written whole in this file, the option would appear in the tree.
MISSING_OPTION = "--no-such-option-" + "anywhere"


def run(*args):
    return subprocess.run([sys.executable, str(CHECKER), *args], capture_output=True, text=True)


def reported(result):
    """The reported lines as (document name, line, message)."""
    found = []
    for line in result.stdout.splitlines():
        place, message = line.split(": ", 1)
        path, number = place.rsplit(":", 1)
        found.append((pathlib.Path(path).name, int(number), message))
    return found


class CheckDocs(unittest.TestCase):
    def test_finds_each_kind_of_missing_name_on_its_line_and_passes_what_exists(self):
        result = run("--doc", str(FIXTURE))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(reported(result), [
            ("guide-fixture.md", 2, "path game/NoSuchFile.h does not exist"),
            ("guide-fixture.md", 3, "build/bin/spindle-no-such-program: no target spindle-no-such-program"),
            ("guide-fixture.md", 4, "build option SPINDLE_NO_SUCH_OPTION is not an option() of ours"),
            ("guide-fixture.md", 5, f"command-line option {MISSING_OPTION} appears nowhere in the tree"),
            ("guide-fixture.md", 6, "test NoSuchTestAnywhere is neither a CTest test nor a GoogleTest case"),
        ])
        self.assertIn("5 names", result.stderr)

    def test_a_folders_readme_is_held_to_the_tree_like_the_guide(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "game").mkdir()
            (root / "game" / "Road.h").write_text("#pragma once\n")
            (root / "CMakeLists.txt").write_text(
                "file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/make-things ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/make-things)\n")
            (root / "DEVELOPERS.md").write_text("The road is `game/Road.h`.\n")
            # A script the build links into bin/ is a program; a header the tree lacks is not.
            (root / "game" / "README.md").write_text("# Game\nRun `build/bin/make-things`.\nSee `game/Lane.h`.\n")
            result = run("--root", str(root))
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertEqual(reported(result), [("README.md", 3, "path game/Lane.h does not exist")])
        self.assertIn("game/README.md:3", result.stdout)


if __name__ == "__main__":
    unittest.main()

"""The format check against a small git tree: a folder no list names, a file not yet added and an ignored build
folder, so a new folder is checked the day it appears."""
import pathlib
import shutil
import subprocess
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
FORMATTED = "int Answer()\n{\n    return 42;\n}\n"
UNFORMATTED = "int   Answer( ) {return 42;}\n"


def git(root, *args):
    subprocess.run(["git", "-C", str(root), *args], check=True, capture_output=True)


class CheckFormat(unittest.TestCase):
    def make_tree(self, root):
        (root / "scripts").mkdir()
        shutil.copy(ROOT / "scripts" / "check-format", root / "scripts" / "check-format")
        shutil.copy(ROOT / ".clang-format", root / ".clang-format")
        (root / ".gitignore").write_text("/build*/\n")
        files = {
            "chart/Kept.cpp": FORMATTED,
            "brandnew/Tracked.h": UNFORMATTED,
            "build/Generated.cpp": UNFORMATTED,
        }
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        git(root, "init", "-q")
        git(root, "add", ".")
        (root / "fresh").mkdir()
        (root / "fresh" / "NotYetAdded.cpp").write_text(UNFORMATTED)

    def test_every_file_of_the_tree_is_checked_and_fixed_but_ignored_folders(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            self.make_tree(root)
            script = str(root / "scripts" / "check-format")
            result = subprocess.run([script], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            named = sorted(line.split(": ", 1)[1] for line in result.stderr.splitlines()
                           if line.startswith("not formatted: "))
            self.assertEqual(named, ["brandnew/Tracked.h", "fresh/NotYetAdded.cpp"])

            subprocess.run([script, "--fix"], check=True, capture_output=True)
            self.assertEqual((root / "brandnew" / "Tracked.h").read_text(), FORMATTED)
            self.assertEqual((root / "build" / "Generated.cpp").read_text(), UNFORMATTED)
            result = subprocess.run([script], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()

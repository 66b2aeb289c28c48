"""The outside programs the generator runs, found up front so a missing one is reported clearly."""

import os
import shutil
import subprocess


class ToolError(Exception):
    pass


def find(name, hint, explicit=None, extra_dirs=()):
    """Path of a program: the explicit one, else one in extra_dirs, else one on PATH."""
    if explicit:
        if os.access(explicit, os.X_OK):
            return explicit
        raise ToolError(f"{name}: {explicit} is not an executable file")
    for folder in extra_dirs:
        candidate = os.path.join(folder, name)
        if os.access(candidate, os.X_OK):
            return candidate
    found = shutil.which(name)
    if not found:
        raise ToolError(f"{name} not found; {hint}")
    return found


def run(args):
    """Runs a program with a list of arguments (never through a shell); its output on failure."""
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        raise ToolError(f"{os.path.basename(args[0])} failed ({result.returncode}): "
                        f"{(result.stderr or result.stdout).strip()[-2000:]}")
    return result.stdout

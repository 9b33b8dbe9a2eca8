"""The line between the engine, its users and its internals, checked on the files themselves:
no engine file includes the game; every header installed includes only installed headers;
the game and the examples include only what is installed.

Arguments: the engine's build folder, the source folder, a scratch folder for the install.
"""

import os
import re
import shutil
import subprocess
import sys

QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = (".hpp", ".cpp")


def quoted_includes(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        return QUOTED_INCLUDE.findall(source.read())


def files_under(folder, suffixes=SOURCE_SUFFIXES):
    for root, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(suffixes):
                yield os.path.join(root, name)


def engine_files_including_game(source):
    return [f"{os.path.relpath(path, source)} includes {included}"
            for path in files_under(os.path.join(source, "engine"))
            for included in quoted_includes(path) if included.startswith("game/")]


def includes_outside(root, paths, shown_from):
    """Quoted includes of the files that name nothing under root."""
    return [f"{os.path.relpath(path, shown_from)} includes {included}, which is not installed"
            for path in paths
            for included in quoted_includes(path)
            if included.startswith("engine/") and not os.path.isfile(os.path.join(root, included))]


def main(build, source, scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    subprocess.run(["cmake", "--install", build, "--prefix", scratch, "--component", "zephrin"], check=True,
                   stdout=subprocess.DEVNULL)
    installed = os.path.join(scratch, "include", "zephrin")
    headers = list(files_under(installed, (".hpp",)))
    if not headers:
        sys.exit(f"no headers installed under {installed}")

    faults = engine_files_including_game(source)
    faults += includes_outside(installed, headers, installed)
    for users in ("game", "examples"):
        faults += includes_outside(installed, files_under(os.path.join(source, users)), source)
    # Each installed header names only installed ones, not merely ones under engine/.
    faults += [f"{os.path.relpath(path, installed)} includes {included}, which is not an engine header"
               for path in headers for included in quoted_includes(path) if not included.startswith("engine/")]
    for fault in faults:
        print(fault)
    print(f"{len(headers)} installed headers checked; {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(*sys.argv[1:4])

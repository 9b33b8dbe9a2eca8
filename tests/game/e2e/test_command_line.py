#!/usr/bin/env python3
"""The built game's command line: --help and --version print on standard output and end with
status 0; an unknown option ends with status 2, one line naming it and the usage on standard
error. None of them opens a window or writes a log."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from gamedriver import env_path

TIMEOUT = 10


def run(folder, *arguments):
    # No display: an option that started the game by mistake would fail to open its window.
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env["XDG_STATE_HOME"] = os.path.join(folder, "state")
    result = subprocess.run([env_path("E2E_GAME"), *arguments], cwd=folder, env=env, capture_output=True,
                            text=True, timeout=TIMEOUT)
    return result.returncode, result.stdout, result.stderr


def main():
    scratch_root = os.environ.get("E2E_SCRATCH") or tempfile.gettempdir()
    os.makedirs(scratch_root, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="command-line-", dir=scratch_root)
    try:
        status, usage, err = run(folder, "--help")
        assert status == 0 and err == "", f"--help: status {status}, stderr {err!r}"
        assert usage.startswith("Usage: thump-tap-jab [OPTION]...\n"), f"--help printed {usage!r}"
        for option in ("--help", "--version"):
            assert re.search(rf"^  {option} +\S", usage, re.M), f"the usage does not list {option}"

        status, version, err = run(folder, "--version")
        assert status == 0 and err == "", f"--version: status {status}, stderr {err!r}"
        assert re.fullmatch(r"thump-tap-jab \d+\.\d+\.\d+\n", version), f"--version printed {version!r}"

        for unknown in ("--bogus", "-x", "level1"):
            status, out, err = run(folder, unknown)
            assert status == 2, f"{unknown}: status {status}"
            assert out == "", f"{unknown}: stdout {out!r}"
            expected = f"thump-tap-jab: unknown option '{unknown}'\n" + usage
            assert err == expected, f"{unknown}: stderr {err!r}"

        left = sorted(os.listdir(folder))
        assert left == [], f"the options left files behind: {left}"
        print("--help, --version and unknown options answered without starting the game")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

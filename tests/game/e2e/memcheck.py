#!/usr/bin/env python3
"""Runs the game under Valgrind memcheck and drives it through the window and the X keyboard:
the main menu, then each of the given levels in turn (opened from the level select, watched for
a while as its notes spawn, fly and are missed, left with Escape), then Quit. Valgrind makes
the frames slow, so nothing here keeps time with the game: every step waits for the screen.

    memcheck.py [--levels 1 2 3] [--watch SECONDS] [--out FILE]

Prints Valgrind's summary (errors, definitely and indirectly lost) and fails on any error or on
memory definitely lost. Valgrind's whole report is kept in --out (default: memcheck.txt in the
scratch folder, which is then kept)."""

import argparse
import os
import re
import shutil
import sys
import time

import screen
from gamedriver import Game, XServer

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SUPPRESSIONS = os.path.join(ROOT, "tests", "sanitizers", "valgrind.supp")
# Under Valgrind a frame takes many times its 33 ms, and start-up several seconds.
TIMEOUT = 120


def valgrind_wrapper(folder, binary, report):
    """A script standing in for the game binary, so the driver starts the game under Valgrind."""
    path = os.path.join(folder, "under-valgrind")
    with open(path, "w") as script:
        script.write("#!/bin/sh\n")
        script.write(f"exec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect "
                     f"--errors-for-leak-kinds=definite --child-silent-after-fork=yes --num-callers=40 --suppressions={SUPPRESSIONS} "
                     f"--log-file={report} {binary} \"$@\"\n")
    os.chmod(path, 0o755)
    return path


def summary(report):
    with open(report, errors="replace") as log:
        text = log.read()
    def number(pattern):
        match = re.search(pattern, text)
        return int(match.group(1).replace(",", "")) if match else None
    return {
        "errors": number(r"ERROR SUMMARY: ([\d,]+) errors"),
        "definitely lost": number(r"definitely lost: ([\d,]+) bytes"),
        "indirectly lost": number(r"indirectly lost: ([\d,]+) bytes"),
        "possibly lost": number(r"possibly lost: ([\d,]+) bytes"),
        "still reachable": number(r"still reachable: ([\d,]+) bytes"),
        "suppressed": number(r"suppressed: ([\d,]+) bytes"),
    }, text


def play(game, level, watch):
    game.tap("space")
    game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
    for _ in range(level - 1):
        game.tap("Right")
    game.wait_for_views(screen.level_select(level), TIMEOUT, f"Level {level} selected")
    game.tap("space")
    game.wait_for_views([screen.hud_view("score", 0)], TIMEOUT, f"level {level}'s HUD")
    time.sleep(watch)
    assert game.alive(), f"the game ended during level {level}"
    game.tap("Escape")
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, f"the main menu after level {level}")


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", type=int, nargs="+", default=[1])
    parser.add_argument("--watch", type=float, default=60.0)
    parser.add_argument("--out")
    args = parser.parse_args(argv[1:])

    with XServer() as xserver, Game(xserver, name="memcheck") as game:
        report = os.path.abspath(args.out) if args.out else os.path.join(game.folder, "memcheck.txt")
        game.keep_folder = not args.out
        game.binary = valgrind_wrapper(game.folder, os.environ["E2E_GAME"], report)
        started = time.monotonic()
        game.start(window_timeout=TIMEOUT)
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        for level in args.levels:
            play(game, level, args.watch)
            print(f"{time.monotonic() - started:6.0f} s: level {level} played and left", flush=True)
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        spawned = sum(1 for m in game.log.messages() if m.startswith("Spawned Note"))
        print(f"{time.monotonic() - started:6.0f} s: quit with status {status}; {spawned} notes spawned")

    figures, text = summary(report)
    print(f"valgrind report: {report}")
    for name, value in figures.items():
        print(f"  {name}: {value}")
    assert status == 0, f"the game ended with status {status}"
    assert figures["errors"] == 0, f"Valgrind reports {figures['errors']} errors"
    assert figures["definitely lost"] in (0, None), f"{figures['definitely lost']} bytes definitely lost"
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

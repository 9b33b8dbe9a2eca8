#!/usr/bin/env python3
"""Measures what the judging makes of three ways of playing the game's own levels: a bot on
time, the bot with a press on nothing after every note, and mashing all four keys every 132 ms.
Prints each play's result line. Not part of make test (each play lasts its level's length);
run from the build folder with the end-to-end environment, for instance:

    cd build && ctest -R game/e2e/window-title -V | grep E2E_    # shows the variables
    E2E_GAME=run/thump-tap-jab E2E_RUN_DIR=run E2E_SCREEN_TOOL=tests/game/e2e/screen-tool \\
      E2E_NOTE_TIMING=tests/game/e2e/note-timing python3 ../tests/game/e2e/measure_judging.py 1 2 3

    measure_judging.py [level...]   (all three by default; each level in a game of its own)
"""

import sys
import threading

import judging
import screen
from gamedriver import Game, XServer, level_schedule


def measure(level, lines):
    with XServer() as xserver, Game(xserver, name=f"measure-level{level}") as game:
        schedule = level_schedule(game.data_file(f"levels/level{level}.txt"))[1]
        game.start()
        game.wait_for_views(screen.main_menu("Start"), judging.MENU_TIMEOUT, "the main menu")
        for mode in judging.MODES:
            judging.open_level(game, level)
            line, hud = judging.play(game, schedule, mode)
            score = f", HUD score {hud['score']} of {hud['total']}" if hud else ""
            lines.append(f"level {level} {mode:13} {line}{score}")
            print(lines[-1], flush=True)
            game.wait_for_views(screen.main_menu("Start"), judging.MENU_TIMEOUT, "the main menu")


def main(argv):
    levels = [int(arg) for arg in argv[1:]] or [1, 2, 3]
    lines = []
    # Each level on its own X server and game, side by side.
    threads = [threading.Thread(target=measure, args=(level, lines)) for level in levels]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    print("\n".join(sorted(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""The font file changed under the running game: the game read it once at start-up, so the
screens after the change still show every text in the font as it was, and nothing crashes.

    test_font_changed.py <case>    (see CASES; 'list' prints them)

truncated    cut to nothing (a font the game maps from its file then ends in SIGBUS)
overwritten  the same size of other bytes (glyphs not yet drawn would come out as dots)
"""

import os
import sys

import screen
from gamedriver import Game, XServer, level_schedule

TIMEOUT = 10
FONT = "zp-font.ttf"


def truncate(path):
    os.truncate(path, 0)


def overwrite(path):
    size = os.path.getsize(path)
    with open(path, "r+b") as font:
        font.write(bytes(i * 7 % 251 for i in range(size)))


CASES = {"truncated": truncate, "overwritten": overwrite}


def main(argv):
    if len(argv) != 2 or argv[1] not in CASES:
        print("cases: " + " ".join(CASES))
        return 0 if argv[1:] == ["list"] else 2
    with XServer() as xserver, Game(xserver, name="font-" + argv[1]) as game:
        _, schedule = level_schedule(game.data_file("levels/level1.txt"))
        total = sum(len(zones) for zones in schedule.values())
        hud = screen.level_hud(0, total, total)
        game.screen.prepare(hud)

        game.start()
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        CASES[argv[1]](game.data_file(FONT))
        # The level select and the HUD need glyphs the main menu did not draw.
        game.tap("space")
        game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select in the font")
        game.tap("space")
        game.wait_for_views(hud, TIMEOUT, "level 1's HUD in the font")
        game.tap("Escape")
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        assert status == 0, f"the game ended with status {status}"
        print(f"{argv[1]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

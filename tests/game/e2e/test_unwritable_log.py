#!/usr/bin/env python3
"""The game in a folder where "zephrin.log" cannot be written (a folder of that name stands in
its place): it runs without a log. The menus, a level whose notes the bot strikes, Escape and
Quit all work, read off the screen alone, and the game ends with status 0."""

import os
import sys

import screen
from gamedriver import DriverError, Game, XServer, level_schedule
from notebot import FRAME_SECONDS

TIMEOUT = 10
# Frames of level 1 to watch before leaving it: long enough for its first notes to cross.
WATCH_FRAMES = 200


def remaining_below(game, total):
    def check(image):
        try:
            return game.screen.read_hud(image)["remaining"] < total
        except DriverError:  # a frame caught while the view changes
            return False
    return check


def main():
    with XServer() as xserver, Game(xserver, name="unwritable-log") as game:
        log = game.data_file("zephrin.log")
        os.mkdir(log)
        _, schedule = level_schedule(game.data_file("levels/level1.txt"))
        total = sum(len(zones) for zones in schedule.values())

        game.start()
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        game.tap("space")
        game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
        game.screen.prepare(screen.level_hud(0, total, total))
        game.tap("space")
        game.wait_for_views(screen.level_hud(0, total, total), TIMEOUT, "level 1's HUD")
        # The frames go on: notes that nobody strikes are missed and the count goes down.
        game.wait_for_screen(remaining_below(game, total),
                             WATCH_FRAMES * FRAME_SECONDS + TIMEOUT, "a missed note counted")
        assert game.alive(), "the game ended during the level"
        game.tap("Escape")
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        assert status == 0, f"the game ended with status {status}"
        assert os.path.isdir(log) and not os.listdir(log), "the folder in the log's place was touched"
        print("ran without a log: menus, level 1, Escape and Quit")
    return 0


if __name__ == "__main__":
    sys.exit(main())

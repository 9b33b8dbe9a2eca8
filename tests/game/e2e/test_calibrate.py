#!/usr/bin/env python3
"""`thump-tap-jab --calibrate` through the window and the X keyboard: Space tapped a known time
after each click is heard (as the game has it: half a frame before the click's frame starts, from
the log's "Calibration: click" lines) gives a measured offset within one frame of it; Space saves
it to the settings file and returns to the main menu. A second run leaves at once with Escape:
the main menu, and no settings file.
"""

import os
import re
import sys
import time

import notetiming
import screen
from gamedriver import FRAME_SECONDS, Game, XServer, level_schedule, seconds_of_day, wait_until

TAPS = 16
OFFSET_MS = 80
MENU_TIMEOUT = 10
CLICK_LINE = re.compile(r"^Calibration: click (\d+) on frame (-?\d+)$")
RESULT_LINE = re.compile(r"^Calibration: offset (-?\d+) ms, spread (\d+) ms from (\d+) taps$")


def start(game):
    game.extra_env = {"XDG_CONFIG_HOME": game.data_file("config")}
    game.arguments = ["--calibrate"]
    game.start()
    return os.path.join(game.data_file("config"), "thump-tap-jab", "settings")


def clicks(game):
    return [(int(m.group(1)), line.stamp + 0.0005) for line in game.log.since(0) if (m := CLICK_LINE.match(line.text))]


def main():
    with XServer() as xserver:
        with Game(xserver, name="calibrate") as game:
            settings = start(game)
            _, schedule = level_schedule(game.data_file("levels/calibration.txt"))
            frames = sorted(schedule)
            spacing = (frames[1] - frames[0]) * FRAME_SECONDS
            tapped = 0
            # Each click's line is written at the start of its frame; the next click is heard a
            # spacing later, half a frame before its own frame starts.
            while tapped < TAPS:
                wait_until(lambda: len(clicks(game)) > tapped, 10, f"click {tapped + 1}")
                _, stamp = clicks(game)[tapped]
                heard = stamp + spacing - notetiming.BEAT_LEAD_MS / 1000
                delay = heard + OFFSET_MS / 1000 - seconds_of_day()
                if delay > 0:
                    time.sleep(delay)
                game.tap_async("space", hold=0.02)
                tapped += 1
            index = game.log.wait_for_prefix("Calibration: offset", 10)
            result = RESULT_LINE.match(game.log.since(0)[index].text)
            assert result, game.log.since(0)[index].text
            offset, spread, taps = (int(value) for value in result.groups())
            print(f"tapped {OFFSET_MS} ms after each click: measured {offset} ms, spread {spread} ms, {taps} taps")
            assert taps == TAPS, f"{taps} taps counted of {TAPS}"
            assert abs(offset - OFFSET_MS) <= notetiming.FRAME_MS, f"measured {offset} ms for taps {OFFSET_MS} ms late"

            assert not os.path.exists(settings), "the settings file was written before Space"
            time.sleep(0.2)  # the last tap's key is up again
            game.tap("space")
            game.log.wait_for(f"Calibration: saved audio-offset-ms = {offset} to '{settings}'", MENU_TIMEOUT)
            game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu after saving")
            with open(settings, encoding="utf-8") as saved:
                assert saved.read() == f"audio-offset-ms = {offset}\n"

        with Game(xserver, name="calibrate-escape") as game:
            settings = start(game)
            wait_until(lambda: clicks(game), 10, "the first click")
            game.tap("Escape")
            game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu after Escape")
            assert not os.path.exists(settings), "Escape wrote the settings file"
    return 0


if __name__ == "__main__":
    sys.exit(main())

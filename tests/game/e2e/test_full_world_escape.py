#!/usr/bin/env python3
"""Escape while about 1000 notes are in flight: level 1 replaced by 1000 lines "1 90", whose notes
fill the world (its 1000 places, less the level's own objects) on one frame. A second later
Escape must bring up the main menu, whose objects find room while the level's wait for the end of
that frame; the menu works and Quit ends the game with status 0 and a complete log."""

import re
import sys
import time

import logcheck
import screen
from gamedriver import Game, XServer, level_schedule

TIMEOUT = 10
CHORD = 1000
FRAME_COUNT = 90
SPAWN_LINE = f"Spawned Note with FrameCount {FRAME_COUNT} on frame 0"
FULL_LINE = re.compile(rf"^Level::spawnDueNotes\(\): World full: (\d+) notes with FrameCount {FRAME_COUNT} "
                       r"counted as missed$")


def main():
    with XServer() as xserver, Game(xserver, name="full-world-escape") as game:
        path = game.data_file("levels/level1.txt")
        music, _ = level_schedule(path)
        with open(path, "w", encoding="utf-8") as level:
            level.write(music + "\n" + f"1 {FRAME_COUNT}\n" * CHORD)

        game.start()
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        game.tap("space")
        game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
        game.tap("space")
        game.log.wait_for(SPAWN_LINE, TIMEOUT + FRAME_COUNT * 0.033)
        time.sleep(1.0)
        messages = game.log.messages()
        spawned = messages.count(SPAWN_LINE)
        # The notes the world could not take are counted as missed in one line: the world is full.
        full = [line for line in messages if FULL_LINE.match(line)]
        assert len(full) == 1 and spawned + int(FULL_LINE.match(full[0]).group(1)) == CHORD, \
            f"{spawned} notes spawned and {full} : the chord should have filled the world"

        game.tap("Escape")
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape with the world full")
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        assert status == 0, f"the game ended with status {status}"
        messages = game.log.messages()
        refused = [line for line in messages if line.startswith("zp::WorldManager::registerObject()")]
        assert not refused, f"objects were refused: {refused[:3]}"
        logcheck.check_complete(game.log)
        print(f"{spawned} notes in flight; Escape showed the main menu; Quit gave status 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())

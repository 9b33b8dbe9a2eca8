#!/usr/bin/env python3
"""Plays a level (1 unless given) from launch to quit through the window and the X keyboard: the
menus with the arrow keys and Space, every note struck by the bot while it is over its zone, the
score read off the screen, the return to the main menu, and Quit with status 0 and a complete log.

    test_play_level.py [level]
"""

import sys
import time

import logcheck
import screen
from gamedriver import Game, XServer, level_schedule, wait_until
from notebot import NoteBot

MENU_TIMEOUT = 10
# The level ends 50 frames (1.6 s) after its last note: the screen must be read before that.
AFTER_LAST_PRESS = 0.25


def main(argv):
    level = int(argv[1]) if len(argv) > 1 else 1
    with XServer() as xserver, Game(xserver, name=f"play-level{level}") as game:
        _, schedule = level_schedule(game.data_file(f"levels/level{level}.txt"))
        total = sum(len(zones) for zones in schedule.values())
        spawning = sum(len(zones) for frame, zones in schedule.items() if frame >= 0)
        assert total == spawning and total > 0, f"level {level} should have only notes that spawn"
        last_crossing = max(schedule)  # spawned on frame F - 90, centred 90 frames later

        game.start()
        game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu with Start selected")
        game.tap("space")
        game.wait_for_views(screen.level_select(1), MENU_TIMEOUT, "the level select with Level 1 selected")
        for selected in range(2, level + 1):
            game.tap("Right")
            game.wait_for_views(screen.level_select(selected), MENU_TIMEOUT, f"Level {selected} selected")

        # The first note is over its zone soon after the start: the HUD's first look must be quick.
        game.screen.prepare(screen.level_hud(0, total, total))
        bot = NoteBot(game, schedule, spawning).start()
        game.tap("space")
        game.wait_for_views(screen.level_hud(0, total, total), MENU_TIMEOUT, f"level {level}'s HUD before any hit")
        print(f"level {level} started: {total} notes, the last over its zone on frame {last_crossing}")

        started = time.monotonic()
        # A look in the middle of the level, with notes in flight, read once the level is over.
        wait_until(lambda: len(bot.presses) >= total // 2 or bot.done.is_set(), last_crossing * 0.033 + 60,
                   "half of the notes struck")
        middle = game.grab()
        bot.wait(timeout=last_crossing * 0.033 + 60)
        time.sleep(AFTER_LAST_PRESS)
        final = game.grab()
        print(f"bot pressed {len(bot.presses)} times in {time.monotonic() - started:.1f} s")

        hud = game.screen.read_hud(middle)
        print(f"HUD in the middle: {hud}")
        assert hud["total"] == total and 0 < hud["score"] < total and hud["score"] + hud["remaining"] == total, \
            f"the HUD in the middle of the level shows {hud}: every note so far should have been struck"
        hud = game.screen.read_hud(final)
        print(f"HUD at the end: {hud}")
        assert hud == {"score": total, "remaining": 0, "total": total}, \
            f"the HUD shows {hud}, expected score {total} = total, 0 remaining"

        game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu after the level")
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), MENU_TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(MENU_TIMEOUT)
        assert status == 0, f"the game ended with status {status}"

        messages = game.log.messages()
        logcheck.check_start_up(messages)
        logcheck.check_spawns(messages, schedule)
        logcheck.check_complete(game.log)
        print(f"log complete: {len(messages)} lines, {spawning} spawn lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

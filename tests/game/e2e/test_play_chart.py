#!/usr/bin/env python3
"""A song charted by thump-chart plays in the real game: the synthesizer renders a short groove,
thump-chart makes it level 1 of a scratch data folder, and the bot, striking from the log's spawn
lines, scores every note of it.
"""

import os
import subprocess
import sys
import time

import logcheck
import screen
from gamedriver import Game, XServer, env_path, level_schedule, wait_until
from notebot import NoteBot

MENU_TIMEOUT = 10
# The level ends 50 frames (1.6 s) after its last note: the screen must be read before that.
AFTER_LAST_PRESS = 0.25
SONG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "chart-song.song")


def chart_level(game):
    """Renders the groove beside the game's data and charts it into the game's level 1."""
    render = os.path.join(game.folder, "render")
    subprocess.run([env_path("E2E_SYNTH"), render, SONG], check=True, stdout=subprocess.DEVNULL)
    made = subprocess.run([env_path("E2E_CHART"), "make", os.path.join(render, "sounds", "chart-e2e.ogg"),
                           "--level", "1", "--difficulty", "hard", "--data", game.folder, "--force"],
                          capture_output=True, text=True, check=False)
    print(made.stdout, end="")
    assert made.returncode == 0, f"thump-chart make failed ({made.returncode}): {made.stderr}"
    lint = subprocess.run([env_path("E2E_CHART"), "lint", game.data_file("levels/level1.txt"), "--data", game.folder],
                          capture_output=True, text=True, check=False)
    print(lint.stdout, end="")
    assert lint.returncode == 0, f"the charted level does not lint clean: {lint.stdout}"


def main():
    with XServer() as xserver, Game(xserver, name="play-chart") as game:
        chart_level(game)
        music, schedule = level_schedule(game.data_file("levels/level1.txt"))
        assert music == "level1-chart-e2e.ogg", f"the level plays {music!r}"
        total = sum(len(zones) for zones in schedule.values())
        assert total > 0 and min(schedule) >= 0, "the chart should have notes, all of which spawn"
        last_crossing = max(schedule)

        game.start()
        game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu with Start selected")
        game.tap("space")
        game.wait_for_views(screen.level_select(1), MENU_TIMEOUT, "the level select with Level 1 selected")
        game.screen.prepare(screen.level_hud(0, total, total))
        bot = NoteBot(game, schedule, total).start()
        game.tap("space")
        game.wait_for_views(screen.level_hud(0, total, total), MENU_TIMEOUT, "the charted level's HUD before any hit")
        print(f"charted level started: {total} notes, the last over its zone on frame {last_crossing}")

        started = time.monotonic()
        bot.wait(timeout=last_crossing * 0.033 + 60)
        time.sleep(AFTER_LAST_PRESS)
        final = game.grab()
        print(f"bot pressed {len(bot.presses)} times in {time.monotonic() - started:.1f} s")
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
        logcheck.check_spawns(messages, schedule)
        logcheck.check_complete(game.log)
    return 0


if __name__ == "__main__":
    sys.exit(main())

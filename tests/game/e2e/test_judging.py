#!/usr/bin/env python3
"""Judgements, combo, accuracy, results and best scores through the window and the X keyboard,
on a short fixture level of sixteen notes, one zone after the other:

- a bot on time: every note Perfect, its word by its zone, the combo and 100.0 % on the level
  screen, 100.0 % and S in the log and on the main menu, a new best;
- the same bot with a press on nothing after every note: 50.0 % and D, the best unchanged;
- mashing all four keys every 132 ms: every note still struck (the score as ever), grade C or lower;
- a restart: the level select shows the best kept in $XDG_DATA_HOME/thump-tap-jab/scores.
"""

import sys

import judging
import screen
from gamedriver import Game, LogFollower, XServer, level_schedule
from judging import MENU_TIMEOUT

NOTES = 16
FIRST_FRAME_COUNT = 30
SPACING_FRAMES = 20
TITLE = "Sunday Walk"  # the song information of level 1, left beside the fixture
INFO = [TITLE, "101 BPM, gentle", f"{NOTES} notes"]


def write_fixture(game):
    lines = ["level1.ogg"] + [f"{i % 4 + 1} {FIRST_FRAME_COUNT + SPACING_FRAMES * i}" for i in range(NOTES)]
    with open(game.data_file("levels/level1.txt"), "w") as level:
        level.write("\n".join(lines) + "\n")
    return level_schedule(game.data_file("levels/level1.txt"))[1]


def look_at_a_strike(game):
    """Looks at the screen while the bot plays until it catches a note just struck: Perfect by
    its zone, the combo counting the notes struck so far, 100.0 %."""
    def look(bot):
        judging.wait_until(lambda: len(bot.presses) >= 4, 30, "four notes struck")
        candidates = {}

        def struck_just_now(image):
            # The last press or the one before it, if the screen has not caught up yet.
            for struck in (len(bot.presses), len(bot.presses) - 1):
                zone = bot.spawned[struck - 1][2]
                views = screen.judgement_word(zone, "Perfect") + screen.tally(struck, "100.0")
                if game.screen.shows_all(image, views):
                    candidates["seen"] = (zone, struck)
                    return True
            return False
        game.wait_for_screen(struck_just_now, 10, "a note just struck: Perfect by its zone, the combo, 100.0 %")
        zone, combo = candidates["seen"]
        print(f"seen: Perfect by zone {zone}, Combo {combo}, Accuracy 100.0%")
    return look


def main():
    with XServer() as xserver, Game(xserver, name="judging") as game:
        schedule = write_fixture(game)
        game.start()
        game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu")

        judging.open_level(game, 1)
        game.wait_for_views(screen.level_info(1, INFO), MENU_TIMEOUT, "level 1's information, no best yet")
        line, _ = judging.play(game, schedule, "on-time", on_look=look_at_a_strike(game))
        print(line)
        assert line == f"Level result: level 1, {NOTES} of {NOTES} notes, accuracy 100.0%, grade S, max combo {NOTES}"
        game.wait_for_views(screen.main_menu("Start") + screen.results(
            [f"Last play: {TITLE}", f"{NOTES} of {NOTES} notes   Perfect {NOTES}  Great 0  Good 0  Miss 0",
             f"Empty presses 0   Max combo {NOTES}   Accuracy 100.0%   Grade S"], new_best=True),
            MENU_TIMEOUT, "the results of the play on time on the main menu")

        judging.open_level(game, 1)
        game.wait_for_views(screen.level_info(1, INFO, "Best 100.0% S"), MENU_TIMEOUT, "level 1's best")
        line, _ = judging.play(game, schedule, "empty-presses")
        print(line)
        assert line == f"Level result: level 1, {NOTES} of {NOTES} notes, accuracy 50.0%, grade D, max combo 1"
        game.wait_for_views(screen.main_menu("Start") + screen.results(
            [f"Last play: {TITLE}", f"{NOTES} of {NOTES} notes   Perfect {NOTES}  Great 0  Good 0  Miss 0",
             f"Empty presses {NOTES}   Max combo 1   Accuracy 50.0%   Grade D"]),
            MENU_TIMEOUT, "the results with empty presses on the main menu")

        judging.open_level(game, 1)
        game.wait_for_views(screen.level_info(1, INFO, "Best 100.0% S"), MENU_TIMEOUT, "the best kept")
        line, hud = judging.play(game, schedule, "mashing")
        print(line, hud)
        result = judging.parse_result(line)
        assert hud["score"] == NOTES, f"mashing should still strike every note, the HUD shows {hud}"
        assert result["hits"] == NOTES and result["grade"] in "CD", f"mashing: {result}"
        game.wait_for_views(screen.main_menu("Start") + screen.results(
            [f"Last play: {TITLE}"]), MENU_TIMEOUT, "the results of mashing on the main menu")

        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), MENU_TIMEOUT, "Quit selected")
        game.tap("space")
        assert game.wait_exit(MENU_TIMEOUT) == 0
        with open(game.scores_file()) as scores:
            kept = scores.read()
        assert "level 1 accuracy 100.0 grade S\n" in kept, kept

        # A new start of the game finds the best again.
        game.log = LogFollower(game.log.path)
        game.start()
        game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu after a restart")
        judging.open_level(game, 1)
        game.wait_for_views(screen.level_info(1, INFO, "Best 100.0% S"), MENU_TIMEOUT, "the best after a restart")
        print("best after a restart: 100.0% S")
    return 0


if __name__ == "__main__":
    sys.exit(main())

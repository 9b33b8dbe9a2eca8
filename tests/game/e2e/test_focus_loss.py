#!/usr/bin/env python3
"""A zone's key held while the window loses the focus: the release goes to no window, and the
zone must not stay lit. The engine releases the held keys when the focus goes, so the zone is
back in its resting colour; once the focus is back, the key lights and releases it as before."""

import sys

import screen
from gamedriver import Game, XServer
from notebot import FRAME_SECONDS

TIMEOUT = 10
# Zone 1 ("E", struck with the E key) as it sits on the 1024 x 768 window: its cells and a
# margin, and no other object in the level below.
ZONE_ONE_BOX = (130, 440, 215, 550)
RED = screen.COLORS["red"]
# Frames to watch the zone after the focus left, so a release that never came shows.
WATCH_FRAMES = 15


def red_pixels(image):
    x0, y0, x1, y1 = screen.clip(ZONE_ONE_BOX, image)
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if screen.shade_of(image.pixel(x, y), RED))


def lit(image):
    return red_pixels(image) > 0


def wait_lit(game, what):
    game.wait_for_screen(lit, TIMEOUT, what)


def wait_unlit(game, what):
    game.wait_for_screen(lambda image: not lit(image), TIMEOUT, what)


def main():
    with XServer() as xserver, Game(xserver, name="focus-loss") as game:
        # One note, far in the future: nothing but the zones and hands where zone 1 is.
        with open(game.data_file("levels/level1.txt"), encoding="utf-8") as level:
            music = level.readline()
        with open(game.data_file("levels/level1.txt"), "w", encoding="utf-8") as level:
            level.write(music + "1 3000\n")

        game.start()
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        game.tap("space")
        game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
        game.tap("space")
        game.wait_for_views([screen.hud_view("score", 0)], TIMEOUT, "level 1's HUD")
        wait_unlit(game, "zone 1 at rest")

        game.xdotool("keydown", "e")
        wait_lit(game, "zone 1 lit by its held key")
        game.unfocus()
        game.xdotool("keyup", "e")  # reaches no window
        wait_unlit(game, "zone 1 back at rest after the focus left")
        game.wait_for_screen(lambda image: True, WATCH_FRAMES * FRAME_SECONDS, "a few more frames")
        assert not lit(game.grab()), "zone 1 lit again without a key"

        game.focus()
        game.xdotool("keydown", "e")
        wait_lit(game, "zone 1 lit by its key with the focus back")
        game.xdotool("keyup", "e")
        wait_unlit(game, "zone 1 at rest after the key's release")

        game.tap("Escape")
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        assert status == 0, f"the game ended with status {status}"
        print("focus loss released the held key")
    return 0


if __name__ == "__main__":
    sys.exit(main())

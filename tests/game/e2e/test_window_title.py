#!/usr/bin/env python3
"""After start-up the game's window carries the game's title, not the engine's default."""

import sys

from gamedriver import GAME_TITLE, Game, XServer


def main():
    with XServer() as xserver, Game(xserver, name="title") as game:
        game.start()
        name = game.window_name()
        assert name == GAME_TITLE, f"window title is {name!r}, expected {GAME_TITLE!r}"
        print(f"window {game.window} is titled {name!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Level 1 left and started again within a single frame, while its notes fly: the game is stopped
(SIGSTOP), Escape, Space, Space and a tap of F are sent, and the game goes on (SIGCONT), so that
one input poll delivers them all. E is held down through the switch.

The old level's zones and notes live to the end of that frame: its zone 2 strikes one of its
notes, and its notes go on leaving the screen. The new level counts none of that: its HUD shows
score 0 and every note remaining. Once E is let go, the new zone 1 rests in the sprite's own
colour, not red. Then Escape and Quit, status 0 and a complete log."""

import os
import signal
import sys
import time

import logcheck
import screen
from gamedriver import DriverError, Game, XServer, level_schedule
from notebot import FRAME_SECONDS

TIMEOUT = 10
# Two notes a frame, round the four zones: a note over every zone in every frame, and notes
# leaving the world in most frames.
NOTE_FRAMES = 600
# The new level's first notes reach their zones 85 frames after it starts: its screen is taken
# well before that.
SETTLE = 8 * FRAME_SECONDS
# Zone 1's sprite (" E ", white) on its cell at (80 / 6, 15), in window pixels.
ZONE1_BOX = (160, 478, 200, 515)


def dense_level(music):
    lines = [music]
    for frame in range(NOTE_FRAMES):
        for zone in ((2 * frame) % 4 + 1, (2 * frame + 1) % 4 + 1):
            lines.append(f"{zone} {frame}")
    return "\n".join(lines) + "\n"


def shaded_pixels(image, box, color):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if max(image.pixel(x, y)) > screen.PIXEL_TOLERANCE
               and screen.shade_of(image.pixel(x, y), screen.COLORS[color]))


def remaining_below(game, total):
    # Only the remaining count: the stream of zone 1's green notes crosses the total's view.
    def check(image):
        try:
            return game.screen.read_value(image, screen.hud_view("remaining")) < total
        except DriverError:  # a frame caught while the view changes, or a note over it
            return False
    return check


def main():
    with XServer() as xserver, Game(xserver, name="same-frame-switch") as game:
        path = game.data_file("levels/level1.txt")
        music, _ = level_schedule(path)
        with open(path, "w", encoding="utf-8") as level:
            level.write(dense_level(music))
        _, schedule = level_schedule(path)
        total = sum(len(zones) for zones in schedule.values())
        fresh_hud = screen.level_hud(0, total, total)

        game.start()
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        game.tap("space")
        game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
        game.screen.prepare(fresh_hud)
        game.tap("space")
        game.wait_for_views(fresh_hud, TIMEOUT, "level 1's HUD")
        game.wait_for_screen(remaining_below(game, total), 300 * FRAME_SECONDS + TIMEOUT, "notes being missed")

        game.xdotool("keydown", "e")
        time.sleep(5 * FRAME_SECONDS)
        os.kill(game.process.pid, signal.SIGSTOP)
        try:
            game.xdotool("key", "Escape", "space", "space", "f")
        finally:
            os.kill(game.process.pid, signal.SIGCONT)
        # One look, soon enough that none of the new level's notes is near a zone yet: E let go
        # a few frames after the switch, the picture taken a few frames later.
        time.sleep(SETTLE)
        game.xdotool("keyup", "e")
        time.sleep(SETTLE)
        image = game.grab()

        red = shaded_pixels(image, ZONE1_BOX, "red")
        white = shaded_pixels(image, ZONE1_BOX, "white")
        print(f"zone 1 after E is let go: {red} red pixels, {white} white")
        try:
            hud = game.screen.read_hud(image)
        except DriverError as error:
            hud = str(error)
        print(f"HUD of the new level: {hud}")
        if hud != {"score": 0, "remaining": total, "total": total} or red > 0 or white == 0:
            image.save_png(game.data_file("last-screen.png"))
        assert hud == {"score": 0, "remaining": total, "total": total}, \
            f"the new level shows {hud} before any of its notes could arrive: it counted the old level's notes"
        assert red == 0 and white > 0, f"zone 1 shows {red} red and {white} white pixels once E is up: " \
            "it should rest in its sprite's white"

        game.tap("Escape")
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
        game.tap("Right")
        game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        assert status == 0, f"the game ended with status {status}"
        logcheck.check_complete(game.log)
    return 0


if __name__ == "__main__":
    sys.exit(main())

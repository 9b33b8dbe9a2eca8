"""Playing a level through the window and the keyboard in the ways the judging tests and the
measuring script need: on time, on time with presses between the notes, or mashing every key."""

import re
import threading
import time

import screen
from gamedriver import SPAWN_LINE, DriverError, note_timing, seconds_of_day, wait_until
from notebot import ZONE_KEYS, NoteBot

MENU_TIMEOUT = 10
MASH_SECONDS = 0.132
RESULT_PREFIX = "Level result: "
MODES = ("on-time", "empty-presses", "mashing")
# An empty press this many frames after each note's beat, on a zone with no note within
# EMPTY_PRESS_CLEAR frames of it, more than any window reaches: it strikes nothing.
EMPTY_PRESS_AFTER = 5
EMPTY_PRESS_CLEAR = 10


def empty_presses(schedule, on_beat):
    """For NoteBot's extra: after each note, a press on a zone that has no note near."""
    def extra(frame_count, zone):
        when = frame_count + EMPTY_PRESS_AFTER
        for other in (zone % 4 + 1, (zone + 1) % 4 + 1, (zone + 2) % 4 + 1):
            near = any(abs(frame - when) <= EMPTY_PRESS_CLEAR and other in zones for frame, zones in schedule.items())
            if not near:
                return [(on_beat + EMPTY_PRESS_AFTER, ZONE_KEYS[other])]
        return []
    return extra


def open_level(game, level):
    """From the main menu with Start selected to the level select with the level selected."""
    game.tap("space")
    game.wait_for_views(screen.level_select(1), MENU_TIMEOUT, "the level select")
    for selected in range(2, level + 1):
        game.tap("Right")
        game.wait_for_views(screen.level_select(selected), MENU_TIMEOUT, f"Level {selected} selected")


class Masher:
    """Presses E, F, J and I together every 132 ms until stopped."""

    def __init__(self, game):
        self.game = game
        self.stop = threading.Event()
        self.taps = 0
        self.thread = threading.Thread(target=self._run, daemon=True)

    def _run(self):
        next_tap = time.monotonic()
        while not self.stop.is_set():
            self.game.tap_async(*ZONE_KEYS.values(), hold=0.02)
            self.taps += 1
            next_tap += MASH_SECONDS
            self.stop.wait(max(0.0, next_tap - time.monotonic()))


def play(game, schedule, mode, on_look=None):
    """Plays the selected level from the level select in one of MODES; returns the level's
    result line (without its time stamp) and, for mashing, the HUD read just before the end.
    on_look(bot) runs while the level plays, for a look at the screen."""
    timing = note_timing()
    notes = sum(len(zones) for zones in schedule.values())
    start = len(game.log.since(0))
    extra = (lambda frame_count, zone: ()) if mode != "empty-presses" else empty_presses(schedule,
                                                                                          timing["kOnBeatFrame"])
    bot = NoteBot(game, schedule, notes, start=start, aim=timing["kOnBeatFrame"], extra=extra,
                  strike=lambda frame_count, zone: mode != "mashing")
    hud = None
    masher = Masher(game) if mode == "mashing" else None
    bot.start()
    game.tap("space")
    if masher:
        masher.thread.start()
    last_beat = (max(schedule) - timing["kArrivalDelayFrames"] + timing["kOnBeatFrame"]) * timing["kFrameMs"] / 1000
    if on_look:
        on_look(bot)
    bot.wait(timeout=last_beat + 60)
    if masher:
        # Past the last note's window, before the level returns to the menu (50 frames later).
        last_spawn = [line for line in game.log.since(start) if SPAWN_LINE.match(line.text)][-1]
        window_over = last_spawn.stamp + (timing["kNoteTravelFrames"] + 10) * timing["kFrameMs"] / 1000
        time.sleep(max(0.0, window_over - seconds_of_day()))
        masher.stop.set()
        masher.thread.join()
        hud = game.screen.read_hud(game.grab())
    index = game.log.wait_for_prefix(RESULT_PREFIX, last_beat + 60, start=start)
    return game.log.since(index)[0].text, hud


def parse_result(line):
    """'Level result: level N, H of T notes, accuracy A%, grade G, max combo C' as a dict."""
    match = re.fullmatch(r"Level result: level (\d+), (\d+) of (\d+) notes, accuracy (\d+\.\d)%, grade ([SABCD]), "
                         r"max combo (\d+)", line)
    if not match:
        raise DriverError(f"not a result line: {line!r}")
    level, hits, notes, accuracy, grade, combo = match.groups()
    return {"level": int(level), "hits": int(hits), "notes": int(notes), "accuracy": float(accuracy),
            "grade": grade, "max_combo": int(combo)}

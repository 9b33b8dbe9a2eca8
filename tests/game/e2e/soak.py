#!/usr/bin/env python3
"""Plays the three levels again and again through the window and the X keyboard, with the note
bot, and watches the game's resident memory (VmRSS) for growth.

    soak.py [--duration SECONDS] [--warmup SECONDS] [--interval SECONDS] [--limit-kb KB]

Memory is sampled every --interval seconds (10). The growth is the last sample less the first
one taken after the warm-up (the first minute: sounds, music decoders and the glyph cache fill
up then); above --limit-kb (1024) the run fails. The curve is printed at the end, with the
first, last and largest samples. When the duration is over, the round being played is finished,
and the game quits from the main menu with status 0.
"""

import argparse
import os
import sys
import threading
import time

import screen
from gamedriver import DriverError, Game, XServer, level_schedule
from notebot import NoteBot

MENU_TIMEOUT = 15
LEVELS = (1, 2, 3)
# Over the bot's own notes: the level still counts 50 frames after its last one.
LEVEL_SLACK = 60


def resident_kb(pid):
    """VmRSS of the process in kB, or None once it has gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        return None
    return None


class MemorySampler:
    """Samples VmRSS every interval seconds in a thread of its own, from the moment it starts."""

    def __init__(self, pid, interval):
        self.pid = pid
        self.interval = interval
        self.samples = []  # (seconds since start, kB)
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)

    def start(self):
        self.started = time.monotonic()
        self.thread.start()
        return self

    def _run(self):
        next_at = self.started
        while not self.stop.is_set():
            kb = resident_kb(self.pid)
            if kb is not None:
                self.samples.append((time.monotonic() - self.started, kb))
            next_at += self.interval
            self.stop.wait(max(0.0, next_at - time.monotonic()))

    def finish(self):
        self.stop.set()
        self.thread.join()
        return self.samples


def growth(samples, warmup):
    """(baseline sample, last sample, growth in kB) with the baseline the first sample after warm-up."""
    after = [s for s in samples if s[0] >= warmup]
    if len(after) < 2:
        raise DriverError(f"too few samples after the {warmup:.0f} s warm-up: {len(after)}")
    return after[0], after[-1], after[-1][1] - after[0][1]


def play_level(game, level):
    """From the main menu with Start selected: opens the level, lets the bot strike every note,
    and waits until the main menu is back. Returns (notes, presses)."""
    _, schedule = level_schedule(game.data_file(f"levels/level{level}.txt"))
    spawning = sum(len(zones) for frame, zones in schedule.items() if frame >= 0)
    game.tap("space")
    game.wait_for_views(screen.level_select(1), MENU_TIMEOUT, "the level select")
    for _ in range(level - 1):
        game.tap("Right")
    game.wait_for_views(screen.level_select(level), MENU_TIMEOUT, f"Level {level} selected")
    bot = NoteBot(game, schedule, spawning, start=len(game.log.since(0))).start()
    game.tap("space")
    bot.wait(timeout=(max(schedule) if schedule else 0) * 0.033 + LEVEL_SLACK)
    game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, f"the main menu after level {level}")
    return spawning, len(bot.presses)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--duration", type=float, default=1800.0)
    parser.add_argument("--warmup", type=float, default=60.0)
    parser.add_argument("--interval", type=float, default=10.0)
    parser.add_argument("--limit-kb", type=int, default=1024)
    args = parser.parse_args(argv[1:])

    with XServer() as xserver, Game(xserver, name="soak") as game:
        game.start()
        game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu")
        sampler = MemorySampler(game.process.pid, args.interval).start()
        played = 0
        try:
            while time.monotonic() - sampler.started < args.duration:
                level = LEVELS[played % len(LEVELS)]
                notes, presses = play_level(game, level)
                played += 1
                print(f"{time.monotonic() - sampler.started:7.1f} s  level {level} (play {played}): "
                      f"{notes} notes, {presses} presses, RSS {resident_kb(game.process.pid)} kB", flush=True)
            game.tap("Right")
            game.wait_for_views(screen.main_menu("Quit"), MENU_TIMEOUT, "Quit selected")
            game.tap("space")
            status = game.wait_exit(MENU_TIMEOUT)
        finally:
            samples = sampler.finish()
        assert status == 0, f"the game ended with status {status}"

    print("time (s)   VmRSS (kB)")
    for seconds, kb in samples:
        print(f"{seconds:8.1f}   {kb:10d}")
    (base_t, base_kb), (last_t, last_kb), grown = growth(samples, args.warmup)
    largest_t, largest_kb = max(samples, key=lambda s: s[1])
    print(f"levels played: {played}; samples: {len(samples)}")
    print(f"first {samples[0][1]} kB at {samples[0][0]:.0f} s; largest {largest_kb} kB at {largest_t:.0f} s; "
          f"last {last_kb} kB at {last_t:.0f} s")
    print(f"growth after the warm-up: {grown:+d} kB ({base_kb} kB at {base_t:.0f} s to {last_kb} kB at {last_t:.0f} s), "
          f"limit {args.limit_kb} kB")
    if grown > args.limit_kb:
        print("FAIL: resident memory grew beyond the limit")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

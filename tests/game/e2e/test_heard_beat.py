#!/usr/bin/env python3
"""Plays a level into a private PulseAudio null sink and records what a listener would hear: each
note's beat must be heard within one frame of when the game has it due (half a frame before the
note's on-beat frame starts, game/NoteTiming.hpp), for the notes of the level's first seconds, and
the recording must not be silent.

    test_heard_beat.py [level [seconds]]        the test: level 1, its first 20 s
    test_heard_beat.py --report level [seconds] figures only, the whole song unless seconds given:
                                                the heard offset of the first and last ten notes,
                                                against the due time and against the frame that
                                                shows the note centred (for any build, old or new)
"""

import os
import sys
import time

import notetiming
import screen
import soundcheck
from gamedriver import SPAWN_LINE, DriverError, Game, XServer, level_schedule, wait_until

MENU_TIMEOUT = 10
# A beat's onset is looked for this far either side of its due time: well inside the levels' shortest
# step (150 ms), well outside the one-frame tolerance.
SEARCH_SECONDS = 0.1
TOLERANCE_MS = notetiming.FRAME_MS
SILENT_RMS = 1e-3


def start_level(game, level):
    game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu with Start selected")
    game.tap("space")
    game.wait_for_views(screen.level_select(1), MENU_TIMEOUT, "the level select with Level 1 selected")
    for selected in range(2, level + 1):
        game.tap("Right")
        game.wait_for_views(screen.level_select(selected), MENU_TIMEOUT, f"Level {selected} selected")
    start = len(game.log.since(0))
    game.tap("space")
    return start


def spawns(game, start):
    """(frame count, level frame, seconds of day) of every spawn line since the given log line."""
    found = []
    for line in game.log.since(start):
        match = SPAWN_LINE.match(line.text)
        if match:
            # The stamp is truncated to the millisecond.
            found.append((int(match.group(1)), int(match.group(2)), line.stamp + 0.0005))
    return found


def frame_clock(spawned):
    """Seconds of day at which a level frame starts, fitted over the spawn lines."""
    frames = [frame for _, frame, _ in spawned]
    stamps = [stamp for _, _, stamp in spawned]
    slope, intercept = soundcheck.numpy.polyfit(frames, stamps, 1)
    return lambda frame: intercept + slope * frame, slope


def measure(level, seconds, report):
    scratch = os.environ.get("E2E_SCRATCH")
    os.makedirs(scratch, exist_ok=True)
    with soundcheck.PulseServer(scratch) as pulse, XServer() as xserver, \
            Game(xserver, name=f"heard-beat{level}") as game:
        _, schedule = level_schedule(game.data_file(f"levels/level{level}.txt"))
        last_beat_ms = max(notetiming.beat_ms(frame) for frame in schedule)
        length = seconds if seconds else last_beat_ms / 1000 + 1
        counted = {frame: zones for frame, zones in schedule.items()
                   if notetiming.beat_ms(frame) <= length * 1000}
        expected = sum(len(zones) for zones in counted.values())
        assert expected > 0, f"level {level} has no note in its first {length} s"

        game.extra_env = pulse.env({"XDG_CONFIG_HOME": game.data_file("config")})
        game.start()
        recorder = soundcheck.Recorder(pulse)
        try:
            start = start_level(game, level)
            wait_until(lambda: len(spawns(game, start)) >= expected, length + 10, f"{expected} spawn lines")
            time.sleep(notetiming.NOTE_TRAVEL_FRAMES * notetiming.FRAME_MS / 1000 + 0.5)
        finally:
            recorder.stop()
        spawned = [spawn for spawn in spawns(game, start) if spawn[0] in counted]
        assert len(spawned) == expected, f"{len(spawned)} spawn lines for the {expected} notes of the first {length} s"

    rms = recorder.rms()
    print(f"recording: {len(recorder.signal) / soundcheck.RATE:.1f} s, rms {rms:.4f}")
    found = soundcheck.onsets(recorder.signal)
    onset_times = [recorder.seconds_of_day(int(t * soundcheck.RATE)) for t in found]
    frame_start, frame_seconds = frame_clock(spawned)
    print(f"level {level}: {len(spawned)} notes, {len(found)} onsets, frames of {frame_seconds * 1000:.3f} ms")

    rows = []  # (frame count, heard - due, heard - centred frame shown) in ms, or None
    for frame_count, frame, _ in spawned:
        on_beat = frame_start(frame + notetiming.ON_BEAT_FRAME)
        due = on_beat - notetiming.BEAT_LEAD_MS / 1000
        shown_centred = frame_start(frame + notetiming.NOTE_TRAVEL_FRAMES)
        heard = soundcheck.nearest(onset_times, due)
        if heard is None or abs(heard - due) > SEARCH_SECONDS:
            # An old build hears its beats far later than it has them due: look around the picture.
            heard = soundcheck.nearest(onset_times, shown_centred + 0.06)
            if heard is None or abs(heard - shown_centred - 0.06) > SEARCH_SECONDS:
                rows.append((frame_count, None, None))
                continue
        rows.append((frame_count, (heard - due) * 1000, (heard - shown_centred) * 1000))

    def summary(part):
        heard = [row for row in part if row[1] is not None]
        if not heard:
            return "no onsets"
        due = [row[1] for row in heard]
        shown = [row[2] for row in heard]
        return (f"against due {min(due):+.1f} to {max(due):+.1f} ms (mean {sum(due) / len(due):+.1f}); "
                f"after the centred frame {min(shown):+.1f} to {max(shown):+.1f} ms (mean {sum(shown) / len(shown):+.1f})")

    print(f"first 10 notes: {summary(rows[:10])}")
    print(f"last 10 notes:  {summary(rows[-10:])}")
    if report:
        return 0

    assert rms > SILENT_RMS, f"the recording is silent (rms {rms:.5f})"
    missing = [row[0] for row in rows if row[1] is None]
    assert not missing, f"no onset near the beats of the notes with frame counts {missing}"
    late = [(row[0], round(row[1], 1)) for row in rows if abs(row[1]) > TOLERANCE_MS]
    assert not late, f"beats heard more than {TOLERANCE_MS} ms from their due time: {late}"
    print(f"every beat of the first {length} s heard within {TOLERANCE_MS} ms of its due time")
    return 0


def main(argv):
    report = "--report" in argv
    args = [arg for arg in argv[1:] if arg != "--report"]
    level = int(args[0]) if args else 1
    seconds = float(args[1]) if len(args) > 1 else (None if report else 20.0)
    try:
        return measure(level, seconds, report)
    except DriverError as error:
        print(error)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

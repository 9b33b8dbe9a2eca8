#!/usr/bin/env python3
"""The game stopped (SIGSTOP) for a second in the main menu and again in the middle of level 1,
then continued, while it plays into a private PulseAudio null sink. From the log and the recording:
every note still spawns once, within a frame of where its music then was (the music's heard
position at each moment is read off the recording, stops included); the level ends and its score
is that of the notes the bot struck.

The bot leaves alone the notes in flight during the stop in the level: the stop holds them where
they are while the bot's clock runs on.
"""

import os
import signal
import sys
import time

import logcheck
import notetiming
import screen
import soundcheck
from gamedriver import FRAME_SECONDS, SPAWN_LINE, Game, XServer, level_schedule, seconds_of_day, wait_until
from notebot import NoteBot
from test_heard_beat import start_level

MENU_TIMEOUT = 10
STOP_SECONDS = 1.0
# The stop in the level comes this long after the level starts, with notes in flight.
LEVEL_STOP_AFTER = 12.0
FLIGHT_SECONDS = notetiming.NOTE_TRAVEL_FRAMES * FRAME_SECONDS
# Around the level's stop, notes are left alone from a flight before it until this long after it.
SETTLE_SECONDS = 1.0
AFTER_LAST_PRESS = 0.25
SEARCH_SECONDS = 0.1
TOLERANCE_MS = notetiming.FRAME_MS


def stop_for(game, seconds):
    os.kill(game.process.pid, signal.SIGSTOP)
    stopped = seconds_of_day()
    time.sleep(seconds)
    os.kill(game.process.pid, signal.SIGCONT)
    return stopped, seconds_of_day()


def main():
    scratch = os.environ.get("E2E_SCRATCH")
    os.makedirs(scratch, exist_ok=True)
    with soundcheck.PulseServer(scratch) as pulse, XServer() as xserver, Game(xserver, name="starvation") as game:
        _, schedule = level_schedule(game.data_file("levels/level1.txt"))
        total = sum(len(zones) for zones in schedule.values())
        game.extra_env = pulse.env({"XDG_CONFIG_HOME": game.data_file("config")})
        game.start()
        recorder = soundcheck.Recorder(pulse)
        try:
            game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu with Start selected")
            stop_for(game, STOP_SECONDS)

            level_start = seconds_of_day() + 3  # about when the level starts, after the menus
            stop_at = level_start + LEVEL_STOP_AFTER
            struck = []

            def strike(frame_count, zone):
                now = seconds_of_day()
                if stop_at - FLIGHT_SECONDS - 0.3 < now < stop_at + STOP_SECONDS + SETTLE_SECONDS:
                    return False
                struck.append(frame_count)
                return True

            game.screen.prepare(screen.level_hud(0, total, total))
            start = start_level(game, 1)
            bot = NoteBot(game, schedule, total, strike=strike, start=start, frame_seconds=FRAME_SECONDS).start()
            wait_until(lambda: seconds_of_day() >= stop_at, LEVEL_STOP_AFTER + 10, "the middle of the level")
            level_stop = stop_for(game, STOP_SECONDS)
            bot.wait(timeout=max(schedule) * FRAME_SECONDS + 60)
            time.sleep(AFTER_LAST_PRESS)
            final = game.grab()
            game.wait_for_views(screen.main_menu("Start"), MENU_TIMEOUT, "the main menu after the level")
        finally:
            recorder.stop()

        hud = game.screen.read_hud(final)
        print(f"HUD at the end: {hud}; the bot struck {len(struck)} of {total} notes")
        assert hud == {"score": len(struck), "remaining": 0, "total": total}, \
            f"the HUD shows {hud}, expected score {len(struck)}, 0 remaining, total {total}"
        messages = game.log.messages()
        logcheck.check_spawns(messages, schedule)

        spawned = []
        for line in game.log.since(start):
            match = SPAWN_LINE.match(line.text)
            if match:
                spawned.append((int(match.group(1)), line.stamp + 0.0005))

    assert recorder.rms() > 1e-3, "the recording is silent"
    onset_times = [recorder.seconds_of_day(int(t * soundcheck.RATE)) for t in soundcheck.onsets(recorder.signal)]
    stopped, continued = level_stop

    # When music position 0 would have been heard, from each note's beat as heard: one value
    # before the stop, a later one after it.
    def heard_zero(frame_count, spawned_at):
        beat = notetiming.beat_ms(frame_count) / 1000
        guess = spawned_at + (notetiming.ON_BEAT_FRAME * notetiming.FRAME_MS - notetiming.BEAT_LEAD_MS) / 1000
        if spawned_at < stopped < guess:
            guess += continued - stopped
        heard = soundcheck.nearest(onset_times, guess)
        return None if heard is None or abs(heard - guess) > 3 * SEARCH_SECONDS else heard - beat

    zeros = [(frame_count, at, heard_zero(frame_count, at)) for frame_count, at in spawned]
    before = sorted(zero for _, at, zero in zeros if zero is not None and at + FLIGHT_SECONDS < stopped)
    after = sorted(zero for _, at, zero in zeros if zero is not None and at > continued + SETTLE_SECONDS)
    assert before and after, "no beats heard before or after the stop"
    zero_before, zero_after = before[len(before) // 2], after[len(after) // 2]
    print(f"the music was held up {1000 * (zero_after - zero_before):.0f} ms by the {STOP_SECONDS:.0f} s stop")

    def music_ms(at):
        """The music's heard position at a moment: running, stalled from the stop until it ran again."""
        return 1000 * min(at - zero_before, max(stopped - zero_before, at - zero_after))

    # A note due while the game was stopped cannot spawn before it runs again: it must spawn in the
    # first frames after, all at once with the others missed.
    late_after_stop = []
    worst = (0.0, None)
    for frame_count, at in spawned:
        position = (frame_count * notetiming.FRAME_MS + notetiming.BEAT_LEAD_MS) / 1000
        due_at = position + (zero_before if position + zero_before < stopped else zero_after)
        if stopped <= due_at <= continued + FRAME_SECONDS:
            if at > continued + 2 * FRAME_SECONDS:
                late_after_stop.append(frame_count)
            continue
        error = music_ms(at) - 1000 * position
        if abs(error) > abs(worst[0]):
            worst = (error, frame_count)
    in_stop = sum(1 for frame_count, _ in spawned
                  if stopped <= (frame_count * notetiming.FRAME_MS + notetiming.BEAT_LEAD_MS) / 1000 + zero_after
                  <= continued + FRAME_SECONDS)
    print(f"{in_stop} notes fell due during the stop and spawned in the first frames after it")
    print(f"{len(spawned)} notes spawned; the farthest from its music position: FrameCount {worst[1]}, "
          f"{worst[0]:+.1f} ms")
    assert not late_after_stop, f"notes due during the stop spawned late after it: {late_after_stop}"
    assert abs(worst[0]) <= TOLERANCE_MS, \
        f"FrameCount {worst[1]} spawned {worst[0]:+.1f} ms from its music position, more than a frame"
    return 0


if __name__ == "__main__":
    sys.exit(main())

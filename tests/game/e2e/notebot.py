"""A player that strikes every note: it follows the log's spawn lines and presses the zone's key
when the note is over its zone."""

import threading
import time

from gamedriver import FRAME_SECONDS, SPAWN_LINE, DriverError, seconds_of_day

ZONE_KEYS = {1: "e", 2: "f", 3: "j", 4: "i"}
# A key press handled k frames after the note's spawning frame sees the note after k moves:
# centred on its zone at k = 90, inside the zone's box for k in 85..91 (zone 4, the narrowest)
# up to 85..93 (zone 1). The bot aims at the middle of the narrowest window, so that a frame's
# error either way still strikes; the press is sent half a frame before that frame's input
# poll, so the poll of that very frame delivers it.
AIM_FRAMES = 88
CROSSING_FRAMES = 90
# Frames over which the bot measures how long a frame really lasts.
MEASURED_FRAMES = 100


class NoteBot:
    """Plays in a thread of its own, so the test can look at the screen meanwhile.

    schedule: {frame count: [zone, ...]} as in the level file; expected: the number of spawn
    lines to follow; strike(frame count, zone): which of the notes to strike (all by default);
    start: the index of the first log line to follow, past the lines of levels played before."""

    def __init__(self, game, schedule, expected, strike=lambda frame_count, zone: True, start=0, aim=AIM_FRAMES,
                 extra=lambda frame_count, zone: ()):
        self.game = game
        self.start_line = start
        self.strike = strike
        self.aim_frames = aim
        # More presses for a note: (frames after its spawn, key) pairs, struck or not.
        self.extra = extra
        self.pending_zones = {frame: list(zones) for frame, zones in schedule.items()}
        self.expected = expected
        self.spawned = []  # (frame count, spawn frame, zone)
        self.presses = []  # (frame aimed at, keys)
        self.error = None
        self.done = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)

    def start(self):
        self.thread.start()
        return self

    def wait(self, timeout):
        if not self.done.wait(timeout):
            raise DriverError(f"the bot had seen {len(self.spawned)} of {self.expected} notes after {timeout:.0f} s")
        if self.error:
            raise self.error

    def _run(self):
        try:
            self._play()
        except Exception as error:  # reported to the test by wait()
            self.error = error
        finally:
            self.done.set()

    def _play(self):
        due = {}  # frame aimed at -> keys
        anchors = []  # (log time stamp, frame) of each spawn line
        seen = self.start_line
        while True:
            for line in self.game.log.since(seen):
                seen += 1
                self._take(line, due)
                if SPAWN_LINE.match(line.text):
                    anchors.append((line.stamp, int(SPAWN_LINE.match(line.text).group(2))))
            if due:
                frame = min(due)
                stamp, anchor_frame = anchors[-1]
                frame_seconds = self._frame_seconds(anchors)
                press_at = stamp + (frame - anchor_frame) * frame_seconds - frame_seconds / 2
                wait = press_at - seconds_of_day()
                if wait <= 0.002:
                    keys = due.pop(frame)
                    self.game.tap_async(*keys, hold=0.02)
                    self.presses.append((frame, keys))
                    continue
                time.sleep(min(wait, 0.005))
            elif len(self.spawned) >= self.expected:
                return
            else:
                if not self.game.alive():
                    raise DriverError("the game ended while the bot was playing")
                time.sleep(0.005)

    @staticmethod
    def _frame_seconds(anchors):
        """The frames' length as the log shows it over the last hundred frames or so: 33 ms
        when the game keeps its rate, longer when frames overrun (a slow renderer)."""
        stamp, frame = anchors[-1]
        for earlier_stamp, earlier_frame in reversed(anchors):
            if frame - earlier_frame >= MEASURED_FRAMES:
                return max(FRAME_SECONDS, (stamp - earlier_stamp) / (frame - earlier_frame))
        return FRAME_SECONDS

    def _take(self, line, due):
        match = SPAWN_LINE.match(line.text)
        if not match:
            return
        frame_count, frame = int(match.group(1)), int(match.group(2))
        zones = self.pending_zones.get(frame_count)
        if not zones:
            raise DriverError(f"spawn line for FrameCount {frame_count}, which the level file does not (still) list")
        zone = zones.pop(0)
        self.spawned.append((frame_count, frame, zone))
        for after, key in self.extra(frame_count, zone):
            keys = due.setdefault(frame + after, [])
            if key not in keys:
                keys.append(key)
        key = ZONE_KEYS.get(zone)
        if key is None or not self.strike(frame_count, zone):
            return  # a note aimed at no zone cannot be struck
        keys = due.setdefault(frame + self.aim_frames, [])
        if key not in keys:
            keys.append(key)

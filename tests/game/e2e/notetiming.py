"""The game's note timing constants, read from game/NoteTiming.hpp so that the tests never restate
them."""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "game", "NoteTiming.hpp")
ENGINE_FRAME_MS = os.path.join(os.path.dirname(HEADER), "..", "engine", "core", "GameManager.hpp")


def _read():
    with open(ENGINE_FRAME_MS, encoding="utf-8") as header:
        frame_ms = int(re.search(r"kFrameTimeMs = (\d+);", header.read()).group(1))
    values = {"zp::GameManager::kFrameTimeMs": frame_ms}
    with open(HEADER, encoding="utf-8") as header:
        for name, expression in re.findall(r"inline constexpr \w+ (k\w+) = ([^;]+);", header.read()):
            for known, value in sorted(values.items(), key=lambda item: -len(item[0])):
                expression = re.sub(r"\b" + re.escape(known) + r"\b", repr(value), expression)
            values[name] = eval(re.sub(r"(\d)f\b", r"\1", expression), {}, {})
    return values


_VALUES = _read()
FRAME_MS = _VALUES["kFrameMs"]
NOTE_TRAVEL_FRAMES = _VALUES["kNoteTravelFrames"]
ARRIVAL_DELAY_FRAMES = _VALUES["kArrivalDelayFrames"]
ON_BEAT_FRAME = _VALUES["kOnBeatFrame"]
BEAT_LEAD_MS = _VALUES["kBeatLeadMs"]


def beat_ms(frame_count):
    """Where the beat of a note with this frame count lies in its level's music."""
    return (frame_count + ARRIVAL_DELAY_FRAMES) * FRAME_MS

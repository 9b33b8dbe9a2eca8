#!/usr/bin/env python3
"""The game's log file "zephrin.log" in the ways a player's folder can hold it badly:

    test_log_file.py <case>    (see CASES; 'list' prints them)

pipe-without-reader  a named pipe nobody reads: the game starts without blocking and runs without
                     a log; the pipe stays a pipe
pipe-reader-leaves   a named pipe whose reader goes away: nothing is written into it and the game
                     lives on through a level, whose spawn lines would be written
second-instance      a second game in the same folder: it says on standard error that the folder is
                     in use and ends with status 1 at once, leaving the first game's log whole;
                     once the first has ended, a game starts there again
full-disk            the log stops growing (a file-size limit set on the running game): no line is
                     left half-written, the failure is reported once on standard error, and when the
                     limit is lifted writing goes on with whole lines, the first counting the lost ones
"""

import errno
import os
import re
import resource
import stat
import subprocess
import sys
import time

import logcheck
import screen
from gamedriver import LOG_LINE, SPAWN_LINE, Game, XServer, wait_until

TIMEOUT = 10
IN_USE = "This folder is in use by another instance: its log file zephrin.log is locked."
WRITE_FAILED = ("Could not write the log file zephrin.log: " + os.strerror(errno.EFBIG) +
                ". Lines are lost until it can be written again.")
LOST_LINES = re.compile(r"^zp::LogManager::logMessage\(\): Error: (\d+) lines could not be written$")
# Room left in the log once it is capped: a few lines, and the next ones do not fit.
ROOM_BYTES = 300
# How long the test lets the game lose lines before it lifts the limit.
LOSING_SECONDS = 1.0
# Time in a level in which its first notes spawn.
LEVEL_SECONDS = 2.0


def start_level_one(game):
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    game.tap("space")
    game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
    game.tap("space")


def quit_from_level(game):
    game.tap("Escape")
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
    quit_from_menu(game)


def quit_from_menu(game):
    game.tap("Right")
    game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
    game.tap("space")
    status = game.wait_exit(TIMEOUT)
    assert status == 0, f"the game ended with status {status}"


def pipe_without_reader(xserver, game):
    log = game.data_file("zephrin.log")
    os.mkfifo(log)
    game.start()  # fails when the open of the pipe blocks: no window ever shows
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    quit_from_menu(game)
    assert stat.S_ISFIFO(os.stat(log).st_mode), "the pipe was replaced"


def pipe_reader_leaves(xserver, game):
    log = game.data_file("zephrin.log")
    os.mkfifo(log)
    reader = os.open(log, os.O_RDONLY | os.O_NONBLOCK)
    try:
        game.start()
        game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
        try:
            taken = os.read(reader, 65536)
        except BlockingIOError:
            taken = b""
        assert taken == b"", f"the game wrote its log into the pipe: {taken[:80]!r}"
    finally:
        os.close(reader)
    start_level_one(game)
    game.wait_for_views([screen.hud_view("score", 0)], TIMEOUT, "level 1's HUD")
    time.sleep(LEVEL_SECONDS)  # notes spawn, and their lines would go into the pipe
    assert game.alive(), f"the game ended (status {game.process.returncode}) in the level"
    quit_from_level(game)


def second_instance(xserver, game):
    game.start()
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    with open(game.log.path, "rb") as log:
        before = log.read()

    second = subprocess.run([game.binary], cwd=game.folder, env=game.game_env(), stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=TIMEOUT)
    assert second.returncode == 1, f"the second game ended with status {second.returncode}"
    errors = second.stderr.decode("utf-8", "replace").splitlines()
    assert errors.count(IN_USE) == 1, f"the second game's standard error: {errors}"

    with open(game.log.path, "rb") as log:
        after = log.read()
    assert after.startswith(before), "the second game changed the first game's log"
    assert b"\0" not in after, "the log holds NUL bytes"
    assert game.alive(), "the first game ended"
    start_level_one(game)
    game.log.wait_for_prefix("Spawned Note with FrameCount ", TIMEOUT * 2)
    quit_from_level(game)
    logcheck.check_complete(game.log)
    logcheck.check_start_up(game.log.messages())

    # The lock went with the first game.
    game.start()
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu of a game started afterwards")
    quit_from_menu(game)


def dense_level(game):
    """Level 1 rewritten to spawn a note every frame for ten seconds: a steady flow of log lines."""
    with open(game.data_file("levels/level1.txt"), encoding="utf-8") as level:
        music = level.readline()
    with open(game.data_file("levels/level1.txt"), "w", encoding="utf-8") as level:
        level.write(music)
        for frame_count in range(100, 400):
            level.write(f"{frame_count % 4 + 1} {frame_count}\n")


def whole_lines(path):
    with open(path, "rb") as log:
        data = log.read()
    assert data.endswith(b"\n"), f"the log ends in a broken line: {data[-60:]!r}"
    lines = data.decode("utf-8", "replace").split("\n")[:-1]
    for line in lines:
        assert LOG_LINE.match(line), f"a line that is not whole: {line!r}"
    return data, [LOG_LINE.match(line).group(5) for line in lines]


def spawn_frames(messages):
    return [int(match.group(2)) for match in map(SPAWN_LINE.match, messages) if match]


def full_disk(xserver, game):
    dense_level(game)
    game.start()
    start_level_one(game)
    game.log.wait_for_prefix("Spawned Note with FrameCount ", TIMEOUT * 2)
    cap = os.path.getsize(game.log.path) + ROOM_BYTES
    resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (cap, resource.RLIM_INFINITY))

    wait_until(lambda: WRITE_FAILED in game.error_lines(), TIMEOUT, "the write failure on standard error")
    time.sleep(LOSING_SECONDS)  # lines go on being lost; none may leave a piece behind
    data, _ = whole_lines(game.log.path)
    assert len(data) <= cap, f"the log grew to {len(data)} bytes past its limit of {cap}"
    assert game.alive(), f"the game ended (status {game.process.returncode}) when its log filled up"

    resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    resumed = game.log.wait_for_prefix("zp::LogManager::logMessage(): Error: ", TIMEOUT)
    game.log.wait_for_prefix("Spawned Note with FrameCount ", TIMEOUT, start=resumed + 1)
    quit_from_level(game)

    data, messages = whole_lines(game.log.path)
    lost = LOST_LINES.match(messages[resumed])
    logcheck.check_start_up(messages[:resumed] + messages[resumed + 1:])
    assert lost, f"the line after the gap: {messages[resumed]!r}"
    # One note spawns a frame: the spawn lines run on frame by frame, but for one gap of lost lines.
    before, after = spawn_frames(messages[:resumed]), spawn_frames(messages[resumed:])
    assert before == list(range(before[0], before[0] + len(before))), "spawn lines missing before the gap"
    assert after == list(range(after[0], after[0] + len(after))), "spawn lines missing after the gap"
    missing = after[0] - before[-1] - 1
    assert 0 < missing <= int(lost.group(1)), f"{missing} spawn lines missing, {lost.group(1)} counted as lost"
    errors = game.error_lines()
    assert errors.count(WRITE_FAILED) == 1, f"standard error: {errors}"


CASES = {
    "pipe-without-reader": pipe_without_reader,
    "pipe-reader-leaves": pipe_reader_leaves,
    "second-instance": second_instance,
    "full-disk": full_disk,
}


def main(argv):
    if len(argv) != 2 or argv[1] not in CASES:
        print("cases: " + " ".join(CASES))
        return 0 if argv[1:] == ["list"] else 2
    with XServer() as xserver, Game(xserver, name="log-" + argv[1]) as game:
        CASES[argv[1]](xserver, game)
        print(f"{argv[1]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

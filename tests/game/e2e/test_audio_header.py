#!/usr/bin/env python3
"""A small audio file whose header claims far more than it holds: the game refuses it with the
loader's usual log lines before it allocates anything the size of the claim, and plays on.

    test_audio_header.py <case>    (see CASES; 'list' prints them)

sound  the menu's navigation sound, 1,044 bytes, a data chunk declared as 4 GiB
music  level 1's music, 1,044 bytes, declared at 500 million samples a second (a second of
       stream would be a gigabyte)
"""

import struct
import sys

import logcheck
import screen
from gamedriver import Game, XServer, level_schedule

TIMEOUT = 10
# The game's peak resident memory must stay below this: either claim takes a gigabyte or more.
MAX_PEAK_KB = 768 * 1024


def wave(declared_data_bytes, sample_rate, data_bytes=1000, channels=1, bits=16):
    frame = channels * bits // 8
    return (b"RIFF" + struct.pack("<I", 36 + data_bytes) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, channels, sample_rate, sample_rate * frame, frame, bits) +
            b"data" + struct.pack("<I", declared_data_bytes) + bytes(data_bytes))


def peak_kilobytes(game):
    with open(f"/proc/{game.process.pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise AssertionError("no VmHWM for the game")


def check_peak(game):
    peak = peak_kilobytes(game)
    print(f"peak resident memory: {peak} kB")
    assert peak < MAX_PEAK_KB, f"the game's memory peaked at {peak} kB"


def sound(game):
    file = "sounds/menu-navigate.wav"
    with open(game.data_file(file), "wb") as out:
        out.write(wave(0xFFFFFFF0, 44100))
    game.start()
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    messages = game.log.messages()
    errors = logcheck.sound_errors(file.replace("/", "\\"))
    assert logcheck.follows(messages, *errors), f"the log lacks {errors}"
    check_peak(game)
    game.tap("Right")
    game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected without the sound")


def music(game):
    name, _ = level_schedule(game.data_file("levels/level1.txt"))
    with open(game.data_file("sounds/" + name), "wb") as out:
        out.write(wave(1000, 500_000_000))
    game.start()
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    game.tap("space")
    game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
    game.tap("space")
    errors = logcheck.music_errors("sounds\\" + name)
    for line in errors:
        game.log.wait_for(line, TIMEOUT)
    assert logcheck.follows(game.log.messages(), *errors), f"the log lacks {errors} in a row"
    game.wait_for_views([screen.hud_view("score", 0)], TIMEOUT, "level 1 playing without its music")
    check_peak(game)
    game.tap("Escape")
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
    game.tap("Right")
    game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")


CASES = {"sound": sound, "music": music}


def main(argv):
    if len(argv) != 2 or argv[1] not in CASES:
        print("cases: " + " ".join(CASES))
        return 0 if argv[1:] == ["list"] else 2
    with XServer() as xserver, Game(xserver, name="audio-header-" + argv[1]) as game:
        CASES[argv[1]](game)
        game.tap("space")
        status = game.wait_exit(TIMEOUT)
        assert status == 0, f"the game ended with status {status}"
        print(f"{argv[1]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

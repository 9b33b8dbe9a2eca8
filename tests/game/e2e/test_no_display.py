#!/usr/bin/env python3
"""The game without a usable display: it says so on standard error, shuts down and ends with
status 1, leaving a complete log, instead of running for ever without a window.

    test_no_display.py <case>    (see CASES; 'list' prints them)

unset          DISPLAY not set
nowhere        DISPLAY naming an X server that does not exist
stderr-closed  DISPLAY not set, and standard error a pipe whose reader has gone: the message
               cannot be written, and the game still ends with status 1 (not killed by SIGPIPE)
"""

import os
import sys

import logcheck
from gamedriver import Game, XServer

# Start-up in a sanitizer build takes a few seconds; the broken game never ends.
TIMEOUT = 30
# A display number no server has: private servers take the lowest free ones.
NOWHERE = ":65000"
NOT_SET = "Could not open a window: no usable display (DISPLAY is not set)."
WINDOW_ERROR = "zp::DisplayManager::startUp(): Could not allocate RenderWindow"
SHUT_DOWN = [
    "zp::GameManager::shutDown(): Shut down World Manager",
    "zp::GameManager::shutDown(): Shut down Resource Manager",
    "zp::GameManager::shutDown(0 Shut Down Input Manager",
    "zp::GameManager::shutDown(): Shut Down Display Manager",
]


def without_display(game):
    env = game.game_env()
    env.pop("DISPLAY", None)
    return env


def display_nowhere(game):
    env = game.game_env()
    env["DISPLAY"] = NOWHERE
    return env


def run(game, env, message, stderr=None):
    game.launch(env=env, stderr=stderr)
    status = game.wait_exit(TIMEOUT)
    assert status == 1, f"the game ended with status {status}"
    if message is not None:
        errors = game.error_lines()
        assert errors.count(message) == 1, f"standard error: {errors}"
    logcheck.check_complete(game.log)
    expected = logcheck.STARTED[:1] + [WINDOW_ERROR] + logcheck.STARTED[1:] + SHUT_DOWN
    messages = game.log.messages()
    assert messages == expected, f"the log holds {messages}, expected {expected}"


def unset(game):
    run(game, without_display(game), NOT_SET)


def nowhere(game):
    run(game, display_nowhere(game), f'Could not open a window: no usable display (DISPLAY is "{NOWHERE}").')


def stderr_closed(game):
    read_end, write_end = os.pipe()
    os.close(read_end)
    try:
        run(game, without_display(game), None, stderr=write_end)
    finally:
        os.close(write_end)


CASES = {"unset": unset, "nowhere": nowhere, "stderr-closed": stderr_closed}


def main(argv):
    if len(argv) != 2 or argv[1] not in CASES:
        print("cases: " + " ".join(CASES))
        return 0 if argv[1:] == ["list"] else 2
    # The game never reaches an X server here; the Game only needs one for its defaults.
    with XServer() as xserver, Game(xserver, name="no-display-" + argv[1]) as game:
        CASES[argv[1]](game)
        print(f"{argv[1]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

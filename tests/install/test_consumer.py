"""The engine as a user gets it: installed into a scratch prefix, the examples configured and
built out of tree with find_package(Zephrin 0.2) from that prefix alone, each run in a private
Xvfb for a few frames through the real keyboard, and a one-file program built with pkg-config.

Arguments: the engine's build folder, the source folder, a scratch folder; the SFML folder the
engine was built with comes in CONSUMER_SFML_DIR, the compiler in CONSUMER_CXX.
"""

import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "e2e"))
from gamedriver import DriverError, Game, XServer  # noqa: E402

ENGINE_TITLE = "Zephrin"
STARTED_LINES = [
    "zp::GameManager::startUp(): Started Log Manager",
    "zp::GameManager::startUp(): Started Display Manager",
    "zp::GameManager::startUp(): Started Input Manager",
    "zp::GameManager::startUp(): Started Resource Manager",
    "zp::GameManager::startUp(): Started World Manager",
]
SHIP_START_COLUMN = 40
ESCAPE_LINE = re.compile(r"^Ship::handleEvent\(\): Escape, ship at column (\d+)$")


def step(what):
    print(f"--- {what}", flush=True)


def run(*command, cwd=None, env=None):
    print("$ " + " ".join(command), flush=True)
    result = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        raise DriverError(f"{command[0]} failed ({result.returncode}):\n{result.stdout}\n{result.stderr}")
    return result.stdout


def install(build, prefix):
    step("install the engine into a scratch prefix")
    run("cmake", "--install", build, "--prefix", prefix, "--component", "zephrin")
    for folder, _, files in sorted(os.walk(prefix)):
        for name in sorted(files):
            print("  " + os.path.relpath(os.path.join(folder, name), prefix))


def include_folders(compile_commands):
    with open(compile_commands) as listing:
        entries = json.load(listing)
    folders = set()
    for entry in entries:
        folders.update(re.findall(r"(?:^|\s)-I(\S+)", entry["command"]))
        folders.update(re.findall(r"-isystem (\S+)", entry["command"]))
    return folders


def build_examples(source, prefix, scratch):
    step("configure and build examples/ against the prefix alone")
    build = os.path.join(scratch, "examples")
    run("cmake", "-S", os.path.join(source, "examples"), "-B", build, "-DCMAKE_BUILD_TYPE=Release",
        "-DCMAKE_PREFIX_PATH=" + prefix, "-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF",
        "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", "-DCMAKE_CXX_COMPILER=" + os.environ["CONSUMER_CXX"],
        "-DSFML_DIR=" + os.environ["CONSUMER_SFML_DIR"])
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        found = re.search(r"^Zephrin_DIR:PATH=(.*)$", cache.read(), re.M).group(1)
    print(f"  Zephrin_DIR={found}")
    assert found.startswith(prefix), f"Zephrin was found in {found}, not in {prefix}"
    for folder in include_folders(os.path.join(build, "compile_commands.json")):
        inside_prefix = os.path.realpath(folder).startswith(prefix + os.sep)
        assert inside_prefix or not os.path.realpath(folder).startswith(source + os.sep), \
            f"an example compiles with -I{folder}, a folder of the engine's sources"
    run("cmake", "--build", build, "-j4")
    return os.path.join(build, "run")


def play_minimal(xserver, run_dir):
    step("run minimal: hold the right arrow, then Escape")
    with Game(xserver, name="minimal", binary=os.path.join(run_dir, "minimal"), run_dir=run_dir,
              title=ENGINE_TITLE) as game:
        game.start()
        game.log.wait_for(STARTED_LINES[-1], 30)
        game.tap("Right", hold=0.4)
        game.tap("Escape")
        status = game.wait_exit(30)
        messages = game.log.messages()
        print("  log: " + "\n  log: ".join(messages))
        assert status == 0, f"minimal ended with status {status}"
        assert messages[:len(STARTED_LINES)] == STARTED_LINES, "the engine's start-up lines are missing"
        escape = ESCAPE_LINE.match(messages[-1])
        assert escape, f"the last log line is {messages[-1]!r}, not the ship's at Escape"
        assert int(escape.group(1)) > SHIP_START_COLUMN, "the held right arrow did not move the ship"


def play_collisions(xserver, run_dir):
    step("run collisions: Space to the arena, two bounces, Escape to the title, Escape to end")
    with Game(xserver, name="collisions", binary=os.path.join(run_dir, "collisions"), run_dir=run_dir,
              title=ENGINE_TITLE) as game:
        game.start()
        game.log.wait_for(STARTED_LINES[-1], 30)
        game.tap("space")
        game.log.wait_for("StrayBall::handleEvent(): Left the world", 30)
        game.log.wait_for("Ball::handleEvent(): Bounce 2", 30)
        game.tap("Escape")
        game.tap("Escape")
        status = game.wait_exit(30)
        messages = game.log.messages()
        print("  log: " + "\n  log: ".join(messages))
        assert status == 0, f"collisions ended with status {status}"
        assert not any("Could not" in message or "Error" in message for message in messages), \
            "a resource failed to load"


def build_with_pkg_config(prefix, scratch):
    step("build a one-file program with pkg-config --cflags --libs zephrin")
    program = os.path.join(scratch, "one-file.cpp")
    with open(program, "w") as source:
        source.write('#include "engine/core/GameManager.hpp"\n'
                     '#include "engine/world/ObjectList.hpp"\n'
                     "int main()\n{\n"
                     "    zp::ObjectList list;\n"
                     "    return zp::GameManager::instance().getFrameTime() == zp::GameManager::kFrameTimeMs"
                     " && list.getCount() == 0 ? 0 : 1;\n}\n")
    env = dict(os.environ)
    # The engine's .pc file, and SFML's beside the CMake package it was built with.
    sfml_pc = os.path.normpath(os.path.join(os.environ["CONSUMER_SFML_DIR"], "..", "..", "pkgconfig"))
    env["PKG_CONFIG_PATH"] = os.pathsep.join([os.path.join(prefix, "lib", "pkgconfig"), sfml_pc])
    flags = run("pkg-config", "--cflags", "--libs", "zephrin", env=env).split()
    print("  " + " ".join(flags))
    binary = os.path.join(scratch, "one-file")
    run(os.environ["CONSUMER_CXX"], "-std=c++17", program, "-o", binary, *flags)
    run(binary)


def main(build, source, scratch):
    build, source, scratch = (os.path.abspath(path) for path in (build, source, scratch))
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    prefix = os.path.join(scratch, "prefix")
    install(build, prefix)
    run_dir = build_examples(source, prefix, scratch)
    with XServer() as xserver:
        play_minimal(xserver, run_dir)
        play_collisions(xserver, run_dir)
    build_with_pkg_config(prefix, scratch)
    step("the installed engine works for a user")


if __name__ == "__main__":
    main(*sys.argv[1:4])

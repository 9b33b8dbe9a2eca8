#!/usr/bin/env python3
"""The game with one of its start-up resources missing: it starts, logs the loader's line, and
stays playable as far as the missing file allows.

    test_missing_resource.py <case>    (see CASES; 'list' prints them)
"""

import sys
import time

import logcheck
import screen
from gamedriver import Game, XServer, level_schedule
from notebot import CROSSING_FRAMES, NoteBot

TIMEOUT = 10
LEVEL_FILE = "levels/level1.txt"
# Which zones a sprite serves: a level without it must still let those zones strike.
SPRITE_ZONES = {
    "hand_left": (1, 2), "hand_right": (3, 4), "player": (1, 2, 3, 4),
    "note_zone_1": (1,), "note_zone_2": (2,), "note_zone_3": (3,), "note_zone_4": (4,),
}
# Frames for keys to take effect when the screen cannot show it (no font).
BLIND_PAUSE = 0.3


def sprite_case(label, file):
    return {"omit": file.replace("\\", "/"), "run": lambda game: missing_sprite(game, label, file)}


def sound_case(file):
    return {"omit": file.replace("\\", "/"), "run": lambda game: missing_sound(game, file)}


CASES = {f"sprite-{label}": sprite_case(label, file) for label, file in logcheck.SPRITES}
CASES.update({f"sound-{file[7:-4]}": sound_case(file) for _, file in logcheck.SOUNDS})
CASES["font"] = {"omit": "zp-font.ttf", "run": lambda game: missing_font(game)}
CASES["level-file"] = {"omit": LEVEL_FILE, "run": lambda game: missing_level_file(game)}
CASES["level-music"] = {"omit": None, "run": lambda game: missing_music(game)}


def music_file(folder):
    music, _ = level_schedule(folder + "/" + LEVEL_FILE)
    return "sounds/" + music


# --- steps -------------------------------------------------------------------------------

def open_level_one(game):
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    game.tap("space")
    game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
    game.tap("space")


def strike_first_note(game, zones):
    """Starts a bot that strikes the first note aimed at one of the zones; check_struck sees it
    counted. Started as the level starts, so that the checks made meanwhile cannot delay it."""
    _, schedule = level_schedule(game.data_file(LEVEL_FILE))
    order = sorted((frame, i, zone) for frame, zs in schedule.items() for i, zone in enumerate(zs) if frame >= 0)
    position, target = next((n, (frame, zone)) for n, (frame, _, zone) in enumerate(order) if zone in zones)
    bot = NoteBot(game, schedule, position + 1, strike=lambda frame, zone: (frame, zone) == target)
    # Struck as it crosses the zone's centre: a zone without its sprite has a box of its own
    # choosing, which surely holds the centre but may not reach the usual window's middle.
    bot.aim_frames = CROSSING_FRAMES
    bot.target = target
    return bot.start()


def check_struck(game, bot):
    frame_count, zone = bot.target
    bot.wait(timeout=frame_count * 0.033 + TIMEOUT)
    game.wait_for_views([screen.hud_view("score", 1)], TIMEOUT, f"score 1 after striking the zone-{zone} note")


def leave_level_and_quit(game):
    game.tap("Escape")
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after Escape")
    quit_from_menu(game)


def quit_from_menu(game):
    game.tap("Right")
    game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
    game.tap("space")
    finish(game)


def finish(game, started=logcheck.STARTED):
    status = game.wait_exit(TIMEOUT)
    assert status == 0, f"the game ended with status {status}"
    logcheck.check_complete(game.log)
    messages = game.log.messages()
    assert messages[:len(started)] == started, f"the log begins with {messages[:len(started)]}, expected {started}"


def expect_lines_in_a_row(messages, lines):
    for first, then in zip(lines, lines[1:]):
        assert logcheck.follows(messages, first, then), f"the log lacks {first!r} followed by {then!r}"


def hud_at_start(game):
    _, schedule = level_schedule(game.data_file(LEVEL_FILE))
    total = sum(len(zones) for zones in schedule.values())
    return screen.level_hud(0, total, total)


# --- cases -------------------------------------------------------------------------------

def missing_sprite(game, label, file):
    game.screen.prepare(hud_at_start(game))
    open_level_one(game)
    bot = strike_first_note(game, SPRITE_ZONES[label])
    game.wait_for_views(hud_at_start(game), TIMEOUT, "level 1's HUD")
    game.log.wait_for(f"zp::Object::setSprite(): Could not find sprite with label '{label}'", TIMEOUT)
    check_struck(game, bot)
    messages = game.log.messages()
    expect_lines_in_a_row(messages, [logcheck.loading_line(label, file), logcheck.sprite_error(file)])
    loaded = [m for m in messages if m.startswith("Loading '")]
    assert loaded == [logcheck.loading_line(*sprite) for sprite in logcheck.SPRITES], \
        "start-up did not go on loading the other sprites"
    leave_level_and_quit(game)


def missing_sound(game, file):
    # The menus still move and act without their sound.
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
    game.tap("Right")
    game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
    game.tap("Left")
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "Start selected again")
    game.tap("space")
    game.wait_for_views(screen.level_select(1), TIMEOUT, "the level select")
    game.tap("Left")
    game.wait_for_views(screen.level_select(3), TIMEOUT, "Level 3 selected")
    game.tap("Right")
    game.wait_for_views(screen.level_select(1), TIMEOUT, "Level 1 selected again")
    game.screen.prepare(hud_at_start(game))
    game.tap("space")
    game.wait_for_views(hud_at_start(game), TIMEOUT, "level 1's HUD")
    expect_lines_in_a_row(game.log.messages(), logcheck.sound_errors(file))
    leave_level_and_quit(game)


def missing_font(game):
    # Nothing can be read off the screen: the keys are given time to act, and the log shows
    # that they did (level 1 spawns its notes).
    started = logcheck.STARTED[:1] + [logcheck.FONT_ERROR] + logcheck.STARTED[1:]
    for key in ("space", "space"):
        time.sleep(BLIND_PAUSE)
        game.tap(key)
    game.log.wait_for_prefix("Spawned Note with FrameCount ", TIMEOUT)
    for key in ("Escape", "Right", "space"):
        game.tap(key)
        time.sleep(BLIND_PAUSE)
    finish(game, started)


def missing_level_file(game):
    open_level_one(game)
    left = time.monotonic()
    # The music's name is the file's first line, here empty: the loader asks for "sounds\".
    for line in logcheck.music_errors("sounds\\"):
        game.log.wait_for(line, TIMEOUT)
    game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu after the empty level")
    elapsed = time.monotonic() - left
    # 50 counts of 33 ms: the menu cannot come back sooner (the frames never run faster).
    assert elapsed >= 1.2, f"the menu came back {elapsed:.2f} s after starting the empty level"
    messages = game.log.messages()
    expect_lines_in_a_row(messages, logcheck.music_errors("sounds\\"))
    assert not [m for m in messages if m.startswith("Spawned Note")], "an empty level spawned notes"
    quit_from_menu(game)


def missing_music(game):
    music = music_file(game.folder)
    game.screen.prepare(hud_at_start(game))
    open_level_one(game)
    bot = strike_first_note(game, (1, 2, 3, 4))
    game.wait_for_views(hud_at_start(game), TIMEOUT, "level 1's HUD")
    check_struck(game, bot)
    expect_lines_in_a_row(game.log.messages(), logcheck.music_errors(music.replace("/", "\\")))
    leave_level_and_quit(game)


def main(argv):
    if len(argv) != 2 or argv[1] not in CASES:
        print("cases: " + " ".join(CASES))
        return 0 if argv[1:] == ["list"] else 2
    case = CASES[argv[1]]
    with XServer() as xserver, Game(xserver, name="missing-" + argv[1]) as game:
        game.remove_data(case["omit"] or music_file(game.folder))
        game.start()
        case["run"](game)
        print(f"{argv[1]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

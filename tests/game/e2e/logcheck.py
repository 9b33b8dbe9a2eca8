"""What a complete log of one run must hold."""


from gamedriver import LOG_LINE, SPAWN_LINE

STARTED = [f"zp::GameManager::startUp(): Started {name} Manager"
           for name in ("Log", "Display", "Input", "Resource", "World")]
SPRITES = [
    ("hand_left", "sprites\\LARGE-HAND-left.txt"),
    ("hand_right", "sprites\\LARGE-HAND-right.txt"),
    ("player", "sprites\\Single Head.txt"),
    ("note_zone_1", "sprites\\note_zone_1.txt"),
    ("note_zone_2", "sprites\\note_zone_2.txt"),
    ("note_zone_3", "sprites\\note_zone_3.txt"),
    ("note_zone_4", "sprites\\note_zone_4.txt"),
]
SOUNDS = [
    ("menu_change_selection", "sounds\\menu-navigate.wav"),
    ("menu_activate_selection", "sounds\\menu-select.wav"),
]


def loading_line(label, file):
    return f"Loading '{label}' from file '{file}'"


def sprite_error(file):
    return f"zp::ResourceManager::loadSprite(): Error: File {file} could not be read."


def sound_errors(file):
    return [f"zp::Sound::loadSound(): Error: Could not open file '{file}'",
            "zp::ResourceManager::loadSound(): Unable to load from file"]


def music_errors(file):
    return [f"zp::Music::loadMusic(): Error: Could not open file '{file}'",
            "zp::ResourceManager::loadMusic(): Unable to load from file"]


# Notes ask for a sprite that nothing loads, by design; every note logs it.
NOTE_SPRITE_MISSING = "zp::Object::setSprite(): Could not find sprite with label 'note'"
FONT_ERROR = "zp::DisplayManager::startUp(): Could not open font file zp-font.ttf"


def check_start_up(messages):
    """The five Started lines in order, first of all, then the seven sprites loading, without error."""
    assert messages[:5] == STARTED, f"the log begins with {messages[:5]}, expected {STARTED}"
    expected = [loading_line(label, file) for label, file in SPRITES]
    assert messages[5:12] == expected, f"sprite loading lines are {messages[5:12]}, expected {expected}"
    errors = [m for m in messages
              if ("Error" in m or "Could not" in m or "Unable" in m or "Skipped" in m) and m != NOTE_SPRITE_MISSING]
    assert not errors, f"the log has error lines: {errors}"


def check_spawns(messages, schedule):
    """One spawn line per note, FrameCount F on frame F - 90, in order of frame."""
    spawns = [SPAWN_LINE.match(m) for m in messages if m.startswith("Spawned Note")]
    assert all(spawns), "a spawn line is malformed"
    seen = {}
    previous = None
    for match in spawns:
        frame_count, frame = int(match.group(1)), int(match.group(2))
        assert frame == frame_count - 90, f"FrameCount {frame_count} spawned on frame {frame}"
        assert previous is None or frame >= previous, "spawn lines out of order"
        previous = frame
        seen[frame_count] = seen.get(frame_count, 0) + 1
    expected = {frame: len(zones) for frame, zones in schedule.items() if frame >= 0}
    assert seen == expected, "spawn lines do not match the level file's notes"


def check_complete(follower):
    """Every line whole and time-stamped, the file ending with a line feed."""
    with open(follower.path, "rb") as log:
        data = log.read()
    assert data.endswith(b"\n"), "the log's last line is cut off"
    for raw in data.decode("utf-8", "replace").split("\n")[:-1]:
        assert LOG_LINE.match(raw), f"line without time stamp: {raw!r}"


def follows(messages, first, then):
    """True when the line 'then' comes right after the line 'first'."""
    return any(messages[i] == first and messages[i + 1] == then for i in range(len(messages) - 1))


def index_of(messages, text):
    return messages.index(text) if text in messages else -1



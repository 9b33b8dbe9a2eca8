#!/usr/bin/env python3
"""The Debian package, never installed on this machine: unpacked with dpkg-deb -x into a scratch
root, checked with lintian, and its game started from there as an installed game is.

    test_package.py <case>    (contents, lintian, installed, working-dir-wins, no-data, unwritable-state)

E2E_PACKAGE_DIR names the folder that the package/build test made the package in.
"""

import glob
import os
import struct
import zlib
import shutil
import subprocess
import sys
import tempfile
import time

import logcheck
import screen
from gamedriver import LOG_FILE, DriverError, Game, XServer, env_path

TIMEOUT = 10
GAME = "usr/games/thump-tap-jab"
DATA = "usr/share/games/thump-tap-jab"
# The package's font link leads to fonts-dejavu-core's file; in the scratch root a link to this
# machine's copy stands in for that dependency.
FONT_IN_ROOT = "usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
SYSTEM_FONT = "/" + FONT_IN_ROOT
# Keys need a moment to act when the screen cannot be read (no font).
BLIND_PAUSE = 0.3


def package_file():
    found = glob.glob(os.path.join(env_path("E2E_PACKAGE_DIR"), "thump-tap-jab_*_*.deb"))
    if len(found) != 1:
        raise DriverError(f"expected one package in {env_path('E2E_PACKAGE_DIR')}, found {found}")
    return found[0]


def snapshot(folder):
    """Every entry below the folder with its kind, size and modification time."""
    entries = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            entries[os.path.relpath(path, folder)] = (info.st_mode, info.st_size, info.st_mtime_ns)
    return entries


def changes(before, after):
    return sorted(set(before.items()) ^ set(after.items()))


class Scratch:
    """A scratch folder with the unpacked package (root/), an unrelated working directory
    (work/) and the player's state home (state/)."""

    def __init__(self, name):
        scratch_root = os.environ.get("E2E_SCRATCH") or tempfile.gettempdir()
        os.makedirs(scratch_root, exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix=f"package-{name}-", dir=scratch_root)
        self.root = os.path.join(self.folder, "root")
        self.work = os.path.join(self.folder, "work")
        self.state_home = os.path.join(self.folder, "state")
        os.makedirs(self.work)
        subprocess.run(["dpkg-deb", "-x", package_file(), self.root], check=True)
        font = os.path.join(self.root, FONT_IN_ROOT)
        os.makedirs(os.path.dirname(font))
        os.symlink(SYSTEM_FONT, font)
        self.keep = False

    def path(self, relative):
        return os.path.join(self.root, relative)

    @property
    def log_path(self):
        return os.path.join(self.state_home, "thump-tap-jab", LOG_FILE)

    def game(self, xserver, state_home=None):
        return Game(xserver, name="package-game", binary=self.path(GAME), cwd=self.work, copy_data=False,
                    log_path=self.log_path, env={"XDG_STATE_HOME": state_home or self.state_home})

    def close(self):
        if self.keep:
            print(f"scratch folder kept: {self.folder}")
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, exc_type, *exc):
        self.keep = self.keep or exc_type is not None
        self.close()


def quit_from_menu(game):
    game.tap("Right")
    game.wait_for_views(screen.main_menu("Quit"), TIMEOUT, "Quit selected")
    game.tap("space")
    status = game.wait_exit(TIMEOUT)
    assert status == 0, f"the game ended with status {status}"


def game_messages(game):
    """The game's own lines on stderr (SFML's notes, such as on vertical sync, left out)."""
    game.stderr.flush()
    with open(os.path.join(game.folder, "stderr.txt"), encoding="utf-8", errors="replace") as err:
        return [line for line in err.read().splitlines(keepends=True) if line.startswith("thump-tap-jab")]


def png_pixels(path):
    """(width, height, RGBA rows) of a PNG as the icon maker writes it: 8-bit RGBA, unfiltered rows."""
    with open(path, "rb") as png:
        data = png.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    offset, chunks = 8, {}
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        (crc,) = struct.unpack(">I", data[offset + 8 + length:offset + 12 + length])
        assert crc == zlib.crc32(kind + body), f"{path}: bad CRC in {kind}"
        chunks[kind] = chunks.get(kind, b"") + body
        offset += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 6), f"{path}: not 8-bit RGBA"
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * 4 + 1
    rows = [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]
    assert all(raw[y * stride] == 0 for y in range(height)), f"{path}: unexpected row filter"
    return width, height, rows


def check_metadata(scratch):
    """The menu entry passes desktop-file-validate; the metainfo has no AppStream errors. Its
    warning that the ID is not in reverse-DNS form stays: the project has no domain to name."""
    desktop = scratch.path("usr/share/applications/thump-tap-jab.desktop")
    result = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
    assert result.returncode == 0 and not result.stdout.strip(), f"desktop-file-validate: {result.stdout}"
    metainfo = scratch.path("usr/share/metainfo/thump-tap-jab.metainfo.xml")
    result = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo], capture_output=True, text=True)
    issues = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:")]
    print("appstreamcli:", *issues or ["(nothing to report)"], sep="\n  ")
    assert not [line for line in issues if line.startswith("E:")], f"AppStream errors: {issues}"
    assert "<release version=\"" + package_version() + "\"" in open(metainfo, encoding="utf-8").read(), \
        "the metainfo's release is not the package's version"


def package_version():
    return subprocess.run(["dpkg-deb", "-f", package_file(), "Version"], capture_output=True, text=True,
                          check=True).stdout.strip()


# --- cases -------------------------------------------------------------------------------

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def contents():
    """What the package holds and declares; its icons are pictures of the size they claim."""
    deb = package_file()
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Package", "Section", "Depends", "Description"],
                            capture_output=True, text=True, check=True).stdout
    print(fields, end="")
    assert "Package: thump-tap-jab\n" in fields and "Section: games\n" in fields, fields
    synopsis = fields.split("Description: ")[1].split("\n")[0]
    assert "rhythm game" in synopsis, f"the package's synopsis is {synopsis!r}, not the game's"
    depends = [item.strip().split(" ")[0] for item in fields.split("Depends:")[1].split(",")]
    # The SFML packages' names carry their version (libsfml-graphics2.5).
    for needed in ("fonts-dejavu-core", "libsfml-graphics", "libsfml-audio", "libc6"):
        assert any(name.startswith(needed) for name in depends), f"Depends lacks {needed}: {depends}"
    with Scratch("contents") as scratch:
        expected = [GAME, "usr/share/applications/thump-tap-jab.desktop",
                    "usr/share/metainfo/thump-tap-jab.metainfo.xml", "usr/share/man/man6/thump-tap-jab.6.gz",
                    "usr/share/doc/thump-tap-jab/copyright", "usr/share/doc/thump-tap-jab/changelog.gz"]
        expected += [f"{DATA}/{file.replace(chr(92), '/')}" for _, file in logcheck.SPRITES + logcheck.SOUNDS]
        expected += [f"{DATA}/levels/level{n}.txt" for n in (1, 2, 3)]
        for path in expected:
            assert os.path.isfile(scratch.path(path)), f"the package lacks {path}"
        assert os.access(scratch.path(GAME), os.X_OK), "the game is not executable"
        link = os.readlink(scratch.path(f"{DATA}/zp-font.ttf"))
        assert not os.path.isabs(link), f"the font link {link} is absolute"
        assert os.path.normpath(os.path.join("/", DATA, link)) == SYSTEM_FONT, f"the font link leads to {link}"
        with open(scratch.path("usr/share/applications/thump-tap-jab.desktop"), encoding="utf-8") as desktop:
            entry = desktop.read().splitlines()
        assert "Icon=thump-tap-jab" in entry and "Exec=thump-tap-jab" in entry, entry
        check_metadata(scratch)
        version = subprocess.run([scratch.path(GAME), "--version"], capture_output=True, text=True, timeout=TIMEOUT)
        assert version.stdout == f"thump-tap-jab {package_version()}\n", f"--version says {version.stdout!r}"
        for size in ICON_SIZES:
            width, height, rows = png_pixels(scratch.path(f"usr/share/icons/hicolor/{size}x{size}/apps/thump-tap-jab.png"))
            assert (width, height) == (size, size), f"the {size}x{size} icon is {width}x{height}"
            # The rounded corner's edge is smoothed, so the corner pixel is nearly, not wholly, clear.
            assert rows[0][3] < 16, f"the {size}x{size} icon's corner is not transparent"
            colours = {bytes(row[x:x + 3]) for row in rows for x in range(0, len(row), 4) if row[x + 3] == 255}
            assert len(colours) > 2, f"the {size}x{size} icon shows no art: {colours}"
    print("contents: the game, its data, the font link, menu entry, metainfo, manual, copyright, icons")



def lintian():
    result = subprocess.run(["lintian", "--no-tag-display-limit", package_file()], capture_output=True, text=True,
                            timeout=240)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:", "X:", "O:", "P:")]
    print("lintian:", *tags or ["(nothing to report)"], sep="\n  ")
    errors = [line for line in tags if line.startswith("E:")]
    assert not errors, f"lintian reports errors: {errors}"
    assert result.returncode == 0, f"lintian failed with status {result.returncode}: {result.stderr.strip()}"


def installed():
    """Started from an unrelated folder: the menu, the log in the state folder, nothing written
    elsewhere, Quit with status 0. A screenshot of the menu is kept beside the package."""
    with Scratch("installed") as scratch, XServer() as xserver:
        tree = snapshot(scratch.root)
        game = scratch.game(xserver)
        with game:
            game.start()
            image = game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
            image.save_png(os.path.join(env_path("E2E_PACKAGE_DIR"), "installed-menu.png"))
            quit_from_menu(game)
            assert game_messages(game) == [], f"the game complained on stderr: {game_messages(game)}"
            logcheck.check_start_up(game.log.messages())
            logcheck.check_complete(game.log)
        assert changes(tree, snapshot(scratch.root)) == [], "the game changed the unpacked tree"
        assert os.listdir(scratch.work) == [], f"the game wrote into its working directory: {os.listdir(scratch.work)}"
        assert os.listdir(scratch.state_home) == ["thump-tap-jab"], os.listdir(scratch.state_home)
        assert os.listdir(os.path.dirname(scratch.log_path)) == [LOG_FILE]
        print("installed game: main menu shown, log in the state folder, nothing else written, Quit gave 0")


def working_dir_wins():
    """A working directory with data beside an install tree: its data and its log are used.
    One sprite is left out of that copy, so its error line shows whose data was read."""
    with Scratch("working-dir") as scratch, XServer() as xserver:
        for item in ("sprites", "sounds", "levels"):
            shutil.copytree(scratch.path(os.path.join(DATA, item)), os.path.join(scratch.work, item))
        shutil.copy(SYSTEM_FONT, os.path.join(scratch.work, "zp-font.ttf"))
        label, file = logcheck.SPRITES[6]
        os.remove(os.path.join(scratch.work, file.replace("\\", "/")))
        game = scratch.game(xserver)
        game.log.path = os.path.join(scratch.work, LOG_FILE)
        with game:
            game.start()
            game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
            game.log.wait_for(logcheck.sprite_error(file), TIMEOUT)
            quit_from_menu(game)
        assert not os.path.exists(scratch.state_home), "the state folder was made, yet the log is in the working folder"
        print(f"working directory's data and log used ({file} missing there, not in the install tree)")


def no_data():
    """An install tree whose data folder is gone: the loaders' usual lines in the log, and the
    game starts all the same (no font, so the keys are given time instead of read back)."""
    with Scratch("no-data") as scratch, XServer() as xserver:
        shutil.rmtree(scratch.path(DATA))
        game = scratch.game(xserver)
        with game:
            game.start()
            game.log.wait_for(logcheck.sound_errors(logcheck.SOUNDS[1][1])[0], TIMEOUT)
            for key in ("Right", "space"):
                time.sleep(BLIND_PAUSE)
                game.tap(key)
            status = game.wait_exit(TIMEOUT)
            assert status == 0, f"the game ended with status {status}"
            messages = game.log.messages()
        expected = logcheck.STARTED[:1] + [logcheck.FONT_ERROR] + logcheck.STARTED[1:]
        assert messages[:6] == expected, f"the log begins with {messages[:6]}"
        for label, file in logcheck.SPRITES:
            assert logcheck.follows(messages, logcheck.loading_line(label, file), logcheck.sprite_error(file)), file
        for _, file in logcheck.SOUNDS:
            assert logcheck.follows(messages, *logcheck.sound_errors(file)), file
        assert os.listdir(scratch.work) == [], "the game wrote into its working directory"
        print("install tree without data: every loader's error line, the game ran and quit with 0")


def unwritable_state():
    """A state home below a plain file: the state folder cannot be made. One clear line on
    stderr, the game plays without a log and writes nowhere else."""
    with Scratch("unwritable-state") as scratch, XServer() as xserver:
        blocker = os.path.join(scratch.folder, "a-file")
        with open(blocker, "w"):
            pass
        tree = snapshot(scratch.root)
        game = scratch.game(xserver, state_home=os.path.join(blocker, "state"))
        with game:
            game.start()
            game.wait_for_views(screen.main_menu("Start"), TIMEOUT, "the main menu")
            quit_from_menu(game)
            err = game_messages(game)
        folder = os.path.join(blocker, "state", "thump-tap-jab")
        expected = (f"thump-tap-jab: cannot create the log folder \"{folder}\": Not a directory; "
                    "the game runs without a log\n")
        assert err == [expected], f"the game's lines on stderr: {err}, expected {expected!r}"
        assert changes(tree, snapshot(scratch.root)) == [], "the game changed the unpacked tree"
        assert os.listdir(scratch.work) == [], "the game wrote into its working directory"
        print("unwritable state folder: one line on stderr, the game ran without a log")


CASES = {"contents": contents, "lintian": lintian, "installed": installed, "working-dir-wins": working_dir_wins, "no-data": no_data,
         "unwritable-state": unwritable_state}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in CASES:
        print(f"usage: {sys.argv[0]} {{{','.join(CASES)}}}", file=sys.stderr)
        return 2
    CASES[sys.argv[1]]()
    return 0


if __name__ == "__main__":
    sys.exit(main())

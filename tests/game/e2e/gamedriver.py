"""Drives the built game end to end: a private Xvfb, the game in a scratch folder with a copy of
the real data, the real X keyboard through xdotool, the log as it is written, and the screen as
the window shows it (read back with screen-tool, see screen.py).

Paths come from the environment that CTest sets (E2E_GAME, E2E_RUN_DIR, E2E_SCREEN_TOOL,
E2E_SCRATCH), so a script can also be run by hand with the same variables.
"""

import datetime
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

GAME_TITLE = "Thump & Tap & Jab"
DATA_ITEMS = ("sprites", "sounds", "levels", "zp-font.ttf")
LOG_FILE = "zephrin.log"
FRAME_SECONDS = 0.033
POLL_SECONDS = 0.02

LOG_LINE = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d\d\d) \| (.*)$")
SPAWN_LINE = re.compile(r"^Spawned Note with FrameCount (-?\d+) on frame (-?\d+)$")


class DriverError(AssertionError):
    """A wait that ran out or a tool that failed: the test fails with this message."""


def env_path(name):
    value = os.environ.get(name)
    if not value:
        raise DriverError(f"environment variable {name} is not set (run through ctest)")
    return value


def wait_until(condition, timeout, what, interval=POLL_SECONDS):
    """Polls condition() until it returns something true; returns that, or fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise DriverError(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def seconds_of_day(moment=None):
    moment = moment or datetime.datetime.now()
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


class XServer:
    """A private Xvfb on a free display number, so tests can run in parallel without sharing
    keyboard focus. It does not reset when its last client leaves: a client that only looks
    (xdotool, the engine's display probe) would otherwise make the next connection race the
    reset and fail."""

    def __init__(self, size="1280x1024x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self.process.kill()
            raise DriverError("Xvfb did not announce a display number")
        self.display = ":" + number

    def env(self):
        """The environment for the game and the tools: this server's display. In a sanitizer
        build the leak check at exit stays on for the game too: Mesa's driver, which it would
        otherwise unload before the check, is held loaded (tests/sanitizers/KeepGlDriverLoaded.cpp),
        so the driver's own leaks are suppressed by name and only the engine's would fail."""
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("XAUTHORITY", None)
        return env

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class LogLine:
    def __init__(self, stamp, text):
        self.stamp = stamp  # seconds since local midnight, to the millisecond
        self.text = text


class LogFollower:
    """Reads the game's log as it grows; only whole lines (ending in a line feed) are taken."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = []
        self.lock = threading.Lock()  # a bot thread reads the log too

    def poll(self):
        """Reads what was appended; returns the new lines."""
        with self.lock:
            return self._read()

    def since(self, index):
        """Every line from the given index on, after reading what was appended."""
        with self.lock:
            self._read()
            return self.lines[index:]

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n")
        if end < 0:
            return []
        self.offset += end + 1
        fresh = []
        for raw in data[:end].split(b"\n"):
            text = raw.decode("utf-8", "replace")
            match = LOG_LINE.match(text)
            if match:
                h, m, s, ms, message = match.groups()
                stamp = int(h) * 3600 + int(m) * 60 + int(s) + int(ms) / 1000
                fresh.append(LogLine(stamp, message))
            else:
                fresh.append(LogLine(None, text))
        self.lines.extend(fresh)
        return fresh

    def messages(self):
        return [line.text for line in self.since(0)]

    def wait_for(self, text, timeout, start=0):
        """Waits for a line whose message is exactly text; returns its index."""
        def found():
            for i, line in enumerate(self.since(start), start):
                if line.text == text:
                    return i + 1
            return None
        return wait_until(found, timeout, f"log line {text!r}") - 1

    def wait_for_prefix(self, prefix, timeout, start=0):
        """Waits for a line whose message starts with prefix; returns its index."""
        def found():
            for i, line in enumerate(self.since(start), start):
                if line.text.startswith(prefix):
                    return i + 1
            return None
        return wait_until(found, timeout, f"a log line starting {prefix!r}") - 1


class Game:
    """One run of the game in its own scratch folder on a given X server.

    omit: data paths (relative to the run folder, with '/') removed from the copy before start.
    An installed game is run with binary (its executable), cwd (the folder it starts in, else the
    scratch folder), copy_data=False (no data in the scratch folder), log_path (where it writes
    its log) and env (variables added to its environment).
    Another program on the engine (an example) is run with binary, run_dir (the data copied
    into its scratch folder) and title (its window's).
    """

    def __init__(self, xserver, omit=(), name="game", binary=None, cwd=None, copy_data=True, log_path=None,
                 env=None, run_dir=None, title=GAME_TITLE):
        self.xserver = xserver
        self.binary = binary or env_path("E2E_GAME")
        self.run_dir = run_dir or env_path("E2E_RUN_DIR")
        self.title = title
        scratch_root = os.environ.get("E2E_SCRATCH") or tempfile.gettempdir()
        os.makedirs(scratch_root, exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix=name + "-", dir=scratch_root)
        self.cwd = cwd or self.folder
        self.extra_env = dict(env or {})
        if copy_data:
            self._copy_data(omit)
        self.log = LogFollower(log_path or os.path.join(self.folder, LOG_FILE))
        self.process = None
        self.window = None
        self.keep_folder = False

    def _copy_data(self, omit):
        for item in DATA_ITEMS:
            source = os.path.join(self.run_dir, item)
            target = os.path.join(self.folder, item)
            if os.path.isdir(source):
                shutil.copytree(source, target)
            elif os.path.exists(source):
                shutil.copy2(source, target)
        for path in omit:
            self.remove_data(path)

    def remove_data(self, path):
        """Takes a data file (relative path with '/') out of the scratch copy, before start."""
        target = os.path.join(self.folder, path)
        if not os.path.isfile(target):
            raise DriverError(f"cannot remove {path}: the run folder has no such file")
        os.remove(target)

    def data_file(self, path):
        return os.path.join(self.folder, path)

    # --- process ---------------------------------------------------------------------------

    def start(self, window_timeout=20, **launch_options):
        self.launch(**launch_options)
        self.window = self.wait_for_window(window_timeout)
        self.place()
        self.focus()
        return self

    def launch(self, env=None, stderr=None):
        """Starts the game without waiting for its window: env replaces the whole environment
        (game_env's), stderr the file standard output and error go to (stderr.txt in the folder)."""
        self.stderr = open(os.path.join(self.folder, "stderr.txt"), "wb")
        self.process = subprocess.Popen([self.binary], cwd=self.cwd, env=env or {**self.game_env(), **self.extra_env},
                                        stdin=subprocess.DEVNULL, stdout=stderr or self.stderr,
                                        stderr=stderr or self.stderr)
        return self

    def error_lines(self):
        """What the game wrote to standard error (and output) so far, line by line."""
        self.stderr.flush()
        with open(os.path.join(self.folder, "stderr.txt"), "rb") as written:
            return written.read().decode("utf-8", "replace").splitlines()

    def game_env(self):
        """The X server's environment, with the player's data (best scores) in the scratch folder."""
        env = self.xserver.env()
        env["XDG_DATA_HOME"] = self.data_home
        return env

    @property
    def data_home(self):
        return os.path.join(self.folder, "data-home")

    def scores_file(self):
        return os.path.join(self.data_home, "thump-tap-jab", "scores")

    def wait_for_window(self, timeout):
        """The game's window once it is mapped and carries the game's title."""
        def visible():
            if self.process.poll() is not None:
                raise DriverError(f"the game ended (status {self.process.returncode}) before its window showed")
            found = self.xdotool("search", "--onlyvisible", "--name", "^" + re.escape(self.title) + "$",
                                 check=False)
            ids = found.split()
            return ids[0] if ids else None
        try:
            return wait_until(visible, timeout, f"a window titled {self.title!r}", interval=0.05)
        except DriverError as error:
            # Say what is there instead: on this private server every window is the game's.
            others = self.xdotool("search", "--onlyvisible", "--name", ".*", check=False).split()
            names = [self.xdotool("getwindowname", window, check=False).strip() for window in others]
            raise DriverError(f"{error}; visible windows: {names}") from None

    def place(self):
        # Some SFML versions centre the window on a desktop larger than Xvfb's screen, leaving
        # part of it off screen, where X keeps no picture of it: put it in the corner.
        self.xdotool("windowmove", "--sync", self.window, "0", "0")

    def focus(self):
        # No window manager under Xvfb: give the window the keyboard focus directly.
        self.xdotool("windowfocus", "--sync", self.window)

    def unfocus(self):
        """Takes the keyboard focus from every window, as switching to another program does:
        keys pressed or released meanwhile reach no window."""
        import ctypes
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = xlib.XOpenDisplay(self.xserver.display.encode())
        if not connection:
            raise DriverError(f"cannot open display {self.xserver.display}")
        no_window, revert_to_none, current_time = 0, 0, 0
        xlib.XSetInputFocus(connection, no_window, revert_to_none, current_time)
        xlib.XSync(connection, 0)
        xlib.XCloseDisplay(connection)

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise DriverError(f"the game did not end within {timeout} s")

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.process is not None:
            self.stderr.close()
        if not self.keep_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, exc_type, *exc):
        # A failed test keeps its folder (log, stderr, screenshots) for a look afterwards.
        self.keep_folder = self.keep_folder or exc_type is not None
        if self.keep_folder:
            print(f"scratch folder kept: {self.folder}")
        self.close()

    # --- input -----------------------------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.xserver.env(), capture_output=True, text=True,
                                timeout=10)
        if check and result.returncode != 0:
            raise DriverError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def tap(self, *keys, hold=0.03):
        """Presses the keys together, holds them briefly, releases them; waits for xdotool."""
        self.xdotool(*self._tap_args(keys, hold))

    def tap_async(self, *keys, hold=0.03):
        """As tap, without waiting: for a bot that must keep its own schedule."""
        return subprocess.Popen(["xdotool", *self._tap_args(keys, hold)], env=self.xserver.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    @staticmethod
    def _tap_args(keys, hold):
        args = []
        for key in keys:
            args += ["keydown", key]
        args += ["sleep", f"{hold:.3f}"]
        for key in keys:
            args += ["keyup", key]
        return args

    def window_name(self):
        return self.xdotool("getwindowname", self.window).rstrip("\n")

    # --- screen ----------------------------------------------------------------------------

    def grab(self):
        """What the window shows now, as a screen.Image."""
        from screen import Image
        path = os.path.join(self.folder, "grab.ppm")
        result = subprocess.run([env_path("E2E_SCREEN_TOOL"), "grab", self.window, path], env=self.xserver.env(),
                                capture_output=True, text=True, timeout=20)
        if result.returncode != 0:
            raise DriverError(f"screen-tool grab failed: {result.stderr.strip()}")
        return Image.load(path)

    @property
    def screen(self):
        """The reference renderer for this game's font (screen.Renderer)."""
        if getattr(self, "_screen", None) is None:
            from screen import Renderer
            self._screen = Renderer(self.xserver, os.path.join(self.run_dir, "zp-font.ttf"))
        return self._screen

    def wait_for_views(self, views, timeout, what):
        """Waits until the window shows every one of the views (screen.View)."""
        try:
            return self.wait_for_screen(lambda image: self.screen.shows_all(image, views), timeout, what)
        except DriverError as error:
            image = self.grab()
            raise DriverError(f"{error}; differing pixels: {self.screen.describe(image, views)}") from None

    def wait_for_screen(self, condition, timeout, what):
        """Grabs the window until condition(image) is true; returns the image."""
        def shown():
            image = self.grab()
            return image if condition(image) else None
        try:
            return wait_until(shown, timeout, what, interval=0.05)
        except DriverError:
            self.grab().save_png(os.path.join(self.folder, "last-screen.png"))
            raise


def note_timing():
    """The game's note timing facts ({name: value}) as game/NoteTiming.hpp gives them."""
    result = subprocess.run([env_path("E2E_NOTE_TIMING")], capture_output=True, text=True, timeout=10, check=True)
    return {name: int(value) for name, value in (line.split() for line in result.stdout.splitlines())}


def level_schedule(path):
    """The notes of a level file as the game reads them: {frame count: [zone, ...]} in file order,
    with the music file name; lines that do not parse as 'zone frame-count' are left out."""
    with open(path, encoding="utf-8", errors="replace", newline="") as level:
        lines = [line.rstrip("\n").rstrip("\r") for line in level]
    music = lines[0] if lines else ""
    schedule = {}
    for line in lines[1:]:
        zone = re.match(r"\s*([+-]?\d+)", line)
        frame = re.match(r"\s*([+-]?\d+)", line[2:]) if len(line) >= 3 else None
        if not zone or not frame:
            continue
        schedule.setdefault(int(frame.group(1)), []).append(int(zone.group(1)))
    return music, schedule

"""Reading the game's screen: pictures of the window compared, cell by cell, with reference text
that screen-tool renders exactly as the engine draws it (the same font, size 25 bold, 12.8 x 32 px
cells, strings centred on their column).
"""

import os
import struct
import subprocess
import tempfile
import zlib

from gamedriver import DriverError, env_path

CELL_WIDTH = 1024 / 80
CELL_HEIGHT = 768 / 24
COLORS = {
    "black": (0, 0, 0), "red": (255, 0, 0), "green": (0, 255, 0), "yellow": (255, 255, 0),
    "blue": (0, 0, 255), "magenta": (255, 0, 255), "cyan": (0, 255, 255), "white": (255, 255, 255),
}
COLUMNS = {"left": 80 / 6, "center": 80 / 2, "right": 80 * 5 / 6}
DIGITS = "0123456789"
# A pixel differs when a channel differs by more than this (anti-aliasing noise is smaller).
PIXEL_TOLERANCE = 64
# A text is shown when at most this many pixels differ: the reference is drawn the same way as
# the game draws, so a match is exact but for the odd edge pixel, and one wrong character
# already differs in dozens.
MAX_DIFFERENT_PIXELS = 12


class Image:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels  # bytes, RGB, row by row

    @staticmethod
    def load(path):
        with open(path, "rb") as ppm:
            data = ppm.read()
        fields = []
        at = 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        at += 1  # the single white space after the maximum value
        if fields[0] != b"P6" or fields[3] != b"255":
            raise DriverError(f"{path} is not an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        return Image(width, height, data[at:at + width * height * 3])

    def save(self, path):
        with open(path, "wb") as ppm:
            ppm.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            ppm.write(self.pixels)

    def save_png(self, path):
        """A PNG for people to look at (failures keep one in the scratch folder)."""
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        stride = self.width * 3
        raw = b"".join(b"\0" + self.pixels[y * stride:(y + 1) * stride] for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                      + chunk(b"IEND", b""))

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def differing(self, other, box, color=None, other_dy=0):
        """(pixels that differ, pixels inked) over box = (x0, y0, x1, y1) of self, against other
        shifted by other_dy rows.

        With a colour, text drawn over other objects still matches: where other has ink, self
        must be at least as bright in the colour's channels (blending over anything only adds
        to them); where other has no ink, a pixel of self differs only when it is of that
        colour, so objects showing through the text's gaps do not count. Without a colour the
        two must simply look alike."""
        x0, y0, x1, y1 = clip(box, self)
        different = inked = 0
        for y in range(y0, y1):
            mine = self.pixels[3 * (y * self.width + x0):3 * (y * self.width + x1)]
            oy = y + other_dy
            theirs = other.pixels[3 * (oy * other.width + x0):3 * (oy * other.width + x1)]
            for i in range(0, len(mine), 3):
                a = mine[i:i + 3]
                b = theirs[i:i + 3]
                if max(b) > PIXEL_TOLERANCE:
                    inked += 1
                    if color is None:
                        unlike = max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > PIXEL_TOLERANCE
                    else:
                        unlike = any(c and p < q - PIXEL_TOLERANCE for p, q, c in zip(a, b, color))
                    if unlike:
                        different += 1
                elif max(a) > PIXEL_TOLERANCE and (color is None or shade_of(a, color)):
                    inked += 1
                    different += 1
        return different, inked

    def distance(self, other, box, other_dy=0):
        """Sum of absolute channel differences over box: the nearest reference is the glyph."""
        x0, y0, x1, y1 = clip(box, self)
        total = 0
        for y in range(y0, y1):
            mine = self.pixels[3 * (y * self.width + x0):3 * (y * self.width + x1)]
            oy = y + other_dy
            theirs = other.pixels[3 * (oy * other.width + x0):3 * (oy * other.width + x1)]
            total += sum(abs(a - b) for a, b in zip(mine, theirs))
        return total


def shade_of(pixel, color):
    """Whether a pixel is the colour at some brightness: lit exactly in the colour's channels."""
    return all((p > PIXEL_TOLERANCE) == (c > 0) for p, c in zip(pixel, color))


def clip(box, image):
    x0, y0, x1, y1 = box
    return max(0, x0), max(0, y0), min(image.width, x1), min(image.height, y1)


def cell_box(column, row):
    """The pixels of the cell whose left edge is at a (fractional) column."""
    left = int(CELL_WIDTH * column)
    top = int(CELL_HEIGHT * row)
    return left, top, left + int(CELL_WIDTH) + 1, top + int(CELL_HEIGHT)


class View:
    """A text view as the engine's ViewObject draws it: ' label value ' centred on x, framed by
    dashes above and below and bars at the ends when bordered."""

    def __init__(self, label, x, y, color, value=None, border=True):
        self.label = label
        self.x = x
        self.y = y
        self.color = color
        self.value = value
        self.border = border

    def text(self):
        value = "" if self.value is None else str(self.value)
        return f" {self.label} {value} " if self.border else f"{self.label} {value}"

    def commands(self, row_shift=0):
        """screen-tool render commands that draw this view, moved down by row_shift rows."""
        rgb = " ".join(str(c) for c in COLORS[self.color])
        text = self.text()
        n = len(text)
        y = self.y + row_shift
        lines = [f"{self.x!r} {y} {rgb} {text}"]
        if self.border:
            dashes = "-" * (n - 1)
            lines += [f"{self.x!r} {y - 1} {rgb} {dashes}",
                      f"{self.x - n / 2!r} {y} {rgb} |",
                      f"{self.x + n / 2!r} {y} {rgb} |",
                      f"{self.x!r} {y + 1} {rgb} {dashes}"]
        return lines

    def first_column(self):
        n = len(self.text())
        return self.x - n // 2

    def box(self):
        """The pixels the view may cover, bars and dashes included."""
        n = len(self.text())
        rows = 1 if self.border else 0
        left = int(CELL_WIDTH * (self.x - n / 2 - 1))
        right = int(CELL_WIDTH * (self.x + n / 2 + 1.5))
        return left, int(CELL_HEIGHT * (self.y - rows)), right, int(CELL_HEIGHT * (self.y + rows + 1))


class Text(View):
    """A plain string as the engine's drawText draws it: centred on x, nothing around it."""

    def __init__(self, text, x, y, color):
        super().__init__(text, x, y, color, border=False)

    def text(self):
        return self.label


# What the game draws on the screens' free cells (game/Referee.cpp, ResultsView.cpp,
# LevelInfoView.cpp): each zone's judgement word three rows above the zone's centre, moved
# towards the middle for the inner zones and outwards for the outer ones, Early or Late below it;
# the combo and the accuracy on row 4 under the HUD's top views; the main menu's results from row
# 15; the level information from row 15 under each level button.
ZONE_CENTRES = {1: (80 / 6, 15), 2: (80 / 3, 18), 3: (80 * 2 / 3, 18), 4: (80 * 5 / 6, 15)}
WORD_OFFSETS = {1: -3.5, 2: 7.5, 3: -7.5, 4: 3.5}
WORD_COLORS = {"Perfect": "cyan", "Great": "green", "Good": "yellow", "Miss": "red"}
TALLY_ROW = 4
RESULTS_ROW = 15
INFO_ROW = 15


def judgement_word(zone, word, timing=None):
    x, y = ZONE_CENTRES[zone]
    x = x + WORD_OFFSETS[zone]
    color = WORD_COLORS[word]
    views = [Text(word, x, y - 3, color)]
    if timing:
        views.append(Text(timing, x, y - 2, color))
    return views


def tally(combo, accuracy):
    return [Text(f"Combo {combo}", COLUMNS["left"], TALLY_ROW, "white"),
            Text(f"Accuracy {accuracy}%", COLUMNS["right"], TALLY_ROW, "white")]


def results(lines, new_best=False):
    """The main menu's results: the title line in yellow, the rest white, 'New best!' green."""
    views = [Text(lines[0], COLUMNS["center"], RESULTS_ROW, "yellow")]
    views += [Text(line, COLUMNS["center"], RESULTS_ROW + i, "white") for i, line in enumerate(lines[1:], 1)]
    if new_best:
        views.append(Text("New best!", COLUMNS["center"], RESULTS_ROW + len(lines), "green"))
    return views


def level_info(level, lines, best=None):
    """The lines under a level button: title (yellow), the rest white, a best in green."""
    x = COLUMNS[("left", "center", "right")[level - 1]]
    views = [Text(lines[0], x, INFO_ROW, "yellow")]
    views += [Text(line, x, INFO_ROW + i, "white") for i, line in enumerate(lines[1:], 1)]
    views.append(Text(best or "No best yet", x, INFO_ROW + len(lines), "green" if best else "white"))
    return views


def hud_view(name, value=None):
    """The three views of a level's heads-up display."""
    label, column, row = {
        "score": ("Score: ", "right", 1),
        "remaining": ("Remaining Notes: ", "left", 1),
        "total": ("Total Notes: ", "left", 22),
    }[name]
    return View(label, COLUMNS[column], row, "green", value)


class Renderer:
    """Reference pictures from screen-tool, cached by their commands."""

    def __init__(self, xserver, font):
        self.xserver = xserver
        self.font = font
        self.cache = {}

    def render(self, commands, rows=24):
        key = (rows, tuple(commands))
        if key not in self.cache:
            with tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "reference.ppm")
                result = subprocess.run(
                    [env_path("E2E_SCREEN_TOOL"), "render", self.font, "1024", str(int(CELL_HEIGHT * rows)), path],
                    input="\n".join(commands) + "\n", env=self.xserver.env(), capture_output=True, text=True,
                    timeout=30)
                if result.returncode != 0:
                    raise DriverError(f"screen-tool render failed: {result.stderr.strip()}")
                self.cache[key] = Image.load(path)
        return self.cache[key]

    def mismatch(self, image, view):
        """Number of pixels of the view's area that differ between the screen and the reference."""
        reference = self.render(view.commands())
        different, _ = image.differing(reference, view.box(), COLORS[view.color])
        return different

    def shows(self, image, view):
        return self.mismatch(image, view) <= MAX_DIFFERENT_PIXELS

    def prepare(self, views):
        """Renders the references ahead, so that a later look at the screen is quick."""
        for view in views:
            self.render(view.commands())

    def shows_all(self, image, views):
        return all(self.shows(image, view) for view in views)

    def describe(self, image, views):
        """For failure messages: how many pixels differ per view."""
        return ", ".join(f"{view.text().strip()!r}: {self.mismatch(image, view)}" for view in views)

    def read_value(self, image, view, max_digits=5):
        """Reads the number a bordered view with a known label shows.

        The value's width moves the whole text (it is centred), so each width is tried with the
        label and frame drawn and the value cells left blank; the best fit gives the value's
        cells, each read as the nearest of the ten reference digits. The reading is accepted only
        when the view drawn with it matches the screen."""
        widths = []
        for width in range(1, max_digits + 1):
            blank = View(view.label, view.x, view.y, view.color, " " * width, view.border)
            reference = self.render(blank.commands())
            different, _ = image.differing(reference, blank.box(), COLORS[view.color])
            widths.append((different, width))
        width = min(widths)[1]

        blank = View(view.label, view.x, view.y, view.color, "0" * width, view.border)
        first = blank.first_column() + len(blank.label) + 2
        # Every digit is drawn alone, in each of the value's columns, on a row of its own.
        commands = []
        for position in range(width):
            for d, digit in enumerate(DIGITS):
                row = position * len(DIGITS) + d
                rgb = " ".join(str(c) for c in COLORS[view.color])
                commands.append(f"{first + position!r} {row} {rgb} {digit}")
        references = self.render(commands, rows=width * len(DIGITS))
        text = ""
        for position in range(width):
            box = cell_box(first + position, view.y)
            best = min(
                (image.distance(references, box, other_dy=int(CELL_HEIGHT) * (position * len(DIGITS) + d - view.y)),
                 digit)
                for d, digit in enumerate(DIGITS))
            text += best[1]
        value = int(text)
        shown = View(view.label, view.x, view.y, view.color, value, view.border)
        if not self.shows(image, shown):
            raise DriverError(f"cannot read the view {view.label!r}: best reading {value} does not match the screen")
        return value

    def read_hud(self, image):
        return {name: self.read_value(image, hud_view(name)) for name in ("score", "remaining", "total")}


def main_menu(selected="Start"):
    """The views of the main menu with the given button selected."""
    return [
        View("Thump & Tap & Jab", COLUMNS["center"], 1, "red"),
        View("Start", COLUMNS["left"], 12, "green" if selected == "Start" else "white"),
        View("Quit", COLUMNS["right"], 12, "red" if selected == "Quit" else "white"),
        View("Use arrow keys to navigate menu, then space to select.", COLUMNS["center"], 23, "white",
             border=False),
    ]


def level_select(selected=1):
    """The views of the level select with the given level's button selected."""
    columns = ("left", "center", "right")
    return [View("Select Level", COLUMNS["center"], 1, "white")] + [
        View(f"Level {n}", COLUMNS[columns[n - 1]], 12, "green" if n == selected else "white")
        for n in (1, 2, 3)]


def level_hud(score, remaining, total):
    return [hud_view("score", score), hud_view("remaining", remaining), hud_view("total", total)]

"""What the game sounds like, as a listener hears it: a private PulseAudio daemon with a null sink,
the game playing into it through OpenAL Soft, and the sink's monitor recorded with parec, each
chunk stamped with the wall clock as it arrives. The recording's time base is the lower envelope of
(arrival time - samples received / rate): within a fraction of a millisecond of when each sample
was rendered. The null sink renders up to one 5 ms block ahead, so figures carry about 2.5 ms.

Onsets are found as the C++ song test finds them (tests/tools/OnsetDetector.hpp): the energy of
the signal's first difference in 1 ms blocks, rising well above that of the preceding 30 ms.
"""

import os
import shutil
import subprocess
import tempfile
import threading
import time

import numpy

from gamedriver import DriverError, seconds_of_day, wait_until

RATE = 48000
SINK = "rec"


class PulseServer:
    """A PulseAudio daemon of the test's own, in a scratch folder, with a null sink; stopped by its
    pid. The game reaches it through env()."""

    def __init__(self, scratch_root):
        self.folder = tempfile.mkdtemp(prefix="pulse-", dir=scratch_root)
        self.socket = os.path.join(self.folder, "pulse.sock")
        for sub in ("home", "runtime", "config"):
            os.makedirs(os.path.join(self.folder, sub), mode=0o700)
        env = dict(os.environ)
        env.update(HOME=os.path.join(self.folder, "home"), XDG_RUNTIME_DIR=os.path.join(self.folder, "runtime"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"))
        self.log = open(os.path.join(self.folder, "pulseaudio.log"), "wb")
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-exit=yes", "--log-target=stderr",
             "-L", f"module-null-sink sink_name={SINK} format=s16le rate={RATE} channels=2",
             "-L", f"module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        wait_until(self._ready, 15, "the PulseAudio daemon to take connections", interval=0.1)

    def _ready(self):
        if self.process.poll() is not None:
            raise DriverError(f"pulseaudio ended with status {self.process.returncode}; see {self.log.name}")
        return subprocess.run(["pactl", "info"], env=self.env(dict(os.environ)), capture_output=True).returncode == 0

    def env(self, base):
        """base with what makes the game (OpenAL Soft) and the tools play into this server."""
        env = dict(base)
        env["PULSE_SERVER"] = "unix:" + self.socket
        env["ALSOFT_DRIVERS"] = "pulse"
        return env

    def close(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, 15)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.kill(self.process.pid, 9)
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Recorder:
    """Records the sink's monitor, mono, in a thread; samples() and time_of(index) afterwards."""

    def __init__(self, pulse):
        self.process = subprocess.Popen(
            ["parec", "-d", SINK + ".monitor", "--latency-msec=5", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--raw"], env=pulse.env(dict(os.environ)), stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        self.chunks = []
        self.received = 0
        self.base = None  # seconds of day of sample 0
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        stream = self.process.stdout.fileno()
        while True:
            data = os.read(stream, 4096)
            stamp = seconds_of_day()
            if not data:
                return
            self.chunks.append(data)
            self.received += len(data)
            start = stamp - (self.received // 2) / RATE
            self.base = start if self.base is None else min(self.base, start)

    def stop(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, 15)
            self.process.wait(timeout=5)
        self.thread.join(timeout=5)
        data = b"".join(self.chunks)
        self.signal = numpy.frombuffer(data[:len(data) // 2 * 2], dtype="<i2").astype(numpy.float64) / 32768.0
        return self

    def seconds_of_day(self, index):
        return self.base + index / RATE

    def rms(self):
        return float(numpy.sqrt(numpy.mean(self.signal ** 2))) if len(self.signal) else 0.0


def onsets(signal, rate=RATE):
    """Onset times in seconds from the signal's start (see the module's description)."""
    block = rate // 1000
    blocks = len(signal) // block
    difference = numpy.diff(signal[:blocks * block], prepend=signal[0] if len(signal) else 0.0)
    energy = (difference ** 2).reshape(blocks, block).sum(axis=1)
    rise_blocks, gap_blocks, background_blocks, refractory = 3, 3, 30, 40
    jump, silence = 6.0, 1e-5
    cumulative = numpy.concatenate(([0.0], numpy.cumsum(energy)))
    found = []
    quiet_until = 0
    for b in range(background_blocks + gap_blocks, blocks - rise_blocks + 1):
        if b < quiet_until:
            continue
        rise = cumulative[b + rise_blocks] - cumulative[b]
        before = (cumulative[b - gap_blocks] - cumulative[b - gap_blocks - background_blocks]) \
            * rise_blocks / background_blocks
        if rise > jump * before + silence * rise_blocks:
            # The first of the rising blocks that is itself loud.
            level = before / rise_blocks
            first = b
            for candidate in range(b, b + rise_blocks):
                if energy[candidate] > jump * level + silence:
                    first = candidate
                    break
            found.append(first / 1000.0)
            quiet_until = b + refractory
    return found


def nearest(values, target):
    """The value of a sorted list nearest target, or None."""
    index = numpy.searchsorted(values, target)
    candidates = [values[i] for i in (index - 1, index) if 0 <= i < len(values)]
    return min(candidates, key=lambda value: abs(value - target)) if candidates else None

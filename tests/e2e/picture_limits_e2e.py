#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Folders of pictures made to freeze the game, in the real program.

Usage: picture_limits_e2e.py EXECUTABLE ARTIFACT_DIR

The player's pictures folder holds: GIFs of 41 bytes whose logical screen is
10000 x 10000 or 65535 x 1525; real 10000 x 10000 PNGs; real 4000 x 4000 PNGs
(decodable, 64 MB each once decoded) with two progressive 10000 x 10000 CMYK
JPEGs (800 MB of coefficients each while they decode); a folder with three sparse 2 GB files
that start as a JPEG, a PPM comment and an XPM string among eight good
pictures; and 200 folders of 50 pictures. The folder of large PNGs is the
remembered choice, so the game counts and decodes it as it starts; the
Pictures menu is opened three times meanwhile. Through it all, a probe in the
program (VELTURINE_LATENCY_PROBE) measures the longest gap between two turns
of the window's event loop, and /proc gives the peak memory (VmHWM). Then
SIGTERM, sent while pictures still decode, must save the record file and end
the program at once. The figures are printed; the test fails when the window
froze for a second, the memory went past 900 MiB, or the exit took more than
two seconds.
"""

import os
import signal
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, game_env, report_failure, run_in_session,  # noqa: E402
                      script_main, wait_for, write_solid_png)

TITLE = "Velturine 1.0"
SLACK = 10.0
WATCHDOG = 170
LONGEST_GAP_MS = 1000
PEAK_MIB = 900
EXIT_S = 2.0


def write_progressive_cmyk_jpeg(path, width, height):
    """A real progressive JPEG of four components at full resolution, one scan
    of flat grey: its decoder keeps every coefficient of the full size, two
    bytes a sample (800 MB at 10000 x 10000), whatever size it is put out at."""
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body
    quant = segment(0xDB, b"\x00" + b"\x01" * 64)
    # One code, "0", for a difference of nothing: every block's bit is a zero.
    huffman = segment(0xC4, b"\x00" + b"\x01" + b"\x00" * 15 + b"\x00")
    frame = segment(0xC2, struct.pack(">BHHB", 8, height, width, 4)
                    + b"".join(bytes([c + 1, 0x11, 0]) for c in range(4)))
    scan = segment(0xDA, b"\x04" + b"".join(bytes([c + 1, 0x00]) for c in range(4)) + b"\x00\x00\x00")
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    with open(path, "wb") as f:
        f.write(b"\xff\xd8" + quant + huffman + frame + scan
                + b"\x00" * ((blocks * 4 + 7) // 8) + b"\xff\xd9")


def write_gif(path, width, height):
    with open(path, "wb") as f:
        f.write(b"GIF89a" + struct.pack("<HH", width, height)
                + bytes.fromhex("800000" "000000ffffff" "2c000000000100010000" "0202440100" "3b"))


class Driver:
    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-limits-e2e-")
        self.pictures = os.path.join(self.workdir, "data", "velturine", "pictures")
        self.probe = os.path.join(self.workdir, "probe.txt")
        self.session = None
        self.process = None

    def note(self, text):
        print(text, flush=True)

    def write_folders(self):
        started = time.monotonic()
        gifs = os.path.join(self.pictures, "Huge screens")
        os.makedirs(gifs)
        for i in range(8):
            write_gif(os.path.join(gifs, f"g{i}.gif"), *((10000, 10000) if i % 2 else (65535, 1525)))
        huge = os.path.join(self.pictures, "Huge PNGs")
        os.makedirs(huge)
        write_solid_png(os.path.join(huge, "h0.png"), 10000, 10000, (200, 30, 30))
        with open(os.path.join(huge, "h0.png"), "rb") as f:
            data = f.read()
        for i in range(1, 8):
            with open(os.path.join(huge, f"h{i}.png"), "wb") as f:
                f.write(data)
        large = os.path.join(self.pictures, "Large PNGs")
        os.makedirs(large)
        for i in range(8):
            write_solid_png(os.path.join(large, f"l{i}.png"), 4000, 4000, (30 * i, 200 - 20 * i, 100))
        # Pass the check of the pixels they put out, at an eighth of their size:
        # the memory their decoder holds keeps them out of the set.
        for i in range(2):
            write_progressive_cmyk_jpeg(os.path.join(large, f"p{i}.jpg"), 10000, 10000)
        sparse = os.path.join(self.pictures, "Sparse")
        os.makedirs(sparse)
        for i in range(8):
            write_solid_png(os.path.join(sparse, f"s{i}.png"), 160, 120, (25 * i, 100, 200))
        for name, start in (("big.jpg", b"\xff\xd8\xff\xe0\x00\x10JFIF"),
                            ("big.ppm", b"P6\n# a comment that goes on"),
                            ("big.xpm", b"/* XPM */\nstatic char *x[] = {\n\"")):
            with open(os.path.join(sparse, name), "wb") as f:
                f.write(start)
                f.truncate(2 * 1024 ** 3)
        small = os.path.join(self.workdir, "small.png")
        write_solid_png(small, 64, 48, (40, 160, 40))
        with open(small, "rb") as f:
            data = f.read()
        for folder in range(200):
            path = os.path.join(self.pictures, f"Many {folder:03d}")
            os.makedirs(path)
            for i in range(50):
                with open(os.path.join(path, f"m{i}.png"), "wb") as f:
                    f.write(data)
        config = os.path.join(self.workdir, "config")
        os.makedirs(config)
        with open(os.path.join(config, "velturine.ini"), "wb") as f:
            f.write(f"[Pictures]\r\nSet={large}\r\n".encode())
        self.note(f"folders written in {time.monotonic() - started:.1f} s")

    def start(self):
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = game_env(self.session, os.path.join(self.workdir, "config"),
                       os.path.join(self.workdir, "data"), runtime,
                       os.path.join(self.workdir, "system-data"),
                       VELTURINE_LATENCY_PROBE=self.probe)
        self.process = self.session.start([self.executable], env, "run.log")
        return wait_for("the main window", lambda: self.alive() and self.session.windows(TITLE),
                        SLACK * 2, 0.05)[0]

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with code {self.process.returncode}")
        return True

    def longest_gap(self):
        with open(self.probe) as f:
            return int(f.read().split()[1])

    def peak_mib(self):
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        raise Failure("no VmHWM")

    def play(self):
        window = self.start()
        started = time.monotonic()
        self.session.xdotool("windowactivate", "--sync", window)
        for _ in range(3):
            time.sleep(1.0)
            self.session.xdotool("key", "--clearmodifiers", "alt+p")
            time.sleep(1.0)
            self.session.xdotool("key", "Escape")
            self.alive()
        # Long enough for the counts and a few decodes; the decodes go on.
        while time.monotonic() - started < 10:
            time.sleep(0.2)
            self.alive()
        wait_for("the probe's figures",
                 lambda: os.path.exists(self.probe) and os.path.getsize(self.probe) > 0, SLACK, 0.1)
        gap = self.longest_gap()
        peak = self.peak_mib()
        ini = os.path.join(self.workdir, "config", "velturine.ini")
        before = os.stat(ini).st_mtime_ns
        sent = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        wait_for("the program to end", lambda: self.process.poll() is not None, SLACK, 0.01)
        took = time.monotonic() - sent
        self.note(f"longest event-loop gap {gap} ms, peak memory {peak:.0f} MiB, "
                  f"exit {took:.2f} s after SIGTERM, code {self.process.returncode}")
        if self.process.returncode != 0:
            raise Failure(f"the program ended with code {self.process.returncode}")
        if os.stat(ini).st_mtime_ns == before:
            raise Failure("SIGTERM did not save velturine.ini")
        if gap > LONGEST_GAP_MS:
            raise Failure(f"the window's thread was away for {gap} ms")
        if peak > PEAK_MIB:
            raise Failure(f"the peak memory was {peak:.0f} MiB")
        if took > EXIT_S:
            raise Failure(f"the exit took {took:.2f} s")

    def run(self):
        return run_in_session(self, "e2e picture limits", [self.write_folders, self.play])

    def report_failure(self, failure):
        report_failure(failure, self.session, self.artifacts, "limits-e2e-failure-screen.png",
                       [os.path.join(self.workdir, "run.log")])


def main():
    return script_main(__doc__, WATCHDOG, lambda executable, artifacts: Driver(executable, artifacts).run())


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Velturine natively on Wayland, on weston's headless back end.

Usage: wayland_e2e.py EXECUTABLE ARTIFACT_DIR

Weston's headless back end takes no input from outside, so no tile can be
clicked here: the game is started, seen to map its window through the Wayland
protocol log (and on a screenshot, where weston's screenshooter works), and
ended by the signals a session sends at its end. Then the record file:
  1. SIGTERM with a record file from an X11 session: every key is written as on
     X11, except NormPos, which Wayland cannot report and which stays as it was;
  2. SIGHUP with no record file: the file is created with its keys in order,
     but without NormPos, since there is no position to keep and none to learn;
  3. SIGTERM with an unwritable record file: both error boxes of the failed
     saves are closed, their message goes to standard error, the exit status is 0.
On failure, the logs and screenshots are left in ARTIFACT_DIR.
"""

import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, wait_for, _die_with_parent, plain_environment,  # noqa: E402
                      script_main)

WIDTH, HEIGHT = 1024, 768
APP_ID = "io.github.velturine.velturine"
TITLE = "Velturine 1.0"
BLUE = (0, 0, 160)
CLIENT_WIDTH, CLIENT_HEIGHT = 542, 377
WATCHDOG = 170
# Generous: under AddressSanitizer on a loaded machine a start can take long.
PROMPT = 30.0

# A file as an X11 session leaves it, with a line of another section that a
# save must keep.
X11_FILE = (b"[Other]\r\n"
            b"kept=yes\r\n"
            b"[TFprincipal]\r\n"
            b"Flags=0\r\n"
            b"ShowCmd=1\r\n"
            b"PixelsPerInch=96\r\n"
            b"MinMaxPos(1024x768)=-1,-1,-1,-1\r\n"
            b"MinMaxPos=-1,-1,-1,-1\r\n"
            b"NormPos(1024x768)=233,152,781,585\r\n"
            b"NormPos=233,152,781,585\r\n"
            b"Visible=0\r\n"
            b"toprecordname_Caption=Ana Maria\r\n"
            b"toprecord_Caption=42\r\n")

KEYS = ["Flags", "ShowCmd", "PixelsPerInch", f"MinMaxPos({WIDTH}x{HEIGHT})", "MinMaxPos",
        f"NormPos({WIDTH}x{HEIGHT})", "NormPos", "Visible", "toprecordname_Caption",
        "toprecord_Caption"]


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise Failure(f"{path}: unsupported PNG (depth {depth}, colour type {colour})")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Weston:
    """A headless weston on a private runtime directory."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.runtime = os.path.join(workdir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = "velturine-e2e"
        self.log = open(os.path.join(workdir, "weston.log"), "w")
        # The pixman renderer draws into memory, so that screenshots show the
        # window; --debug lets the screenshooter client in; --no-config keeps
        # out a weston.ini of the user's (another shell, scale or panel).
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
             "--idle-time=0", "--use-pixman", "--debug", "--no-config", f"--width={WIDTH}",
             f"--height={HEIGHT}"],
            env=self.env(), stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
            preexec_fn=_die_with_parent, cwd=workdir)
        path = os.path.join(self.runtime, self.socket)
        wait_for("weston's socket", lambda: self.alive() and os.path.exists(path), 20, 0.05)

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"weston ended with code {self.process.returncode}; see weston.log")
        return True

    def env(self, **extra):
        env = plain_environment()
        for name in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                     "WAYLAND_DEBUG"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = os.path.join(self.workdir, "runtime")
        env["WAYLAND_DISPLAY"] = "velturine-e2e"
        env.update(extra)
        return env

    def screenshot(self, name):
        """A PNG of the whole output, or None where the screenshooter does not work."""
        shots = os.path.join(self.workdir, "shots")
        os.makedirs(shots, exist_ok=True)
        before = set(os.listdir(shots))
        result = subprocess.run(["weston-screenshooter"], env=self.env(), cwd=shots,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                timeout=20)
        made = sorted(set(os.listdir(shots)) - before)
        if result.returncode != 0 or not made:
            return None
        path = os.path.join(self.workdir, name)
        shutil.move(os.path.join(shots, made[0]), path)
        return path

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class Driver:
    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-wayland-")
        self.weston = None
        self.logs = []

    def note(self, text):
        print(text, flush=True)

    def start(self, name, config_home):
        env = self.weston.env(QT_QPA_PLATFORM="wayland", XDG_CONFIG_HOME=config_home,
                              XDG_DATA_HOME=os.path.join(self.workdir, "data"),
                              WAYLAND_DEBUG="client")
        log_path = os.path.join(self.workdir, f"{name}.log")
        self.logs.append(log_path)
        log = open(log_path, "w")
        process = subprocess.Popen([self.executable], env=env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=_die_with_parent)
        process.log_path = log_path
        process.name = name
        return process

    @staticmethod
    def log_text(process):
        with open(process.log_path, errors="replace") as f:
            return f.read()

    def check_alive(self, process):
        self.weston.alive()
        if process.poll() is not None:
            raise Failure(f"{process.name}: the program ended early with code "
                          f"{process.returncode}")

    def wait_mapped(self, process):
        """The window as the protocol log shows it: an xdg toplevel with the game's
        title and app ID, configured by weston and given a drawn buffer."""
        def mapped():
            self.check_alive(process)
            text = self.log_text(process)
            toplevel = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)",
                                 text)
            if not toplevel:
                return None
            surface, level = toplevel.groups()
            if (f'xdg_toplevel@{level}.set_app_id("{APP_ID}")' not in text or
                    f'xdg_toplevel@{level}.set_title("{TITLE}")' not in text):
                return None
            acked = text.find(f"xdg_surface@{surface}.ack_configure(")
            if acked < 0:
                return None
            # A buffer attached after the configure, and committed: the window maps.
            return re.search(r"wl_surface@\d+\.attach\(wl_buffer@\d+", text[acked:]) and \
                re.search(r"wl_surface@\d+\.commit\(\)", text[acked:])

        wait_for(f"{process.name}: a toplevel titled {TITLE!r} with app ID {APP_ID!r} to map",
                 mapped, PROMPT, 0.1)
        if "Could not load the Qt platform plugin" in self.log_text(process):
            raise Failure(f"{process.name}: Qt's Wayland plugin is missing (qt6-wayland)")

    def check_screen(self, process):
        """The window's dark blue client area on a screenshot, where weston can take one."""
        def drawn():
            self.check_alive(process)
            path = self.weston.screenshot(f"{process.name}-screen.png")
            if path is None:
                return "unavailable"
            width, height, rows = read_png(path)
            for y in range(height - CLIENT_HEIGHT):
                row = rows[y]
                if BLUE not in row:
                    continue
                x = row.index(BLUE)
                if x + CLIENT_WIDTH <= width and all(
                        rows[cy][cx] == BLUE for cx, cy in
                        ((x + CLIENT_WIDTH - 1, y), (x, y + CLIENT_HEIGHT - 1),
                         (x + CLIENT_WIDTH - 1, y + CLIENT_HEIGHT - 1))):
                    return "seen"
                return None
            return None

        seen = wait_for(f"{process.name}: the dark blue client area on the screen", drawn,
                        PROMPT, 0.5)
        self.note(f"{process.name}: the window on a screenshot: " +
                  ("seen" if seen == "seen" else
                   "not checked (weston-screenshooter took no picture)"))

    def end(self, process, signal_number, lived=1.5):
        """Lets the game run (the shuffle plays), checks it is still there, sends the signal."""
        deadline = time.monotonic() + lived
        while time.monotonic() < deadline:
            self.check_alive(process)
            time.sleep(0.1)
        os.kill(process.pid, signal_number)
        try:
            code = process.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure(f"{process.name}: the program did not end within 30 s of "
                          f"{signal.Signals(signal_number).name}")
        if code != 0:
            raise Failure(f"{process.name}: ended by {signal.Signals(signal_number).name} "
                          f"with code {code}; expected 0")

    @staticmethod
    def section(content):
        """The lines of [TFprincipal] as (key, value) pairs, in file order."""
        lines = content.decode("utf-8").split("\r\n")
        start = lines.index("[TFprincipal]") + 1
        pairs = []
        for line in lines[start:]:
            if not line or line.startswith("["):
                break
            key, _, value = line.partition("=")
            pairs.append((key, value))
        return pairs

    def check_keys(self, name, content, expected_keys=KEYS):
        pairs = self.section(content)
        keys = [k for k, _ in pairs]
        if keys != expected_keys:
            raise Failure(f"{name}: the keys written are {keys}; expected {expected_keys}\n"
                          f"{content!r}")
        values = dict(pairs)
        # What the platform does report is written as on X11.
        expected = {"Flags": "0", "ShowCmd": "1", "PixelsPerInch": "96", "Visible": "0"}
        for key, value in expected.items():
            if values[key] != value:
                raise Failure(f"{name}: {key}={values[key]}; expected {value}\n{content!r}")
        return values

    # --- the runs ----------------------------------------------------------------------

    def x11_file_survives(self):
        config = os.path.join(self.workdir, "config1")
        os.mkdir(config)
        ini = os.path.join(config, "velturine.ini")
        with open(ini, "wb") as f:
            f.write(X11_FILE)
        game = self.start("run1", config)
        self.wait_mapped(game)
        self.check_screen(game)
        self.end(game, signal.SIGTERM)
        with open(ini, "rb") as f:
            content = f.read()
        if not content.startswith(b"[Other]\r\nkept=yes\r\n"):
            raise Failure(f"run1: the other section was not kept:\n{content!r}")
        values = self.check_keys("run1", content)
        before = dict(self.section(X11_FILE))
        for key in (f"NormPos({WIDTH}x{HEIGHT})", "NormPos"):
            if values[key] != before[key]:
                raise Failure(f"run1: {key} became {values[key]} on Wayland; the position of "
                              f"the last X11 session, {before[key]}, must stay\n{content!r}")
        for key in ("toprecordname_Caption", "toprecord_Caption"):
            if values[key] != before[key]:
                raise Failure(f"run1: {key} became {values[key]!r}; expected {before[key]!r}")
        self.note("run1: SIGTERM closed the game with 0; every key written, NormPos kept")

    def no_file(self):
        config = os.path.join(self.workdir, "config2")
        os.mkdir(config)
        game = self.start("run2", config)
        self.wait_mapped(game)
        self.end(game, signal.SIGHUP)
        ini = os.path.join(config, "velturine.ini")
        if not os.path.exists(ini):
            raise Failure("run2: SIGHUP ended the game without writing velturine.ini")
        with open(ini, "rb") as f:
            content = f.read()
        if not content.startswith(b"[TFprincipal]\r\n"):
            raise Failure(f"run2: velturine.ini does not start with its section:\n{content!r}")
        values = self.check_keys("run2", content,
                                 [k for k in KEYS if not k.startswith("NormPos")])
        if (values["toprecordname_Caption"], values["toprecord_Caption"]) != ("Velturine", "59"):
            raise Failure(f"run2: the record written is {values['toprecordname_Caption']!r} "
                          f"with {values['toprecord_Caption']!r}; expected 'Velturine' with '59'")
        self.note("run2: SIGHUP closed the game with 0; the new file has every key but NormPos")

    def unwritable(self):
        # Nobody can create a directory below a plain file, root included.
        blocker = os.path.join(self.workdir, "not-a-directory")
        open(blocker, "w").close()
        game = self.start("run3", os.path.join(blocker, "config"))
        self.wait_mapped(game)
        self.end(game, signal.SIGTERM)
        message = "velturine: Unable to write to velturine.ini.\n"
        count = self.log_text(game).count(message)
        if count != 1:
            raise Failure(f"run3: {message.strip()!r} was logged {count} times; expected "
                          "once, for the one error box of the close")
        self.note("run3: with an unwritable file the one error box was closed; exit status 0")

    def run(self):
        started = time.monotonic()
        try:
            self.weston = Weston(self.workdir)
            self.x11_file_survives()
            self.no_file()
            self.unwritable()
        except Failure as failure:
            self.report_failure(failure)
            return 1
        finally:
            if self.weston:
                self.weston.close()
            shutil.rmtree(self.workdir, ignore_errors=True)
        self.note(f"wayland e2e: passed in {time.monotonic() - started:.1f} s")
        return 0

    def report_failure(self, failure):
        print(f"FAILED: {failure}", file=sys.stderr, flush=True)
        os.makedirs(self.artifacts, exist_ok=True)
        for name in sorted(os.listdir(self.workdir)):
            source = os.path.join(self.workdir, name)
            if os.path.isfile(source):
                target = os.path.join(self.artifacts, "wayland-" + name)
                shutil.copyfile(source, target)
                print(f"saved: {target}", file=sys.stderr)
        for path in self.logs:
            if os.path.exists(path):
                with open(path, errors="replace") as f:
                    # The protocol log is long: its end, and every line that is not protocol.
                    lines = [l for l in f.read().splitlines() if not l.startswith("[")]
                print(f"--- {os.path.basename(path)} (without protocol lines) ---\n" +
                      "\n".join(lines[-40:]), file=sys.stderr)


def main():
    return script_main(__doc__, WATCHDOG, lambda executable, artifacts: Driver(executable, artifacts).run())


if __name__ == "__main__":
    sys.exit(main())

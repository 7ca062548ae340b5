#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of a session under a real X server: signals close the game the normal way.

Usage: session_end_e2e.py EXECUTABLE ARTIFACT_DIR

Under Xvfb and openbox, as a desktop session ends a program at logout:
  1. the window's X11 class is the one the desktop entry names (StartupWMClass),
     so that docks show the game's own icon; then, the About box open (from the
     menu bar with the keyboard), SIGTERM: the box goes, the window closes, the
     exit status is 0, and the record file holds every key with the window's
     frame where it was;
  2. File > Top record's information box open, SIGHUP: likewise;
  3. nothing open, SIGINT: likewise;
  4. another copy of the game in the middle of a long save of both files (it
     holds their locks, running), SIGTERM: the game ends within a second and a
     half all the same, its record file written.
(That the window reopens where it was closed is the play test's to check.)
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, wait_for, report_failure, run_in_session, script_main  # noqa: E402

TITLE = "Velturine 1.0"
ABOUT_TITLE = "About"
BLUE = (0, 0, 160)
PROMPT = 20.0
WATCHDOG = 170
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop",
                             "io.github.velturine.velturine.desktop")


# Holds the locks of the record file (in argv[1]) and of the best times (in
# argv[2]) until it is killed, its process id written into each.
HOLDER = r'''
import fcntl, os, sys, time
files = []
for folder, name in ((sys.argv[1], ".velturine.ini.lock"), (sys.argv[2], ".best-times.txt.lock")):
    os.makedirs(folder, exist_ok=True)
    f = open(os.path.join(folder, name), "w")
    fcntl.flock(f, fcntl.LOCK_EX)
    f.write(f"{os.getpid()}\n")
    f.flush()
    files.append(f)
print("held", flush=True)
time.sleep(120)
'''


class Driver:
    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-session-end-")
        self.config_home = os.path.join(self.workdir, "config")
        os.mkdir(self.config_home)
        self.runtime_dir = os.path.join(self.workdir, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.ini = os.path.join(self.config_home, "velturine.ini")
        self.session = None
        self.logs = []

    def note(self, text):
        print(text, flush=True)

    def start(self, name):
        # No session bus here: without an address libdbus tries to start one
        # through X11 and leaks a buffer when that fails, which LeakSanitizer
        # does not always match to the libdbus suppression.
        env = dict(self.session.env, XDG_CONFIG_HOME=self.config_home,
                   XDG_DATA_HOME=os.path.join(self.workdir, "data"),
                   XDG_RUNTIME_DIR=self.runtime_dir, QT_QPA_PLATFORM="xcb",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.workdir, "no-bus"))
        env.pop("QT_SCALE_FACTOR", None)
        process = self.session.start([self.executable], env, f"{name}.log")
        process.name = name
        self.logs.append(process.log_path)
        return process

    def check_alive(self, process):
        if process.poll() is not None:
            raise Failure(f"{process.name}: the program ended early with code "
                          f"{process.returncode}")

    def main_window(self, process):
        def drawn():
            self.check_alive(process)
            ids = self.session.windows(TITLE)
            if len(ids) != 1:
                return None
            x, y, width, height = self.session.geometry(ids[0])
            corner = self.session.x.grab(x, y + height - 1, 1, 1).pixel(x, y + height - 1)
            return ids[0] if corner == BLUE else None

        return wait_for(f"{process.name}: the main window drawn", drawn, PROMPT, 0.05)

    def settled_frame(self, process, window):
        """The window's frame once the window manager has stopped moving it: the
        first placement may still move it right after it is drawn."""
        last = [None]

        def still():
            self.check_alive(process)
            frame = self.session.frame(window)
            if frame == last[0]:
                return frame
            last[0] = frame
            return None

        return wait_for(f"{process.name}: the window to stay in place", still, PROMPT, 0.3)

    def activate(self, process, window):
        def active():
            self.check_alive(process)
            out = self.session.run(["xdotool", "getactivewindow"], check=False).strip()
            if out == str(window):
                return True
            self.session.run(["xdotool", "windowactivate", str(window)], check=False)
            return False

        wait_for(f"{process.name}: window {window:#x} to take the keyboard focus", active,
                 PROMPT, 0.05)

    def dialog(self, process, title):
        return wait_for(f"{process.name}: a window titled {title!r}",
                        lambda: self.check_alive(process) or self.session.windows(title),
                        PROMPT, 0.05)[0]

    def end(self, process, signal_number, dialog_title=None):
        name = signal.Signals(signal_number).name
        os.kill(process.pid, signal_number)
        try:
            code = process.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure(f"{process.name}: the program did not end within 30 s of {name}")
        if code != 0:
            raise Failure(f"{process.name}: ended by {name} with code {code}; expected 0")
        if dialog_title and self.session.windows(dialog_title):
            raise Failure(f"{process.name}: the dialog {dialog_title!r} outlived the program")

    def read_file(self):
        with open(self.ini, "rb") as f:
            return f.read()

    def check_file(self, name, frame, record=(b"Velturine", b"59")):
        """Every key in order, Visible=0 from the close query, the frame as it was."""
        content = self.read_file()
        size = f"({self.session.width}x{self.session.height})".encode()
        norm = "{},{},{},{}".format(*frame).encode()
        lines = content.split(b"\r\n")
        expected_keys = [b"Flags", b"ShowCmd", b"PixelsPerInch", b"MinMaxPos" + size,
                         b"MinMaxPos", b"NormPos" + size, b"NormPos", b"Visible",
                         b"toprecordname_Caption", b"toprecord_Caption"]
        keys = [line.split(b"=", 1)[0] for line in lines[1:] if line]
        if lines[0] != b"[TFprincipal]" or keys != expected_keys:
            raise Failure(f"{name}: velturine.ini has the keys {keys}; expected "
                          f"{expected_keys}\n{content!r}")
        for line in (b"NormPos" + size + b"=" + norm, b"NormPos=" + norm, b"Visible=0",
                     b"toprecordname_Caption=" + record[0], b"toprecord_Caption=" + record[1]):
            if line not in lines:
                raise Failure(f"{name}: velturine.ini lacks the line {line!r}\n{content!r}")
        return content

    # --- the runs ----------------------------------------------------------------------

    def check_class(self, window):
        with open(DESKTOP_ENTRY) as f:
            entry = re.search(r"^StartupWMClass=(.*)$", f.read(), re.MULTILINE)
        if not entry:
            raise Failure("the desktop entry has no StartupWMClass")
        out = self.session.run(["xprop", "-id", str(window), "WM_CLASS"])
        names = re.findall(r'"([^"]*)"', out)
        # Docks match the entry against the class, some against the instance.
        if names != [entry.group(1)] * 2:
            raise Failure(f"the window's WM_CLASS is {names}; the desktop entry's "
                          f"StartupWMClass is {entry.group(1)!r} (both parts should match it)")
        self.note(f"run1: WM_CLASS {names} matches the desktop entry")

    def about_then_sigterm(self):
        game = self.start("run1")
        window = self.main_window(game)
        self.check_class(window)
        frame = self.settled_frame(game, window)
        self.activate(game, window)
        # "About" is a command of the menu bar itself: open File, step right past
        # Game, Pictures and Settings, Enter.
        self.session.xdotool("key", "alt+f")
        time.sleep(0.3)
        for _ in range(4):
            self.session.xdotool("key", "Right")
            time.sleep(0.2)
        self.session.xdotool("key", "Return")
        self.dialog(game, ABOUT_TITLE)
        self.end(game, signal.SIGTERM, ABOUT_TITLE)
        self.check_file("run1", frame)
        self.note("run1: SIGTERM with the About box open: box closed, window closed, "
                  "exit status 0, file written")

    def top_record_then_sighup(self):
        game = self.start("run2")
        window = self.main_window(game)
        frame = self.settled_frame(game, window)
        self.activate(game, window)
        self.session.xdotool("key", "alt+f")
        time.sleep(0.3)
        self.session.xdotool("key", "t")
        self.dialog(game, "Information")
        self.end(game, signal.SIGHUP, "Information")
        self.check_file("run2", frame)
        self.note("run2: SIGHUP with the top record box open: box closed, exit status 0")

    def nothing_open_then_sigint(self):
        game = self.start("run3")
        frame = self.settled_frame(game, self.main_window(game))
        self.end(game, signal.SIGINT)
        self.check_file("run3", frame)
        self.note("run3: SIGINT: exit status 0, file written")

    def busy_copy_then_sigterm(self):
        # The other copy is a child of this script: it takes both files' locks
        # and writes its id into them, as a copy in the middle of its saves does.
        holder = subprocess.Popen(
            [sys.executable, "-c", HOLDER, self.config_home,
             os.path.join(self.workdir, "data", "velturine")],
            stdout=subprocess.PIPE)
        try:
            if holder.stdout.readline().strip() != b"held":
                raise Failure("run4: the other copy could not take the locks")
            # No file: the close must make one, behind the other copy.
            if os.path.exists(self.ini):
                os.remove(self.ini)
            game = self.start("run4")
            frame = self.settled_frame(game, self.main_window(game))
            sent = time.monotonic()
            self.end(game, signal.SIGTERM)
            took = time.monotonic() - sent
            if took > 1.5:
                raise Failure(f"run4: SIGTERM took {took:.1f} s to end the game behind a busy copy")
            if not os.path.exists(self.ini):
                raise Failure("run4: the record file was not written")
            self.check_file("run4", frame)
            self.note(f"run4: SIGTERM behind a copy holding both locks: ended in {took:.2f} s")
        finally:
            holder.kill()
            holder.wait()

    def run(self):
        return run_in_session(self, "session end e2e",
                              [self.about_then_sigterm, self.top_record_then_sighup,
                               self.nothing_open_then_sigint, self.busy_copy_then_sigterm])

    def report_failure(self, failure):
        report_failure(failure, self.session, self.artifacts, "session-end-failure-screen.png",
                       self.logs)


def main():
    return script_main(__doc__, WATCHDOG, lambda executable, artifacts: Driver(executable, artifacts).run())


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The record file under faults, on the real program under Xvfb and openbox.

Usage: record_file_e2e.py EXECUTABLE ARTIFACT_DIR

  1. a 30 GB (sparse) velturine.ini: the game starts with the defaults and no
     error box; closing shows "Unable to write" once, while the window is still
     there, and the file is untouched;
  2. temporary files of earlier saves beside the file: a close removes the one
     a dead save left and keeps the one a running save holds;
  3. the game killed at each system call of its save (strace injects SIGKILL)
     and at random moments of its close: the file is always whole, and the next
     close leaves no temporary file behind;
  4. positions beyond the screen, up to the ends of the numbers: the window's
     frame, decorations included, comes back whole on the screen against the
     edges it went past, and is saved there.
"""

import fcntl
import os
import random
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, XSession, wait_for, script_main  # noqa: E402

TITLE = "Velturine 1.0"
PROMPT = 15.0
KILLS = 20
WATCHDOG = 400  # seconds, within the test's own limit of 420
RECORD = b"[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n"
KEYS = [b"Flags", b"ShowCmd", b"PixelsPerInch", b"MinMaxPos(1024x768)", b"MinMaxPos",
        b"NormPos(1024x768)", b"NormPos", b"Visible", b"toprecordname_Caption",
        b"toprecord_Caption"]


def same_but_position(content, saved):
    """Whether content is the whole save `saved`, the window's position aside."""
    a, b = content.split(b"\r\n"), saved.split(b"\r\n")
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        if x.startswith(b"NormPos") and y.startswith(b"NormPos"):
            kx, _, vx = x.partition(b"=")
            ky, _, vy = y.partition(b"=")
            if kx != ky or len(vx.split(b",")) != 4 or \
                    not all(v.lstrip(b"-").isdigit() for v in vx.split(b",")):
                return False
        elif x != y:
            return False
    return True


class Game:
    def __init__(self, driver, name, wrapper=()):
        self.session = driver.session
        self.name = name
        env = dict(self.session.env, XDG_CONFIG_HOME=driver.config,
                   XDG_DATA_HOME=os.path.join(driver.config, "data"),
                   XDG_RUNTIME_DIR=driver.runtime, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = self.session.start([*wrapper, driver.executable], env, f"{name}.log")
        ids = wait_for(f"{name}: the main window", lambda: self.alive() and
                       self.session.windows(TITLE), PROMPT, 0.05)
        if len(ids) != 1:
            raise Failure(f"{name}: {len(ids)} windows titled {TITLE!r} at start; an error box?")
        self.window = ids[0]

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.name}: the program ended with code {self.process.returncode}")
        return True

    def close(self):
        self.session.xdotool("windowactivate", "--sync", str(self.window))
        self.session.xdotool("key", "alt+F4")

    def wait_exit(self):
        try:
            return self.process.wait(30)
        except Exception:
            raise Failure(f"{self.name}: the program did not end after its close")


class Driver:
    def __init__(self, executable):
        self.executable = executable
        self.workdir = tempfile.mkdtemp(prefix="velturine-record-e2e-")
        self.runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.config = os.path.join(self.workdir, "config")
        os.mkdir(self.config)
        self.ini = os.path.join(self.config, "velturine.ini")
        self.session = None

    def temporaries(self):
        return sorted(n for n in os.listdir(self.config)
                      if n.startswith((".velturine.ini.new-", ".velturine.ini.save-")))

    def huge_file(self):
        with open(self.ini, "wb") as f:
            f.write(RECORD)
            f.truncate(30 << 30)
        stamp = os.stat(self.ini).st_mtime_ns
        game = Game(self, "huge")
        time.sleep(1.0)  # an error box at start would show by now
        if len(self.session.windows(TITLE)) != 1:
            raise Failure("huge: a box came up at start")
        game.close()
        box = wait_for("huge: the error box",
                       lambda: [w for w in self.session.windows(TITLE) if w != game.window],
                       PROMPT, 0.05)[0]
        if game.window not in self.session.windows(TITLE):
            raise Failure("huge: the error box came after the window had gone")
        self.session.xdotool("windowactivate", "--sync", str(box))
        self.session.xdotool("key", "Return")
        wait_for("huge: the error box to close",
                 lambda: box not in self.session.windows(TITLE), PROMPT, 0.05)
        # A second box would keep the program from ending.
        if game.wait_exit() != 0:
            raise Failure("huge: the program failed")
        info = os.stat(self.ini)
        if info.st_size != 30 << 30 or info.st_mtime_ns != stamp:
            raise Failure("huge: the file was changed")
        os.unlink(self.ini)
        print("huge file: read as none, one error box at the close, file untouched", flush=True)

    def leftovers(self):
        with open(self.ini, "wb") as f:
            f.write(RECORD)
        dead = os.path.join(self.config, ".velturine.ini.new-999999-1")
        live = os.path.join(self.config, ".velturine.ini.new-1-1")
        for path in (dead, live):
            with open(path, "wb") as f:
                f.write(b"[TFprincipal]\r\n")
        holder = os.open(live, os.O_RDONLY)
        fcntl.flock(holder, fcntl.LOCK_EX)
        try:
            game = Game(self, "leftovers")
            game.close()
            if game.wait_exit() != 0:
                raise Failure("leftovers: the program failed")
        finally:
            os.close(holder)
        if self.temporaries() != [".velturine.ini.new-1-1"]:
            raise Failure(f"leftovers: temporary files now {self.temporaries()}")
        os.unlink(live)
        print("leftovers: the dead save's file removed, the live one kept", flush=True)

    def step_kills(self):
        strace = shutil.which("strace")
        if not strace:
            print("kills at each step of the save: skipped, strace is missing", flush=True)
            return
        # The save's calls in order; the first fsync flushes the new file, the
        # second the folder after the rename.
        steps = [("flock", 1, "old"), ("fsync", 1, "old"), ("linkat", 1, "old"),
                 ("rename,renameat,renameat2", 1, "old"), ("fsync", 2, "new")]
        for call, when, expected in steps:
            with open(self.ini, "wb") as f:
                f.write(RECORD)
            name = f"kill-at-{call.split(',')[0]}-{when}"
            wrapper = [strace, "-f", "-qq", "-o", os.path.join(self.workdir, name + ".strace"),
                       "-e", "trace=" + call, "-e", f"inject={call}:signal=KILL:when={when}"]
            game = Game(self, name, wrapper)
            game.close()
            if game.wait_exit() != -signal.SIGKILL:
                raise Failure(f"{name}: the program was not killed in its save")
            with open(self.ini, "rb") as f:
                content = f.read()
            if (content == RECORD) != (expected == "old"):
                raise Failure(f"{name}: expected the {expected} file, found:\n{content!r}")
            left = self.temporaries()
            game = Game(self, name + "-next")
            game.close()
            if game.wait_exit() != 0:
                raise Failure(f"{name}-next: the program failed")
            if self.temporaries():
                raise Failure(f"{name}: the next close left {self.temporaries()}")
            print(f"killed at {call.split(',')[0]} #{when}: {expected} file whole, "
                  f"{left or 'no temporary file'} left, gone after the next close", flush=True)

    def kills(self):
        # How long a close takes here, so that the kills spread over all of it.
        with open(self.ini, "wb") as f:
            f.write(RECORD)
        game = Game(self, "timed")
        started = time.monotonic()
        game.close()
        if game.wait_exit() != 0:
            raise Failure("timed: the program failed")
        closing = time.monotonic() - started
        # What a whole save writes: each run opens centred, so every save is the same.
        with open(self.ini, "rb") as f:
            saved = f.read()
        keys = [line.split(b"=", 1)[0] for line in saved.split(b"\r\n")[1:-1]]
        if sorted(keys) != sorted(KEYS):
            raise Failure(f"timed: the save wrote {keys}")
        rng = random.Random(13)
        seen = {"old": 0, "new": 0}
        for n in range(KILLS):
            # Each close has something to write: the file lacks the placement.
            with open(self.ini, "wb") as f:
                f.write(RECORD)
            old = RECORD
            game = Game(self, f"kill{n}")
            game.close()
            # The save comes within a few milliseconds of the key, the exit much later.
            time.sleep(rng.uniform(0.0, min(0.1, closing)))
            game.process.send_signal(signal.SIGKILL)
            game.process.wait(10)
            with open(self.ini, "rb") as f:
                content = f.read()
            if content != old and not same_but_position(content, saved):
                raise Failure(f"kill{n}: the file is not whole:\n{content!r}")
            seen["old" if content == old else "new"] += 1
        game = Game(self, "after-kills")
        game.close()
        if game.wait_exit() != 0:
            raise Failure("after-kills: the program failed")
        if self.temporaries():
            raise Failure(f"after the kills temporary files remain: {self.temporaries()}")
        print(f"{KILLS} kills within 100 ms of Alt+F4: the file was whole every time (old {seen['old']}, "
              f"new {seen['new']}); none left a temporary file behind the next close", flush=True)

    def far_positions(self):
        width, height = 1024, 768
        # (stored left and top, the frame's expected left or right, top or bottom)
        cases = [("30000,30000", (None, width), (None, height)),
                 ("30000,40", (None, width), (40, None)),
                 ("2147483647,2147483647", (None, width), (None, height)),
                 ("-2147483648,-2147483648", (0, None), (0, None))]
        for stored, across, down in cases:
            with open(self.ini, "wb") as f:
                f.write(b"[TFprincipal]\r\nNormPos=" + stored.encode() + b",0,0\r\n")
            name = "far-" + stored
            game = Game(self, name)

            def expected(frame):
                left, top, right, bottom = frame
                return ((across[0] is None or left == across[0]) and
                        (across[1] is None or right == across[1]) and
                        (down[0] is None or top == down[0]) and
                        (down[1] is None or bottom == down[1]))
            seen = []

            def placed():
                try:
                    seen[:] = [self.session.frame(game.window)]
                except Failure:
                    return False
                return expected(seen[0])
            try:
                wait_for(f"{name}: the frame placed against the screen's edge", placed, 5, 0.05)
            except Failure:
                raise Failure(f"{name}: the frame (left, top, right, bottom) is {seen}; expected "
                              f"left/right {across} and top/bottom {down} on a "
                              f"{width}x{height} screen")
            frame = seen[0]
            game.close()
            if game.wait_exit() != 0:
                raise Failure(f"{name}: the program failed")
            with open(self.ini, "rb") as f:
                content = f.read()
            norm = ",".join(str(n) for n in frame).encode()
            if b"\r\nNormPos=" + norm + b"\r\n" not in content:
                raise Failure(f"{name}: the frame {frame} was not saved:\n{content!r}")
            print(f"stored at {stored}: the frame came back at {frame} and was saved there",
                  flush=True)

    def run(self, artifacts):
        try:
            self.session = XSession(self.workdir)
            self.huge_file()
            self.leftovers()
            self.step_kills()
            self.kills()
            self.far_positions()
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr, flush=True)
            os.makedirs(artifacts, exist_ok=True)
            for name in sorted(os.listdir(self.workdir)):
                source = os.path.join(self.workdir, name)
                if name.endswith(".log") and os.path.isfile(source):
                    shutil.copyfile(source, os.path.join(artifacts, "record-e2e-" + name))
            return 1
        finally:
            if self.session:
                self.session.close()
            shutil.rmtree(self.workdir, ignore_errors=True)
        print("1 passed, 0 failed")
        return 0


def main():
    return script_main(__doc__, WATCHDOG,
                       lambda executable, artifacts: Driver(executable).run(artifacts))


if __name__ == "__main__":
    sys.exit(main())

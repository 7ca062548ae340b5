#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Velturine in a resized window end to end, under a real X server.

Usage: resize_e2e.py EXECUTABLE ARTIFACT_DIR

One run with a private configuration: the classic window, opened at 542
pixels wide, is resized through the window manager to half as large again,
a whole game is played by clicking the scaled tiles and comparing their
pixels (the record dialogs answered), F11 puts the window in full screen and
Escape brings it back to the size it had; after Alt+F4 the record file holds
the window's size in its own section. A second run opens at that size.
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, TilePlay, expect_clean_exit, game_env,  # noqa: E402
                      report_failure, run_in_session, script_main, settings_text, wait_for)

TITLE = "Velturine 1.0"
COLUMNS, ROWS = 4, 3
TILES = COLUMNS * ROWS
# The classic client area half as large again, and its tiles: every length
# of the opening layout times 1.5, rounded once.
CLIENT_WIDTH, CLIENT_HEIGHT = 813, 566
GRID_LEFT, GRID_TOP, COLUMN_STEP, ROW_STEP = 12, 24, 204, 156
PANEL_WIDTH, PANEL_HEIGHT, BEVEL = 173, 128, 5
SLACK = 15.0
WATCHDOG = 170


class Driver(TilePlay):
    columns, tiles, slack = COLUMNS, TILES, SLACK
    INNER_WIDTH, INNER_HEIGHT = PANEL_WIDTH - 2 * BEVEL, PANEL_HEIGHT - 2 * BEVEL

    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-resize-e2e-")
        self.config = os.path.join(self.workdir, "config")
        self.runtime = os.path.join(self.workdir, "runtime")
        self.data = os.path.join(self.workdir, "data")
        os.mkdir(self.config)
        os.mkdir(self.runtime, 0o700)
        self.session = None
        self.process = None
        self.window = None
        self.menu = None
        self.origin = None

    def note(self, text):
        print(text, flush=True)

    def check_alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with code {self.process.returncode}")

    def inner_origin(self, tile):
        i, j = (tile - 1) % COLUMNS, (tile - 1) // COLUMNS
        return (self.origin[0] + GRID_LEFT + COLUMN_STEP * i + BEVEL,
                self.origin[1] + GRID_TOP + ROW_STEP * j + BEVEL)

    def start(self, name, width):
        env = game_env(self.session, self.config, self.data, self.runtime)
        self.process = self.session.start([self.executable], env, f"{name}.log")
        ids = wait_for(f"a window titled {TITLE!r}", lambda: self.check_alive() or
                       self.session.windows(TITLE), SLACK, 0.05)
        self.window = ids[0]
        wait_for(f"{name}: a window {width} wide",
                 lambda: self.session.geometry(self.window)[2] == width, SLACK, 0.05)

    def activate(self):
        def probe():
            self.check_alive()
            if self.session.run(["xdotool", "getactivewindow"], check=False).strip() == \
                    str(self.window):
                return True
            self.session.run(["xdotool", "windowactivate", str(self.window)], check=False)
            return False
        wait_for("the window to take the keyboard focus", probe, SLACK, 0.05)

    def first_run(self):
        self.start("run1", 542)
        _, _, width, height = self.session.geometry(self.window)
        self.menu = height - 377
        self.activate()
        # As a player drags the window's corner: the window manager resizes it.
        self.session.xdotool("windowsize", self.window, CLIENT_WIDTH, CLIENT_HEIGHT + self.menu)

        def resized():
            self.check_alive()
            x, y, w, h = self.session.geometry(self.window)
            return (x, y) if (w, h) == (CLIENT_WIDTH, CLIENT_HEIGHT + self.menu) else None
        x, y = wait_for("the window to take its new size", resized, SLACK, 0.05)
        self.origin = (x, y + self.menu)
        self.note(f"resized: client {CLIENT_WIDTH}x{CLIENT_HEIGHT} at {self.origin}")

    def grab(self):
        self.check_alive()
        return self.session.x.grab(self.origin[0], self.origin[1], CLIENT_WIDTH, CLIENT_HEIGHT)

    def settle_backs(self):
        def drawn(image):
            inner = self.inner(image, 1)
            return inner.count(0) != len(inner)
        self.wait_for_common_back("the shuffle to end on one common back", drawn)

    def play(self):
        pairs, nonpairs = self.play_whole_game()
        self.note(f"game played on scaled tiles: {pairs} pairs, {nonpairs} non-pairs")
        # A classic finish under the default record: the record's dialogs.
        for title in ("Information", "Top score"):
            dialog = wait_for(f"the {title!r} dialog",
                              lambda: self.check_alive() or self.session.windows(title),
                              SLACK, 0.05)[0]
            self.session.xdotool("windowactivate", "--sync", dialog)
            if title == "Top score":
                self.session.xdotool("type", "--delay", "30", "Resizer")
            self.session.xdotool("key", "Return")
            wait_for(f"the {title!r} dialog to close",
                     lambda: dialog not in self.session.windows(title), SLACK, 0.05)

    def full_screen_and_back(self):
        self.activate()
        self.session.xdotool("key", "F11")
        screen = (self.session.width, self.session.height)
        wait_for("the window in full screen",
                 lambda: self.check_alive() or
                 self.session.geometry(self.window)[2:] == screen, SLACK, 0.05)
        self.note("full screen")
        self.session.xdotool("key", "Escape")
        wait_for("the window back at its size",
                 lambda: self.check_alive() or self.session.geometry(self.window)[2:] ==
                 (CLIENT_WIDTH, CLIENT_HEIGHT + self.menu), SLACK, 0.05)
        x, y, _, _ = self.session.geometry(self.window)
        self.origin = (x, y + self.menu)
        time.sleep(0.5)
        image = self.grab()
        faces = {self.inner(image, t) for t in range(1, TILES + 1)}
        if len(faces) != TILES // 2:
            raise Failure(f"after full screen the board shows {len(faces)} pictures, "
                          f"not the {TILES // 2} pairs found")

    def close_and_check(self):
        self.activate()
        self.session.xdotool("key", "alt+F4")
        expect_clean_exit(self.process, 30)
        text = settings_text(self.config)
        expected = f"[Window]\n4x3={CLIENT_WIDTH},{CLIENT_HEIGHT},Normal\n"
        if expected not in text or "[TFprincipal]\nFlags=0\nShowCmd=1\n" not in text:
            raise Failure(f"the window's size is not remembered in velturine.ini:\n{text}")
        self.note("size remembered")

    def second_run(self):
        self.start("run2", CLIENT_WIDTH)
        _, _, width, height = self.session.geometry(self.window)
        if (width, height) != (CLIENT_WIDTH, CLIENT_HEIGHT + self.menu):
            raise Failure(f"run2 opened at {width}x{height}")
        self.activate()
        self.session.xdotool("key", "alt+F4")
        expect_clean_exit(self.process, 30)

    def run(self):
        return run_in_session(self, "e2e resize",
                              [self.first_run, self.settle_backs, self.play,
                               self.full_screen_and_back, self.close_and_check, self.second_run])

    def report_failure(self, failure):
        report_failure(failure, self.session, self.artifacts, "resize-e2e-failure-screen.png",
                       [os.path.join(self.workdir, name) for name in ("run1.log", "run2.log")])


def main():
    return script_main(__doc__, WATCHDOG,
                       lambda executable, artifacts: Driver(executable, artifacts).run())


if __name__ == "__main__":
    sys.exit(main())

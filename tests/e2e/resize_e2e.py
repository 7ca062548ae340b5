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
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, GameDriver, TilePlay, expect_clean_exit,  # noqa: E402
                      settings_text, wait_for)

COLUMNS, ROWS = 4, 3
TILES = COLUMNS * ROWS
# The classic client area half as large again, and its tiles: every length
# of the opening layout times 1.5, rounded once.
CLIENT_WIDTH, CLIENT_HEIGHT = 813, 566
GRID_LEFT, GRID_TOP, COLUMN_STEP, ROW_STEP = 12, 24, 204, 156
PANEL_WIDTH, PANEL_HEIGHT, BEVEL = 173, 128, 5
SLACK = 15.0
WATCHDOG = 170


class Driver(GameDriver, TilePlay):
    columns, tiles, slack = COLUMNS, TILES, SLACK
    INNER_WIDTH, INNER_HEIGHT = PANEL_WIDTH - 2 * BEVEL, PANEL_HEIGHT - 2 * BEVEL
    label = "e2e resize"
    prefix = "velturine-resize-e2e-"
    screenshot = "resize-e2e-failure-screen.png"
    logs = ("run1.log", "run2.log")
    client_size = (CLIENT_WIDTH, CLIENT_HEIGHT)

    def __init__(self, executable, artifacts):
        super().__init__(executable, artifacts)
        self.menu = None

    def inner_origin(self, tile):
        i, j = (tile - 1) % COLUMNS, (tile - 1) // COLUMNS
        return (self.origin[0] + GRID_LEFT + COLUMN_STEP * i + BEVEL,
                self.origin[1] + GRID_TOP + ROW_STEP * j + BEVEL)

    def start(self, name, width):
        self.start_program(f"{name}.log")
        self.wait_for_window(width)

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

    def steps(self):
        return [self.first_run, self.wait_for_drawn_backs, self.play, self.full_screen_and_back,
                self.close_and_check, self.second_run]


if __name__ == "__main__":
    sys.exit(Driver.main(__doc__, WATCHDOG))

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Velturine on its largest board end to end, under a real X server.

Usage: board_sizes_e2e.py EXECUTABLE ARTIFACT_DIR

One run with a private configuration: the Huge board chosen from the Game menu
with the keyboard, the window grown to six columns and six rows and whole on a
1024 x 768 screen, a whole game of eighteen pairs played by clicking tiles and
comparing their pixels, no record dialog at the win but a name asked for the
board's best times, confirmed with the prompt's "Best Times..." button, which
opens the Best Times dialog; after Alt+F4 the chosen board in the record file
and the entry in the best times file. A second run opens on the Huge board and
shows the Best Times dialog from the keyboard. With VELTURINE_E2E_ATSPI=1 the
program also runs on a private accessibility bus, and the second run reads the
entry in the dialog's table as a screen reader does.
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_bus import AccessibilityBus  # noqa: E402
from xsession import (Failure, GameDriver, TilePlay, expect_clean_exit,  # noqa: E402
                      settings_text, wait_for)

TITLE = "Velturine 1.0"
BLUE = (0, 0, 160)
COLUMNS, ROWS = 6, 6
TILES = COLUMNS * ROWS
CLIENT_WIDTH, CLIENT_HEIGHT = 542 + 136 * (COLUMNS - 4), 377 + 104 * (ROWS - 3)
SLACK = 15.0      # generous: a repaint under AddressSanitizer on a loaded machine is slow
WATCHDOG = 290
READ_BY_BUS = os.environ.get("VELTURINE_E2E_ATSPI") == "1"


class Driver(GameDriver, TilePlay):
    columns, tiles, slack = COLUMNS, TILES, SLACK
    label = "e2e board sizes"
    prefix = "velturine-boards-e2e-"
    screenshot = "boards-e2e-failure-screen.png"
    logs = ("run1.log", "run2.log", "at-spi-bus.log", "session-bus.log")
    client_size = (CLIENT_WIDTH, CLIENT_HEIGHT)

    def __init__(self, executable, artifacts):
        super().__init__(executable, artifacts)
        self.bus = None
        self.entry = None       # the finish's line in the best times file, split at tabs
        self.slips = None       # its slips, as the slips file beside it keeps them

    def start_bus(self):
        self.bus = AccessibilityBus(self.session, self.runtime)
        self.bus.start()

    def start(self, name="run1", width=542):
        extra = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"} if self.bus else {}
        self.start_program(f"{name}.log", self.game_env(**extra))
        self.wait_for_window(width)

    def choose_huge(self):
        self.activate()
        time.sleep(1.5)  # the first shuffle
        self.session.xdotool("key", "alt+g")
        time.sleep(0.5)
        self.session.xdotool("key", "h")

        def grown():
            self.check_alive()
            x, y, width, height = self.session.geometry(self.window)
            return (x, y, width, height) if width == CLIENT_WIDTH and height > CLIENT_HEIGHT \
                else None
        x, y, width, height = wait_for("the window to grow to six columns and six rows", grown,
                                       SLACK, 0.05)
        # Centred again by its frame, the window lies whole on the screen.
        def on_screen():
            left, top, right, bottom = self.session.frame(self.window)
            return (left, top, right, bottom) if left >= 0 and top >= 0 and \
                right <= self.session.width and bottom <= self.session.height else None
        frame = wait_for("the grown window whole on the 1024 x 768 screen", on_screen, SLACK, 0.05)
        self.place_client()
        self.note(f"Huge board: client {CLIENT_WIDTH}x{CLIENT_HEIGHT} below the menu, "
                  f"frame {frame}")

    def play(self):
        pairs, nonpairs = self.play_whole_game()
        self.note(f"game played: {pairs} pairs found with {nonpairs} non-pairs turned back")

    def after_the_win(self):
        # Another board than the classic one has no record to beat, but the
        # finish enters its empty table of best times: a name is asked.
        prompt = wait_for("a prompt for the best times' name",
                          lambda: self.check_alive() or self.session.windows("Best Times"), SLACK,
                          0.05)[0]
        self.session.xdotool("windowactivate", "--sync", prompt)
        self.session.xdotool("type", "--delay", "30", "Ana Maria")
        # "Best Times..." confirms the name as OK does, then shows the table.
        # (xdotool matches titles without regard to case: the prompt is told
        # from the dialog by its window.)
        self.session.xdotool("key", "alt+t")
        wait_for("the prompt to close", lambda: prompt not in self.session.windows("Best Times"),
                 SLACK, 0.05)
        dialog = wait_for("the Best Times dialog after the prompt",
                          lambda: self.check_alive() or self.session.windows("Best Times"),
                          SLACK, 0.05)[0]
        self.session.xdotool("windowactivate", "--sync", dialog)
        self.session.xdotool("key", "Escape")
        wait_for("the Best Times dialog to close", lambda: not self.session.windows("Best Times"),
                 SLACK, 0.05)
        wait_for("the blink of the win to end on dark blue",
                 lambda: self.grab().pixel(self.origin[0] + 2, self.origin[1] + 2) == BLUE, SLACK)
        time.sleep(1.0)
        for title in ("Information", "Top score"):
            if self.session.windows(title):
                raise Failure(f"a dialog {title!r} opened after a win on the Huge board")
        image = self.grab()
        for tile in range(1, TILES + 1):
            if self.inner(image, tile) == self.back:
                raise Failure(f"tile {tile} shows the back after the win")
        self.activate()
        self.session.xdotool("key", "alt+F4")
        expect_clean_exit(self.process, 30)
        text = settings_text(self.config)
        if not text.startswith("[Game]\nBoard=6x6\n[TFprincipal]\n"):
            raise Failure(f"the chosen board is not in velturine.ini:\n{text}")
        with open(os.path.join(self.data, "velturine", "best-times.txt"), encoding="utf-8") as f:
            times = f.read()
        entries = [line.split("\t") for line in times.splitlines()
                   if line.startswith("best\t") and line.endswith("\tAna Maria")]
        if len(entries) != 1:
            raise Failure(f"no one entry of Ana Maria in the best times file:\n{times}")
        self.entry = entries[0]
        self.note(f"best times entry: {self.entry}")
        # The finish's slips are kept beside it, with its time, moves, date and name.
        with open(os.path.join(self.data, "velturine", "best-times-slips.txt"),
                  encoding="utf-8") as f:
            kept = f.read()
        _, seconds, moves, _, date, name = self.entry
        slips = [line.split("\t")[3] for line in kept.splitlines()
                 if line.split("\t")[:3] == ["best", seconds, moves] and
                 line.endswith(f"\t{date}\t{name}")]
        if len(slips) != 1:
            raise Failure(f"no one entry of Ana Maria in the slips file:\n{kept}")
        self.slips = slips[0]

    def second_run(self):
        self.start("run2", CLIENT_WIDTH)
        self.activate()
        self.session.xdotool("key", "alt+g")
        time.sleep(0.5)
        self.session.xdotool("key", "t")
        dialog = wait_for("the Best Times dialog", lambda: self.check_alive() or
                          self.session.windows("Best Times"), SLACK, 0.05)[0]
        if self.bus:
            self.read_entry_in_dialog()
        self.session.xdotool("windowactivate", "--sync", dialog)
        self.session.xdotool("key", "Escape")
        wait_for("the Best Times dialog to close", lambda: not self.session.windows("Best Times"),
                 SLACK, 0.05)
        self.activate()
        self.session.xdotool("key", "alt+F4")
        if self.process.wait(30) != 0:
            raise Failure("run2: the program ended with an error")

    def read_entry_in_dialog(self):
        """Finds the finish's entry in the Best Times dialog's table, over the bus."""
        atspi = self.bus.pyatspi

        def table():
            self.bus.pump()
            self.check_alive()
            found = self.bus.find_frame(TITLE)
            dialog = found and self.bus.dialog(found[0], "Best Times")
            if not dialog:
                return None
            tables = [n for n in self.bus.descendants(dialog) if n.getRole() == atspi.ROLE_TABLE]
            return tables[0] if tables else None
        rows = self.bus.table_rows(wait_for("the Best Times dialog's table on the bus", table,
                                            SLACK, 0.05))
        _, seconds, moves, pictures, date, name = self.entry
        minutes, rest = divmod(int(seconds), 60)
        time_text = f"{minutes:02d}:{rest:02d}" if minutes else f"{rest:02d} seconds"
        expected = ["1", name, time_text, moves, pictures, date, self.slips]
        if rows != [expected]:
            raise Failure(f"the Best Times dialog reads {rows}, not the one entry {expected}")
        self.note(f"the Best Times dialog reads {rows}")

    def steps(self):
        return ([self.start_bus] if READ_BY_BUS else []) + [
            self.start, self.choose_huge, self.wait_for_drawn_backs, self.play,
            self.after_the_win, self.second_run]


if __name__ == "__main__":
    sys.exit(Driver.main(__doc__, WATCHDOG))

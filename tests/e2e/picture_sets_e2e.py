#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Chooses a player's own picture set in the real program, with the keyboard.

Usage: picture_sets_e2e.py EXECUTABLE ARTIFACT_DIR

A folder of eight solid-colour pictures lies in the player's data folder. The
first run opens the Pictures menu with Alt+P, walks to the folder's entry with
the arrow keys and chooses it with Enter; the shuffle that follows must lay
backs of those colours, and a turned tile must show one of them. The choice
is then remembered: a second run deals from the same folder at once. On
failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, expect_clean_exit, game_env, report_failure,  # noqa: E402
                      run_in_session, script_main, settings_text, wait_for,
                      write_solid_png)

TITLE = "Velturine 1.0"
BLUE = (0, 0, 160)
# Eight colours far from the window's blue, black, white, the bevel's grey
# and the blink's yellow, and far from each other.
COLOURS = [(200, 30, 30), (30, 170, 30), (230, 130, 20), (150, 40, 190),
           (20, 170, 170), (240, 120, 190), (120, 80, 30), (110, 140, 250)]
FOLDER = "Colours"
SHUFFLE = 1.0    # ten deals, 100 ms apart
SLACK = 5.0      # wide: under AddressSanitizer a repaint can take long
WATCHDOG = 170


def tile_centre(origin, tile):
    """Screen point at the middle of tile 1..12's picture."""
    i, j = (tile - 1) % 4, (tile - 1) // 4
    return (origin[0] + 8 + 136 * i + 3 + 54, origin[1] + 16 + 104 * j + 3 + 39)


def close_to(a, b, tolerance=6):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def set_colour(rgb):
    """Index of the folder's colour that rgb shows, or None."""
    for index, colour in enumerate(COLOURS):
        if close_to(rgb, colour):
            return index
    return None


class Driver:
    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-pictures-e2e-")
        self.session = None
        self.process = None

    def note(self, text):
        print(text, flush=True)

    def start(self, name):
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = game_env(self.session, os.path.join(self.workdir, "config"),
                       os.path.join(self.workdir, "data"), runtime,
                       os.path.join(self.workdir, "system-data"))
        self.process = self.session.start([self.executable], env, f"{name}.log")
        window = wait_for("the main window", lambda: self.alive() and self.session.windows(TITLE),
                          SLACK * 2, 0.05)[0]
        self.session.xdotool("windowactivate", "--sync", window)
        x, y, _, _ = self.session.geometry(window)
        # The client area is the blue below the menu bar.
        origin = wait_for("the blue client area", lambda: self.find_client(x, y), SLACK, 0.05)
        return window, origin

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with code {self.process.returncode}")
        return True

    def find_client(self, x, y):
        image = self.session.x.grab()
        for dy in range(0, 80):
            if image.pixel(x, y + dy) == BLUE:
                return (x, y + dy)
        return None

    def backs(self, origin):
        """The colour index all twelve tiles show, or None when they differ or are not
        pictures of the folder."""
        image = self.session.x.grab()
        seen = {set_colour(image.pixel(*tile_centre(origin, t))) for t in range(1, 13)}
        if len(seen) == 1 and None not in seen:
            return seen.pop()
        return None

    def quit(self, window):
        self.session.xdotool("windowactivate", "--sync", window)
        self.session.xdotool("key", "--clearmodifiers", "alt+F4")
        expect_clean_exit(self.process, SLACK)

    def first_run(self):
        window, origin = self.start("run1")
        time.sleep(SHUFFLE + 0.3)
        if self.backs(origin) is not None:
            raise Failure("run1: the game's own set already shows the folder's colours")
        # Alt+P opens Pictures on its first entry, the game's own set; below it the
        # two other shipped sets and a separator, then the player's folder.
        self.session.xdotool("key", "--clearmodifiers", "alt+p")
        # The drop-down covers the client area's top below its title, right of
        # File and Game; keys sent before it is open would go to the window instead.
        probe = (origin[0] + 150, origin[1] + 5)
        wait_for("the Pictures menu to open",
                 lambda: self.session.x.grab(probe[0], probe[1], 1, 1).pixel(*probe) != BLUE,
                 SLACK, 0.02)
        for _ in range(3):
            self.session.xdotool("key", "Down")
            time.sleep(0.05)
        chosen = time.monotonic()
        self.session.xdotool("key", "Return")
        back = wait_for("backs from the player's folder",
                        lambda: self.backs(origin) is not None, SHUFFLE + SLACK, 0.02)
        self.note(f"run1: the first back of the folder after {time.monotonic() - chosen:.2f} s")
        time.sleep(SHUFFLE + 0.3)
        back = self.backs(origin)
        if back is None:
            raise Failure("run1: after the shuffle the tiles show no common back of the folder")
        point = tile_centre(origin, 5)
        self.session.xdotool("mousemove", "--sync", *point)
        self.session.xdotool("click", "1")
        def turned():
            # A colour index, 0 included, in a tuple: wait_for waits for a true result.
            c = set_colour(self.session.x.grab().pixel(*point))
            return (c,) if c is not None and c != back else None

        (face,) = wait_for("tile 5 turned face up", turned, SLACK, 0.02)
        self.note(f"run1: tile 5 shows picture {face} of the folder over back {back}")
        self.quit(window)
        text = settings_text(os.path.join(self.workdir, "config"))
        folder = os.path.join(self.workdir, "data", "velturine", "pictures", FOLDER)
        if f"[Pictures]\nSet={folder}\n" not in text:
            raise Failure(f"run1: the choice is not in velturine.ini:\n{text}")

    def second_run(self):
        window, origin = self.start("run2")
        wait_for("backs from the remembered folder", lambda: self.backs(origin) is not None,
                 SHUFFLE + SLACK, 0.02)
        self.note("run2: the remembered folder deals from the start")
        self.quit(window)

    def write_folder(self):
        folder = os.path.join(self.workdir, "data", "velturine", "pictures", FOLDER)
        os.makedirs(folder)
        for i, colour in enumerate(COLOURS):
            write_solid_png(os.path.join(folder, f"colour {i}.png"), 160, 120, colour)

    def run(self):
        return run_in_session(self, "e2e pictures",
                              [self.write_folder, self.first_run, self.second_run])

    def report_failure(self, failure):
        report_failure(failure, self.session, self.artifacts, "pictures-e2e-failure-screen.png",
                       [os.path.join(self.workdir, name) for name in ("run1.log", "run2.log")])


def main():
    return script_main(__doc__, WATCHDOG, lambda executable, artifacts: Driver(executable, artifacts).run())


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays with pictures dropped straight into the player's folder, on a desktop
that cannot open folders.

Usage: pictures_folder_e2e.py EXECUTABLE ARTIFACT_DIR

The game runs with a private data folder that has no pictures folder yet, and
with no program on its PATH that could open one (no xdg-open, no file
manager). Pictures -> Open Pictures Folder, chosen with the keyboard, must
create the folder and name it in the "Pictures Folder" dialog instead of
failing silently. Eight pictures of different sizes and formats, one of them
named in Latin-1, are then put straight into the folder; the Pictures menu, opened again, offers them as
"My Pictures", and a whole game is played with them: every face is one of the
dropped pictures, the win asks for the record's name, and the choice is kept
in velturine.ini. On failure, a screenshot and the program's output are left
in ARTIFACT_DIR.
"""

import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, GameDriver, TilePlay, expect_clean_exit,  # noqa: E402
                      settings_text, solid_png, wait_for)

FOLDER_DIALOG = "Pictures Folder"
BLUE = (0, 0, 160)
TILES = 12
CLIENT_WIDTH, CLIENT_HEIGHT = 542, 377
# Eight colours far from the window's blue, black, white, the bevel's grey
# and the blink's yellow, and far from each other.
COLOURS = [(200, 30, 30), (30, 170, 30), (230, 130, 20), (150, 40, 190),
           (20, 170, 170), (240, 120, 190), (120, 80, 30), (110, 140, 250)]
SLACK = 15.0      # generous: a repaint under AddressSanitizer on a loaded machine is slow
WATCHDOG = 230


def ppm(width, height, rgb):
    return b"P6\n%d %d\n255\n" % (width, height) + bytes(rgb) * (width * height)


def bmp(width, height, rgb):
    """A 24-bit BMP, rows bottom up, each padded to four bytes."""
    stride = (3 * width + 3) & ~3
    row = bytes(reversed(rgb)) * width + b"\0" * (stride - 3 * width)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


# What a player's camera folder might hold: landscape and portrait, large and
# small, in three formats, one named in Latin-1 by an older system.
PICTURES = [(b"IMG_0001.png", solid_png, 1200, 800), (b"IMG_0002.png", solid_png, 600, 900),
            (b"holiday beach.ppm", ppm, 400, 300), (b"Jos\xe9.bmp", bmp, 250, 180),
            (b"IMG_0010.png", solid_png, 160, 120), (b"portrait.bmp", bmp, 300, 500),
            (b"sunset.ppm", ppm, 800, 450), (b"tiny.png", solid_png, 60, 40)]


def colour_of(rgb):
    """Index of the dropped picture whose colour rgb shows, or None."""
    for index, colour in enumerate(COLOURS):
        if all(abs(p - q) <= 6 for p, q in zip(rgb, colour)):
            return index
    return None


class Driver(GameDriver, TilePlay):
    columns, tiles, slack = 4, TILES, SLACK
    label = "e2e pictures folder"
    prefix = "velturine-folder-e2e-"
    screenshot = "folder-e2e-failure-screen.png"
    logs = ("run.log",)
    client_size = (CLIENT_WIDTH, CLIENT_HEIGHT)

    def __init__(self, executable, artifacts):
        super().__init__(executable, artifacts)
        self.folder = os.path.join(self.data, "velturine", "pictures")
        # The game's PATH: an empty folder, so no program can open a folder.
        self.bin = os.path.join(self.workdir, "bin")
        for path in (self.data, self.bin):
            os.mkdir(path)
        self.back = None

    def start(self):
        env = self.game_env(system_data=os.path.join(self.workdir, "system-data"), PATH=self.bin)
        env.pop("XDG_CURRENT_DESKTOP", None)
        self.start_program("run.log", env)
        self.wait_for_window(CLIENT_WIDTH)
        self.place_client()

    def choose_from_pictures_menu(self, downs, last_key="Return"):
        """Alt+P opens Pictures on its first entry; `downs` arrow keys walk
        to the wanted one, which Enter chooses (or `last_key` does)."""
        self.activate(self.window)
        self.session.xdotool("key", "--clearmodifiers", "alt+p")
        # The drop-down covers the client area's top right of File and Game.
        probe = (self.origin[0] + 150, self.origin[1] + 5)
        wait_for("the Pictures menu to open",
                 lambda: self.session.x.grab(probe[0], probe[1], 1, 1).pixel(*probe) != BLUE,
                 SLACK, 0.02)
        for _ in range(downs):
            self.session.xdotool("key", "Down")
            time.sleep(0.05)
        self.session.xdotool("key", last_key)

    def open_the_folder(self):
        time.sleep(1.5)  # the first shuffle
        if os.path.exists(self.folder):
            raise Failure("the pictures folder exists before the player asked for it")
        # Photos, Animals, Food, then Open Pictures Folder below a separator.
        self.choose_from_pictures_menu(3)
        dialog = wait_for(f"the {FOLDER_DIALOG!r} dialog", lambda: self.check_alive() or
                          self.session.windows(FOLDER_DIALOG), SLACK, 0.05)
        if len(dialog) != 1:
            raise Failure(f"{len(dialog)} dialogs titled {FOLDER_DIALOG!r}")
        if not os.path.isdir(self.folder):
            raise Failure(f"the dialog is open but {self.folder} was not created")
        with open(os.path.join(self.workdir, "run.log"), errors="replace") as f:
            self.note("program output so far: " + (f.read().strip() or "(none)"))
        self.activate(dialog[0])
        self.session.xdotool("key", "Return")
        wait_for("the dialog to close", lambda: not self.session.windows(FOLDER_DIALOG),
                 SLACK, 0.05)
        self.note("Open Pictures Folder: no handler, the dialog named the folder")

    def drop_pictures(self):
        for (name, write, width, height), colour in zip(PICTURES, COLOURS):
            with open(os.path.join(os.fsencode(self.folder), name), "wb") as f:
                f.write(write(width, height, colour))

    def choose_my_pictures(self):
        # The menu lists what the folders held when it last counted them and
        # counts them again as it opens: a first look starts the count.
        self.choose_from_pictures_menu(0, "Escape")
        time.sleep(2.0)
        # Photos, Animals, Food, then My Pictures below a separator.
        self.choose_from_pictures_menu(3)
        # The shuffle of the new set ends on one common back of the folder.
        self.wait_for_common_back(
            "the shuffle to end on a back of the dropped pictures",
            lambda image: colour_of(self.centre_colour(image, 1)) is not None)

    def turn(self, tile):
        face = super().turn(tile)
        if colour_of(self.centre_colour(self.grab(), tile)) is None:
            raise Failure(f"tile {tile} turned up a picture that is not one of the folder's")
        return face

    def play(self):
        pairs, _ = self.play_whole_game()
        self.note(f"a whole game played with the dropped pictures: {pairs} pairs")

    def after_the_win(self):
        # The first win on the classic board is a new record: the information
        # box, then the name prompt.
        info = wait_for("the new-record information box", lambda: self.check_alive() or
                        self.session.windows("Information"), SLACK, 0.05)[0]
        self.activate(info)
        self.session.xdotool("key", "Return")
        prompt = wait_for("the name prompt", lambda: self.check_alive() or
                          self.session.windows("Top score"), SLACK, 0.05)[0]
        self.activate(prompt)
        self.session.xdotool("type", "--delay", "30", "Ana")
        self.session.xdotool("key", "Return")
        wait_for("the prompt to close", lambda: not self.session.windows("Top score"), SLACK, 0.05)
        self.activate(self.window)
        self.session.xdotool("key", "alt+F4")
        expect_clean_exit(self.process, 30)
        text = settings_text(self.config)
        if f"[Pictures]\nSet={self.folder}\n" not in text:
            raise Failure(f"My Pictures is not the choice kept in velturine.ini:\n{text}")

    def steps(self):
        return [self.start, self.open_the_folder, self.drop_pictures, self.choose_my_pictures,
                self.play, self.after_the_win]


if __name__ == "__main__":
    sys.exit(Driver.main(__doc__, WATCHDOG))

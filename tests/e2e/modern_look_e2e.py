#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Velturine in its modern look end to end, under a real X server.

Usage: modern_look_e2e.py EXECUTABLE ARTIFACT_DIR

One run with a private configuration: Settings > Modern Look turned on with
the keyboard, the board on the look's table with the game's card back (its
smiling mark in the middle) on every face-down tile, a tile seen part-way
through its turn, then pairs found by clicking tiles and comparing their
pixels, each found pair set aside with its check mark while the rest stay
card backs. After Alt+F4 the setting is in the record file's [Settings].
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, GameDriver, TilePlay, expect_clean_exit,  # noqa: E402
                      settings_text, wait_for)

COLUMNS, TILES = 4, 12
CLIENT_WIDTH, CLIENT_HEIGHT = 542, 377
# The look's colours, light and dark: the table, the mark, the check's badge.
TABLES = {(0xed, 0xf0, 0xf4), (0x1c, 0x21, 0x28)}
MARK = (0xff, 0xd5, 0x4a)
BADGES = {(0x1e, 0x7d, 0x32), (0x1b, 0x6e, 0x2c)}
SLACK = 15.0
WATCHDOG = 170
PAIRS_PLAYED = 5  # the sixth would open the record's dialogs


class Driver(GameDriver, TilePlay):
    columns, tiles, slack = COLUMNS, TILES, SLACK
    label = "e2e modern look"
    prefix = "velturine-modern-e2e-"
    screenshot = "modern-e2e-failure-screen.png"
    logs = ("run1.log",)
    client_size = (CLIENT_WIDTH, CLIENT_HEIGHT)

    def start(self):
        self.start_program("run1.log")
        self.wait_for_window(CLIENT_WIDTH)
        self.place_client()

    def table(self, image):
        return image.pixel(self.origin[0] + 2, self.origin[1] + 2)

    def turn_on(self):
        self.activate()
        time.sleep(1.5)  # the first shuffle
        self.session.xdotool("key", "alt+s")
        time.sleep(0.5)
        self.session.xdotool("key", "m")
        colour = wait_for("the board on the modern look's table",
                          lambda: (lambda c: c if c in TABLES else None)(self.table(self.grab())),
                          SLACK, 0.05)
        self.note(f"table colour {colour}")

    def see_card_backs(self):
        self.wait_for_common_back("one card back on every tile")
        image = self.grab()
        for tile in range(1, TILES + 1):
            if self.centre_colour(image, tile) != MARK:
                raise Failure(f"tile {tile} does not show the card back's mark in its middle")
        x, y = self.inner_origin(1)
        if image.pixel(x, y) not in TABLES:
            raise Failure("the card back has no rounded corner on the table")

    def see_a_turn(self):
        """Catches a tile part-way through its turn: neither its back nor its face."""
        for attempt in range(6):
            tile = 1 + attempt
            x, y = self.inner_origin(tile)
            self.session.xdotool("mousemove", x + self.INNER_WIDTH // 2,
                                 y + self.INNER_HEIGHT // 2, "click", "1")
            seen = []
            started = time.monotonic()
            while time.monotonic() - started < 0.4:
                seen.append(self.inner(self.grab(), tile))
            face = self.steady_face(tile)
            between = [s for s in seen if s != self.back and s != face]
            # Turned back down, for the game to come.
            self.session.xdotool("click", "1")
            wait_for(f"tile {tile} face down again",
                     lambda: self.inner(self.grab(), tile) == self.back, SLACK)
            time.sleep(0.6)  # the next click on it is no double click
            if between:
                self.note(f"tile {tile} seen in {len(between)} of {len(seen)} images mid-turn")
                return
        raise Failure("no tile was ever seen part-way through its turn")

    def steady_face(self, tile):
        """The face of a turned tile, once its turn has ended: the same in
        images taken over more than seven of its frames, and a turn's time
        after the click (a pair that is not one turns back after 0.5 s)."""
        clicked = time.monotonic()
        since = [None, 0.0]

        def steady():
            image = self.grab()
            inner = self.inner(image, tile)
            if inner == self.back or inner != since[0]:
                since[0], since[1] = inner, image.taken
                return None
            return inner if image.taken - since[1] >= 0.12 and image.taken - clicked >= 0.2 \
                else None
        return wait_for(f"tile {tile} to end its turn face up", steady, SLACK)

    def turn(self, tile):
        x, y = self.inner_origin(tile)
        self.session.xdotool("mousemove", x + self.INNER_WIDTH // 2, y + self.INNER_HEIGHT // 2,
                             "click", "1")
        return self.steady_face(tile)

    def badge(self, image, tile):
        x, y = self.inner_origin(tile)
        r = max(6.0, min(self.INNER_WIDTH, self.INNER_HEIGHT) * 0.15)
        return image.pixel(x + int(self.INNER_WIDTH - r * 1.3 + r * 0.6), y + int(r * 1.3 - r * 0.6))

    def play(self):
        faces = {}
        found = []
        while len(found) < 2 * PAIRS_PLAYED:
            known = next(((a, b) for a in faces for b in faces if a < b and faces[a] == faces[b]),
                         None)
            if known:
                first, second = known
                self.turn(first)
            else:
                first = next(t for t in range(1, TILES + 1) if t not in faces and t not in found)
                faces[first] = self.turn(first)
                partner = [t for t, f in faces.items() if t != first and f == faces[first]]
                second = partner[0] if partner else next(
                    t for t in range(1, TILES + 1) if t not in faces and t not in found)
            faces[second] = self.turn(second)
            if faces[first] == faces[second]:
                found += [first, second]
                del faces[first], faces[second]
                wait_for(f"tiles {first} and {second} set aside with their check mark",
                         lambda: all(self.badge(self.grab(), t) in BADGES
                                     for t in (first, second)), SLACK)
            else:
                wait_for(f"tiles {first} and {second} to turn face down again",
                         lambda: all(self.inner(self.grab(), t) == self.back
                                     for t in (first, second)), SLACK)
        image = self.grab()
        for tile in range(1, TILES + 1):
            if tile not in found and self.inner(image, tile) != self.back:
                raise Failure(f"tile {tile}, still in play, shows no card back")
            if tile in found and self.badge(image, tile) not in BADGES:
                raise Failure(f"found tile {tile} is not set aside")
        self.note(f"{PAIRS_PLAYED} pairs found and set aside")

    def close(self):
        self.activate()
        self.session.xdotool("key", "alt+F4")
        expect_clean_exit(self.process, 30)
        text = settings_text(self.config)
        if "[Settings]\nModernLook=1\n" not in text:
            raise Failure(f"the modern look is not kept in velturine.ini:\n{text}")

    def steps(self):
        return [self.start, self.turn_on, self.see_card_backs, self.see_a_turn, self.play,
                self.close]


if __name__ == "__main__":
    sys.exit(Driver.main(__doc__, WATCHDOG))

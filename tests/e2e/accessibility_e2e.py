#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Velturine end to end as a screen reader would, over the real
accessibility bus, under a real X server.

Usage: accessibility_e2e.py EXECUTABLE ARTIFACT_DIR

On a private D-Bus session bus with the accessibility bus on it, and with a
private configuration: the program's window is found on the accessibility
desktop, its twelve tiles by role and name, and its clock; a whole game is
played through the tiles' Press action alone, the pictures learnt from their
descriptions; the clock is read by its name while it runs and after the win,
when it stands still; the status note's name changes announce every pair found
and the finish. The new record's two dialogs are confirmed by pressing OK, and
the Quit button ends the program with code 0: no mouse and no keyboard, the
bus alone.
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_bus import BusDriver  # noqa: E402
from xsession import Failure  # noqa: E402

TITLE = "Velturine 1.0"
COLUMNS, ROWS = 4, 3
PLACES = [f"Row {r}, column {c}" for r in range(1, ROWS + 1) for c in range(1, COLUMNS + 1)]
CLOCK = re.compile(r"\d\d seconds")
SHUFFLE = 3.0     # the first shuffle lasts about a second
WATCHDOG = 230    # within the test's own limit of 240

pyatspi = None    # imported once the accessibility bus runs: importing it connects


class Driver(BusDriver):
    label = "e2e accessibility"
    prefix = "velturine-a11y-e2e-"
    screenshot = "a11y-e2e-failure-screen.png"

    def __init__(self, executable, artifacts):
        super().__init__(executable, artifacts)
        self.tiles = {}
        self.clock = None
        self.matched = []       # the pictures of the pairs found, in order
        self.moves = 0
        self.clock_readings = []
        self.stopped = None     # the clock's reading after the win

    def idle(self, seconds):
        """Waits, taking the events as they come."""
        self.bus.idle(seconds, self.check_alive)

    def start_bus(self):
        """A private session bus, and the accessibility bus on it."""
        global pyatspi
        super().start_bus()
        pyatspi = self.bus.pyatspi

    def start(self):
        super().start()
        self.note(f"found the frame {TITLE!r} on the accessibility desktop")

    def descendants(self, node):
        return self.bus.descendants(node)

    def find_controls(self):
        buttons, labels = {}, []
        for node in self.descendants(self.frame):
            role = node.getRole()
            if role == pyatspi.ROLE_PUSH_BUTTON and node.name in PLACES:
                buttons.setdefault(node.name, []).append(node)
            elif role == pyatspi.ROLE_LABEL:
                labels.append(node)
        missing = [p for p in PLACES if p not in buttons]
        doubled = [p for p in PLACES if len(buttons.get(p, ())) > 1]
        if missing or doubled:
            raise Failure(f"expected one push button for each of {PLACES}; missing: {missing}, "
                          f"more than one: {doubled}")
        self.tiles = {place: buttons[place][0] for place in PLACES}
        clocks = [label for label in labels if label.description == "Elapsed time"]
        if len(clocks) != 1:
            raise Failure(f"expected one label described 'Elapsed time', found "
                          f"{[(label.name, label.description) for label in labels]}")
        self.clock = clocks[0]
        if self.clock.name != "00 seconds":
            raise Failure(f"the clock reads {self.clock.name!r} before the game, not '00 seconds'")

        def all_face_down():
            return all(d == "face down" for d in self.descriptions().values())
        try:
            self.wait("all twelve tiles described 'face down' after the first deal",
                      all_face_down)
        except Failure as failure:
            raise Failure(f"{failure}; seen: {self.descriptions()}")
        # The deals that follow say nothing new: the shuffle, ten deals 100 ms
        # apart, is over well within this wait, and the tiles stay face down.
        self.idle(SHUFFLE)
        if not all_face_down():
            raise Failure(f"a tile left 'face down' during the shuffle: {self.descriptions()}")

    def descriptions(self):
        return {place: tile.description for place, tile in self.tiles.items()}

    def press(self, place):
        """Presses a tile through its action and returns the picture it shows."""
        tile = self.tiles[place]
        self.press_action(tile, f"{place} ({tile.description!r})")

        def face():
            m = re.fullmatch(r"(?:face up|matched): (.+)", tile.description)
            return m.group(1) if m else None
        try:
            return self.wait(f"{place} to be described 'face up: <picture>' once pressed", face)
        except Failure as failure:
            raise Failure(f"{failure}; it reads {tile.description!r}")

    def judged(self, first, second, pair, picture):
        want = f"matched: {picture}" if pair else "face down"
        try:
            self.wait(f"{first} and {second} to read {want!r} once judged",
                      lambda: all(self.tiles[t].description == want for t in (first, second)))
        except Failure as failure:
            raise Failure(f"{failure}; they read {self.tiles[first].description!r} and "
                          f"{self.tiles[second].description!r}")
        if pair:
            for place in (first, second):
                offered = self.tiles[place].queryAction().nActions
                if offered:
                    raise Failure(f"the matched tile {place} still offers {offered} actions")
        self.clock_readings.append(self.clock.name)

    def play(self):
        """A whole game with a perfect memory of the pictures read."""
        pictures = {}
        unmatched = list(PLACES)
        while unmatched:
            known = next(((a, b) for a in pictures for b in pictures
                          if a < b and pictures[a] == pictures[b]), None)
            if known:
                first, second = known
                self.press(first)
            else:
                first = next(t for t in unmatched if t not in pictures)
                pictures[first] = self.press(first)
                partner = [t for t, p in pictures.items() if t != first and p == pictures[first]]
                second = partner[0] if partner else next(t for t in unmatched
                                                         if t not in pictures)
            pictures[second] = self.press(second)
            self.moves += 1
            pair = pictures[first] == pictures[second]
            self.judged(first, second, pair, pictures[second])
            if pair:
                self.matched.append(pictures[first])
                unmatched.remove(first)
                unmatched.remove(second)
                del pictures[first], pictures[second]
        if len(self.matched) != len(PLACES) // 2:
            raise Failure(f"found {len(self.matched)} pairs instead of {len(PLACES) // 2}")
        self.note(f"game played by the Press action: pairs {self.matched} in {self.moves} moves; "
                  f"the clock read {self.clock_readings}")

    def check_clock(self):
        odd = [r for r in self.clock_readings if not CLOCK.fullmatch(r)]
        if odd or all(r == "00 seconds" for r in self.clock_readings):
            raise Failure(f"expected the clock to read 'NN seconds' and to move from "
                          f"'00 seconds' during the game; it read {self.clock_readings}")
        stopped = self.clock.name
        self.idle(2.0)
        if self.clock.name != stopped:
            raise Failure(f"the clock went on after the win: {stopped!r}, then "
                          f"{self.clock.name!r} 2 s later")
        self.stopped = stopped
        self.note(f"the clock stood at {stopped!r} after the win")

    def press_action(self, node, what):
        self.bus.press(node, what)

    def dialog(self, title):
        return self.bus.dialog(self.app, title)

    def confirm(self, title, text):
        """Presses OK in the dialog `title`, which must say `text`, through the bus."""
        dialog = self.wait(f"a dialog {title!r} on the accessibility desktop",
                           lambda: self.dialog(title))
        nodes = list(self.descendants(dialog))
        texts = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
        if text not in texts:
            raise Failure(f"the dialog {title!r} does not say {text!r}; its labels: {texts}")
        ok = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"]
        if len(ok) != 1:
            raise Failure(f"the dialog {title!r} has {len(ok)} buttons named 'OK'")
        self.press_action(ok[0], f"OK in the dialog {title!r}")
        self.wait(f"the dialog {title!r} to close", lambda: not self.dialog(title))

    def after_the_win(self):
        seconds = int(self.stopped.split()[0])
        self.confirm("Information", f"New record {seconds} seconds.")
        self.confirm("Top score", "Player name")
        finished = (f"Finished in {self.stopped} with {self.moves} moves. "
                    f"New record {seconds} seconds")
        try:
            self.wait(f"the announcement {finished!r}", lambda: finished in self.names_heard)
        except Failure as failure:
            raise Failure(f"{failure}; heard {self.names_heard}")
        announced = [n for n in self.names_heard if n.startswith(("Pair found", "Finished"))]
        expected = [f"Pair found: {p}" for p in self.matched] + [finished]
        if announced != expected:
            raise Failure(f"expected the announcements {expected}; heard {announced}")
        self.note(f"announced: {announced}")

        # Quit closes the window as Alt+F4 would.
        quits = [n for n in self.descendants(self.frame)
                 if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Quit"]
        if len(quits) != 1:
            raise Failure(f"the window has {len(quits)} buttons named 'Quit'")
        self.press_action(quits[0], "the Quit button")
        try:
            code = self.process.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 30 s of pressing Quit")
        if code != 0:
            raise Failure(f"the program ended with code {code}")

    def steps(self):
        return [self.start_bus, self.start, self.find_controls, self.play, self.check_clock,
                self.after_the_win]


if __name__ == "__main__":
    sys.exit(Driver.main(__doc__, WATCHDOG))

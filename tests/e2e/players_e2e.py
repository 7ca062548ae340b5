#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Velturine with two players and against the computer, end to end,
under a real X server, reading the window over the accessibility bus.

Usage: players_e2e.py EXECUTABLE ARTIFACT_DIR

On a private D-Bus session bus with the accessibility bus on it, and with a
private configuration: "Two Players" is chosen from the Game menu's Players
submenu with the keyboard; a whole game is played by clicking the tiles with
the mouse (found by their places on the bus, the pictures learnt from their
descriptions), the turn passing on each miss as the scoreboard says, until the
result box says who won with how many pairs. Then "Against the Computer:
Easy": the person plays its turns by clicks, the computer its own by itself,
to the end and its result box. After Alt+F4 the choice is in velturine.ini and
the game in the results against the computer, beside the best times.
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_bus import BusDriver  # noqa: E402
from xsession import Failure, expect_clean_exit, settings_text  # noqa: E402

TITLE = "Velturine 1.0"
COLUMNS, ROWS = 4, 3
PLACES = [f"Row {r}, column {c}" for r in range(1, ROWS + 1) for c in range(1, COLUMNS + 1)]
PLACE_OF = re.compile(r"(.+), (\d+) pairs?(, to play)?")
WATCHDOG = 290

pyatspi = None


def pairs_text(count):
    return f"{count} pair" if count == 1 else f"{count} pairs"


def result_text(names, pairs):
    most = max(pairs)
    winners = [n for n, p in zip(names, pairs) if p == most]
    if len(winners) > 1:
        return f"A draw: {' and '.join(winners)}, {pairs_text(most)} each."
    text = f"{winners[0]} wins with {pairs_text(most)}."
    for name, count in zip(names, pairs):
        if name != winners[0]:
            text += f" {name}: {pairs_text(count)}."
    return text


class Driver(BusDriver):
    label = "e2e players"
    prefix = "velturine-players-e2e-"
    screenshot = "players-e2e-failure-screen.png"

    def __init__(self, executable, artifacts):
        super().__init__(executable, artifacts)
        self.tiles = {}

    def start_bus(self):
        global pyatspi
        super().start_bus()
        pyatspi = self.bus.pyatspi

    def start(self):
        super().start()
        self.wait_for_window()
        buttons = {}
        for node in self.bus.descendants(self.frame):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in PLACES:
                buttons[node.name] = node
        if sorted(buttons) != sorted(PLACES):
            raise Failure(f"expected the twelve tiles on the bus, found {sorted(buttons)}")
        self.tiles = buttons

    def scoreboard(self):
        """The scoreboard's places as a screen reader reads them: (name, pairs, to play)."""
        places = []
        for node in self.bus.descendants(self.frame):
            if node.getRole() == pyatspi.ROLE_LABEL:
                m = PLACE_OF.fullmatch(node.name or "")
                if m:
                    places.append((m.group(1), int(m.group(2)), bool(m.group(3))))
        return places

    def choose(self, key, names):
        """Chooses who plays from Game > Players with the keyboard."""
        want = [(names[0], 0, True)] + [(n, 0, False) for n in names[1:]]
        self.bus.idle(1.5, self.check_alive)  # the shuffle
        # A key pressed while the window manager still hands the focus over is
        # lost: the menu is closed and the keys are pressed again.
        for attempt in range(3):
            self.activate()
            self.session.xdotool("key", "alt+g")
            self.bus.idle(0.5, self.check_alive)
            self.session.xdotool("key", "y")
            self.bus.idle(0.5, self.check_alive)
            self.session.xdotool("key", key)
            try:
                self.wait(f"the scoreboard {want}", lambda: self.scoreboard() == want, 5)
                break
            except Failure as failure:
                if attempt == 2:
                    raise Failure(f"{failure}; it reads {self.scoreboard()}")
                self.note(f"the menu did not take the keys, again: {failure}")
                for _ in range(3):
                    self.session.xdotool("key", "Escape")
        self.wait("every tile face down",
                  lambda: all(t.description == "face down" for t in self.tiles.values()))
        self.bus.idle(1.5, self.check_alive)

    def descriptions(self):
        return {place: tile.description for place, tile in self.tiles.items()}

    def click(self, place):
        """Clicks a tile with the mouse and returns the picture it turns up."""
        tile = self.tiles[place]
        x, y, width, height = tile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.xdotool("mousemove", x + width // 2, y + height // 2, "click", "1")

        def face():
            m = re.fullmatch(r"face up: (.+)", tile.description)
            return m.group(1) if m else None
        try:
            return self.wait(f"{place} to turn face up once clicked", face)
        except Failure as failure:
            raise Failure(f"{failure}; it reads {tile.description!r}")

    def result_box(self, text):
        """Presses OK in the result box, which must say `text`."""
        def box():
            return self.bus.dialog(self.app, TITLE)

        def ready():
            # The box comes on the bus before its controls do.
            dialog = box()
            if not dialog:
                return None
            nodes = list(self.bus.descendants(dialog))
            labels = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name]
            ok = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"]
            return (labels, ok) if labels and len(ok) == 1 else None
        try:
            labels, ok = self.wait("the result box", ready, 60)
        except Failure as failure:
            raise Failure(f"{failure}; the scoreboard reads {self.scoreboard()}")
        if text not in labels:
            raise Failure(f"the result box does not say {text!r}; its labels: {labels}")
        self.bus.press(ok[0], "OK in the result box")
        self.wait("the result box to close", lambda: not box())
        self.note(f"result box: {text!r}")

    def my_turn(self, who):
        places = self.scoreboard()
        return any(name == who and turn for name, _, turn in places)

    def play_turn(self, pictures, unmatched):
        """One turn of a player with a perfect memory of the pictures seen;
        returns whether it found a pair."""
        known = next(((a, b) for a in pictures for b in pictures
                      if a < b and a in unmatched and b in unmatched
                      and pictures[a] == pictures[b]), None)
        if known:
            first, second = known
            self.click(first)
        else:
            first = next(t for t in unmatched if t not in pictures)
            pictures[first] = self.click(first)
            partner = [t for t, p in pictures.items()
                       if t != first and t in unmatched and p == pictures[first]]
            second = partner[0] if partner else next(
                (t for t in unmatched if t not in pictures and t != first),
                next(t for t in unmatched if t != first))
        pictures[second] = self.click(second)
        pair = pictures[first] == pictures[second]
        want = f"matched: {pictures[first]}" if pair else "face down"
        self.wait(f"{first} and {second} judged",
                  lambda: all(self.tiles[t].description == want for t in (first, second)))
        if pair:
            unmatched.remove(first)
            unmatched.remove(second)
        return pair

    def two_players(self):
        names = ["Player 1", "Player 2"]
        self.choose("t", names)
        pictures, unmatched = {}, list(PLACES)
        pairs, current = [0, 0], 0
        while unmatched:
            if not self.my_turn(names[current]):
                raise Failure(f"the scoreboard does not give {names[current]} the turn: "
                              f"{self.scoreboard()}")
            if self.play_turn(pictures, unmatched):
                pairs[current] += 1
            else:
                current = 1 - current
                heard = f"{names[current]}'s turn"
                self.wait(f"the announcement {heard!r}", lambda: heard in self.names_heard)
        self.result_box(result_text(names, pairs))
        found = [n for n in self.names_heard if n.endswith(" found a pair")]
        if len(found) != 6:
            raise Failure(f"expected six pairs announced with who found them, heard {found}")
        self.note(f"two players: {pairs}, announced {found}")

    def against_the_computer(self):
        names = ["Player 1", "Computer"]
        self.choose("e", names)
        pictures, unmatched = {}, list(PLACES)
        turns = [0, 0]
        finished = [False]

        def learn():
            # What is face up is in sight of the person too.
            for place, description in self.descriptions().items():
                m = re.fullmatch(r"(face up|matched): (.+)", description)
                if m:
                    pictures[place] = m.group(2)
                    if m.group(1) == "matched" and place in unmatched:
                        unmatched.remove(place)
            finished[0] = self.bus.dialog(self.app, TITLE) is not None
            return finished[0] or (self.my_turn("Player 1") and not any(
                d.startswith("face up") for d in self.descriptions().values()))
        while True:
            self.wait("the person's turn or the result", learn, 60)
            if finished[0]:
                break
            turns[0] += 1
            if not self.play_turn(pictures, unmatched):
                turns[1] += 1
        places = self.scoreboard()
        pairs = [p for _, p, _ in places]
        if [n for n, _, _ in places] != names or sum(pairs) != 6:
            raise Failure(f"the scoreboard at the end reads {places}")
        self.result_box(result_text(names, pairs))
        if "The computer's turn" not in self.names_heard:
            raise Failure("the computer's turn was never announced")
        self.note(f"against the computer: {pairs} after {turns[0]} turns of the person")

    def close(self):
        self.activate()
        self.session.xdotool("key", "alt+F4")
        expect_clean_exit(self.process, 30)
        text = settings_text(self.config)
        if "[Players]\nPlayers=Easy\n" not in text:
            raise Failure(f"the choice is not in velturine.ini:\n{text}")
        with open(os.path.join(self.data, "velturine", "computer-results.txt"),
                  encoding="utf-8") as f:
            results = f.read()
        if not re.fullmatch(r"Velturine results against the computer 1\n4x3 Easy 1 \d \d \d [WDL]\n",
                            results):
            raise Failure(f"the results against the computer read:\n{results}")
        if os.path.exists(os.path.join(self.data, "velturine", "best-times.txt")):
            raise Failure("games of two players reached the best times file")
        self.note(f"kept: {results.splitlines()[1]!r}")

    def steps(self):
        return [self.start_bus, self.start, self.two_players, self.against_the_computer,
                self.close]


if __name__ == "__main__":
    sys.exit(Driver.main(__doc__, WATCHDOG))

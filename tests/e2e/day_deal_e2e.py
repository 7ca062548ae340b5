#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the deal of the day end to end on faked dates, over the real
accessibility bus, under a real X server.

Usage: day_deal_e2e.py EXECUTABLE ARTIFACT_DIR

Three runs, each with its own settings and data, the program's clock set by
libfaketime: 2027-01-02 twice, then 2027-01-03. In each, Game → Deal of the
Day is chosen with the keyboard; the window's title must name the day's code;
the whole deal is learnt by playing it through the tiles' Press action with a
perfect memory; once the last pair is found, the line after the game must be
announced with its turns, the classic board's perfect-memory average and no
slips; the finish must go to the day's table in the best times file and its
slips to the slips file. The two runs of one date must meet the same deal,
picture for picture and place for place, the next day another.
On failure, a screenshot and the program's output are left in ARTIFACT_DIR.
"""

import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility_e2e  # noqa: E402
from accessibility_e2e import Driver  # noqa: E402
from xsession import Failure, run_in_session, script_main, wait_for  # noqa: E402

WATCHDOG = 400    # within the test's own limit of 420
PERFECT = "9.2"   # the classic board's six pairs, with perfect memory


class DayDriver(Driver):
    def __init__(self, executable, artifacts, date):
        super().__init__(executable, artifacts)
        self.date = date
        self.code = f"{date} 4x3"
        self.deal = {}   # every place's picture, as the game showed it

    def start(self):
        faketime = shutil.which("faketime")
        if not faketime:
            raise Failure("faketime is not installed (scripts/install-deps.sh test)")
        # The game's calendar is faked, its timers' monotonic clock is not.
        real = self.executable
        self.executable = faketime
        env_extra = {"FAKETIME_DONT_FAKE_MONOTONIC": "1"}
        asan = os.environ.get("ASAN_OPTIONS", "")
        env_extra["ASAN_OPTIONS"] = ":".join(filter(None, [asan, "verify_asan_link_order=0"]))
        original = self.session.start

        def start_faked(argv, env, log_name):
            return original([faketime, "-f", f"@{self.date} 10:00:00", real, *argv[1:]],
                            dict(env, **env_extra), log_name)
        self.session.start = start_faked
        try:
            super().start()
        finally:
            self.session.start = original
            self.executable = real

    def choose_the_day(self):
        """Game → Deal of the Day, through the menu item's action on the bus."""
        pyatspi = accessibility_e2e.pyatspi

        def item():
            found = [n for n in self.descendants(self.frame)
                     if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Deal of the Day"]
            return found[0] if found else None
        entry = self.wait("the menu item 'Deal of the Day' on the bus", item)
        action = entry.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.note(f"the menu item's actions: {names}")
        action.doAction(0)
        title = f"{accessibility_e2e.TITLE} · Deal of {self.code}"
        self.wait(f"the title {title!r}", lambda: self.frame.name == title)
        self.idle(accessibility_e2e.SHUFFLE)
        if any(d != "face down" for d in self.descriptions().values()):
            raise Failure(f"the day's deal does not start face down: {self.descriptions()}")
        self.note(f"the title reads {title!r}")

    def press(self, place):
        picture = super().press(place)
        self.deal[place] = picture
        return picture

    def after_the_win(self):
        seconds = int(self.stopped.split()[0])
        self.confirm("Information", f"New record {seconds} seconds.")
        self.confirm("Top score", "Player name")
        line = f"{self.moves} turns · perfect memory {PERFECT} · 0 slips"
        try:
            self.wait(f"the announcement {line!r}", lambda: line in self.names_heard)
        except Failure as failure:
            raise Failure(f"{failure}; heard {self.names_heard}")
        self.note(f"announced: {line!r}")
        quits = [n for n in self.descendants(self.frame)
                 if n.getRole() == accessibility_e2e.pyatspi.ROLE_PUSH_BUTTON and n.name == "Quit"]
        if len(quits) != 1:
            raise Failure(f"the window has {len(quits)} buttons named 'Quit'")
        self.press_action(quits[0], "the Quit button")
        if self.process.wait(30) != 0:
            raise Failure(f"the program ended with code {self.process.returncode}")

    def check_files(self):
        folder = os.path.join(self.data, "velturine")
        with open(os.path.join(folder, "best-times.txt"), encoding="utf-8") as f:
            times = f.read()
        table = f"[{self.date}.4x3]\nstarted\t1\nfinished\t1\n"
        if table not in times or "[4x3]" in times:
            raise Failure(f"the finish is not in the day's own table:\n{times}")
        with open(os.path.join(folder, "best-times-slips.txt"), encoding="utf-8") as f:
            slips = f.read()
        if f"[{self.date}.4x3]\ngames\t1\nslips\t0\n" not in slips:
            raise Failure(f"the day's slips are not kept:\n{slips}")

    def run(self):
        return run_in_session(self, f"e2e deal of {self.date}",
                              [self.start_bus, self.start, self.find_controls, self.choose_the_day,
                               self.play, self.check_clock, self.after_the_win, self.check_files])


def play_one(date, executable, artifacts):
    """One run on `date`; prints the deal it met as its last line."""
    driver = DayDriver(executable, artifacts, date)
    if driver.run() != 0:
        return 1
    print("DEAL " + json.dumps(sorted(driver.deal.items())), flush=True)
    return 0


def drive(executable, artifacts):
    # Each run in a process of its own: the bus's Python client connects once.
    deals = []
    for date in ("2027-01-02", "2027-01-02", "2027-01-03"):
        run = subprocess.run([sys.executable, os.path.abspath(__file__), "--date", date,
                              executable, artifacts], stdout=subprocess.PIPE, text=True)
        print(run.stdout, end="", flush=True)
        lines = [line for line in run.stdout.splitlines() if line.startswith("DEAL ")]
        if run.returncode != 0 or len(lines) != 1:
            print(f"FAILED: the run on {date} failed", file=sys.stderr)
            return 1
        deals.append(json.loads(lines[0][len("DEAL "):]))
    if deals[0] != deals[1]:
        print(f"FAILED: two runs on 2027-01-02 dealt differently:\n{deals[0]}\n{deals[1]}",
              file=sys.stderr)
        return 1
    if deals[0] == deals[2]:
        print("FAILED: 2027-01-03 dealt the board of 2027-01-02", file=sys.stderr)
        return 1
    print("the same deal twice on 2027-01-02, another on 2027-01-03", flush=True)
    return 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--date":
        date = sys.argv.pop(2)
        sys.argv.pop(1)
        return script_main(__doc__, WATCHDOG // 3,
                           lambda executable, artifacts: play_one(date, executable, artifacts))
    return script_main(__doc__, WATCHDOG, drive)


if __name__ == "__main__":
    sys.exit(main())

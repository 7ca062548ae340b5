#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Velturine end to end under a real X server, as a person would.

Usage: velturine_e2e.py EXECUTABLE ARTIFACT_DIR

Three runs of the real program against one private configuration directory:
  1. no record file: the window and its first frames, a whole game played by
     clicking tiles and comparing their pixels, a new record entered with the
     keyboard, Alt+F4, and the record file byte for byte;
  2. the record and the position come back: the top record box opens, the
     window sits where it was closed, and closing again writes the same file;
  3. an unwritable record file: closing shows the error box once, while the
     window is still there, the program ends and the file is unchanged.
On failure, screenshots and the program's output are left in ARTIFACT_DIR.
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, XSession, wait_for, script_main  # noqa: E402

TITLE = "Velturine 1.0"
BLUE = (0, 0, 160)
YELLOW = (255, 255, 0)
HIGHLIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
CLIENT_WIDTH, CLIENT_HEIGHT = 542, 377
PANEL_WIDTH, PANEL_HEIGHT = 115, 85
INNER_WIDTH, INNER_HEIGHT = 109, 79
TIEMPO = (136, 346, 129, 24)
PLAYER = "Ana Maria"
EVALUATION = 0.5   # a turn is judged this long after the second tile
EARLY = 0.05       # how much earlier than its interval a timer may be seen to fire
# Deadlines for things the program does "at once" or after its own timers; wide
# because under AddressSanitizer on a loaded machine a repaint can take long.
PROMPT = 10.0
SLACK = 5.0
CENTRED = 2      # pixels a centred window's frame may lie off the screen's centre
SETTLE = 3.0     # how long the window manager may take to frame a new window
WATCHDOG = 170


def panel_origin(tile):
    """Client coordinates of the frame panel of tile 1..12."""
    i, j = (tile - 1) % 4, (tile - 1) // 4
    return (8 + 136 * i, 16 + 104 * j)


class Board:
    """Reads the twelve tiles and the window's background from a screenshot."""

    def __init__(self, origin):
        self.x, self.y = origin  # screen position of the client area's top-left pixel

    def inner(self, image, tile):
        px, py = panel_origin(tile)
        return image.region(self.x + px + 3, self.y + py + 3, INNER_WIDTH, INNER_HEIGHT)

    def frames_drawn(self, image):
        """Whether all twelve raised frames are drawn: highlight at the top-left of each
        ring, shadow at its other three corners."""
        for tile in range(1, 13):
            px, py = panel_origin(tile)
            px, py = self.x + px, self.y + py
            for r in range(3):
                if image.pixel(px + r, py + r) != HIGHLIGHT:
                    return False
                for cx, cy in ((PANEL_WIDTH - 1 - r, r), (r, PANEL_HEIGHT - 1 - r),
                               (PANEL_WIDTH - 1 - r, PANEL_HEIGHT - 1 - r)):
                    if image.pixel(px + cx, py + cy) != SHADOW:
                        return False
        return True

    def state(self, image):
        """'black' (no tile holds a picture), 'backs' (all show one picture), or None."""
        if not self.frames_drawn(image):
            return None
        inners = [self.inner(image, t) for t in range(1, 13)]
        if all(inner.count(0) == len(inner) for inner in inners):
            return "black"
        if all(inner == inners[0] for inner in inners):
            return "backs"
        return None

    def background(self, image):
        return image.pixel(self.x + 2, self.y + 2)

    def click_point(self, tile):
        px, py = panel_origin(tile)
        return (self.x + px + 3 + INNER_WIDTH // 2, self.y + py + 3 + INNER_HEIGHT // 2)


class Run:
    """One run of the program under the session, with a private configuration."""

    def __init__(self, driver, name, config_home):
        self.driver = driver
        self.session = driver.session
        env = dict(self.session.env)
        env["XDG_CONFIG_HOME"] = config_home
        env["XDG_DATA_HOME"] = os.path.join(driver.workdir, "data")
        env["XDG_RUNTIME_DIR"] = driver.runtime_dir
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("QT_SCALE_FACTOR", None)
        self.started = time.monotonic()
        self.process = self.session.start([driver.executable], env, f"{name}.log")
        self.name = name
        self.window = None
        self.board = None

    def check_alive(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.name}: the program ended early with code "
                          f"{self.process.returncode}")

    def first_frames(self):
        """Watches the screen from the start: the window with black tiles (if caught),
        then common backs. Returns whether the black tiles were caught."""
        x = self.session.x
        seen_black = False

        def probe():
            nonlocal seen_black
            self.check_alive()
            image = x.grab()
            self.driver.last_image = image
            corner = image.find(BLUE)
            if corner is None:
                return None
            board = Board(corner)
            state = board.state(image)
            if state is None:
                return None
            self.board = board
            if state == "black":
                seen_black = True
                return None
            return image

        wait_for(f"{self.name}: the window's twelve tiles to show a back", probe, PROMPT + SLACK,
                 0.0)
        return seen_black

    def find_window(self):
        """The program's main window: title, client area and its place on screen."""
        ids = wait_for(f"{self.name}: a window titled {TITLE!r}",
                       lambda: self.session.windows(TITLE), PROMPT, 0.05)
        if len(ids) != 1:
            raise Failure(f"{self.name}: expected one window titled {TITLE!r}, found {len(ids)}")
        self.window = ids[0]
        # The window is placed by its frame once the window manager has framed it,
        # which may move it once after it first appears: wait for the client area
        # on screen and the window's geometry to agree.
        found = []

        def placed():
            x, y, width, height = self.session.geometry(self.window)
            corner = self.session.x.grab().find(BLUE)
            found[:] = [(x, y, width, height), corner]
            return corner == (x, y + height - CLIENT_HEIGHT)
        try:
            wait_for(f"{self.name}: the window to settle where it is placed", placed, SETTLE,
                     0.02)
            self.board = Board(found[1])
        except Failure:
            pass  # reported below with the figures
        x, y, width, height = found[0]
        if width != CLIENT_WIDTH or height <= CLIENT_HEIGHT:
            raise Failure(f"{self.name}: the window's inside is {width}x{height}; expected "
                          f"{CLIENT_WIDTH} wide with {CLIENT_HEIGHT} rows below a menu bar")
        client = (x, y + height - CLIENT_HEIGHT)
        if (self.board.x, self.board.y) != client:
            raise Failure(f"{self.name}: the dark blue client area starts at "
                          f"{self.board.x},{self.board.y}, expected {client[0]},{client[1]} "
                          f"(the bottom {CLIENT_HEIGHT} rows of the window)")
        image = self.session.x.grab(x, y, width, height)
        bx, by = self.board.x, self.board.y
        for cx, cy in ((0, 0), (CLIENT_WIDTH - 1, 0), (0, CLIENT_HEIGHT - 1),
                       (CLIENT_WIDTH - 1, CLIENT_HEIGHT - 1)):
            if image.pixel(bx + cx, by + cy) != BLUE:
                raise Failure(f"{self.name}: client pixel {cx},{cy} is "
                              f"{image.pixel(bx + cx, by + cy)}, expected dark blue {BLUE}")
        if image.pixel(bx, by - 1) == BLUE:
            raise Failure(f"{self.name}: the row above the client area is dark blue too: "
                          "the client area is taller than 377 rows or has no menu bar")
        return self.window

    def settle_backs(self):
        """Waits until the shuffle is over: one common back, unchanged for 0.6 s."""
        x = self.session.x
        since = [None, None]

        def probe():
            self.check_alive()
            image = x.grab()
            self.driver.last_image = image
            if self.board.state(image) != "backs":
                since[0] = None
                return None
            back = self.board.inner(image, 1)
            if since[0] != back:
                since[0], since[1] = back, image.taken
                return None
            return back if image.taken - since[1] >= 0.6 else None

        self.back = wait_for(f"{self.name}: the shuffle to end on one common back", probe,
                             PROMPT + SLACK)

    def activate(self, window):
        """Makes `window` the active one, so that keys go to it."""
        def probe():
            self.check_alive()
            out = self.session.run(["xdotool", "getactivewindow"], check=False).strip()
            if out == str(window):
                return True
            self.session.run(["xdotool", "windowactivate", str(window)], check=False)
            return False

        wait_for(f"{self.name}: window {window:#x} to take the keyboard focus", probe, PROMPT,
                 0.05)

    def wait_exit(self, timeout=30):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name}: the program did not end within {timeout} s of closing")

    def wait_dialog(self, title, exclude=()):
        ids = wait_for(f"{self.name}: a dialog titled {title!r}",
                       lambda: (self.check_alive() or
                                [w for w in self.session.windows(title) if w not in exclude]),
                       PROMPT + SLACK, 0.05)
        if len(ids) != 1:
            raise Failure(f"{self.name}: {len(ids)} dialogs titled {title!r} at once")
        return ids[0]

    def wait_gone(self, window, title):
        wait_for(f"{self.name}: the dialog {title!r} to close",
                 lambda: window not in self.session.windows(title), PROMPT, 0.05)


@contextlib.contextmanager
def busy_cores():
    """Keeps every core this process may run on busy while the block runs."""
    burners = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
               for _ in os.sched_getaffinity(0)]
    try:
        yield
    finally:
        for burner in burners:
            burner.kill()
            burner.wait()


class Driver:
    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-e2e-")
        self.runtime_dir = os.path.join(self.workdir, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.config_home = os.path.join(self.workdir, "config")
        os.mkdir(self.config_home)
        self.ini = os.path.join(self.config_home, "velturine.ini")
        self.session = None
        self.last_image = None
        self.notes = []
        self.immutable = None

    def note(self, text):
        self.notes.append(text)
        print(text, flush=True)

    # --- run 1 -----------------------------------------------------------------------

    def first_run(self):
        run = Run(self, "run1", self.config_home)
        caught = run.first_frames()
        self.note("first frame with twelve black tiles in their frames: " +
                  ("caught" if caught else "missed (the first screenshot of the window "
                   "already showed a deal; not an error)"))
        run.find_window()
        run.settle_backs()
        clock_bounds = self.play(run)
        self.answer_record_dialogs(run)
        self.check_clock_stopped(run)
        frame = self.session.frame(run.window)
        run.activate(run.window)
        self.session.xdotool("key", "alt+F4")
        code = run.wait_exit()
        if code != 0:
            raise Failure(f"run1: the program ended with code {code}")
        self.check_record_file(frame, clock_bounds)
        return frame

    def play(self, run):
        """Plays a whole game with a perfect memory of the faces seen. Returns when the
        clock started (no earlier than) and when the last pair was judged (no earlier
        than, seen by)."""
        x = self.session.x
        board = run.board
        faces = {}          # tile -> face bytes, for tiles seen but not yet matched
        unmatched = list(range(1, 13))
        first_click = None
        pairs = 0
        nonpairs = 0
        last_judged = None

        def click(tile):
            run.check_alive()
            cx, cy = board.click_point(tile)
            before = time.monotonic()
            self.session.xdotool("mousemove", cx, cy, "click", "1")
            return before

        def turn(tile):
            before = click(tile)

            def probe():
                run.check_alive()
                image = x.grab(board.x, board.y, CLIENT_WIDTH, CLIENT_HEIGHT)
                self.last_image = image
                face = board.inner(image, tile)
                return face if face != run.back else None

            face = wait_for(f"tile {tile} to turn face up after a click", probe, PROMPT)
            return before, face

        def unseen():
            return [t for t in unmatched if t not in faces]

        while unmatched:
            # A pair already known is taken first; otherwise a new tile is turned.
            known = self.known_pair(faces)
            if known:
                first, second = known
                before1, face1 = turn(first)
            else:
                first = unseen()[0]
                before1, face1 = turn(first)
                faces[first] = face1
                partner = [t for t, f in faces.items() if t != first and f == face1]
                second = partner[0] if partner else unseen()[0]
            if first_click is None:
                first_click = before1
            before2, face2 = turn(second)
            faces[second] = face2
            if face1 == face2:
                judged = self.see_blink(run, before2)
                pairs += 1
                unmatched.remove(first)
                unmatched.remove(second)
                del faces[first], faces[second]
                last_judged = (before2 + EVALUATION, judged)
            else:
                self.see_turned_back(run, first, second, before2)
                nonpairs += 1
        self.note(f"game played: 6 pairs found with {nonpairs} non-pairs turned back")
        if pairs != 6:
            raise Failure(f"found {pairs} pairs instead of 6")
        # The clock started at the first click and stopped when the last pair was judged.
        return (first_click, last_judged)

    @staticmethod
    def known_pair(faces):
        tiles = list(faces)
        for i, a in enumerate(tiles):
            for b in tiles[i + 1:]:
                if faces[a] == faces[b]:
                    return (a, b)
        return None

    def see_blink(self, run, clicked):
        """A pair: the window turns yellow when the pair is judged, 500 ms after the click."""
        x = self.session.x
        board = run.board

        def probe():
            run.check_alive()
            image = x.grab(board.x + 2, board.y + 2, 1, 1)
            colour = image.pixel(board.x + 2, board.y + 2)
            return image.taken if colour == YELLOW else None

        seen = wait_for("the window to flash yellow after a pair", probe,
                        EVALUATION + 0.75 + SLACK, 0.002)
        if seen < clicked + EVALUATION - EARLY:
            raise Failure(f"the window flashed yellow {seen - clicked:.3f} s after the second "
                          f"click of a pair; the pair is judged only after {EVALUATION} s")
        self.blink_delays.append(seen - clicked)
        # The next pair's flash can only be told from this one once this one is over:
        # dark blue for longer than two blink steps.
        self.wait_blue(run, "the pair's blink to end on dark blue")
        return seen

    def wait_blue(self, run, what):
        x = self.session.x
        board = run.board
        state = {"since": None}

        def probe():
            run.check_alive()
            image = x.grab(board.x + 2, board.y + 2, 1, 1)
            if image.pixel(board.x + 2, board.y + 2) != BLUE:
                state["since"] = None
                return False
            if state["since"] is None:
                state["since"] = image.taken
            return image.taken - state["since"] > 0.6

        wait_for(what, probe, PROMPT + SLACK, 0.005)

    def see_turned_back(self, run, first, second, clicked):
        """A non-pair: both tiles show the back again, not before 500 ms."""
        x = self.session.x
        board = run.board

        def probe():
            run.check_alive()
            image = x.grab(board.x, board.y, CLIENT_WIDTH, CLIENT_HEIGHT)
            self.last_image = image
            backs = [board.inner(image, t) == run.back for t in (first, second)]
            if all(backs):
                if image.taken < clicked + EVALUATION - EARLY:
                    raise Failure(f"tiles {first} and {second} turned back "
                                  f"{image.taken - clicked:.3f} s after the second click; "
                                  f"a non-pair is judged after {EVALUATION} s")
                return image.taken
            return None

        seen = wait_for(f"tiles {first} and {second} (not a pair) to turn face down", probe,
                        EVALUATION + SLACK)
        self.turn_back_delays.append(seen - clicked)

    def check_centred(self, window, what):
        """Every window of the game is centred on the screen by its whole frame, title
        bar included, once the window manager has framed it (within 2 px)."""
        width, height = self.session.width, self.session.height
        seen = []

        def probe():
            left, top, right, bottom = self.session.frame(window)
            seen[:] = [(left, top, right, bottom)]
            want_left = (width - (right - left)) // 2
            want_top = (height - (bottom - top)) // 2
            return abs(left - want_left) <= CENTRED and abs(top - want_top) <= CENTRED
        try:
            wait_for(f"{what} to be centred", probe, SETTLE, 0.02)
        except Failure:
            left, top, right, bottom = seen[0]
            raise Failure(f"{what}: the frame is at ({left}, {top}), {right - left}x"
                          f"{bottom - top}; centred on {width}x{height} it would be at "
                          f"({(width - (right - left)) // 2}, {(height - (bottom - top)) // 2})")
        self.centred.append(what)

    def answer_record_dialogs(self, run):
        """The new record: Enter on the information box, a name and Enter in the prompt."""
        info = run.wait_dialog("Information")
        self.check_centred(info, "the new-record information box")
        run.activate(info)
        self.session.xdotool("key", "Return")
        run.wait_gone(info, "Information")
        prompt = run.wait_dialog("Top score")
        self.check_centred(prompt, "the name prompt")
        run.activate(prompt)
        # The edit box has the focus: typing goes straight into it.
        self.session.xdotool("type", "--delay", "30", PLAYER)
        self.session.xdotool("key", "Return")
        run.wait_gone(prompt, "Top score")

    def check_clock_stopped(self, run):
        """After the win the time shown stays: the clock stopped at the last pair."""
        x = self.session.x
        board = run.board
        self.wait_blue(run, "the win's blink to end on dark blue")
        tx, ty, tw, th = TIEMPO
        first = x.grab(board.x + tx, board.y + ty, tw, th).data
        time.sleep(1.3)
        second = x.grab(board.x + tx, board.y + ty, tw, th)
        if second.data != first:
            self.last_image = x.grab()
            raise Failure("the elapsed time changed after the game was won: the clock runs on")

    def check_record_file(self, frame, clock_bounds):
        with open(self.ini, "rb") as f:
            content = f.read()
        lines = content.split(b"\r\n")
        time_line = [l for l in lines if l.startswith(b"toprecord_Caption=")]
        if not time_line:
            raise Failure(f"velturine.ini has no toprecord_Caption:\n{content!r}")
        recorded = time_line[0].split(b"=", 1)[1].decode()
        if not recorded.isdigit():
            raise Failure(f"velturine.ini holds the time {recorded!r}, not a number of seconds")
        final_time = int(recorded)
        first_click, (judged_earliest, judged_seen) = clock_bounds
        longest = judged_seen - first_click
        shortest = judged_earliest - first_click - 1.0  # the clock may start late by a frame
        # Ticks falling due while the program is busy merge, so the clock may lag a second
        # or two behind on a loaded machine, but it never runs ahead.
        if not (int(shortest) - 2 <= final_time <= int(longest)) or final_time >= 59:
            raise Failure(f"velturine.ini holds the time {final_time} s; the game lasted "
                          f"between {shortest + 1.0:.2f} s and {longest:.2f} s")
        self.note(f"game time: {final_time} s recorded; {longest:.2f} s by the driver's clock")
        suffix = f"({self.session.width}x{self.session.height})"
        norm = "{},{},{},{}".format(*frame)
        expected = ("[TFprincipal]\r\n"
                    "Flags=0\r\n"
                    "ShowCmd=1\r\n"
                    "PixelsPerInch=96\r\n"
                    f"MinMaxPos{suffix}=-1,-1,-1,-1\r\n"
                    "MinMaxPos=-1,-1,-1,-1\r\n"
                    f"NormPos{suffix}={norm}\r\n"
                    f"NormPos={norm}\r\n"
                    "Visible=0\r\n"
                    f"toprecordname_Caption={PLAYER}\r\n"
                    f"toprecord_Caption={final_time}\r\n").encode()
        if content != expected:
            raise Failure("velturine.ini differs from the expected file.\nexpected:\n"
                          f"{expected!r}\nfound:\n{content!r}")
        self.record = content

    # --- run 2 -----------------------------------------------------------------------

    def second_run(self, frame):
        run = Run(self, "run2", self.config_home)
        run.first_frames()
        run.find_window()
        here = self.session.frame(run.window)
        if here != frame:
            raise Failure(f"run2: the window's frame is at {here}; it was closed at {frame}")
        run.settle_backs()
        # The dialogs are placed by their frames even when the window manager is slow
        # to frame them: every core kept busy meanwhile.
        with busy_cores():
            run.activate(run.window)
            self.open_top_record(run)
            run.activate(run.window)
            self.open_about(run)
        run.activate(run.window)
        self.session.xdotool("key", "alt+F4")
        code = run.wait_exit()
        if code != 0:
            raise Failure(f"run2: the program ended with code {code}")
        with open(self.ini, "rb") as f:
            content = f.read()
        if content != self.record:
            raise Failure("run2: closing again changed velturine.ini (position creep or a lost "
                          f"record).\nbefore:\n{self.record!r}\nafter:\n{content!r}")
        self.note("run2: the record and the window's place came back; the file is unchanged")

    def file_menu_open(self, run):
        """Whether the File menu's drop-down covers the top-left of the client area."""
        board = run.board
        return self.session.x.grab(board.x + 30, board.y + 5, 1, 1).pixel(
            board.x + 30, board.y + 5) != BLUE

    def open_file_menu(self, run):
        """Alt+F, then waits for the File menu to open."""
        self.session.xdotool("key", "alt+f")
        wait_for("run2: the File menu to open", lambda: self.file_menu_open(run), PROMPT, 0.01)

    def open_top_record(self, run):
        """File > Top record from the keyboard opens the information box."""
        x = self.session.x
        self.open_file_menu(run)
        self.session.xdotool("key", "t")
        info = run.wait_dialog("Information")
        self.check_centred(info, "the top record box (machine loaded)")
        ix, iy, iw, ih = self.session.geometry(info)
        x.grab(ix, iy, iw, ih).save_png(os.path.join(self.workdir, "top-record.png"))
        run.activate(info)
        self.session.xdotool("key", "Return")
        run.wait_gone(info, "Information")
        self.note(f"run2: the top record box opened ({iw}x{ih})")

    def open_about(self, run):
        """About from the keyboard (the File menu, then Right four times to About, Enter):
        the box is centred; Enter closes it."""
        self.open_file_menu(run)
        # Right goes on to the Game, Pictures and Settings menus, then to About, which has no menu.
        for _ in range(4):
            self.session.xdotool("key", "Right")
        wait_for("run2: the File menu to close", lambda: not self.file_menu_open(run), PROMPT,
                 0.01)
        self.session.xdotool("key", "Return")
        about = run.wait_dialog("About")
        self.check_centred(about, "the About box (machine loaded)")
        ax, ay, aw, ah = self.session.geometry(about)
        if (aw, ah) != (277, 195):
            raise Failure(f"run2: the About box is {aw}x{ah} inside, not 277x195")
        run.activate(about)
        self.session.xdotool("key", "Return")
        run.wait_gone(about, "About")
        self.note("run2: the About box opened centred and closed with Enter")

    # --- run 3 -----------------------------------------------------------------------

    def make_unwritable(self):
        """Makes the record file unwritable, root included; returns the configuration
        directory to give the program."""
        if os.geteuid() != 0:
            os.chmod(self.ini, 0o444)
            os.chmod(self.config_home, 0o555)
            self.note("run3: record file and its directory made read-only")
            return self.config_home
        result = subprocess.run(["chattr", "+i", self.ini], stderr=subprocess.PIPE, text=True)
        if result.returncode == 0:
            self.immutable = self.ini
            self.note("run3: record file made immutable (chattr +i)")
            return self.config_home
        # No immutable flag on this filesystem: a configuration path below a plain file
        # cannot be created by anyone.
        blocker = os.path.join(self.workdir, "not-a-directory")
        open(blocker, "w").close()
        self.note(f"run3: chattr failed ({result.stderr.strip()}); the configuration "
                  "directory lies below a plain file instead")
        return os.path.join(blocker, "config")

    def restore_writable(self):
        if self.immutable:
            subprocess.run(["chattr", "-i", self.immutable])
            self.immutable = None
        if os.path.isdir(self.config_home):
            os.chmod(self.config_home, 0o755)

    def third_run(self):
        before = sorted(os.listdir(self.config_home))
        with open(self.ini, "rb") as f:
            kept = f.read()
        config = self.make_unwritable()
        run = Run(self, "run3", config)
        run.first_frames()
        main = run.find_window()
        run.activate(main)
        self.session.xdotool("key", "alt+F4")
        box = run.wait_dialog(TITLE, exclude=[main])
        self.check_centred(box, "the error box")
        if main not in self.session.windows(TITLE):
            raise Failure("run3: the error box came after the window had gone")
        bx, by, bw, bh = self.session.geometry(box)
        self.session.x.grab(bx, by, bw, bh).save_png(os.path.join(self.workdir, "error-box.png"))
        run.activate(box)
        self.session.xdotool("key", "Return")
        run.wait_gone(box, TITLE)
        # A second box would keep the program from ending.
        code = run.wait_exit()
        if code != 0:
            raise Failure(f"run3: the program ended with code {code} after the error box")
        self.restore_writable()
        with open(self.ini, "rb") as f:
            content = f.read()
        if content != kept:
            raise Failure("run3: the unwritable velturine.ini changed.\nbefore:\n"
                          f"{kept!r}\nafter:\n{content!r}")
        after = sorted(os.listdir(self.config_home))
        if after != before:
            raise Failure(f"run3: the failed save left files behind: {before} became {after}")
        self.note("run3: the error box came once, the program ended, the file is unchanged")

    # --- the whole test ---------------------------------------------------------------

    def run(self):
        self.blink_delays = []
        self.turn_back_delays = []
        self.centred = []
        started = time.monotonic()
        try:
            self.session = XSession(self.workdir)
            frame = self.first_run()
            self.second_run(frame)
            self.third_run()
        except Failure as failure:
            self.report_failure(failure)
            return 1
        finally:
            self.restore_writable()
            if self.session:
                self.session.close()
            # What a failure needs has been copied to the artifact directory by now.
            shutil.rmtree(self.workdir, ignore_errors=True)
        self.note("pair judged and window yellow after the second click: " +
                  ", ".join(f"{d * 1000:.0f} ms" for d in self.blink_delays))
        self.note("non-pair face down again after the second click: " +
                  ", ".join(f"{d * 1000:.0f} ms" for d in self.turn_back_delays))
        self.note("centred by their frames within 2 px: " + "; ".join(self.centred))
        self.note(f"e2e: passed in {time.monotonic() - started:.1f} s")
        print("1 passed, 0 failed")
        return 0

    def report_failure(self, failure):
        print(f"FAILED: {failure}", file=sys.stderr, flush=True)
        os.makedirs(self.artifacts, exist_ok=True)
        paths = []
        if self.session and self.session.x:
            try:
                path = os.path.join(self.artifacts, "e2e-failure-screen.png")
                self.session.x.grab().save_png(path)
                paths.append(path)
            except Exception as e:  # the server itself may be gone
                print(f"(no screenshot of the screen: {e})", file=sys.stderr)
        if self.last_image is not None:
            path = os.path.join(self.artifacts, "e2e-failure-last-seen.png")
            self.last_image.save_png(path)
            paths.append(path)
        for name in sorted(os.listdir(self.workdir)):
            source = os.path.join(self.workdir, name)
            if os.path.isfile(source):
                target = os.path.join(self.artifacts, "e2e-" + name)
                shutil.copyfile(source, target)
                paths.append(target)
        for path in paths:
            print(f"saved: {path}", file=sys.stderr)
        for name in ("run1.log", "run2.log", "run3.log"):
            log = os.path.join(self.workdir, name)
            if os.path.exists(log) and os.path.getsize(log):
                with open(log, errors="replace") as f:
                    print(f"--- {name} ---\n{f.read()[-4000:]}", file=sys.stderr)


def main():
    return script_main(__doc__, WATCHDOG, lambda executable, artifacts: Driver(executable, artifacts).run())


if __name__ == "__main__":
    sys.exit(main())

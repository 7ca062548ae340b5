# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X session for driving Velturine as a user would.

Starts Xvfb on a free display and openbox on it, so that windows get real
frames and the window manager's placement; reads the screen straight from the
X server over its socket (one GetImage request, a few milliseconds, so blinks
of 250 ms and the first frame can be caught); sends input through xdotool.
Every process started here dies with the driver, even when the driver is
killed: each gets PR_SET_PDEATHSIG.
"""

import ctypes
import faulthandler
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # Runs in the child between fork and exec.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    os.setsid()


# What the desktop the tests are started from must not pass on to the programs
# they start: its session bus, the desktop that Qt would pick a look for, and
# the settings of Qt's scale, fonts and style. Every LC_* variable and
# LANGUAGE go too, and LANG is C.UTF-8: the game speaks English, as the tests
# read it, whatever language the machine is set to.
_DESKTOP_VARIABLES = (
    "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
    "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
    "KDE_FULL_SESSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI", "LANGUAGE")


def plain_environment():
    """This process's environment without what the desktop it runs on would
    change in the programs started from it; a test of another language sets
    LANG on top."""
    env = {name: value for name, value in os.environ.items()
           if name not in _DESKTOP_VARIABLES and not name.startswith("LC_")}
    env["LANG"] = "C.UTF-8"
    return env


class Failure(Exception):
    """A check failed; the message says what was expected and what was seen."""


def script_main(usage, watchdog, drive):
    """The entry of an end-to-end script run as `script EXECUTABLE ARTIFACT_DIR`:
    returns what drive(executable, artifacts) returns, the exit code."""
    # CTest ends a test that runs too long with SIGTERM: clean up as on a failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("e2e: terminated"))
    if len(sys.argv) != 3:
        print(usage, file=sys.stderr)
        return 2
    # A last resort against a wait the driver forgot to bound: print where it
    # hangs and end; the programs it started die with it.
    faulthandler.dump_traceback_later(watchdog, exit=True)
    return drive(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))


def report_failure(failure, session, artifacts, screenshot, logs):
    """Prints the failure, saves the screen as `screenshot` in the artifact
    directory (when the X server still answers) and prints the end of each log."""
    print(f"FAILED: {failure}", file=sys.stderr, flush=True)
    os.makedirs(artifacts, exist_ok=True)
    if session and session.x:
        try:
            path = os.path.join(artifacts, screenshot)
            session.x.grab().save_png(path)
            print(f"saved: {path}", file=sys.stderr)
        except Exception as e:  # the server itself may be gone
            print(f"(no screenshot: {e})", file=sys.stderr)
    for path in logs:
        if os.path.exists(path) and os.path.getsize(path):
            with open(path, errors="replace") as f:
                print(f"--- {os.path.basename(path)} ---\n{f.read()[-4000:]}", file=sys.stderr)


def run_in_session(driver, label, steps):
    """Runs each of `steps` in a new XSession kept in driver.session: a Failure
    goes to driver.report_failure and gives 1; the session is closed and
    driver.workdir removed whatever happens. On success notes the time taken
    and gives 0."""
    started = time.monotonic()
    try:
        driver.session = XSession(driver.workdir)
        for step in steps:
            step()
    except Failure as failure:
        driver.report_failure(failure)
        return 1
    finally:
        if driver.session:
            driver.session.close()
        # What a failure needs has been copied to the artifact directory by now.
        shutil.rmtree(driver.workdir, ignore_errors=True)
    driver.note(f"{label}: passed in {time.monotonic() - started:.1f} s")
    return 0


def wait_for(what, probe, timeout, interval=0.01):
    """Polls probe() until it returns a true value; fails with `what` after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def png_data(width, height, scanlines, level=6):
    """An 8-bit RGB PNG whose rows, top down, are the RGB bytes `scanlines`
    yields; compressed a row at a time, so that a huge picture never stands
    whole in memory."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    packer = zlib.compressobj(level)
    body = b"".join(packer.compress(b"\0" + line) for line in scanlines) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", body) +
            chunk(b"IEND", b""))


def solid_png(width, height, rgb):
    """A PNG of one colour."""
    row = bytes(rgb) * width
    return png_data(width, height, (row for _ in range(height)))


def write_solid_png(path, width, height, rgb):
    with open(path, "wb") as f:
        f.write(solid_png(width, height, rgb))


def game_env(session, config, data, runtime, system_data=None, **extra):
    """The game's environment in `session`: its own settings, data and runtime
    folders (and with `system_data` no installed data folder but that one), on
    X at the screen's own scale, with `extra` on top."""
    env = dict(session.env, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
               XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", **extra)
    if system_data:
        env["XDG_DATA_DIRS"] = system_data
    env.pop("QT_SCALE_FACTOR", None)
    return env


def expect_clean_exit(process, timeout):
    """Waits for the program that was told to close: it must end, with code
    0, within `timeout` seconds."""
    try:
        code = process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end within {timeout:g} s of Alt+F4")
    if code != 0:
        raise Failure(f"the program ended with code {code}")


def settings_text(config):
    """velturine.ini in the folder `config`, with plain line ends."""
    with open(os.path.join(config, "velturine.ini"), encoding="utf-8") as f:
        return f.read().replace("\r\n", "\n")


class GameDriver:
    """What a driver of the game's window begins with: a work folder of its own
    (`workdir`, removed by run_in_session) with the game's own settings, data
    and runtime folders (`config`, `data`, `runtime`; the game makes the data
    folder), the XSession run_in_session keeps in `session`, the program
    started in it (`process`), its main window (`window`) and the top-left
    of its client area on the screen (`origin`). A driver names its `label`,
    its `steps()`, its work folder's `prefix`, the `screenshot` a failure
    leaves and the `logs` of the work folder a failure prints, and the size of
    the client area it looks at (`client_size`); `slack` is how many seconds
    it waits for the window."""

    title = "Velturine 1.0"
    slack = 15.0
    label = "e2e"
    prefix = "velturine-e2e-"
    screenshot = "e2e-failure-screen.png"
    logs = ("velturine.log",)
    client_size = (542, 377)

    @classmethod
    def main(cls, usage, watchdog):
        """The script's entry (see script_main): a driver of this class run."""
        return script_main(usage, watchdog,
                           lambda executable, artifacts: cls(executable, artifacts).run())

    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix=self.prefix)
        self.config = os.path.join(self.workdir, "config")
        self.data = os.path.join(self.workdir, "data")
        self.runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(self.config)
        os.mkdir(self.runtime, 0o700)
        self.session = None
        self.process = None
        self.window = None
        self.origin = None

    def steps(self):
        """What the driver does, in order, in its session."""
        return []

    def run(self):
        return run_in_session(self, self.label, self.steps())

    def note(self, text):
        print(text, flush=True)

    def check_alive(self):
        if self.process and self.process.poll() is not None:
            raise Failure(f"the program ended early with code {self.process.returncode}")

    def game_env(self, **extra):
        """The game's environment with its own folders (see game_env)."""
        return game_env(self.session, self.config, self.data, self.runtime, **extra)

    def start_program(self, log_name, env=None):
        """Starts the program, with the environment game_env() gives unless
        `env` is another, its output in `log_name` of the work folder."""
        self.process = self.session.start([self.executable],
                                          self.game_env() if env is None else env, log_name)
        return self.process

    def wait_for_window(self, width=None):
        """The program's main window on the X server, once it is there (and
        `width` wide, when given)."""
        self.window = wait_for(f"a window titled {self.title!r}", lambda: self.check_alive() or
                               self.session.windows(self.title), self.slack, 0.05)[0]
        if width is not None:
            wait_for(f"the window {width} wide",
                     lambda: self.session.geometry(self.window)[2] == width, self.slack, 0.05)
        return self.window

    def place_client(self):
        """Sets `origin`: the client area is the bottom rows of the window,
        below its menu bar."""
        x, y, width, height = self.session.geometry(self.window)
        self.origin = (x, y + height - self.client_size[1])

    def grab(self):
        """The client area as it is on the screen."""
        self.check_alive()
        return self.session.x.grab(*self.origin, *self.client_size)

    def activate(self, window=None):
        """Gives the keyboard focus to `window`, the main window by default."""
        window = self.window if window is None else window

        def probe():
            self.check_alive()
            if self.session.run(["xdotool", "getactivewindow"], check=False).strip() == \
                    str(window):
                return True
            self.session.run(["xdotool", "windowactivate", str(window)], check=False)
            return False
        wait_for(f"window {window:#x} to take the keyboard focus", probe, self.slack, 0.05)

    def report_failure(self, failure):
        report_failure(failure, self.session, self.artifacts, self.screenshot,
                       [os.path.join(self.workdir, name) for name in self.logs])


class TilePlay:
    """What drivers of the game's window share to play on its tiles. A driver
    sets `columns`, `tiles`, `slack` (seconds to wait for a repaint),
    `session`, `origin` (the client area's top-left on the screen) and, once
    the shuffle has ended, `back` (the pixels of the common back), and has
    grab(), an image of the screen."""

    INNER_WIDTH, INNER_HEIGHT = 109, 79

    def inner_origin(self, tile):
        """Screen coordinates of the picture inside tile 1..n's frame."""
        i, j = (tile - 1) % self.columns, (tile - 1) // self.columns
        return (self.origin[0] + 8 + 136 * i + 3, self.origin[1] + 16 + 104 * j + 3)

    def inner(self, image, tile):
        return image.region(*self.inner_origin(tile), self.INNER_WIDTH, self.INNER_HEIGHT)

    def centre_colour(self, image, tile):
        x, y = self.inner_origin(tile)
        return image.pixel(x + self.INNER_WIDTH // 2, y + self.INNER_HEIGHT // 2)

    def wait_for_common_back(self, what, accept=lambda image: True):
        """Waits for the shuffle to end: one common back on every tile, held
        for 0.6 s, in an image that accept() takes."""
        since = [None, 0.0]

        def settled():
            image = self.grab()
            inners = [self.inner(image, t) for t in range(1, self.tiles + 1)]
            if any(inner != inners[0] for inner in inners) or not accept(image):
                since[0] = None
                return None
            if since[0] != inners[0]:
                since[0], since[1] = inners[0], image.taken
                return None
            return inners[0] if image.taken - since[1] >= 0.6 else None
        self.back = wait_for(what, settled, self.slack + 5)

    def wait_for_drawn_backs(self):
        """Waits for the shuffle to end on a common back that is drawn: a back
        is a picture, and all black is a tile not drawn yet."""
        def drawn(image):
            inner = self.inner(image, 1)
            return inner.count(0) != len(inner)
        self.wait_for_common_back("the shuffle to end on one common back", drawn)

    def turn(self, tile):
        """Clicks a tile and returns the face it turns up."""
        x, y = self.inner_origin(tile)
        self.session.xdotool("mousemove", x + self.INNER_WIDTH // 2, y + self.INNER_HEIGHT // 2,
                             "click", "1")
        return wait_for(f"tile {tile} to turn face up",
                        lambda: (lambda face: face if face != self.back else None)(
                            self.inner(self.grab(), tile)), self.slack)

    def play_whole_game(self):
        """A whole game with a perfect memory of the faces seen; returns
        (pairs, non-pairs)."""
        def face_down(first, second):
            wait_for(f"tiles {first} and {second} to turn face down again",
                     lambda: all(self.inner(self.grab(), t) == self.back
                                 for t in (first, second)), self.slack)
        return play_whole_game(self.tiles, self.turn, face_down)


def play_whole_game(tiles, turn, wait_face_down):
    """Plays a whole game on tiles 1..`tiles` with a perfect memory of the
    faces seen: turn(tile) clicks a tile and returns the face it turned up,
    wait_face_down(first, second) waits for a non-pair to turn back. Returns
    (pairs, non-pairs)."""
    faces = {}
    unmatched = list(range(1, tiles + 1))
    pairs = nonpairs = 0
    while unmatched:
        known = next(((a, b) for a in faces for b in faces if a < b and faces[a] == faces[b]),
                     None)
        if known:
            first, second = known
            turn(first)
        else:
            first = next(t for t in unmatched if t not in faces)
            faces[first] = turn(first)
            partner = [t for t, f in faces.items() if t != first and f == faces[first]]
            second = partner[0] if partner else next(t for t in unmatched if t not in faces)
        faces[second] = turn(second)
        if faces[first] == faces[second]:
            pairs += 1
            unmatched.remove(first)
            unmatched.remove(second)
            del faces[first], faces[second]
            if unmatched:
                time.sleep(0.6)  # judged after half a second; the pair stays open
        else:
            nonpairs += 1
            wait_face_down(first, second)
    if pairs != tiles // 2:
        raise Failure(f"found {pairs} pairs instead of {tiles // 2}")
    return pairs, nonpairs


class Image:
    """A screenshot: rows of 4-byte pixels in the server's BGRX order."""

    def __init__(self, x, y, width, height, data, taken):
        self.x, self.y, self.width, self.height = x, y, width, height
        self.data = data
        self.taken = taken  # time.monotonic() when the request was sent

    def pixel(self, x, y):
        """(r, g, b) at screen coordinates x, y."""
        i = ((y - self.y) * self.width + (x - self.x)) * 4
        b, g, r = self.data[i], self.data[i + 1], self.data[i + 2]
        return (r, g, b)

    def region(self, x, y, width, height):
        """The RGB bytes of a rectangle (screen coordinates), for comparing areas."""
        rows = []
        for row in range(y - self.y, y - self.y + height):
            start = (row * self.width + (x - self.x)) * 4
            line = self.data[start:start + width * 4]
            rows.append(bytes(line[0::4]) + bytes(line[1::4]) + bytes(line[2::4]))
        return b"".join(rows)

    def find(self, rgb):
        """Screen coordinates of the first pixel of colour rgb in scan order, or None."""
        needle = bytes((rgb[2], rgb[1], rgb[0]))
        start = 0
        while True:
            i = self.data.find(needle, start)
            if i < 0:
                return None
            if i % 4 == 0:
                p = i // 4
                return (self.x + p % self.width, self.y + p // self.width)
            start = i + 1

    def save_png(self, path):
        """Writes the image as an 8-bit RGB PNG."""
        def rows():
            for row in range(self.height):
                line = self.data[row * self.width * 4:(row + 1) * self.width * 4]
                rgb = bytearray(self.width * 3)
                rgb[0::3] = line[2::4]
                rgb[1::3] = line[1::4]
                rgb[2::3] = line[0::4]
                yield bytes(rgb)

        with open(path, "wb") as f:
            f.write(png_data(self.width, self.height, rows(), 3))


class XConnection:
    """Just enough of the X11 protocol to read the screen: connection setup and GetImage."""

    def __init__(self, display):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{display}")
        # Little-endian, protocol 11.0, no authorisation (the server runs without -auth).
        self.sock.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._read(8))
        body = self._read(length * 4)
        if status != 1:
            raise Failure("the X server refused the connection: " + body.decode("latin-1"))
        vendor_length, = struct.unpack_from("<H", body, 16)
        screens, formats = body[20], body[21]
        if body[22] != 0:
            raise Failure("the X server's image byte order is not LSB first")
        offset = 32 + (vendor_length + 3) // 4 * 4
        bits = {}
        for _ in range(formats):
            depth, bpp = body[offset], body[offset + 1]
            bits[depth] = bpp
            offset += 8
        if screens < 1:
            raise Failure("the X server has no screen")
        self.root, = struct.unpack_from("<I", body, offset)
        self.width, self.height = struct.unpack_from("<HH", body, offset + 20)
        depth = body[offset + 38]
        if depth != 24 or bits.get(24) != 32:
            raise Failure(f"the X screen has depth {depth}; the driver reads 24-bit screens only")

    def _read(self, count):
        parts = []
        while count:
            part = self.sock.recv(min(count, 1 << 20))
            if not part:
                raise Failure("the X server closed the connection")
            parts.append(part)
            count -= len(part)
        return b"".join(parts)

    def grab(self, x=0, y=0, width=None, height=None):
        """An Image of a rectangle of the screen (the whole screen by default)."""
        width = self.width - x if width is None else width
        height = self.height - y if height is None else height
        taken = time.monotonic()
        self.sock.sendall(struct.pack("<BBHIhhHHI", 73, 2, 5, self.root, x, y, width, height,
                                      0xFFFFFFFF))
        reply = self._read(32)
        # Some events reach every client unasked (MappingNotify, when xdotool types a
        # character the keymap lacks): skip them up to the reply.
        while reply[0] not in (0, 1):
            reply = self._read(32)
        if reply[0] == 0:
            raise Failure(f"GetImage {width}x{height}+{x}+{y} failed with X error {reply[1]}")
        length, = struct.unpack_from("<I", reply, 4)
        return Image(x, y, width, height, self._read(length * 4), taken)

    def close(self):
        self.sock.close()


class XSession:
    """Xvfb and openbox on a free display, and the programs started under them."""

    def __init__(self, workdir, width=1024, height=768):
        self.workdir = workdir
        self.processes = []
        self.width, self.height = width, height
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), preexec_fn=_die_with_parent,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
        self.processes.append(self.xvfb)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                os.close(read_end)
                raise Failure("Xvfb did not start (see xvfb.log in " + workdir + ")")
            part = os.read(read_end, 16)
            if not part:
                break
            number += part
        os.close(read_end)
        self.display = int(number.strip())
        self.env = plain_environment()
        self.env["DISPLAY"] = f":{self.display}"
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("XAUTHORITY", None)
        self.x = wait_for("a connection to Xvfb", self._connect, 10)

        # openbox with its stock settings, not the user's.
        wm_home = tempfile.mkdtemp(prefix="openbox-", dir=workdir)
        wm_env = dict(self.env, XDG_CONFIG_HOME=wm_home, XDG_CACHE_HOME=wm_home)
        self.start(["openbox", "--sm-disable"], wm_env, "openbox.log")
        wait_for("openbox to manage the screen", self._wm_running, 15, 0.05)

    def _connect(self):
        try:
            return XConnection(self.display)
        except OSError:
            return None

    def _wm_running(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def start(self, argv, env, log_name):
        """Starts a program under the session; it is killed at close() or when the driver dies."""
        log = open(os.path.join(self.workdir, log_name), "w")
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        process.log_path = log.name
        self.processes.append(process)
        return process

    def run(self, argv, check=True, timeout=10):
        """Runs an X utility on the session's display and returns its output."""
        result = subprocess.run(argv, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args):
        """Runs one xdotool command line (input goes through the XTEST extension)."""
        return self.run(["xdotool", *[str(a) for a in args]])

    def windows(self, title):
        """Ids of the mapped windows whose title is exactly `title`."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name",
                        "^" + re.escape(title) + "$"], check=False)
        return [int(w) for w in out.split()]

    def geometry(self, window):
        """(x, y, width, height) of a window's inside, in screen coordinates."""
        out = self.run(["xwininfo", "-id", str(window)])
        field = lambda name: int(re.search(name + r":\s*(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def frame(self, window):
        """(left, top, right, bottom) of the window's frame as the window manager reports it:
        its inside widened by _NET_FRAME_EXTENTS; right and bottom lie one past the frame."""
        x, y, width, height = self.geometry(window)
        out = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        numbers = re.findall(r"-?\d+", out.split("=", 1)[-1]) if "=" in out else []
        if len(numbers) != 4:
            raise Failure(f"window {window:#x} has no _NET_FRAME_EXTENTS: {out.strip()}")
        left, right, top, bottom = (int(n) for n in numbers)
        return (x - left, y - top, x + width + right, y + height + bottom)

    def close(self):
        """Ends every process of the session, the newest first."""
        if getattr(self, "x", None):
            self.x.close()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(3)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares Velturine's start-up and idle costs with the framework floor under Xvfb.

Usage:
  compare.py [--runs N] [--wm both|openbox|none] [--idle S] [--no-play]
             [--memory] [--probe TIMER_PROBE] [--json FILE]
             [--config-file [NAME=]FILE] [--data-dir [NAME=]DIR] [--board [NAME=]CxR]
             FLOOR GAME [GAME ...]

FLOOR is bench/floor's velturine_floor; each GAME is a game executable, written
NAME=PATH to tell several builds apart (before=..., after=...), or the same
build under several names to start it in several ways. Every run has private
XDG_CONFIG_HOME and XDG_DATA_HOME folders, empty unless:
- --config-file copies FILE to the run's $XDG_CONFIG_HOME/velturine.ini;
- --data-dir copies the contents of DIR into the run's $XDG_DATA_HOME
  (write_best_times.py writes a best-times file there);
- --board CxR (4x3 unless given) is the board the first frame must show: C
  columns and R rows of panels, looked for in a rectangle around the centred
  window of that board; give it with a config file that remembers the board.
Each applies to the game called NAME, or to every game without NAME=; the
floor always runs without them (it reads no file and shows the classic board).
Every program
runs once per round and per window-manager setting, in an order that rotates
from round to round, so that a change of the machine's load falls on all of
them alike. Two private X servers run side by side: one with openbox, one with
no window manager at all.

Each run, from outside the program (no hook in it):
- mapped: from exec to the MapNotify of its top-level window (or of openbox's
  frame around it), seen on the root window by a client of our own;
- CPU to mapping: the process's CPU time (all threads, from schedstat, in ns)
  read the moment that MapNotify arrives;
- first frame: from exec to the first screenshot in which all panels of the
  board are drawn (the dark blue between them, each panel's frame and inside
  not blue);
- CPU to first frame: the same CPU time, read when that screenshot is taken;
- VmRSS 1 s after mapping (with --memory, also per mapped file, to show
  where a game's memory differs from the floor's);
- idle: CPU time and context switches (all threads, and the main thread
  alone) over --idle seconds with nothing to do; for a game also over as long a
  stretch of a running game (one tile turned, the clock ticking).
Prints medians and the ratio of each game to the floor; --json writes every
run. With --probe, the timer probe then runs in the openbox session.
"""

import argparse
import json
import os
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from xsession import Failure, XConnection, XSession, wait_for  # noqa: E402

BLUE = (0, 0, 160)
# The modern look's tables, light and dark (window/card_look.cpp).
TABLES = ((0xed, 0xf0, 0xf4), (0x1c, 0x21, 0x28))
TICK = os.sysconf("SC_CLK_TCK")
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 0x80000
CW_EVENT_MASK = 0x800
SCREEN = (1024, 768)
CLASSIC = (4, 3)
# Both programs centre their window on the 1024x768 screen: the screenshots
# cover the middle of it, frame and menu bar included, which halves the cost of
# each grab (and so the time between two of them).
GRAB = (192, 104, 640, 560)


def grab_for(board):
    """The rectangle to grab for a board of (columns, rows): GRAB for the classic
    board; for another, as much room around its centred window as GRAB leaves
    around the classic one, held to the screen."""
    if tuple(board) == CLASSIC:
        return GRAB
    columns, rows = board
    # The client area: panels 115x85 every 136 and 104 pixels, 8 and 16 from its
    # top-left corner, 11 pixels to its right and the labels and buttons below.
    width = min(SCREEN[0], 136 * columns - 2 + 98)
    height = min(SCREEN[1], 104 * rows + 65 + 183)
    return ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2, width, height)


def board_size(text):
    """'6x4' -> (6, 4)."""
    columns, _, rows = text.lower().partition("x")
    if not (columns.isdigit() and rows.isdigit()) or int(columns) < 1 or int(rows) < 1:
        raise ValueError(f"not a board (columns x rows, as 6x4): {text}")
    return int(columns), int(rows)


def tiles_drawn(image, board=CLASSIC):
    columns, rows = board
    corner = image.find(BLUE)
    if corner is None:
        return modern_tiles_drawn(image, board)
    x0, y0 = corner
    if x0 + 8 + 136 * (columns - 1) + 114 >= image.x + image.width or \
            y0 + 16 + 104 * (rows - 1) + 84 >= image.y + image.height:
        return None
    for t in range(columns * rows):
        px, py = x0 + 8 + 136 * (t % columns), y0 + 16 + 104 * (t // columns)
        if image.pixel(px - 4, py + 40) != BLUE:
            return None
        for cx, cy in ((1, 1), (113, 83), (57, 42)):
            if image.pixel(px + cx, py + cy) == BLUE:
                return None
    return corner


def find_run(image, rgb, length=16):
    """The first pixel in scan order that begins a row of `length` pixels of
    colour rgb: the client area's corner, not a pixel of some text."""
    needle = bytes((rgb[2], rgb[1], rgb[0]))
    start = 0
    while True:
        i = image.data.find(needle, start)
        if i < 0:
            return None
        if i % 4 == 0:
            p = i // 4
            x, y = image.x + p % image.width, image.y + p // image.width
            if x + length < image.x + image.width and \
                    all(image.pixel(x + k, y) == rgb for k in range(length)):
                return (x, y)
        start = i + 1


def modern_tiles_drawn(image, board):
    """The modern look's first frame: the table, and on it each tile's place
    (or card) drawn."""
    columns, rows = board
    for table in TABLES:
        corner = find_run(image, table)
        if corner is None:
            continue
        x0, y0 = corner
        if x0 + 8 + 136 * (columns - 1) + 114 >= image.x + image.width or \
                y0 + 16 + 104 * (rows - 1) + 84 >= image.y + image.height:
            return None
        for t in range(columns * rows):
            px, py = x0 + 8 + 136 * (t % columns), y0 + 16 + 104 * (t // columns)
            if image.pixel(px - 4, py + 40) != table or image.pixel(px + 57, py + 42) == table:
                return None
        return corner
    return None


class MapWatcher:
    """Reports the top-level windows mapped on a display, as they are mapped.

    A connection of its own asks for the root window's substructure events; a
    thread reads them and, for the first MapNotify of a window that is not
    override-redirect after arm(), calls the armed callback at once (so the
    CPU time read there is the program's at its mapping, not some later one).
    """

    def __init__(self, display):
        self.x = XConnection(display)
        self.x.sock.sendall(struct.pack("<BxHIII", 2, 4, self.x.root, CW_EVENT_MASK,
                                        SUBSTRUCTURE_NOTIFY_MASK))
        self.lock = threading.Lock()
        self.callback = None
        self.done = threading.Event()
        self.stop_read, self.stop_write = os.pipe()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def arm(self, callback):
        with self.lock:
            self.done.clear()
            self.callback = callback

    def _read(self):
        buffer = b""
        while True:
            ready, _, _ = select.select([self.x.sock, self.stop_read], [], [])
            if self.stop_read in ready:
                return
            part = self.x.sock.recv(4096)
            if not part:
                return
            buffer += part
            while len(buffer) >= 32:
                event, buffer = buffer[:32], buffer[32:]
                code = event[0] & 0x7F
                if code == 1:  # a reply carries more than 32 bytes; none is asked for
                    raise Failure("unexpected reply on the map watcher's connection")
                if code != MAP_NOTIFY or event[12]:
                    continue
                with self.lock:
                    callback, self.callback = self.callback, None
                if callback:
                    callback()
                    self.done.set()

    def close(self):
        os.write(self.stop_write, b"x")
        self.thread.join(5)
        self.x.close()


def cpu_ns(pid):
    """CPU time of all threads of the process, in ns (schedstat's run time)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            continue
    return total


def counters(pid):
    """(cpu ms of the process, context switches of all threads, of the main thread)."""
    total = main = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                status = dict(line.split(":", 1) for line in f if ":" in line)
        except FileNotFoundError:
            continue
        switches = (int(status["voluntary_ctxt_switches"]) +
                    int(status["nonvoluntary_ctxt_switches"]))
        total += switches
        if int(task) == pid:
            main = switches
    return cpu_ns(pid) / 1e6, total, main


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def rss_by_mapping(pid):
    """Resident KiB per mapped file (anonymous memory summed as [anon])."""
    sizes = {}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and ":" not in fields[0]:
                name = fields[5] if len(fields) > 5 else "[anon]"
                if name.startswith("/"):
                    name = os.path.basename(name)
            elif fields[0] == "Rss:":
                sizes[name] = sizes.get(name, 0) + int(fields[1])
    return sizes


def private_home(parent, config_file=None, data_dir=None):
    """Environment of one run: its own XDG config, data and runtime folders, so
    that no run sees another's files or the real home's. The config folder gets
    config_file as velturine.ini, the data folder a copy of data_dir."""
    root = tempfile.mkdtemp(dir=parent)
    config, data = os.path.join(root, "config"), os.path.join(root, "data")
    os.mkdir(config, 0o700)
    if data_dir:
        shutil.copytree(data_dir, data)
    else:
        os.mkdir(data, 0o700)
    if config_file:
        shutil.copyfile(config_file, os.path.join(config, "velturine.ini"))
    return {"XDG_CONFIG_HOME": config, "XDG_DATA_HOME": data, "XDG_RUNTIME_DIR": config}


def with_locale(env, locale):
    """env speaking `locale`: LANG set, and none of the variables that would
    override it left (LC_ALL, LC_MESSAGES, LANGUAGE). None leaves env as it is."""
    if locale is None:
        return env
    env = {k: v for k, v in env.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale
    return env


def per_game(values, names, parse=str):
    """{game name: value} from repeated [NAME=]VALUE options (no NAME: every game)."""
    chosen = {}
    for value in values or []:
        name, sep, rest = value.partition("=")
        if sep and name in names:
            chosen[name] = parse(rest)
        elif sep and "/" not in name:
            raise ValueError(f"no game called {name}: {value}")
        else:
            for n in names:
                chosen[n] = parse(value)
    return chosen


def over(pid, seconds):
    before = counters(pid)
    time.sleep(seconds)
    after = counters(pid)
    return tuple(a - b for a, b in zip(after, before))


class Bench:
    """One display (with or without openbox), its map watcher, and the runs on it."""

    def __init__(self, workdir, window_manager):
        self.workdir = tempfile.mkdtemp(prefix="wm-" if window_manager else "bare-",
                                        dir=workdir)
        self.session = XSession(self.workdir)
        if not window_manager:
            self._stop_window_manager()
        self.watcher = MapWatcher(self.session.display)

    def _stop_window_manager(self):
        # XSession always starts openbox; ending it leaves a display with no
        # window manager. Its check window goes with it; the property that
        # names the window on the root is removed too, so that Qt sees none.
        for process in self.session.processes:
            if isinstance(process.args, list) and process.args[0] == "openbox":
                process.terminate()
                process.wait(10)
        self.session.run(["xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"],
                         check=False)
        if self.session._wm_running():
            raise Failure("openbox still manages the display")

    def run(self, argv, name, idle, play, board=CLASSIC, config_file=None, data_dir=None,
            locale=None):
        env = with_locale(dict(self.session.env, QT_QPA_PLATFORM="xcb",
                               **private_home(self.workdir, config_file, data_dir)), locale)
        grab = grab_for(board)
        mapped = {}
        holder = {}
        process_box = {}

        def on_map():
            process = process_box.get("p")
            mapped["at"] = time.monotonic()
            if process is not None:
                mapped["cpu"] = cpu_ns(process.pid)

        self.session.x.grab(*grab)  # warm the connection before the clock starts
        self.watcher.arm(on_map)
        start = time.monotonic()
        process = self.session.start(argv, env, f"{name}.log")
        process_box["p"] = process

        def probe():
            if process.poll() is not None:
                raise Failure(f"{name} ended early (see {process.log_path})")
            image = self.session.x.grab(*grab)
            corner = tiles_drawn(image, board)
            if corner:
                holder["at"] = image.taken
                holder["cpu"] = cpu_ns(process.pid)
            return corner

        corner = wait_for(f"{name}: {board[0] * board[1]} tiles drawn", probe, 30, 0.0)
        if not self.watcher.done.wait(10) or "cpu" not in mapped:
            raise Failure(f"{name}: no MapNotify seen")
        result = {
            "mapped ms": (mapped["at"] - start) * 1000,
            "CPU to mapping ms": mapped["cpu"] / 1e6,
            "first frame ms": (holder["at"] - start) * 1000,
            "CPU to first frame ms": holder["cpu"] / 1e6,
        }
        time.sleep(max(0.0, mapped["at"] + 1.0 - time.monotonic()))
        result["VmRSS MiB"] = rss_kib(process.pid) / 1024
        mappings = rss_by_mapping(process.pid)
        # The game's shuffle ends about a second after the window shows.
        time.sleep(max(0.0, holder["at"] + 1.5 - time.monotonic()))
        cpu, total, main = over(process.pid, idle)
        result.update({"idle CPU ms": cpu, "idle switches": total,
                       "idle main-thread switches": main})
        if play:
            x, y = corner[0] + 8 + 57, corner[1] + 16 + 42
            self.session.xdotool("mousemove", x, y, "click", "1")
            time.sleep(0.3)
            cpu, total, main = over(process.pid, idle)
            result.update({"game CPU ms": cpu, "game switches": total,
                           "game main-thread switches": main})
        process.terminate()
        process.wait(10)
        return result, mappings

    def close(self):
        self.watcher.close()
        self.session.close()


def report_memory(mappings, programs, count=12):
    """The mappings whose median resident size differs most from the floor's."""
    names = [name for name, _ in programs]
    for wm, by_program in mappings.items():
        medians = {}
        for name in names:
            keys = set(k for run in by_program[name] for k in run)
            medians[name] = {k: statistics.median(run.get(k, 0) for run in by_program[name])
                             for k in keys}
        floor = medians[names[0]]
        for name in names[1:]:
            diff = {k: medians[name].get(k, 0) - floor.get(k, 0)
                    for k in set(floor) | set(medians[name])}
            top = sorted(diff.items(), key=lambda item: -abs(item[1]))[:count]
            print(f"\n{wm}: resident KiB, {name} - floor, by mapping (medians; total "
                  f"{sum(diff.values()):+.0f}):")
            for key, value in top:
                print(f"  {value:+8.0f}  {key}")


def report(results, programs, runs, idle):
    for wm, by_program in results.items():
        print(f"\n{wm}: median of {runs} runs (idle and game figures per {idle:g} s)")
        names = [name for name, _ in programs]
        width = max(10, max(len(n) for n in names) + 2)
        ratio_width = width + 6
        print(f"{'measure':28}" + "".join(f"{n:>{width}}" for n in names) +
              "".join(f"{n + '/floor':>{ratio_width}}" for n in names[1:]))
        keys = list(dict.fromkeys(k for name in names for r in by_program[name] for k in r))
        for key in keys:
            medians = {}
            for name in names:
                values = [r[key] for r in by_program[name] if key in r]
                medians[name] = statistics.median(values) if values else None
            line = f"{key:28}" + "".join(
                f"{medians[n]:{width}.1f}" if medians[n] is not None else f"{'-':>{width}}"
                for n in names)
            floor = medians[names[0]]
            for n in names[1:]:
                if floor and medians[n] is not None:
                    line += f"{medians[n] / floor:{ratio_width}.2f}"
                else:
                    line += f"{'-':>{ratio_width}}"
            print(line)
        for key in ("first frame ms", "CPU to mapping ms"):
            for name in names:
                print(f"  {name} {key}, all runs: " +
                      ", ".join(f"{r[key]:.0f}" for r in by_program[name]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("floor")
    parser.add_argument("games", nargs="+", metavar="game")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--wm", choices=("both", "openbox", "none"), default="both")
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--no-play", action="store_true")
    parser.add_argument("--probe")
    parser.add_argument("--json")
    parser.add_argument("--memory", action="store_true",
                        help="also list where the resident memory differs from the floor's")
    parser.add_argument("--config-file", action="append", metavar="[NAME=]FILE",
                        help="copied to each run's $XDG_CONFIG_HOME/velturine.ini")
    parser.add_argument("--data-dir", action="append", metavar="[NAME=]DIR",
                        help="copied into each run's $XDG_DATA_HOME")
    parser.add_argument("--board", action="append", metavar="[NAME=]CxR",
                        help="the board of the first frame (4x3 unless given)")
    parser.add_argument("--locale", action="append", metavar="[NAME=]LOCALE",
                        help="LANG of the runs (the floor's too without NAME=); "
                             "a later option overrides an earlier one")
    args = parser.parse_args()

    programs = [("floor", os.path.abspath(args.floor))]
    for i, game in enumerate(args.games):
        name, _, path = game.rpartition("=")
        programs.append((name or ("game" if len(args.games) == 1 else f"game{i + 1}"),
                         os.path.abspath(path)))
    if len({name for name, _ in programs}) != len(programs):
        parser.error("two programs share a name")
    settings = {"both": ["openbox", "no WM"], "openbox": ["openbox"], "none": ["no WM"]}[args.wm]
    games = [name for name, _ in programs[1:]]
    try:
        configs = per_game(args.config_file, games, os.path.abspath)
        data_dirs = per_game(args.data_dir, games, os.path.abspath)
        boards = per_game(args.board, games, board_size)
        locales = per_game(args.locale, ["floor"] + games)
    except ValueError as error:
        parser.error(str(error))
    for name in games:
        print(f"{name}: board {'x'.join(map(str, boards.get(name, CLASSIC)))}, "
              f"config {configs.get(name, 'none')}, data {data_dirs.get(name, 'none')}, "
              f"LANG {locales.get(name, os.environ.get('LANG', 'unset'))}",
              file=sys.stderr)

    workdir = tempfile.mkdtemp(prefix="velturine-bench-")
    benches = {}
    try:
        for wm in settings:
            benches[wm] = Bench(workdir, wm == "openbox")
        results = {wm: {name: [] for name, _ in programs} for wm in settings}
        mappings = {wm: {name: [] for name, _ in programs} for wm in settings}
        slots = [(wm, name, path) for name, path in programs for wm in settings]
        for r in range(args.runs):
            shift = r % len(slots)
            for wm, name, path in slots[shift:] + slots[:shift]:
                play = name != "floor" and not args.no_play
                result, resident = benches[wm].run(
                    [path], name, args.idle, play, boards.get(name, CLASSIC),
                    configs.get(name), data_dirs.get(name), locales.get(name))
                results[wm][name].append(result)
                mappings[wm][name].append(resident)
                print(f"round {r + 1} {wm:7} {name:8} first frame "
                      f"{result['first frame ms']:6.0f} ms, CPU to mapping "
                      f"{result['CPU to mapping ms']:5.0f} ms", file=sys.stderr, flush=True)
        report(results, programs, args.runs, args.idle)
        if args.memory:
            report_memory(mappings, programs)
        if args.json:
            with open(args.json, "w") as f:
                json.dump({"programs": dict(programs), "runs": args.runs, "idle s": args.idle,
                           "results": results, "resident KiB by mapping": mappings}, f,
                          indent=1)
        if args.probe:
            bench = benches.get("openbox") or next(iter(benches.values()))
            out = subprocess.run([os.path.abspath(args.probe), "3"],
                                 env=dict(bench.session.env, **private_home(workdir)),
                                 stdout=subprocess.PIPE, text=True, timeout=300)
            print("\ntimer deviations from the interval, ms (+ late, - early):")
            print(out.stdout)
    finally:
        for bench in benches.values():
            bench.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

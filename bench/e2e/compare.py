#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares Velturine with the framework floor under Xvfb and openbox.

Usage: compare.py GAME FLOOR TIMER_PROBE [RUNS]

For each run, alternating the two programs: the time from exec to the first
screenshot with the twelve tiles drawn (each panel's frame and inside not the
background, the background between them dark blue), the resident memory
(VmRSS) 1.5 s after that, then CPU time and context switches (all threads, and
the main thread alone) over 10 s idle; for the game also over 10 s of a running
game (one tile turned, the clock ticking). Prints medians. Then runs the timer
probe (the game's timers against bare Qt timers) in the same session.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from xsession import Failure, XSession, wait_for  # noqa: E402

BLUE = (0, 0, 160)
TICK = os.sysconf("SC_CLK_TCK")


def tiles_drawn(image):
    corner = image.find(BLUE)
    if corner is None:
        return None
    x0, y0 = corner
    for t in range(12):
        px, py = x0 + 8 + 136 * (t % 4), y0 + 16 + 104 * (t // 4)
        if image.pixel(px - 4, py + 40) != BLUE:
            return None
        for cx, cy in ((1, 1), (113, 83), (57, 42)):
            if image.pixel(px + cx, py + cy) == BLUE:
                return None
    return corner


def counters(pid):
    """(cpu ms of the process, context switches of all threads, of the main thread)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) * 1000 / TICK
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
    return cpu, total, main


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def over(pid, seconds):
    before = counters(pid)
    time.sleep(seconds)
    after = counters(pid)
    return tuple(a - b for a, b in zip(after, before))


def one_run(session, argv, workdir, name, play):
    config = tempfile.mkdtemp(dir=workdir)
    env = dict(session.env, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=config,
               QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    process = session.start(argv, env, f"{name}.log")
    holder = {}

    def probe():
        if process.poll() is not None:
            raise Failure(f"{name} ended early")
        image = session.x.grab()
        corner = tiles_drawn(image)
        if corner:
            holder["at"] = image.taken
        return corner

    corner = wait_for(f"{name}: twelve tiles drawn", probe, 20, 0.0)
    result = {"first frame ms": (holder["at"] - start) * 1000}
    time.sleep(1.5)  # the game's shuffle ends after about one second
    result["VmRSS MiB"] = rss_kib(process.pid) / 1024
    cpu, total, main = over(process.pid, 10)
    result.update({"idle CPU ms/10 s": cpu, "idle switches/10 s": total,
                   "idle main-thread switches/10 s": main})
    if play:
        x, y = corner[0] + 8 + 57, corner[1] + 16 + 42
        session.xdotool("mousemove", x, y, "click", "1")
        time.sleep(0.3)
        cpu, total, main = over(process.pid, 10)
        result.update({"game CPU ms/10 s": cpu, "game switches/10 s": total,
                       "game main-thread switches/10 s": main})
    process.terminate()
    process.wait(10)
    return result


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    game, floor, probe = (os.path.abspath(a) for a in sys.argv[1:4])
    runs = int(sys.argv[4]) if len(sys.argv) == 5 else 5
    workdir = tempfile.mkdtemp(prefix="velturine-bench-")
    session = XSession(workdir)
    try:
        results = {"game": [], "floor": []}
        for _ in range(runs):
            results["game"].append(one_run(session, [game], workdir, "game", True))
            results["floor"].append(one_run(session, [floor], workdir, "floor", False))
        keys = list(results["game"][0])
        print(f"{'measure (median of %d)' % runs:34} {'game':>10} {'floor':>10} {'ratio':>7}")
        for key in keys:
            g = statistics.median(r[key] for r in results["game"])
            if key in results["floor"][0]:
                f = statistics.median(r[key] for r in results["floor"])
                ratio = f"{g / f:7.2f}" if f else "      -"
                print(f"{key:34} {g:10.1f} {f:10.1f} {ratio}")
            else:
                print(f"{key:34} {g:10.1f} {'-':>10}")
        for name in ("game", "floor"):
            print(f"{name} first frame ms, all runs: " +
                  ", ".join(f"{r['first frame ms']:.0f}" for r in results[name]))
        config = tempfile.mkdtemp(dir=workdir)
        out = subprocess.run([probe, "3"], env=dict(session.env, XDG_CONFIG_HOME=config,
                                                     XDG_RUNTIME_DIR=config),
                             stdout=subprocess.PIPE, text=True, timeout=300)
        print("\ntimer deviations from the interval, ms (+ late, - early):")
        print(out.stdout)
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

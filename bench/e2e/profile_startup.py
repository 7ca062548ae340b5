#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the instructions a program spends from exec to its first frame.

Usage: profile_startup.py [--wm] [--out DIR] PROGRAM [PROGRAM ...]

Runs each program under valgrind's callgrind on a private Xvfb (no window
manager unless --wm), waits for the first screenshot with the twelve panels
drawn, has callgrind dump its counts at that moment and ends the program.
Leaves DIR/<name>.callgrind (name: the program's file name, or NAME= before
its path) for callgrind_annotate --inclusive=yes, and prints the total
instructions of each. Instruction counts do not depend on the machine's load,
unlike times; the first frame is found as in compare.py. The program runs
about fifty times slower under callgrind, so its timers (the game's shuffle
starts as the window shows) fire only a few times before the dump.
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare import GRAB, Bench, tiles_drawn  # noqa: E402
from xsession import wait_for  # noqa: E402


def profile(bench, name, path, out):
    os.makedirs(out, exist_ok=True)
    target = os.path.join(out, f"{name}.callgrind")
    for old in glob.glob(target + "*"):
        os.remove(old)
    config = tempfile.mkdtemp(dir=bench.workdir)
    env = dict(bench.session.env, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=config,
               QT_QPA_PLATFORM="xcb")
    process = bench.session.start(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={target}",
         "--dump-instr=no", "--separate-threads=no", path], env, f"{name}-callgrind.log")
    start = time.monotonic()
    def drawn():
        # A program that has ended (valgrind refusing its options, say) will never draw.
        if process.poll() is not None:
            raise SystemExit(f"{name} ended with status {process.returncode} before its "
                             f"first frame; see {name}-callgrind.log in {bench.workdir}")
        return tiles_drawn(bench.session.x.grab(*GRAB))

    wait_for(f"{name}: twelve tiles drawn", drawn, 300, 0.05)
    seconds = time.monotonic() - start
    subprocess.run(["callgrind_control", "--dump=first-frame", str(process.pid)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    process.terminate()
    process.wait(60)
    dumps = sorted(glob.glob(target + "*"), key=os.path.getmtime)
    first = next(d for d in dumps if "first-frame" in open(d, errors="replace").read(4096))
    with open(first, errors="replace") as f:
        total = next(int(line.split()[1]) for line in f if line.startswith("summary:"))
    for other in dumps:
        if other != first:
            os.remove(other)
    os.replace(first, target)
    return total, seconds, target


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("programs", nargs="+", metavar="program")
    parser.add_argument("--wm", action="store_true")
    parser.add_argument("--out", default=".")
    args = parser.parse_args()
    workdir = tempfile.mkdtemp(prefix="velturine-profile-")
    bench = Bench(workdir, args.wm)
    try:
        for program in args.programs:
            name, _, path = program.rpartition("=")
            name = name or os.path.basename(path)
            total, seconds, target = profile(bench, name, os.path.abspath(path),
                                             os.path.abspath(args.out))
            print(f"{name:12} {total / 1e6:10.1f} M instructions to the first frame "
                  f"({seconds:.1f} s under callgrind) -> {target}")
    finally:
        bench.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the instructions a program spends from exec to its first frame.

Usage: profile_startup.py [--wm] [--out DIR] [--config-file [NAME=]FILE]
                          [--data-dir [NAME=]DIR] [--board [NAME=]CxR]
                          PROGRAM [PROGRAM ...]

Runs each program under valgrind's callgrind on a private Xvfb (no window
manager unless --wm), waits for the first screenshot with all panels of its
board drawn (the classic twelve unless --board), has callgrind dump its counts
at that moment and ends the program. Leaves DIR/<name>.callgrind (name: the
program's file name, or NAME= before its path) for callgrind_annotate
--inclusive=yes, and prints the total instructions of each. Each run has
private XDG_CONFIG_HOME and XDG_DATA_HOME folders; --config-file, --data-dir
and --board prepare them and name the board as in compare.py, for the program
called NAME, or for every program without NAME= (so name the games when the
floor runs too). Instruction counts do not depend on the machine's load,
unlike times; the first frame is found as in compare.py. The program runs
about fifty times slower under callgrind, so its timers (the game's shuffle
starts as the window shows) fire only a few times before the dump; the deals
they make come after the first frame in a real start, so their inclusive count
(Game::shuffleTick) is printed too, and the total without it.
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare import (CLASSIC, Bench, board_size, grab_for, per_game,  # noqa: E402
                     private_home, tiles_drawn, with_locale)
from xsession import wait_for  # noqa: E402


def shuffle_instructions(target):
    """Inclusive instructions of the shuffle's deals in a profile (0 for the floor)."""
    out = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", target],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         check=True).stdout
    for line in out.splitlines():
        if "velturine::Game::shuffleTick()" in line:
            return int(line.split()[0].replace(",", ""))
    return 0


def profile(bench, name, path, out, board=CLASSIC, config_file=None, data_dir=None,
            locale=None):
    os.makedirs(out, exist_ok=True)
    target = os.path.join(out, f"{name}.callgrind")
    for old in glob.glob(target + "*"):
        os.remove(old)
    env = with_locale(dict(bench.session.env, QT_QPA_PLATFORM="xcb",
                           **private_home(bench.workdir, config_file, data_dir)), locale)
    grab = grab_for(board)
    process = bench.session.start(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={target}",
         "--dump-instr=no", "--separate-threads=no", path], env, f"{name}-callgrind.log")
    start = time.monotonic()
    def drawn():
        # A program that has ended (valgrind refusing its options, say) will never draw.
        if process.poll() is not None:
            raise SystemExit(f"{name} ended with status {process.returncode} before its "
                             f"first frame; see {name}-callgrind.log in {bench.workdir}")
        return tiles_drawn(bench.session.x.grab(*grab), board)

    wait_for(f"{name}: {board[0] * board[1]} tiles drawn", drawn, 300, 0.05)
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
    parser.add_argument("--config-file", action="append", metavar="[NAME=]FILE",
                        help="copied to the run's $XDG_CONFIG_HOME/velturine.ini")
    parser.add_argument("--data-dir", action="append", metavar="[NAME=]DIR",
                        help="copied into the run's $XDG_DATA_HOME")
    parser.add_argument("--board", action="append", metavar="[NAME=]CxR",
                        help="the board of the first frame (4x3 unless given)")
    parser.add_argument("--locale", action="append", metavar="[NAME=]LOCALE",
                        help="LANG of the runs; a later option overrides an earlier one")
    args = parser.parse_args()
    programs = []
    for program in args.programs:
        name, _, path = program.rpartition("=")
        programs.append((name or os.path.basename(path), os.path.abspath(path)))
    names = [name for name, _ in programs]
    try:
        configs = per_game(args.config_file, names, os.path.abspath)
        data_dirs = per_game(args.data_dir, names, os.path.abspath)
        boards = per_game(args.board, names, board_size)
        locales = per_game(args.locale, names)
    except ValueError as error:
        parser.error(str(error))
    workdir = tempfile.mkdtemp(prefix="velturine-profile-")
    bench = Bench(workdir, args.wm)
    try:
        for name, path in programs:
            total, seconds, target = profile(bench, name, path, os.path.abspath(args.out),
                                             boards.get(name, CLASSIC), configs.get(name),
                                             data_dirs.get(name), locales.get(name))
            shuffle = shuffle_instructions(target)
            print(f"{name:12} {total / 1e6:10.1f} M instructions to the first frame "
                  f"({seconds:.1f} s under callgrind) -> {target}")
            if shuffle:
                print(f"{'':12} {shuffle / 1e6:10.1f} M of them in the shuffle's deals, "
                      f"{(total - shuffle) / 1e6:.1f} M without them")
    finally:
        bench.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

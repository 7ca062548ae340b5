#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a full best-times file for the start-up benchmarks.

Usage: write_best_times.py DIR

Writes DIR/velturine/best-times.txt in the game's format (scores/score_book.cpp:
ScoreBook::text()), with ten entries for each of the four boards the Game menu
offers and statistics that agree with them (every finished game counted, its
time among the recent times), so that the game reads it as its own. DIR is
what compare.py and profile_startup.py take as --data-dir: it is copied to the
private XDG_DATA_HOME of each run.
"""

import os
import sys

HEADER = "# Velturine best times, version 1"
# Board keys as the files write them, columns x rows, in the file's (sorted) order.
BOARDS = ("4x3", "4x4", "6x4", "6x6")
NAMES = ("Ada", "Bertrand", "Chloé", "Dominik", "Eleni", "François", "Gunnar", "Hana",
         "Ismaël", "Jadwiga")
BEST = 10
PLAYED = 40  # finished games per board; more than the table keeps


def board_text(key, index):
    tiles = int(key.split("x")[0]) * int(key.split("x")[1])
    # Finishing times and moves of PLAYED games, as a player of this board might make.
    games = []
    for g in range(PLAYED):
        seconds = tiles * 2 + (g * 37 + index * 11) % (tiles * 3)
        moves = tiles // 2 + (g * 7 + index) % tiles
        date = f"2026-{1 + g % 12:02d}-{1 + (g * 3) % 28:02d} {(g * 5) % 24:02d}:{(g * 13) % 60:02d}"
        games.append((seconds, moves, date, NAMES[g % len(NAMES)]))
    best = sorted(games, key=lambda game: game[:3])[:BEST]
    total = sum(game[0] for game in games)
    lines = [
        "",
        f"[{key}]",
        f"started\t{PLAYED + 3}",
        f"finished\t{PLAYED}",
        "given-up\t3",
        f"seconds-played\t{total + 3 * 20}",
        f"seconds-finished\t{total}",
        f"fewest-moves\t{min(game[1] for game in games)}",
        "recent-times\t" + " ".join(str(game[0]) for game in games),
    ]
    lines += [f"best\t{s}\t{m}\tVelturine\t{d}\t{n}" for s, m, d, n in best]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.split("\n\n")[1])
    folder = os.path.join(sys.argv[1], "velturine")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    text = HEADER + "\n" + "".join(board_text(key, i) for i, key in enumerate(BOARDS))
    path = os.path.join(folder, "best-times.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"{path}: {len(BOARDS)} boards, {BEST} entries each, {len(text.encode())} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())

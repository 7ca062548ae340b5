#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks Velturine's committed sound files, with nothing but the Python
standard library, so it runs on any machine:

    python3 assets/sounds/check_sounds.py

Every sound the game plays (the file names in sound/sound.h) must be here,
with nothing else beside them, each a small 16-bit mono PCM WAV file that is
credited in assets/CREDITS. Qt Multimedia 6.4 closes a PulseAudio stream
about 120 ms before its end has played, and plays nothing of an effect of
0.14 s or less: each file ends with at least 300 ms of silence, and starts
with a little (10 to 50 ms). Between them the sound itself is short (under
half a second, a win under two), neither clipped nor near silent, and not
shrill: heard a hundred times a game, its pitch stays low.

With --rebuild SOX_SCRIPT_OUTPUT_DIR, the files made there by
make_sounds.sh must be byte for byte those committed.

Each check prints a line; the last line reads "N passed, N failed" and the
exit status is non-zero if any failed.
"""

import array
import os
import re
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOUND_LIST = os.path.join(ROOT, "sound", "sound.h")
CREDITS = os.path.join(ROOT, "assets", "CREDITS")

RATE = 24000
SILENT = 1              # a sample of at most this (of 32767) is silence
LEAD_MIN, LEAD_MAX = 0.010, 0.050
TAIL_MIN = 0.300
SHORT, LONG = 0.5, 2.0  # the longest a sound may be heard, a win's
LONG_SOUNDS = ("win.wav", "best-win.wav")
PEAK_MIN, PEAK_MAX = 0.05, 0.71   # -26 dBFS to -3 dBFS
HIGHEST_PITCH = 2000.0  # Hz, as the zero crossings of the sound tell it
LARGEST = 128 * 1024


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, ok, what):
        print(("ok     " if ok else "FAILED ") + what)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def played_files():
    """The files sound/sound.h names, in its order."""
    with open(SOUND_LIST, encoding="utf-8") as f:
        text = f.read()
    table = text[text.index("kSoundFiles"):]
    return re.findall(r'\{Sound::\w+, "([^"]+)"\}', table)


def samples(path):
    with wave.open(path, "rb") as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype())
        frames = w.readframes(w.getnframes())
    data = array.array("h")
    data.frombytes(frames)
    if sys.byteorder != "little":
        data.byteswap()
    return params, data


def check_file(checks, name, credits):
    path = os.path.join(HERE, name)
    if not checks.check(os.path.isfile(path), f"{name}: present"):
        return
    checks.check(os.path.getsize(path) <= LARGEST,
                 f"{name}: small ({os.path.getsize(path)} bytes, at most {LARGEST})")
    checks.check(name in credits, f"{name}: credited in assets/CREDITS")
    try:
        params, data = samples(path)
    except (wave.Error, EOFError) as e:
        checks.check(False, f"{name}: a PCM WAV file ({e})")
        return
    checks.check(params == (1, 2, RATE, "NONE"),
                 f"{name}: 16-bit mono PCM at {RATE} Hz (channels, bytes, rate, compression: "
                 f"{params})")
    loud = [i for i, s in enumerate(data) if abs(s) > SILENT]
    if not checks.check(bool(loud), f"{name}: not silent"):
        return
    lead = loud[0] / RATE
    tail = (len(data) - 1 - loud[-1]) / RATE
    heard = (loud[-1] - loud[0] + 1) / RATE
    longest = LONG if name in LONG_SOUNDS else SHORT
    checks.check(LEAD_MIN <= lead <= LEAD_MAX,
                 f"{name}: {lead * 1000:.0f} ms of silence at the start "
                 f"({LEAD_MIN * 1000:.0f} to {LEAD_MAX * 1000:.0f})")
    checks.check(tail >= TAIL_MIN,
                 f"{name}: {tail * 1000:.0f} ms of silence at the end (at least "
                 f"{TAIL_MIN * 1000:.0f})")
    checks.check(heard < longest, f"{name}: heard for {heard:.2f} s (under {longest:g})")
    peak = max(abs(s) for s in data) / 32768
    checks.check(PEAK_MIN <= peak <= PEAK_MAX,
                 f"{name}: peak {peak:.3f} of full scale ({PEAK_MIN} to {PEAK_MAX})")
    body = data[loud[0]:loud[-1] + 1]
    crossings = sum(1 for a, b in zip(body, body[1:]) if (a < 0) != (b < 0))
    pitch = crossings / 2 / heard
    checks.check(pitch <= HIGHEST_PITCH,
                 f"{name}: pitch about {pitch:.0f} Hz (at most {HIGHEST_PITCH:.0f})")


def main(argv):
    checks = Checks()
    with open(CREDITS, encoding="utf-8") as f:
        credits = f.read()
    files = played_files()
    checks.check(len(files) == len(set(files)) and files,
                 f"sound/sound.h names {len(files)} distinct files")
    for name in files:
        check_file(checks, name, credits)
    committed = sorted(n for n in os.listdir(HERE) if n.endswith(".wav"))
    checks.check(committed == sorted(files),
                 f"assets/sounds holds the played files and no others ({committed})")
    if len(argv) == 3 and argv[1] == "--rebuild":
        rebuilt = argv[2]
        for name in files:
            mine, theirs = os.path.join(HERE, name), os.path.join(rebuilt, name)
            same = os.path.isfile(theirs) and open(mine, "rb").read() == open(theirs, "rb").read()
            checks.check(same, f"{name}: make_sounds.sh makes it byte for byte")
    elif len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

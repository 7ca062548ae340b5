#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the real program through a private PulseAudio server.

Usage: sound_e2e.py EXECUTABLE ARTIFACT_DIR

The server runs in a runtime folder of its own with a null sink and nothing
else; parec records the sink's monitor while the game is played under Xvfb
and openbox, and sox measures each stretch of the recording. The game's
settings hold a record nobody beats, so that no dialog opens at the win.

1. Sound on: each pair is heard after its judge and each turn that is not a
   pair too; the win rings on past the last pair's sound. The stream carries
   the game's name, icon and role.
2. The focus moved to another program's window just after the last pair:
   the win's sound stops, where the first game's rang on.
3. M: a whole game is silent, and the settings keep Sound=0.
4. The server killed mid-game: the game plays on as promptly and closes
   normally.
5. No server at all: a whole game plays, silent, with no dialog, and no
   server is started for it.

On failure, a screenshot, the recordings and the logs are left in ARTIFACT_DIR.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, TilePlay, expect_clean_exit, game_env,  # noqa: E402
                      report_failure, run_in_session, script_main, settings_text, wait_for)

TITLE = "Velturine 1.0"
BLUE = (0, 0, 160)
SINK = "velturine_e2e"
RATE = 24000
SLACK = 5.0          # wide: under AddressSanitizer a repaint can take long
MADE = 1.2 + 1.5     # the sounds are made 1.2 s after the first show; some slack
JUDGE = 0.5          # a turn is judged half a second after its second tile
QUIET = 0.002        # the null sink's silence is exact zeros
LOUD = 0.02          # the softest sound at the middle volume peaks near 0.04
WATCHDOG = 290
# A record of one second: no game beats it, so no record dialog opens.
RECORD_INI = "[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=1\r\n"


class PulseServer:
    """A private PulseAudio server with one null sink, in `runtime`."""

    def __init__(self, session, runtime, log):
        self.runtime = runtime
        self.env = dict(session.env, XDG_RUNTIME_DIR=runtime, HOME=runtime)
        self.process = session.start(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
             "--load=module-native-protocol-unix",
             f"--load=module-null-sink sink_name={SINK} rate={RATE} channels=1"],
            self.env, log)
        wait_for("the private PulseAudio server", lambda: self.pactl("info", check=False), 15, 0.1)

    def pactl(self, *args, check=True):
        result = subprocess.run(["pactl", *args], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, timeout=10)
        if check and result.returncode != 0:
            raise Failure(f"pactl {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout if result.returncode == 0 else None

    def kill(self):
        self.process.kill()
        self.process.wait()


class Recording:
    """The sink's monitor recorded by parec from now on; times are seconds of
    time.monotonic()."""

    def __init__(self, server, path):
        self.path = path
        self.process = subprocess.Popen(
            ["parec", "--latency-msec=20", "-d", f"{SINK}.monitor", "--raw",
             "--format=s16le", f"--rate={RATE}", "--channels=1", path],
            env=server.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        # The recording's first sample is about now: parec writes as it reads.
        wait_for("parec's first samples",
                 lambda: os.path.exists(path) and os.path.getsize(path) > 0, SLACK, 0.005)
        self.started = time.monotonic() - os.path.getsize(path) / (2 * RATE)

    def stop(self):
        self.process.terminate()
        self.process.wait(5)

    def peak(self, start, length):
        """The largest amplitude (0 to 1) sox finds in `length` seconds of the
        recording from `start` (monotonic time)."""
        offset = max(0.0, start - self.started)
        out = subprocess.run(
            ["sox", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "1",
             self.path, "-n", "trim", f"{offset:.3f}", f"{length:.3f}", "stat"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=30).stdout
        match = re.search(r"Maximum amplitude:\s*([-0-9.e]+)", out)
        if not match:
            raise Failure(f"sox could not measure {self.path} at {offset:.2f} s: {out.strip()}")
        return float(match.group(1))


class Game(TilePlay):
    """One run of the program, played on its tiles."""

    columns, tiles, slack = 4, 12, SLACK

    def __init__(self, driver, name, runtime, config):
        self.driver = driver
        self.session = driver.session
        self.name = name
        env = game_env(self.session, config, os.path.join(driver.workdir, "data"), runtime)
        # Only the runtime folder says where a server is.
        env.pop("PULSE_SERVER", None)
        env.pop("PULSE_PROP_OVERRIDE", None)
        self.process = self.session.start([driver.executable], env, f"{name}.log")
        driver.logs.append(self.process.log_path)
        self.window = wait_for("the main window", lambda: self.alive() and
                               self.session.windows(TITLE), SLACK * 2, 0.05)[0]
        self.shown = time.monotonic()
        self.activate()
        x, y, _, _ = self.session.geometry(self.window)
        self.origin = wait_for("the blue client area", lambda: self.find_client(x, y), SLACK, 0.05)
        self.wait_for_common_back("the first shuffle to end")
        # What the player has seen of each tile's face.
        self.faces = {}
        self.matched = set()

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"{self.name}: the program ended early with code "
                          f"{self.process.returncode}")
        return True

    def grab(self):
        return self.session.x.grab()

    def find_client(self, x, y):
        image = self.grab()
        for dy in range(0, 80):
            if image.pixel(x, y + dy) == BLUE:
                return (x, y + dy)
        return None

    def activate(self):
        self.session.xdotool("windowactivate", "--sync", self.window)

    def wait_until_made(self):
        time.sleep(max(0.0, self.shown + MADE - time.monotonic()))

    def key(self, name):
        self.activate()
        self.session.xdotool("key", "--clearmodifiers", name)

    def new_game(self):
        """The F2-less way: the File menu's "New game" through its keys."""
        self.key("alt+f")
        time.sleep(0.3)
        self.session.xdotool("key", "n")
        time.sleep(0.3)
        self.wait_for_common_back("the new game's shuffle to end")
        self.faces, self.matched = {}, set()

    def next_turn(self):
        """The two tiles to turn next, as a player with a perfect memory picks them."""
        known = [(a, b) for a in self.faces for b in self.faces
                 if a < b and self.faces[a] == self.faces[b]]
        if known:
            return known[0]
        unseen = [t for t in range(1, 13) if t not in self.matched and t not in self.faces]
        return unseen[0], None

    def play_turn(self, pause_after=1.6, after_second=None):
        """Plays one turn; returns (pair, last, judged at). `after_second` runs
        right after the second tile shows its face."""
        first, second = self.next_turn()
        self.faces[first] = self.turn(first)
        time.sleep(0.3)
        if second is None:
            partner = [t for t, f in self.faces.items() if t != first and f == self.faces[first]]
            unseen = [t for t in range(1, 13)
                      if t not in self.matched and t not in self.faces]
            second = partner[0] if partner else unseen[0]
        clicked = time.monotonic()
        self.faces[second] = self.turn(second)
        if after_second:
            after_second()
        judged = clicked + JUDGE
        pair = self.faces[first] == self.faces[second]
        if pair:
            self.matched |= {first, second}
            del self.faces[first], self.faces[second]
        else:
            wait_for(f"tiles {first} and {second} to turn face down again",
                     lambda: all(self.inner(self.grab(), t) == self.back
                                 for t in (first, second)), SLACK)
        time.sleep(max(0.0, judged + pause_after - time.monotonic()))
        return pair, len(self.matched) == 12, judged

    def play_game(self, before_last=None, pause_after=1.6):
        """Plays a whole game; returns [(pair, last, judged at)] of each turn."""
        turns = []
        while len(self.matched) < 12:
            # The last two tiles left are the last pair.
            last = len(self.matched) == 10
            turns.append(self.play_turn(pause_after, before_last if last else None))
        return turns

    def quit(self):
        self.key("alt+F4")
        expect_clean_exit(self.process, SLACK * 2)


class Driver:
    def __init__(self, executable, artifacts):
        self.executable = executable
        self.artifacts = artifacts
        self.workdir = tempfile.mkdtemp(prefix="velturine-sound-e2e-")
        self.session = None
        self.logs = []
        self.recordings = []

    def note(self, text):
        print(text, flush=True)

    def report_failure(self, failure):
        os.makedirs(self.artifacts, exist_ok=True)
        for path in self.recordings:
            if os.path.exists(path):
                shutil.copy(path, self.artifacts)
        report_failure(failure, self.session, self.artifacts, "sound_e2e.png",
                       self.logs + [os.path.join(self.workdir, "pulseaudio.log")])

    def folder(self, name):
        path = os.path.join(self.workdir, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def record(self, server, name):
        path = os.path.join(self.workdir, name)
        self.recordings.append(path)
        return Recording(server, path)

    def check(self, what, value, loud):
        if loud and value < LOUD:
            raise Failure(f"{what}: nothing heard (peak {value:.4f})")
        if not loud and value > QUIET:
            raise Failure(f"{what}: heard a sound (peak {value:.4f})")

    def stream_is_named(self, server, game):
        """Turns a tile up and down again, and reads the properties of the
        game's stream meanwhile."""
        game.faces[1] = game.turn(1)
        listing = wait_for("the game's stream on the sink",
                           lambda: (lambda out: out if out and "Velturine" in out else None)(
                               server.pactl("list", "sink-inputs")), SLACK, 0.02)
        for wanted in ('application.name = "Velturine"',
                       'application.icon_name = "io.github.velturine.velturine"',
                       'media.role = "game"'):
            if wanted not in listing:
                raise Failure(f"the game's stream lacks {wanted}:\n{listing}")
        # Not so soon after the first click that the two make a double click.
        time.sleep(0.6)
        game.session.xdotool("click", "1")
        wait_for("tile 1 to turn face down again",
                 lambda: game.inner(game.grab(), 1) == game.back, SLACK)
        time.sleep(0.5)

    def heard_and_muted(self):
        runtime = self.folder("runtime")
        config = self.folder("config")
        with open(os.path.join(config, "velturine.ini"), "w", newline="") as f:
            f.write(RECORD_INI)
        server = PulseServer(self.session, runtime, "pulseaudio.log")
        game = Game(self, "run1", runtime, config)
        game.wait_until_made()
        recording = self.record(server, "sound-on.raw")
        self.stream_is_named(server, game)
        turns = game.play_game()
        recording.stop()
        for pair, last, judged in turns:
            what = "the win" if last else "a pair" if pair else "a turn that is not a pair"
            self.check(f"{what} judged at {judged - game.shown:.1f} s",
                       recording.peak(judged + 0.1, 0.2), True)
            if pair and not last:
                self.check(f"after a pair ({judged - game.shown:.1f} s)",
                           recording.peak(judged + 0.7, 0.4), False)
        last_judged = turns[-1][2]
        # Only the win rings this long after the last pair.
        self.check("the win ringing on", recording.peak(last_judged + 1.1, 0.4), True)
        self.note(f"sound on: {sum(p for p, _, _ in turns)} pairs and "
                  f"{sum(not p for p, _, _ in turns)} other turns heard, and the win")

        # The same win, with the focus on another program's window from just
        # after the last pair's judge (X tells Qt of it some 400 ms later): the
        # win's sound stops.
        game.new_game()
        other = self.session.start(["xmessage", "-name", "other", "another program"],
                                   self.session.env, "xmessage.log")
        other_window = wait_for("the other program's window",
                                lambda: self.session.windows("other"), SLACK, 0.05)[0]
        game.activate()
        recording = self.record(server, "focus-lost.raw")
        def focus_elsewhere():
            time.sleep(JUDGE + 0.2)
            self.session.xdotool("windowactivate", "--sync", other_window)
        turns = game.play_game(before_last=focus_elsewhere, pause_after=2.5)
        recording.stop()
        self.check("the win with the focus elsewhere", recording.peak(turns[-1][2] + 1.1, 0.4),
                   False)
        other.terminate()
        self.note("focus elsewhere: the win's sound stopped")

        # M: silence, kept in the settings.
        game.activate()
        game.key("m")
        time.sleep(0.3)
        recording = self.record(server, "muted.raw")
        muted = time.monotonic()
        game.new_game()
        game.play_game(pause_after=0.8)
        recording.stop()
        self.check("a whole game after M", recording.peak(muted, time.monotonic() - muted), False)
        game.quit()
        if "Sound=0" not in settings_text(config):
            raise Failure("the settings do not keep the sound off:\n" + settings_text(config))
        self.note("M: a whole game silent, and Sound=0 kept")

        # The server killed mid-game: the game plays on as promptly.
        game = Game(self, "run2", runtime, config)
        game.wait_until_made()
        game.key("m")
        time.sleep(0.3)
        recording = self.record(server, "server-gone.raw")
        pair, _, judged = game.play_turn(pause_after=0.8)
        recording.stop()
        self.check("the first turn of the second run", recording.peak(judged + 0.1, 0.2), True)
        server.kill()
        started = time.monotonic()
        game.play_game(pause_after=0.6)
        game.quit()
        self.note(f"server killed: the game played on ({time.monotonic() - started:.1f} s) and "
                  f"closed normally")

    def without_a_server(self):
        runtime = self.folder("runtime-none")
        config = self.folder("config-none")
        with open(os.path.join(config, "velturine.ini"), "w", newline="") as f:
            f.write(RECORD_INI)
        game = Game(self, "run3", runtime, config)
        game.wait_until_made()
        started = time.monotonic()
        game.play_game(pause_after=0.6)
        windows = self.session.windows(TITLE)
        if len(windows) != 1:
            raise Failure(f"{len(windows)} windows titled {TITLE!r} after the game")
        for title in ("Information", "Velturine", "Error"):
            if self.session.windows(title):
                raise Failure(f"a window {title!r} opened without a sound server")
        game.quit()
        # The client library makes the folder; a server would leave its socket there.
        for name in ("native", "pid"):
            if os.path.exists(os.path.join(runtime, "pulse", name)):
                raise Failure(f"a sound server was started for the game ({name} in "
                              f"{os.path.join(runtime, 'pulse')})")
        self.note(f"no server: a whole game in {time.monotonic() - started:.1f} s, silent, "
                  f"no dialog")

    def drive(self):
        return run_in_session(self, "sound", [self.heard_and_muted, self.without_a_server])


if __name__ == "__main__":
    sys.exit(script_main(__doc__.split("\n\n")[1], WATCHDOG,
                         lambda executable, artifacts: Driver(executable, artifacts).drive()))

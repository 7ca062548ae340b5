# SPDX-License-Identifier: GPL-3.0-or-later
"""A private session bus with the accessibility bus on it, for the end-to-end
drivers that read the program as a screen reader does, and the driver that
starts the program on it.

The bus is started under an XSession (xsession.py); the driver itself then
talks to that bus only. pyatspi is imported once the bus runs, since importing
it connects.
"""

import os
import subprocess
import time

from xsession import Failure, GameDriver, wait_for

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SLACK = 15.0


class AccessibilityBus:
    def __init__(self, session, runtime):
        self.session = session
        self.runtime = runtime
        self.pyatspi = None
        self.GLib = None

    def start(self):
        """Starts the buses; afterwards self.pyatspi is the imported module."""
        address = "unix:path=" + os.path.join(self.runtime, "session-bus")
        self.session.start(["dbus-daemon", "--session", "--nofork", "--address=" + address],
                           self.session.env, "session-bus.log")
        # This driver talks to the buses too: to ours only. libatspi looks for
        # the accessibility bus on the X display first: ours, not the caller's.
        for env in (os.environ, self.session.env):
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            env["DISPLAY"] = self.session.env["DISPLAY"]
            env.pop("AT_SPI_BUS_ADDRESS", None)

        def owned(name):
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=10).stdout
            return "boolean true" in out
        wait_for("the private session bus", lambda: owned("org.freedesktop.DBus"), SLACK, 0.05)
        # Its socket goes to the runtime folder: the test's own, not the home's.
        self.session.start([BUS_LAUNCHER, "--launch-immediately"],
                           dict(self.session.env, XDG_RUNTIME_DIR=self.runtime), "at-spi-bus.log")
        # Asked for before it runs, the bus would be started a second time by activation.
        wait_for("the accessibility bus launcher on the session bus",
                 lambda: owned("org.a11y.Bus"), SLACK, 0.05)
        import pyatspi
        from gi.repository import GLib
        self.pyatspi, self.GLib = pyatspi, GLib

    def pump(self):
        """Delivers the accessibility events that have arrived."""
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def find_frame(self, title):
        """The application and its frame named `title`, or None."""
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.childCount == 0:
                continue
            for child in app:
                if child is not None and child.getRole() == self.pyatspi.ROLE_FRAME and \
                        child.name == title:
                    return app, child
        return None

    @staticmethod
    def descendants(node):
        for child in node:
            if child is not None:
                yield child
                yield from AccessibilityBus.descendants(child)

    def dialog(self, app, title):
        """The application's open dialog named `title`, or None."""
        for i in range(app.childCount):
            # A window that closes while it is looked at is gone from the bus
            # before it is gone from the application's children: passed over,
            # and the windows after it are one place nearer.
            try:
                child = app[i]
                if child is not None and child.name == title and child.getRole() in (
                        self.pyatspi.ROLE_DIALOG, self.pyatspi.ROLE_ALERT):
                    return child
            except IndexError:
                break
            except self.GLib.GError:
                continue
        return None

    def table_rows(self, table):
        """The texts of a table's cells, row by row, as a screen reader reads them."""
        cells = table.queryTable()
        return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
                for r in range(cells.nRows)]

    def press(self, node, what):
        """Runs a control's Press action."""
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if "press" not in names:
            raise Failure(f"{what} offers no Press action, only {names}")
        action.doAction(names.index("press"))

    def idle(self, seconds, check=lambda: None):
        """Waits, taking the events as they come."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump()
            check()
            time.sleep(0.02)


class BusDriver(GameDriver):
    """A GameDriver that reads the program as a screen reader does: over the
    accessibility bus of a private session bus (`bus`, started by the step
    start_bus), with the program's application (`app`) and its frame (`frame`)
    found there, and the names its labels announced, in order (`names_heard`)."""

    appear = 30.0   # the ASan build on a loaded machine starts slowly
    logs = ("velturine.log", "at-spi-bus.log", "session-bus.log")

    def __init__(self, executable, artifacts):
        super().__init__(executable, artifacts)
        self.bus = None
        self.app = None
        self.frame = None
        self.names_heard = []

    def start_bus(self):
        """The buses; the announcements are listened for before the program
        starts, so that its bridge sends them."""
        self.bus = AccessibilityBus(self.session, self.runtime)
        self.bus.start()
        self.bus.pyatspi.Registry.registerEventListener(
            self.heard, "object:property-change:accessible-name")

    def heard(self, event):
        # The event carries no text: the label's name is read as it is delivered.
        # Announcements come at least half a second apart, delivered within 20 ms.
        if event.source.getRole() == self.bus.pyatspi.ROLE_LABEL:
            self.names_heard.append(event.source.name)

    def wait(self, what, probe, timeout=None):
        """wait_for, taking the bus's events and watching the program."""
        def step():
            self.bus.pump()
            self.check_alive()
            return probe()
        return wait_for(what, step, self.slack if timeout is None else timeout, 0.02)

    def find_frame(self):
        found = self.bus.find_frame(self.title)
        if not found:
            return None
        self.app, frame = found
        return frame

    def start(self):
        """Starts the program on the bus and finds its frame there."""
        self.start_program("velturine.log", self.game_env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        self.frame = self.wait(f"a frame {self.title!r} of an application on the accessibility "
                               "desktop", self.find_frame, self.appear)

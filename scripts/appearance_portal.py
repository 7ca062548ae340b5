#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop's settings portal that says only which colour
scheme the desktop prefers, for the screenshots of the modern look in the dark.

Usage: appearance_portal.py SCHEME   (1 dark, 2 light, 0 no preference)

Owns org.freedesktop.portal.Desktop on the session bus given by
DBUS_SESSION_BUS_ADDRESS and answers org.freedesktop.portal.Settings.Read for
org.freedesktop.appearance color-scheme, until it is stopped.
"""

import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
  </interface>
</node>
"""


def main():
    scheme = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)

    def on_call(connection, sender, path, interface, method, parameters, invocation):
        namespace, key = parameters.unpack()
        if method == "Read" and namespace == "org.freedesktop.appearance" and \
                key == "color-scheme":
            # The portal wraps the value in a variant of its own.
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", GLib.Variant(
                "u", scheme)),)))
        else:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")

    def on_bus(connection, name):
        connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0],
                                   on_call, None, None)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                     Gio.BusNameOwnerFlags.NONE, on_bus, None, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Keeps a remote desktop session of mutter open, which gives mutter's seat a keyboard and a
pointer, and drives that pointer as the lines written to FIFO say: "move X Y" (a position on the
monitor) or "click". Prints "ready" once the seat has its devices.
Usage: mutter-input.py FIFO"""
import os
import sys

from gi.repository import Gio, GLib

BUTTON_LEFT = 0x110
KEY_SHIFT = 42
SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = "org.gnome.Mutter.RemoteDesktop.Session"

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None):
    return bus.call_sync(SERVICE, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 10000, None)


session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession").unpack()[0]
call(session, SESSION, "Start")
# A device exists from its first event on: a key nobody reads, and the pointer to the top left.
for pressed in (True, False):
    call(session, SESSION, "NotifyKeyboardKeycode", GLib.Variant("(ub)", (KEY_SHIFT, pressed)))


def move_to(x, y):
    # Without a screen cast there are no absolute positions: the pointer goes to the top left
    # first, where the monitor's edge stops it.
    call(session, SESSION, "NotifyPointerMotionRelative", GLib.Variant("(dd)", (-100000.0, -100000.0)))
    call(session, SESSION, "NotifyPointerMotionRelative", GLib.Variant("(dd)", (float(x), float(y))))


move_to(0, 0)
# Opened for writing too, the pipe always has a reader: a line written while no reader had it
# open would be dropped with the pipe.
commands = os.fdopen(os.open(sys.argv[1], os.O_RDWR), "r")
print("ready", flush=True)
for line in commands:
    words = line.split()
    if words[:1] == ["move"]:
        move_to(int(words[1]), int(words[2]))
    elif words[:1] == ["click"]:
        for pressed in (True, False):
            call(session, SESSION, "NotifyPointerButton", GLib.Variant("(ib)", (BUTTON_LEFT, pressed)))

#!/usr/bin/python3
"""The desktop's file chooser portal on a test's private session bus: org.freedesktop.portal.Desktop
with org.freedesktop.portal.FileChooser (version 3), answering every question as a user who accepts
in the starting folder, or in the folder the test named: SaveFile the proposed name there, SaveFiles
each name there, renamed "<name>(1)" when taken as GTK's portal does; OpenFile is cancelled. Each
answer comes on the question's request object a moment after the question, as a portal's does.

The test reads the questions through dev.bremmarod.quorvanta.TestFilePortal at /control:
  Questions() -> as   each question since Reset as JSON: method, parent_window, title, options
                      (byte strings as text)
  GoTo(s)             the folder the user goes to before accepting; "" stays where the dialog starts
  Hold(b)             true keeps every dialog open, unanswered; false answers those held
  Reset()             forgets the questions and the folder, and answers those held
"""

import json
import os
from urllib.parse import quote

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.portal.Desktop'
PORTAL_PATH = '/org/freedesktop/portal/desktop'
CHOOSER_IFACE = 'org.freedesktop.portal.FileChooser'
REQUEST_IFACE = 'org.freedesktop.portal.Request'
PROPERTIES_IFACE = 'org.freedesktop.DBus.Properties'
CONTROL_IFACE = 'dev.bremmarod.quorvanta.TestFilePortal'


def plain(value):
    """A D-Bus value as JSON can hold it: byte strings as text without their closing NUL."""
    if isinstance(value, dbus.Array) and value.signature == 'y':
        return bytes(value).rstrip(b'\0').decode('utf-8', 'replace')
    if isinstance(value, (dbus.Array, list, dbus.Struct, tuple)):
        return [plain(item) for item in value]
    if isinstance(value, dbus.Dictionary):
        return {str(key): plain(item) for key, item in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, (dbus.Int32, dbus.UInt32, dbus.Int64, dbus.UInt64, dbus.Byte)):
        return int(value)
    return value


def file_uri(path):
    return 'file://' + quote(path)


def free_path(folder, name):
    """Where GTK's portal answers a name in a folder: a taken name ("." names the folder itself)
    gets the first free "(n)" after it."""
    wanted = os.path.normpath(os.path.join(folder, name))
    path, taken = wanted, 0
    while os.path.exists(path):
        taken += 1
        path = os.path.join(folder, '%s(%d)' % (os.path.basename(wanted), taken))
    return path


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST_IFACE, signature='ua{sv}')
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST_IFACE)
    def Close(self):
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PORTAL_PATH)
        self.bus = bus
        self.questions = []
        self.chosen_folder = ''
        self.holding = False
        self.held = []

    @dbus.service.method(PROPERTIES_IFACE, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        if interface == CHOOSER_IFACE and name == 'version':
            return dbus.UInt32(3)
        raise dbus.DBusException('no such property', name='org.freedesktop.DBus.Error.UnknownProperty')

    def answer(self, method, sender, parent_window, title, options, response, uris):
        self.questions.append(json.dumps({'method': method, 'parent_window': str(parent_window),
                                          'title': str(title), 'options': plain(options)},
                                         ensure_ascii=False))
        token = str(options.get('handle_token', 'request%d' % len(self.questions)))
        path = '%s/request/%s/%s' % (PORTAL_PATH, sender[1:].replace('.', '_'), token)
        request = Request(self.bus, path)

        def respond():
            request.Response(dbus.UInt32(response), dbus.Dictionary(
                {'uris': dbus.Array(uris, signature='s')}, signature='sv'))
            request.remove_from_connection()
            return False

        if self.holding:
            self.held.append(respond)
        else:
            GLib.timeout_add(100, respond)
        return dbus.ObjectPath(path)

    def hold(self, holding):
        self.holding = holding
        if not holding:
            for respond in self.held:
                GLib.timeout_add(100, respond)
            self.held = []

    @dbus.service.method(CHOOSER_IFACE, in_signature='ssa{sv}', out_signature='o', sender_keyword='sender')
    def OpenFile(self, parent_window, title, options, sender=None):
        return self.answer('OpenFile', sender, parent_window, title, options, 1, [])

    def accepted_in(self, options):
        return self.chosen_folder or plain(options.get('current_folder', dbus.Array([], signature='y'))) or '/tmp'

    @dbus.service.method(CHOOSER_IFACE, in_signature='ssa{sv}', out_signature='o', sender_keyword='sender')
    def SaveFile(self, parent_window, title, options, sender=None):
        name = str(options.get('current_name', 'untitled'))
        path = os.path.join(self.accepted_in(options), name)
        return self.answer('SaveFile', sender, parent_window, title, options, 0, [file_uri(path)])

    @dbus.service.method(CHOOSER_IFACE, in_signature='ssa{sv}', out_signature='o', sender_keyword='sender')
    def SaveFiles(self, parent_window, title, options, sender=None):
        folder = self.accepted_in(options)
        names = [plain(name) for name in options.get('files', [])]
        return self.answer('SaveFiles', sender, parent_window, title, options, 0,
                           [file_uri(free_path(folder, name)) for name in names])


class Control(dbus.service.Object):
    def __init__(self, bus, portal):
        super().__init__(bus, '/control')
        self.portal = portal

    @dbus.service.method(CONTROL_IFACE, out_signature='as')
    def Questions(self):
        return dbus.Array(self.portal.questions, signature='s')

    @dbus.service.method(CONTROL_IFACE, in_signature='s')
    def GoTo(self, folder):
        self.portal.chosen_folder = str(folder)

    @dbus.service.method(CONTROL_IFACE, in_signature='b')
    def Hold(self, holding):
        self.portal.hold(bool(holding))

    @dbus.service.method(CONTROL_IFACE)
    def Reset(self):
        self.portal.questions = []
        self.portal.chosen_folder = ''
        self.portal.hold(False)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus)
    Control(bus, portal)
    name = dbus.service.BusName(BUS_NAME, bus)
    loop = GLib.MainLoop()
    loop.run()
    del name


if __name__ == '__main__':
    main()

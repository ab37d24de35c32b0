#!/usr/bin/python3
"""A desktop keyring on a test's private session bus: the Secret Service (org.freedesktop.secrets)
with one collection, "login", that may be locked. Unlocking it, or creating an item in it while it
is locked, shows a prompt that stays unanswered until the test answers it, as a user would (or
presses Escape), as late as the test likes.

The test drives it through dev.bremmarod.quorvanta.TestKeyring at /control:
  Reset(locked b, attributes a{ss}, secret s)  one item with those attributes and secret (none
                                               when attributes is empty), the collection locked or not
  PromptsShown() -> i                          prompts shown and not answered yet
  AnswerPrompts(dismiss b)                     answers them: unlocked, or dismissed (Escape)
  Calls() -> as                                the Secret Service methods called since Reset
"""

import itertools

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.secrets'
SERVICE_PATH = '/org/freedesktop/secrets'
COLLECTION_PATH = SERVICE_PATH + '/collection/login'
DEFAULT_ALIAS_PATH = SERVICE_PATH + '/aliases/default'
SERVICE_IFACE = 'org.freedesktop.Secret.Service'
COLLECTION_IFACE = 'org.freedesktop.Secret.Collection'
ITEM_IFACE = 'org.freedesktop.Secret.Item'
PROMPT_IFACE = 'org.freedesktop.Secret.Prompt'
PROPERTIES_IFACE = 'org.freedesktop.DBus.Properties'
CONTROL_IFACE = 'dev.bremmarod.quorvanta.TestKeyring'
NO_PROMPT = dbus.ObjectPath('/')


class NotSupported(dbus.DBusException):
    _dbus_error_name = 'org.freedesktop.DBus.Error.NotSupported'


class NoSuchObject(dbus.DBusException):
    _dbus_error_name = 'org.freedesktop.Secret.Error.NoSuchObject'


class WithProperties(dbus.service.Object):
    """An object whose D-Bus properties are read from properties()."""

    interface = ''

    def properties(self):
        return {}

    @dbus.service.method(PROPERTIES_IFACE, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES_IFACE, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return self.properties() if interface in ('', self.interface) else {}

    @dbus.service.method(PROPERTIES_IFACE, in_signature='ssv')
    def Set(self, interface, name, value):
        pass


class Item(WithProperties):
    interface = ITEM_IFACE

    def __init__(self, keyring, path, attributes, secret, label):
        super().__init__(keyring.bus, path)
        self.keyring = keyring
        self.path = dbus.ObjectPath(path)
        self.attributes = dict(attributes)
        self.secret = bytes(secret)
        self.label = label

    def properties(self):
        return {'Locked': dbus.Boolean(self.keyring.locked),
                'Attributes': dbus.Dictionary(self.attributes, signature='ss'),
                'Label': dbus.String(self.label),
                'Created': dbus.UInt64(0), 'Modified': dbus.UInt64(0)}

    def matches(self, attributes):
        return all(self.attributes.get(key) == value for key, value in attributes.items())

    def secret_struct(self, session):
        return dbus.Struct((session, dbus.ByteArray(b''), dbus.ByteArray(self.secret),
                            dbus.String('text/plain')), signature='oayays')

    @dbus.service.method(ITEM_IFACE, in_signature='o', out_signature='(oayays)')
    def GetSecret(self, session):
        self.keyring.record('GetSecret')
        return self.secret_struct(session)

    @dbus.service.method(ITEM_IFACE, in_signature='(oayays)')
    def SetSecret(self, secret):
        self.keyring.record('SetSecret')
        self.secret = bytes(secret[2])

    @dbus.service.method(ITEM_IFACE, out_signature='o')
    def Delete(self):
        self.keyring.record('Delete')
        self.keyring.remove(self)
        return NO_PROMPT


class Prompt(dbus.service.Object):
    """Shown when the test's user is asked; answered when the test says so."""

    def __init__(self, keyring, path, on_unlocked):
        super().__init__(keyring.bus, path)
        self.keyring = keyring
        self.path = dbus.ObjectPath(path)
        self.on_unlocked = on_unlocked
        self.shown = False

    @dbus.service.method(PROMPT_IFACE, in_signature='s')
    def Prompt(self, window_id):
        self.keyring.record('Prompt')
        self.shown = True

    @dbus.service.method(PROMPT_IFACE)
    def Dismiss(self):
        self.keyring.record('Dismiss')
        self.answer(True)

    @dbus.service.signal(PROMPT_IFACE, signature='bv')
    def Completed(self, dismissed, result):
        pass

    def answer(self, dismiss):
        self.keyring.prompts.remove(self)
        if dismiss:
            self.Completed(True, dbus.Array([], signature='o', variant_level=1))
        else:
            self.keyring.locked = False
            self.Completed(False, self.on_unlocked())
        self.remove_from_connection()


class Collection(WithProperties):
    interface = COLLECTION_IFACE
    # Clients also reach the default collection through its alias path.
    SUPPORTS_MULTIPLE_OBJECT_PATHS = True

    def __init__(self, keyring):
        super().__init__(keyring.bus, COLLECTION_PATH)
        self.add_to_connection(keyring.bus, DEFAULT_ALIAS_PATH)
        self.keyring = keyring

    def properties(self):
        return {'Items': dbus.Array([item.path for item in self.keyring.items], signature='o'),
                'Label': dbus.String('login'), 'Locked': dbus.Boolean(self.keyring.locked),
                'Created': dbus.UInt64(0), 'Modified': dbus.UInt64(0)}

    @dbus.service.method(COLLECTION_IFACE, in_signature='a{ss}', out_signature='ao')
    def SearchItems(self, attributes):
        self.keyring.record('Collection.SearchItems')
        return dbus.Array([item.path for item in self.keyring.items if item.matches(attributes)], signature='o')

    @dbus.service.method(COLLECTION_IFACE, in_signature='a{sv}(oayays)b', out_signature='oo')
    def CreateItem(self, properties, secret, replace):
        self.keyring.record('CreateItem')
        attributes = properties.get(ITEM_IFACE + '.Attributes', {})
        label = properties.get(ITEM_IFACE + '.Label', '')

        def create():
            if replace:
                for item in [item for item in self.keyring.items if item.attributes == dict(attributes)]:
                    self.keyring.remove(item)
            return self.keyring.add(attributes, secret[2], label).path

        if self.keyring.locked:
            prompt = self.keyring.new_prompt(lambda: dbus.ObjectPath(create(), variant_level=1))
            return (NO_PROMPT, prompt.path)
        return (create(), NO_PROMPT)

    @dbus.service.method(COLLECTION_IFACE, out_signature='o')
    def Delete(self):
        return NO_PROMPT


class Service(WithProperties):
    interface = SERVICE_IFACE

    def __init__(self, keyring):
        super().__init__(keyring.bus, SERVICE_PATH)
        self.keyring = keyring
        self.sessions = itertools.count(1)

    def properties(self):
        return {'Collections': dbus.Array([dbus.ObjectPath(COLLECTION_PATH)], signature='o')}

    @dbus.service.method(SERVICE_IFACE, in_signature='sv', out_signature='vo')
    def OpenSession(self, algorithm, parameters):
        self.keyring.record('OpenSession')
        # Only the plain transfer: clients fall back to it when encryption is refused.
        if algorithm != 'plain':
            raise NotSupported('only plain sessions here')
        path = dbus.ObjectPath('%s/session/s%d' % (SERVICE_PATH, next(self.sessions)))
        return (dbus.String('', variant_level=1), path)

    @dbus.service.method(SERVICE_IFACE, in_signature='a{ss}', out_signature='aoao')
    def SearchItems(self, attributes):
        self.keyring.record('SearchItems')
        found = [item.path for item in self.keyring.items if item.matches(attributes)]
        unlocked = [] if self.keyring.locked else found
        locked = found if self.keyring.locked else []
        return (dbus.Array(unlocked, signature='o'), dbus.Array(locked, signature='o'))

    @dbus.service.method(SERVICE_IFACE, in_signature='ao', out_signature='aoo')
    def Unlock(self, objects):
        self.keyring.record('Unlock')
        if not self.keyring.locked:
            return (dbus.Array(objects, signature='o'), NO_PROMPT)
        prompt = self.keyring.new_prompt(lambda: dbus.Array(objects, signature='o', variant_level=1))
        return (dbus.Array([], signature='o'), prompt.path)

    @dbus.service.method(SERVICE_IFACE, in_signature='ao', out_signature='aoo')
    def Lock(self, objects):
        self.keyring.record('Lock')
        self.keyring.locked = True
        return (dbus.Array(objects, signature='o'), NO_PROMPT)

    @dbus.service.method(SERVICE_IFACE, in_signature='aoo', out_signature='a{o(oayays)}')
    def GetSecrets(self, items, session):
        self.keyring.record('GetSecrets')
        if self.keyring.locked:
            return dbus.Dictionary({}, signature='o(oayays)')
        found = {item.path: item.secret_struct(session) for item in self.keyring.items if item.path in items}
        return dbus.Dictionary(found, signature='o(oayays)')

    @dbus.service.method(SERVICE_IFACE, in_signature='s', out_signature='o')
    def ReadAlias(self, name):
        self.keyring.record('ReadAlias')
        return dbus.ObjectPath(COLLECTION_PATH if name in ('default', 'login') else '/')


class Keyring(dbus.service.Object):
    """The state of the keyring and the test's controls over it."""

    def __init__(self, bus):
        super().__init__(bus, '/control')
        self.bus = bus
        self.locked = False
        self.items = []
        self.prompts = []
        self.calls = []
        self.numbers = itertools.count(1)
        self.service = Service(self)
        self.collection = Collection(self)

    def record(self, call):
        self.calls.append(call)

    def add(self, attributes, secret, label):
        item = Item(self, '%s/%d' % (COLLECTION_PATH, next(self.numbers)), attributes, secret, label)
        self.items.append(item)
        return item

    def remove(self, item):
        self.items.remove(item)
        item.remove_from_connection()

    def new_prompt(self, on_unlocked):
        prompt = Prompt(self, '%s/prompt/p%d' % (SERVICE_PATH, next(self.numbers)), on_unlocked)
        self.prompts.append(prompt)
        return prompt

    @dbus.service.method(CONTROL_IFACE, in_signature='ba{ss}s')
    def Reset(self, locked, attributes, secret):
        for prompt in list(self.prompts):
            self.prompts.remove(prompt)
            prompt.remove_from_connection()
        for item in list(self.items):
            self.remove(item)
        self.locked = bool(locked)
        self.calls = []
        if attributes:
            self.add(attributes, secret.encode('utf-8'), 'test item')

    @dbus.service.method(CONTROL_IFACE, out_signature='i')
    def PromptsShown(self):
        return sum(1 for prompt in self.prompts if prompt.shown)

    @dbus.service.method(CONTROL_IFACE, in_signature='b')
    def AnswerPrompts(self, dismiss):
        for prompt in [prompt for prompt in self.prompts if prompt.shown]:
            prompt.answer(dismiss)

    @dbus.service.method(CONTROL_IFACE, out_signature='as')
    def Calls(self):
        return dbus.Array(self.calls, signature='s')


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    keyring = Keyring(bus)
    # The name last: a client that sees it finds every object in place.
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    GLib.MainLoop().run()
    del keyring, name


if __name__ == '__main__':
    main()

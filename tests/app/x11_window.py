"""Acts on a mapped top-level X window as a window manager or a keyboard would.

Usage: x11_window.py close TITLE    asks the window to close (WM_DELETE_WINDOW)
       x11_window.py key TITLE KEY  focuses it and types one key with Control held (e.g. q, or
                                    shift+v for Control+Shift+V)
Exits 1 when no mapped window has that title.
"""
import sys
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest


def title_of(window):
    name = window.get_full_text_property(display_.get_atom("_NET_WM_NAME"))
    return name if name is not None else window.get_wm_name()


def find_window(title):
    for window in display_.screen().root.query_tree().children:
        if window.get_attributes().map_state == X.IsViewable and title_of(window) == title:
            return window
    return None


def close(window):
    protocols = display_.get_atom("WM_PROTOCOLS")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [display_.get_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(message)


def control_key(window, key):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    display_.sync()
    time.sleep(0.2)
    *extra, key = key.split("+")
    held = [display_.keysym_to_keycode(XK.XK_Control_L)]
    held += [display_.keysym_to_keycode(XK.XK_Shift_L) for modifier in extra if modifier == "shift"]
    code = display_.keysym_to_keycode(XK.string_to_keysym(key))
    for keycode in held:
        xtest.fake_input(display_, X.KeyPress, keycode)
    xtest.fake_input(display_, X.KeyPress, code)
    xtest.fake_input(display_, X.KeyRelease, code)
    for keycode in reversed(held):
        xtest.fake_input(display_, X.KeyRelease, keycode)
    display_.sync()


display_ = display.Display()
command, title = sys.argv[1], sys.argv[2]
target = find_window(title)
if target is None:
    print(f"no mapped window titled '{title}'")
    sys.exit(1)
if command == "close":
    close(target)
else:
    control_key(target, sys.argv[3])
display_.flush()

/*
 * Presses Ctrl+V for the user through the X server's XTest extension. Both public functions open
 * their own short-lived display connection with the same helper, so isGranted() tests exactly what
 * typePasteShortcut() needs first. DisplayHandle closes the connection on every return path.
 */
#include "platform/input/InputInjection.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>

namespace {

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// XWayland's XTest reaches X clients only, not the Wayland window that has the focus.
bool isWaylandSession()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    // An app using Qt's X11 platform can still run inside a Wayland session, so the platform name
    // alone does not settle it.
    return qgetenv("XDG_SESSION_TYPE") == "wayland";
}

DisplayHandle openDisplayWithXTest()
{
    if (isWaylandSession())
        return nullptr;
    DisplayHandle display(XOpenDisplay(nullptr));
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor))
        return nullptr;
    return display;
}

} // namespace

namespace InputInjection {

bool isGranted()
{
    return openDisplayWithXTest() != nullptr;
}

bool typePasteShortcut()
{
    const DisplayHandle display = openDisplayWithXTest();
    if (!display)
        return false;
    const KeyCode control = XKeysymToKeycode(display.get(), XK_Control_L);
    const KeyCode v = XKeysymToKeycode(display.get(), XK_v);
    // A keycode of 0 means the keyboard map has no key for that symbol; nothing has been pressed
    // yet at this point.
    if (control == 0 || v == 0)
        return false;
    // Control goes down first and comes up last, so that v arrives as Ctrl+V and no key stays
    // held.
    XTestFakeKeyEvent(display.get(), control, True, CurrentTime);
    XTestFakeKeyEvent(display.get(), v, True, CurrentTime);
    XTestFakeKeyEvent(display.get(), v, False, CurrentTime);
    XTestFakeKeyEvent(display.get(), control, False, CurrentTime);
    // Sends the buffered events and waits until the server has processed them, before the
    // connection closes. True therefore says that the keys were sent, not that a window pasted.
    XSync(display.get(), False);
    return true;
}

} // namespace InputInjection

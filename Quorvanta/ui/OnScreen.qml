import QtQuick

// Placed inside a screen: `shown` is true while a window shows it, that is while the screen is
// visible and its window is open and not minimised. Work that only feeds what the screen shows
// (a preview, a poll) runs while `shown` and stops when the window goes to the tray.
Item {
    readonly property bool shown: visible && Window.window !== null
                                  && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
    Accessible.ignored: true
}

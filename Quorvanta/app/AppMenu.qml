import QtQuick
import QtQuick.Controls.Basic

// A menu of the window's menu bar whose entries a screen reader can press.
Menu {
    delegate: MenuItem {
        id: entry
        // Desktop rows, not the touch-sized default.
        implicitHeight: 28
        Accessible.onPressAction: {
            if (entry.action)
                entry.action.trigger(entry)
            entry.triggered()
        }
    }
}

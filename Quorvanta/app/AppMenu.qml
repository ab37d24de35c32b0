import QtQuick
import QtQuick.Controls

// A menu of the window's menu bar whose entries a screen reader can press.
Menu {
    delegate: MenuItem {
        id: entry
        Accessible.onPressAction: {
            if (entry.action)
                entry.action.trigger(entry)
            entry.triggered()
        }
    }
}

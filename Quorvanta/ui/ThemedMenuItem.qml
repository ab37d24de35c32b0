import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// An entry of a ThemedMenu: an optional symbol, the title shown as written (it may name
// something from outside, an app of the phone or a saved reply), and the shortcut of its action.
// The entry under the pointer fills with the accent; a destructive entry reads red.
MenuItem {
    id: entry

    property string symbol
    property bool destructive: false
    readonly property string shortcutText: action && action.shortcut ? String(action.shortcut) : ""
    readonly property color tint: entry.highlighted ? Theme.onAccent
                                                    : entry.destructive ? Theme.dangerText : Theme.textPrimary

    implicitHeight: 28
    leftPadding: 10
    rightPadding: 10
    spacing: 8
    font: Theme.body13
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.onPressAction: {
        if (!entry.enabled)
            return
        if (entry.action)
            entry.action.trigger(entry)
        entry.triggered()
    }
    Accessible.ignored: !visible

    contentItem: Row {
        spacing: entry.spacing
        opacity: entry.enabled ? 1 : 0.4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.symbol !== "" || entry.checkable
            // A checkable entry shows its check mark in the symbol's place.
            symbol: entry.checkable ? "checkmark" : visible ? entry.symbol : "xmark"
            opacity: !entry.checkable || entry.checked ? 1 : 0
            pointSize: 13
            color: entry.tint
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 360)
            text: entry.text
            font: entry.font
            color: entry.tint
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    // The shortcut sits at the entry's far end, whatever the title's length.
    PlainText {
        anchors.right: parent.right
        anchors.rightMargin: entry.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.shortcutText !== ""
        text: entry.shortcutText
        font: entry.font
        color: entry.highlighted ? Theme.onAccent : Theme.textSecondary
        Accessible.ignored: true
    }
    implicitWidth: leftPadding + implicitContentWidth + rightPadding
                   + (shortcutText !== "" ? shortcutWidth.advanceWidth + 24 : 0)
    TextMetrics {
        id: shortcutWidth
        font: entry.font
        text: entry.shortcutText
    }
    arrow: null
    indicator: null
    background: Rectangle {
        x: 0
        width: entry.width
        radius: 6
        color: entry.highlighted ? Theme.accentFill : "transparent"
    }
}

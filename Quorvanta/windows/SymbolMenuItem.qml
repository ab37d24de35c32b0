import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A context-menu entry with its symbol before the title.
MenuItem {
    id: item

    property string symbol
    property color tint: Theme.textPrimary

    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.onPressAction: item.triggered()
    Accessible.ignored: !visible

    contentItem: Row {
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: item.symbol
            pointSize: 13
            color: item.tint
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: Theme.body13Medium
            color: item.tint
            Accessible.ignored: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Ui

// A plain bordered button with an optional symbol before its title.
SecondaryButton {
    id: button

    property string symbol

    contentItem: Row {
        spacing: 6
        opacity: button.enabled ? 1 : 0.5
        SymbolIcon {
            visible: button.symbol !== ""
            symbol: button.symbol
            pointSize: 13
            color: Theme.textPrimary
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        PlainText {
            text: button.text
            font: button.font
            color: Theme.textPrimary
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Ui

// A plain bordered button with an optional symbol before its title.
SecondaryButton {
    id: button

    property string symbol

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            visible: button.symbol !== ""
            symbol: button.symbol
            pointSize: 13
            color: button.enabled ? Theme.textPrimary : Theme.disabledLabel
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        PlainText {
            text: button.text
            font: button.font
            color: button.enabled ? Theme.textPrimary : Theme.disabledLabel
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A toolbar button of the gallery: symbol and title, its explanation as tooltip.
ToolButton {
    id: button

    property string symbol
    property string help

    hoverEnabled: true
    font: Theme.body13Medium
    opacity: enabled ? 1.0 : 0.4
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.name: text
    Accessible.ignored: !visible
    Accessible.description: help
    Accessible.onPressAction: clicked()

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: button.symbol
            pointSize: 14
            color: Theme.textPrimary
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: Theme.textPrimary
        }
    }
}

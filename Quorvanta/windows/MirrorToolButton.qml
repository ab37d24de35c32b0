import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// An item of the page's toolbar: symbol and title, its explanation as tooltip.
ToolButton {
    id: button

    property string symbol
    property string help
    property color tint: Theme.textPrimary

    hoverEnabled: true
    font: Theme.body13Medium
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
            color: button.tint
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: button.text
            font: button.font
            color: button.tint
        }
    }
}

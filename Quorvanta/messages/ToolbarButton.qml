import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A toolbar button with its symbol and label, explained by its tooltip.
ToolButton {
    id: button

    property string symbol
    property string help

    hoverEnabled: true
    leftPadding: 8
    rightPadding: 8
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 500
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: help
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible

    contentItem: Row {
        spacing: 5
        opacity: button.enabled ? 1 : 0.4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: button.symbol
            pointSize: 14
            color: Theme.textSecondary
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: Theme.body13
            color: Theme.textPrimary
        }
    }
    background: Rectangle {
        radius: 6
        color: button.hovered ? Theme.subtleFill : "transparent"
    }
}

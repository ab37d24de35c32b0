import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A toolbar button drawn as its symbol, named for screen readers and explained by its tooltip.
ToolButton {
    id: button

    property string symbol
    property string help
    property color tint: Theme.textSecondary

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 500
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: help
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible

    contentItem: SymbolIcon {
        symbol: button.symbol
        pointSize: 14
        color: button.tint
    }
    background: Rectangle {
        radius: 6
        color: button.hovered ? Theme.subtleFill : "transparent"
        FocusRing {
            anchors.fill: parent
            anchors.margins: -2
            radius: 8
            shown: button.visualFocus
        }
    }
}

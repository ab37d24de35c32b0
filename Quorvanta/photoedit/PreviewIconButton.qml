import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// An icon button of the preview's toolbar: the symbol at 15 points in a 30 x 26 frame, its help as tooltip.
ToolButton {
    id: button

    property string symbol
    property string help

    implicitWidth: 30
    implicitHeight: 26
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.ignored: !visible
    Accessible.onPressAction: if (enabled) button.clicked()

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            pointSize: 15
            color: Theme.textSecondary
            opacity: button.enabled ? 1 : 0.35
        }
    }
    background: Item {}
}

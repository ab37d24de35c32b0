import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The date picker's arrow to the month before or after: a bare symbol that a pointer over it
// lights.
ToolButton {
    id: step

    property string symbol

    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (step.enabled) step.clicked()
    contentItem: SymbolIcon {
        symbol: step.symbol
        pointSize: 12
        color: Theme.textPrimary
        opacity: step.enabled ? 1 : 0.35
    }
    background: Rectangle {
        radius: 7
        color: step.down ? Theme.surfaceSunken : step.hovered ? Theme.subtleFill : "transparent"
    }
}

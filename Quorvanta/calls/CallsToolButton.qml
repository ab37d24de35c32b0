import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A toolbar button of the calls and contacts pages: a symbol with its name and help text.
ToolButton {
    id: button

    property string symbol
    property string help

    implicitWidth: 34
    implicitHeight: 30
    display: AbstractButton.IconOnly
    hoverEnabled: true
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: help
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible

    contentItem: SymbolIcon {
        symbol: button.symbol
        pointSize: 15
        color: Theme.textSecondary
        opacity: button.enabled ? 1 : 0.4
    }
    background: Rectangle {
        radius: 6
        color: button.down ? Theme.subtleFill : button.hovered ? Theme.subtleFill : "transparent"
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A small round button laid over a corner of an app tile while the pointer is on the tile.
ToolButton {
    id: button

    property string symbol
    property string help
    property color fill: Theme.brandAccent

    padding: 5
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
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
        pointSize: 10
        color: "white"
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: width / 2
        color: button.fill
    }
}

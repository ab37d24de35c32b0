import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// Answer, reject or hang up: a large filled circle with a handset.
Button {
    id: control

    property string symbol
    property color fill
    property string help

    width: 64
    height: 64
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: control.clicked()
    Accessible.ignored: !visible

    contentItem: SymbolIcon {
        symbol: control.symbol
        pointSize: 24
        color: Theme.onAccent
    }
    background: Rectangle {
        radius: 32
        color: control.fill
        opacity: control.down ? 0.8 : 1

        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: 35
            shown: control.visualFocus
        }
    }
}

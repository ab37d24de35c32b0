import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One 42 x 42 plain button of the control bar: a white symbol, its explanation as tooltip
// and accessible name.
Button {
    id: button

    property string symbol
    property string help

    implicitWidth: 42
    implicitHeight: 42
    padding: 0
    flat: true
    hoverEnabled: true
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.name: help
    Accessible.onPressAction: clicked()
    Accessible.ignored: !visible

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            pointSize: 16
            color: Qt.rgba(1, 1, 1, 0.92)
            Accessible.ignored: true
        }
    }
    background: Item {}
}

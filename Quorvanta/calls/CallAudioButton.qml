import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One audio control of the call panel: a round symbol with its word under it.
Button {
    id: control

    property string symbol
    property bool selected: false

    width: 72
    height: 84
    checkable: false
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: control.clicked()
    Accessible.ignored: !visible

    contentItem: Column {
        spacing: 6
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            color: control.selected ? Theme.textPrimary : Theme.subtleFill
            SymbolIcon {
                anchors.centerIn: parent
                symbol: control.symbol
                pointSize: 20
                color: control.selected ? Theme.surface : Theme.textPrimary
            }
            FocusRing {
                anchors.fill: parent
                anchors.margins: -3
                radius: 31
                shown: control.visualFocus
            }
        }
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font: Theme.caption11
            color: Theme.textSecondary
        }
    }
    background: null
}

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One quick action: a plain button whose whole tile takes the press.
AbstractButton {
    id: tile

    property string symbol
    property string title
    property color tint: Theme.brandAccent
    property bool active: false

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: tile.clicked()
    Accessible.ignored: !visible

    contentItem: Item {}
    background: QuickActionTileLabel {
        symbol: tile.symbol
        title: tile.title
        tint: tile.tint
        active: tile.active
        FocusRing {
            anchors.fill: parent
            anchors.margins: -2
            radius: 12
            shown: tile.visualFocus
        }
    }
}

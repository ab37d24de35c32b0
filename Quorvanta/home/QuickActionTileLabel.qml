import QtQuick
import Quorvanta.Ui

// The face of a quick-action tile: the symbol in a circle over a one-line title. An active
// tile (its function is on) shows a white symbol on a full circle of its tint.
Rectangle {
    id: face

    property string symbol
    property string title
    property color tint: Theme.brandAccent
    property bool active: false

    implicitWidth: 96
    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Theme.surface
    border.width: 1
    border.color: Theme.subtleFill

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 6

        Rectangle {
            objectName: "tileCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            radius: 20
            color: face.active ? face.tint : Qt.rgba(face.tint.r, face.tint.g, face.tint.b, 0.12)
            SymbolIcon {
                objectName: "tileSymbol"
                anchors.centerIn: parent
                width: 22
                height: 22
                symbol: face.symbol
                pointSize: 20
                color: face.active ? "white" : face.tint
                Accessible.ignored: true
            }
        }
        PlainText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: face.title
            font: Theme.footnote11
            color: Theme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}

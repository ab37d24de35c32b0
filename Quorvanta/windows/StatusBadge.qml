import QtQuick
import Quorvanta.Ui

// A small dark capsule with a coloured dot and a text, over the live phone screen.
Rectangle {
    id: badge

    property color dotColor
    property string text
    property bool monospacedDigits: false

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    // A backing of its own: the badge sits over whatever the phone shows, bright pictures too.
    color: Qt.rgba(0, 0, 0, 0.62)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 0.5
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: badge.dotColor
        }
        PlainText {
            text: badge.text
            font: badge.monospacedDigits ? Theme.monospaced10 : Theme.micro10
            color: Qt.rgba(1, 1, 1, 0.92)
        }
    }
}

import QtQuick
import Quorvanta.Ui

// A labelled line between the messages of two days.
Item {
    id: separator

    property string label

    implicitHeight: text.implicitHeight + 24
    implicitWidth: text.implicitWidth + 16

    Rectangle {
        anchors { left: parent.left; leftMargin: 8; right: text.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.hairline
    }
    Text {
        id: text
        anchors.centerIn: parent
        text: separator.label
        font: Theme.micro10
        color: Theme.textTertiary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        anchors { left: text.right; leftMargin: 12; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.hairline
    }
}

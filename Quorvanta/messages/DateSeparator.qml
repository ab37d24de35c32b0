import QtQuick
import Quorvanta.Ui

// A labelled line between the messages of two days.
Item {
    id: separator

    property string label

    implicitHeight: labelText.implicitHeight + 24
    implicitWidth: labelText.implicitWidth + 16

    Rectangle {
        anchors { left: parent.left; leftMargin: 8; right: labelText.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.hairline
    }
    PlainText {
        id: labelText
        anchors.centerIn: parent
        text: separator.label
        font: Theme.micro10
        color: Theme.textTertiary
        Accessible.role: Accessible.StaticText
        Accessible.name: separator.label
    }
    Rectangle {
        anchors { left: labelText.right; leftMargin: 12; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.hairline
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One key of the dialpad: its digit and, where the key has them, its letters.
Button {
    id: key

    property string digit
    property string letters

    width: 64
    height: 64
    text: digit
    scale: down ? 0.94 : 1
    Accessible.role: Accessible.Button
    Accessible.name: digit
    Accessible.onPressAction: key.clicked()

    contentItem: Column {
        anchors.centerIn: parent
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: key.digit
            font: Theme.title22
            color: Theme.textPrimary
        }
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: key.letters !== ""
            text: key.letters
            font: Theme.micro10
            color: Theme.textTertiary
        }
    }
    background: Rectangle {
        radius: 32
        color: key.down ? Theme.hairline : Theme.subtleFill
    }
}

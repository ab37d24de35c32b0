import QtQuick
import Quorvanta.Ui

// The gallery's status line: a dark capsule at the bottom of the page.
Rectangle {
    id: toast

    property string message

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.82)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    Accessible.ignored: !visible || message === ""

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "checkmark.circle.fill"
            pointSize: 13
            color: "white"
            Accessible.ignored: true
        }
        PlainText {
            objectName: "toastText"
            anchors.verticalCenter: parent.verticalCenter
            text: toast.message
            font: Theme.body13Medium
            color: "white"
            Accessible.ignored: true
        }
    }
}

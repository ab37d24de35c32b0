import QtQuick
import Quorvanta.Ui

// The short capsule message about a phone action.
Item {
    id: toast

    property string message

    implicitWidth: row.implicitWidth + 32
    // An alert: screen readers read it out when it appears, wherever the focus is.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    Accessible.ignored: !visible || message === ""
    implicitHeight: row.implicitHeight + 24

    SoftShadow {
        anchors.fill: parent
        radius: height / 2
        blur: 16
        offsetY: 6
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.ultraThinPanel
        border.color: Theme.hairline
        border.width: 1
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "iphone.gen3.radiowaves.left.and.right"
            pointSize: 14
            color: Theme.brandAccent
            Accessible.ignored: true
        }
        PlainText {
            objectName: "message"
            anchors.verticalCenter: parent.verticalCenter
            visible: toast.message !== ""
            text: toast.message
            font: Theme.body13Medium
            color: Theme.textPrimary
        }
    }
}

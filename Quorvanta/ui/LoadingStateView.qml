import QtQuick
import QtQuick.Controls.Basic

// Content is being loaded.
Item {
    id: view

    property string message

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.ignored: !visible
    Accessible.name: view.message

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 12

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 32
            implicitHeight: 32
            running: view.visible
            Accessible.ignored: true
        }
        PlainText {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Localizable.text(view.message)
            font: Theme.body13Medium
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }
}

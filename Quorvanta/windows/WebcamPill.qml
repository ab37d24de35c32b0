import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A dark capsule over the preview: a text, with a small spinner while something runs.
Rectangle {
    id: pill

    property string text
    property bool busy: false
    default property alias extra: row.data

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 14
    radius: height / 2
    // Dark enough that its white texts read over a bright camera picture.
    color: Qt.rgba(0, 0, 0, 0.62)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.busy
            running: pill.busy && pill.visible
            width: 14
            height: 14
            tint: "white"
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            font: Theme.caption11
            color: Qt.rgba(1, 1, 1, 0.9)
        }
    }
}

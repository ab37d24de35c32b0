import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A Linux desktop window frame as GNOME draws it: a header bar with the title in the middle and
// the round close button at the trailing end, then the body.
Item {
    id: desktopWindow

    property string title
    default property alias content: body.data

    implicitWidth: 360
    implicitHeight: 210
    width: 360
    height: 210

    SoftShadow { anchors.fill: frame; radius: 12; blur: 16; offsetY: 7; color: Qt.rgba(0, 0, 0, 0.18) }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.subtleFill
        clip: true

        Rectangle {
            objectName: "headerBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 1
            height: 36
            radius: 11
            color: Theme.surfaceSecondary
            // Square lower corners under the rounded upper ones.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }
        }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item {
            Layout.fillWidth: true
            implicitHeight: 37
            PlainText {
                objectName: "windowTitle"
                anchors.centerIn: parent
                text: desktopWindow.title
                font: Theme.font(11.5, Font.Bold)
                color: Theme.textPrimary
            }
            Rectangle {
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: Qt.rgba(Theme.textPrimary.r, Theme.textPrimary.g, Theme.textPrimary.b, 0.1)
                SymbolIcon { anchors.centerIn: parent; symbol: "xmark"; pointSize: 7; color: Theme.textPrimary }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
        Item {
            id: body
            objectName: "windowBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}

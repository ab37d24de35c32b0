import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A system alert card: icon tile, title, message and two buttons, the pointer pressing the lower.
Item {
    id: alert

    property string icon
    property string title
    property string message
    property string primary
    property string secondary

    implicitWidth: 250
    width: 250
    implicitHeight: column.implicitHeight + 12

    SoftShadow { anchors.fill: card; radius: 16; blur: 20; offsetY: 10; color: Qt.rgba(0, 0, 0, 0.3) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 16
        color: Theme.surfaceRaised
        border.width: 1
        border.color: Theme.hairline
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 8

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 54
            implicitHeight: 54
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#9AA0A8" }
                GradientStop { position: 1; color: "#6E747C" }
            }
            SymbolIcon { anchors.centerIn: parent; symbol: alert.icon; pointSize: 23; color: "white" }
        }
        PlainText {
            objectName: "alertTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: alert.title
            font: Theme.font(12.5, Font.Bold)
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PlainText {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: alert.message
            font: Theme.font(10.5, Font.Normal)
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 6
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 28
                radius: 7
                color: "#0A7CFF"
                PlainText { anchors.centerIn: parent; text: alert.primary; font: Theme.font(12, Font.DemiBold); color: "white" }
            }
            Rectangle {
                id: secondaryFace
                objectName: "alertSecondary"
                Layout.fillWidth: true
                implicitHeight: 28
                radius: 7
                color: Theme.surfaceSecondary
                PlainText { anchors.centerIn: parent; text: alert.secondary; font: Theme.font(12, Font.Medium); color: Theme.textPrimary }
                MacCursor {
                    objectName: "alertCursor"
                    pressing: true
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 6
                    x: parent.width - width + 20
                }
            }
        }
    }
}

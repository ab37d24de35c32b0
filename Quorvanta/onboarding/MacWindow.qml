import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A desktop window frame: the three window buttons, the title at the trailing end, then the body.
Item {
    id: macWindow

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
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            spacing: 6
            Repeater {
                model: [Qt.rgba(1.0, 0.37, 0.34, 1), Qt.rgba(1.0, 0.74, 0.18, 1), Qt.rgba(0.16, 0.79, 0.25, 1)]
                Rectangle {
                    required property color modelData
                    implicitWidth: 9
                    implicitHeight: 9
                    radius: 4.5
                    color: modelData
                }
            }
            Item { Layout.fillWidth: true }
            PlainText {
                objectName: "windowTitle"
                text: macWindow.title
                font: Theme.footnote11
                color: Theme.textTertiary
            }
            Item { Layout.preferredWidth: 27 }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
        Item {
            id: body
            objectName: "windowBody"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitHeight: childrenRect.height
        }
        Item { Layout.fillHeight: true }
    }
}

import QtQuick
import Quorvanta.Ui

// A dark Android phone with a status bar; its screen shows the content given to it.
Item {
    id: phone

    default property alias content: screen.data

    implicitWidth: 216
    implicitHeight: 408
    height: 408

    SoftShadow {
        anchors.fill: parent
        radius: 30
        blur: 18
        offsetY: 8
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    // The bezel: its gradient shows as the 6-point ring around the screen.
    Rectangle {
        anchors.fill: parent
        radius: 30
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.4, 0.4, 0.4, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.18, 0.18, 0.18, 1) }
        }
    }
    Rectangle {
        id: glass
        anchors.fill: parent
        anchors.margins: 6
        radius: 24
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.1, 0.1, 0.16, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.06, 0.06, 0.1, 1) }
        }

        Row {
            id: statusBar
            objectName: "statusBar"
            x: 6
            y: 2
            width: glass.width - 12
            height: clock.implicitHeight + 12
            opacity: 0.85

            PlainText {
                id: clock
                y: 2
                text: qsTr("9:41")
                color: "white"
                font: Theme.font(11, Font.DemiBold)
            }
            Item { width: statusBar.width - clock.width - icons.width; height: 1 }
            Row {
                id: icons
                y: 3
                spacing: 3
                Repeater {
                    model: ["wifi", "cellularbars", "battery.75"]
                    SymbolIcon {
                        required property string modelData
                        symbol: modelData
                        pointSize: 9
                        color: "white"
                    }
                }
            }
        }
        Item {
            id: screen
            objectName: "phoneScreen"
            anchors.top: statusBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
    Rectangle {
        objectName: "cameraPill"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 56
        height: 7
        radius: 3.5
        color: "black"
    }
}

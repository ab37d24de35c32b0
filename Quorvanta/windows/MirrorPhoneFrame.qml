import QtQuick
import Quorvanta.Engine
import Quorvanta.Windows
import Quorvanta.Ui

// The page's phone body with the live screen inside, as large as the space allows, centred.
Item {
    id: frame
    objectName: "mirrorPhoneFrame"

    property ScrcpyEngine engine
    readonly property size bodySize: MirrorGeometry.phoneBodySize(Qt.size(width, height),
                                                                  engine ? engine.videoSize : Qt.size(0, 0))

    Item {
        id: body
        anchors.centerIn: parent
        width: frame.bodySize.width
        height: frame.bodySize.height

        SoftShadow {
            anchors.fill: parent
            radius: 38
            blur: 28
            offsetY: 12
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Rectangle {
            anchors.fill: parent
            radius: 38
            border.color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 1
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0.0; color: Qt.rgba(0.20, 0.20, 0.20, 1) }
                GradientStop { position: 1.0; color: Qt.rgba(0.08, 0.08, 0.08, 1) }
            }
        }
        MirrorSurfaceView {
            id: screen
            anchors.centerIn: parent
            width: Math.max(body.width - 24, 0)
            height: Math.max(body.height - 24, 0)
            engine: frame.engine
            cornerRadius: 26
        }
        Rectangle {
            width: 9
            height: 9
            radius: 4.5
            color: "black"
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.y + 16 - height / 2
        }
    }
}

import QtQuick
import Quorvanta.Ui

// A phone on/off switch: the knob slides and the track changes colour with a firm spring.
Rectangle {
    id: mockSwitch

    property bool on: false
    readonly property var spring: Motion.spring(0.35, 1.0)

    implicitWidth: 38
    implicitHeight: 22
    radius: 11
    color: on ? Theme.success : Qt.rgba(0.35, 0.35, 0.35, 1)
    Behavior on color { ColorAnimation { duration: mockSwitch.spring.duration } }

    Rectangle {
        objectName: "knob"
        width: 17
        height: 17
        radius: 8.5
        color: "white"
        anchors.verticalCenter: parent.verticalCenter
        x: (mockSwitch.width - width) / 2 + (mockSwitch.on ? 8 : -8)
        Behavior on x { SpringNumberAnimation { spring: mockSwitch.spring } }
    }
}

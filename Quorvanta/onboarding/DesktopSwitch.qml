import QtQuick
import Quorvanta.Ui

// A GNOME-style switch drawn for the lessons.
Rectangle {
    id: toggle

    property bool on: false

    implicitWidth: 38
    implicitHeight: 22
    radius: 11
    color: on ? "#3584E4" : Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g, Theme.textTertiary.b,
                                     Theme.textTertiary.a * 0.4)
    Behavior on color { ColorAnimation { duration: Theme.gentleSpring.duration } }

    SoftShadow {
        anchors.fill: knob
        radius: 9
        blur: 1
        offsetY: 0.5
        color: Qt.rgba(0, 0, 0, 0.33)
    }
    Rectangle {
        id: knob
        objectName: "toggleKnob"
        width: 18
        height: 18
        radius: 9
        y: 2
        x: toggle.on ? toggle.width - width - 2 : 2
        color: "white"
        Behavior on x { SpringNumberAnimation { spring: Theme.gentleSpring } }
    }
}

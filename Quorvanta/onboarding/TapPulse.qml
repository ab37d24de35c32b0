import QtQuick

// A ring that keeps pulsing where the user would tap: grows and fades, then shrinks back.
Rectangle {
    id: pulse

    // Rest 0.6, peak 0.05, over the circle's own 0.55.
    property real phaseOpacity: 0.6

    width: 30
    height: 30
    radius: 15
    color: "white"
    opacity: 0.55 * phaseOpacity
    scale: 0.75
    Accessible.ignored: true

    SequentialAnimation {
        running: pulse.visible
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation { target: pulse; property: "scale"; to: 1.25; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { target: pulse; property: "phaseOpacity"; to: 0.05; duration: 700; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: pulse; property: "scale"; to: 0.75; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { target: pulse; property: "phaseOpacity"; to: 0.6; duration: 700; easing.type: Easing.InOutQuad }
        }
    }
}

import QtQuick

// A ring that keeps pulsing where the user would tap: grows and fades, then shrinks back. Placed by
// PressedCorner, its resting circle keeps off the label of what it taps.
Rectangle {
    id: pulse

    // Rest 0.6, peak 0.05, over the circle's own 0.55.
    property real phaseOpacity: 0.6

    objectName: "tapPulse"
    width: 24
    height: 24
    radius: 12
    color: "white"
    opacity: 0.55 * phaseOpacity
    Accessible.ignored: true

    SequentialAnimation {
        running: pulse.visible
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation { target: pulse; property: "scale"; to: 1.5; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { target: pulse; property: "phaseOpacity"; to: 0.05; duration: 700; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: pulse; property: "scale"; to: 1; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { target: pulse; property: "phaseOpacity"; to: 0.6; duration: 700; easing.type: Easing.InOutQuad }
        }
    }
}

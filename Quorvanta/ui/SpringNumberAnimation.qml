import QtQuick

// A number animation that follows one of Theme's springs.
NumberAnimation {
    property var spring: Theme.snapSpring

    duration: spring.duration
    easing.type: Easing.BezierSpline
    easing.bezierCurve: spring.curve
}

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's slider: the track filled with the accent up to a round handle. A screen reader's
// increase or decrease moves it one step and says so through `moved`, as a drag does, so the
// value behind it is stored.
Slider {
    id: control

    Accessible.onIncreaseAction: control.userStep(true)
    Accessible.onDecreaseAction: control.userStep(false)
    Accessible.ignored: !visible

    function userStep(up: bool) {
        if (!control.enabled)
            return
        if (up)
            control.increase()
        else
            control.decrease()
        control.moved()
    }

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 160
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: height / 2
        color: Theme.surfaceSunken
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.accentFill
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        color: control.pressed ? Theme.surfaceSunken : "#FFFFFF"
        border.color: Theme.textQuaternary
        opacity: control.enabled ? 1 : 0.5

        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            shown: control.visualFocus
        }
    }
}

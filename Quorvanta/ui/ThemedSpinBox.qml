import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's stepper: the value between a minus and a plus on a rounded field like SecondaryButton.
SpinBox {
    id: control

    component Step: Rectangle {
        property bool pressed
        property string label
        implicitWidth: 28
        radius: 7
        color: pressed ? Theme.surfaceSunken : "transparent"
        PlainText {
            anchors.centerIn: parent
            text: parent.label
            font: Theme.body13Medium
            color: Theme.textPrimary
            Accessible.ignored: true
        }
    }

    font: Theme.body13
    padding: 4
    palette.text: Theme.textPrimary
    palette.highlight: Theme.accentFill
    palette.highlightedText: Theme.onAccent
    Accessible.role: Accessible.SpinBox
    Accessible.ignored: !visible

    up.indicator: Step {
        x: control.width - width
        pressed: control.up.pressed
        label: "+"
        height: control.height
        opacity: control.enabled ? 1 : 0.5
    }
    down.indicator: Step {
        x: 0
        pressed: control.down.pressed
        label: "−"
        height: control.height
        opacity: control.enabled ? 1 : 0.5
    }
    background: Rectangle {
        implicitWidth: 110
        implicitHeight: 30
        radius: 7
        color: Theme.surfaceSecondary
        border.color: Theme.hairline
        opacity: control.enabled ? 1 : 0.5
    }
}

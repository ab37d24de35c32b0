import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's on/off switch: a rounded track filled with the accent when on. A screen reader's press
// or toggle acts like a click: toggle() alone emits no toggled, so nothing would be stored.
Switch {
    id: control

    font: Theme.body13
    spacing: 8
    // Flush with the labels and fields above and below it.
    leftPadding: 0
    rightPadding: 0
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: control.userToggle()
    Accessible.onToggleAction: control.userToggle()
    Accessible.ignored: !visible

    function userToggle() {
        if (!control.enabled)
            return
        control.toggle()
        control.toggled()
    }

    indicator: Rectangle {
        implicitWidth: 36
        implicitHeight: 20
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Theme.accentFill : Theme.surfaceSunken
        border.color: control.checked ? Theme.accentFill : Theme.textQuaternary
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            width: 16
            height: 16
            radius: 8
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            color: "#FFFFFF"
            border.color: Theme.hairline
            Behavior on x { SpringNumberAnimation { spring: Theme.snapSpring } }
        }
        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            shown: control.visualFocus
        }
    }
    // The label leads, the switch trails, as in the app's forms.
    contentItem: WrappedText {
        leftPadding: 0
        // Room for the switch, so the control's implicit width holds it even without a label.
        rightPadding: control.indicator.width + (control.text !== "" ? control.spacing : 0)
        plain: control.text
        font: control.font
        color: Theme.textPrimary
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.5
        Accessible.ignored: true
    }
}

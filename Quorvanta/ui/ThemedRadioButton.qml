import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's radio button: a round mark filled with the accent when chosen, its label after it.
// A screen reader's press acts like a click.
RadioButton {
    id: control

    font: Theme.body13
    spacing: 8
    // Flush with the labels above and below it.
    leftPadding: 0
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: control.userClick()
    Accessible.ignored: !visible

    function userClick() {
        if (!control.enabled)
            return
        if (!control.checked)
            control.toggle()
        control.clicked()
    }

    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: control.checked ? Theme.accentFill : Theme.surface
        border.color: control.checked ? Theme.accentFill : Theme.textQuaternary
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            width: 6
            height: 6
            radius: 3
            anchors.centerIn: parent
            color: Theme.onAccent
            visible: control.checked
        }
        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            shown: control.visualFocus
        }
    }
    contentItem: WrappedText {
        leftPadding: control.indicator.width + control.spacing
        plain: control.text
        font: control.font
        color: Theme.textPrimary
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.5
        Accessible.ignored: true
    }
}

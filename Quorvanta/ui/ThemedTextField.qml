import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's framed text field: rounded, a hairline frame that turns to the accent while typing.
TextField {
    id: field

    font: Theme.body13
    color: Theme.textPrimary
    placeholderTextColor: Theme.textTertiary
    selectionColor: Theme.accentFill
    selectedTextColor: Theme.onAccent
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    Accessible.role: Accessible.EditableText
    Accessible.ignored: !visible

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 30
        radius: 7
        color: Theme.surface
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.brandAccent : Theme.textQuaternary
        opacity: field.enabled ? 1 : 0.5
    }
}

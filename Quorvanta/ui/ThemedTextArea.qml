import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's framed field for several lines: framed like the text field, wrapping its text.
TextArea {
    id: area

    font: Theme.body13
    color: Theme.textPrimary
    placeholderTextColor: Theme.textTertiary
    selectionColor: Theme.accentFill
    selectedTextColor: Theme.onAccent
    wrapMode: TextEdit.Wrap
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    Accessible.role: Accessible.EditableText
    Accessible.ignored: !visible

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 30
        radius: 7
        color: Theme.surface
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? Theme.brandAccent : Theme.textQuaternary
        opacity: area.enabled ? 1 : 0.5
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui

// A form row with a label and a switch. `toggled` comes from the user only; setting `checked`
// from code stores nothing.
RowLayout {
    id: row

    property string text
    property alias checked: toggle.checked
    signal toggled(bool on)

    Layout.fillWidth: true
    Layout.minimumHeight: 34
    spacing: 8

    PlainText {
        text: row.text
        font: Theme.body13
        color: Theme.textPrimary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.ignored: true
    }
    Switch {
        id: toggle
        objectName: row.objectName !== "" ? row.objectName + "Switch" : ""
        onToggled: row.toggled(checked)
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.text
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onPressAction: {
            toggle.toggle()
            toggle.toggled()
        }
        Accessible.onToggleAction: {
            toggle.toggle()
            toggle.toggled()
        }
    }
}

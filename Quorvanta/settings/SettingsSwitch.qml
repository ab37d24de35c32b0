import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A form row with a label and a switch. `toggled` comes from the user only; setting `checked`
// from code stores nothing. Anchored rather than laid out: a wrapping label first measures itself
// tall, and a row layout then kept its switch centred in that height after the row had shrunk.
Item {
    id: row

    property string text
    property alias checked: toggle.checked
    signal toggled(bool on)

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + 8 + toggle.implicitWidth
    implicitHeight: Math.max(34, label.implicitHeight + 8, toggle.implicitHeight)

    WrappedText {
        id: label
        anchors { left: parent.left; right: toggle.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        plain: row.text
        font: Theme.body13
        color: Theme.textPrimary
        Accessible.ignored: true
    }
    ThemedSwitch {
        id: toggle
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        objectName: row.objectName !== "" ? row.objectName + "Switch" : ""
        onToggled: row.toggled(checked)
        Accessible.name: row.text
    }
}

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A form row with a label and its value at the trailing side.
RowLayout {
    id: row

    property string label
    property string value
    default property alias trailing: extra.data

    Layout.fillWidth: true
    Layout.minimumHeight: 34
    spacing: 8

    PlainText {
        text: row.label
        font: Theme.body13
        color: Theme.textPrimary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { Layout.fillWidth: true }
    PlainText {
        objectName: row.objectName !== "" ? row.objectName + "Value" : ""
        text: row.value
        font: Theme.body13
        color: Theme.textSecondary
        elide: Text.ElideMiddle
        maximumLineCount: 1
        Layout.maximumWidth: 220
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        id: extra
        spacing: 8
    }
}

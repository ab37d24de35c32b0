import QtQuick

// The editor in which a bubble's text is selected and copied; made only while it is in use.
TextEdit {
    objectName: "bubbleSelectableBody"
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

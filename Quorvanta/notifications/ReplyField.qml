import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The reply field of a row: a text field and its send button. It neither sends nor clears by
// itself; `send` asks the row.
RowLayout {
    id: composer

    property alias text: field.text
    signal send()

    function focusField() { field.forceActiveFocus() }

    spacing: 6

    ThemedTextField {
        id: field
        objectName: "replyTextField"
        Layout.fillWidth: true
        placeholderText: qsTr("메시지")
        placeholderTextColor: Theme.textTertiary
        font: Theme.body13
        onAccepted: composer.send()
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("메시지")
    }
    ToolbarIconButton {
        objectName: "replySendButton"
        text: qsTr("보내기")
        symbol: "paperplane.fill"
        help: qsTr("메시지를 보내요")
        tint: Theme.brandAccent
        enabled: field.text.length > 0
        onClicked: composer.send()
    }
}

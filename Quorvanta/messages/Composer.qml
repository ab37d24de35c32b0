import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Messages

// The one-line message input: quick replies, the text and the round send button. It owns no
// text: `draft` is the caller's, changes come back through `edited`, and `send` asks the caller.
Rectangle {
    id: composer

    property string draft
    signal edited(string text)
    signal send()

    function focusField() { field.forceActiveFocus() }

    implicitHeight: field.implicitHeight + 24
    color: Theme.thinPanel

    QuickReplyMenu {
        id: quickReplies
        objectName: "quickReplyButton"
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        onPicked: text => composer.edited(QuickReplyStore.picked(composer.draft, text))
    }
    TextField {
        id: field
        objectName: "composerField"
        anchors { left: quickReplies.right; leftMargin: 8; right: sendButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: composer.draft
        onTextEdited: composer.edited(text)
        onAccepted: composer.send()
        placeholderText: qsTr("메시지")
        font: Theme.body13
        color: Theme.textPrimary
        placeholderTextColor: Theme.textTertiary
        leftPadding: 12
        rightPadding: 12
        topPadding: 8
        bottomPadding: 8
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("메시지")
        background: Rectangle {
            radius: height / 2
            color: Theme.surfaceSecondary
            border.color: Theme.hairline
            border.width: 1
        }
    }
    Button {
        id: sendButton
        objectName: "composerSend"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        padding: 0
        text: qsTr("메시지를 보내요")
        enabled: composer.draft !== ""
        onClicked: composer.send()
        ToolTip.visible: hovered
        ToolTip.text: text
        ToolTip.delay: 500
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: sendButton.clicked()
        contentItem: SymbolIcon {
            symbol: "arrow.up"
            pointSize: 15
            color: "white"
        }
        background: Rectangle {
            objectName: "composerSendCircle"
            radius: 16
            color: sendButton.enabled ? Theme.brandAccent : Qt.alpha("grey", 0.5)
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.App
import Quorvanta.Ui

// Asks for the reply to a forwarded phone notification when the notification server cannot.
ApplicationWindow {
    id: replyWindow
    objectName: "replyWindow"
    width: 360
    height: 140
    visible: false
    title: qsTr("답장")

    property string key: ""

    function ask(notificationKey, notificationTitle) {
        key = notificationKey
        heading.text = notificationTitle
        field.text = ""
        show()
        raise()
        requestActivate()
        field.forceActiveFocus()
    }

    function send() {
        AppDelegate.notifier.sendReply(key, field.text)
        close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        Label {
            id: heading
            textFormat: Label.PlainText
            Layout.fillWidth: true
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ThemedTextField {
            id: field
            objectName: "replyField"
            Layout.fillWidth: true
            placeholderText: qsTr("메시지 입력")
            placeholderTextColor: Theme.textTertiary
            Accessible.name: placeholderText
            onAccepted: replyWindow.send()
        }
        ProminentButton {
            objectName: "sendReplyButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("보내기")
            onClicked: replyWindow.send()
        }
    }
}

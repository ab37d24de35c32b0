pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Messages

// The sheet in which the user adds and deletes quick replies.
Popup {
    id: sheet
    focus: true

    property string newText

    function addText() {
        QuickReplyStore.add(sheet.newText)
        sheet.newText = ""
    }

    objectName: "quickReplyManageView"
    modal: true
    anchors.centerIn: parent
    width: 420
    padding: 0
    onOpened: sheet.newText = ""
    background: SheetBackground {}

    Column {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("빠른 답장 관리")

        Item {
            width: sheet.width
            height: 52
            PlainText {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: qsTr("빠른 답장 관리")
                font: Theme.headline15
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolButton {
                id: close
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: qsTr("닫아요")
                onClicked: sheet.close()
                ToolTip.visible: hovered
                ToolTip.text: text
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: close.clicked()
                contentItem: SymbolIcon { symbol: "xmark.circle.fill"; pointSize: 16; color: Theme.textTertiary }
                background: null
            }
        }
        Rectangle { width: sheet.width; height: 1; color: Theme.hairline }
        ListView {
            id: list
            objectName: "quickReplyList"
            width: sheet.width
            height: 220
            clip: true
            model: QuickReplyStore.templates
            Accessible.role: Accessible.List
            Accessible.name: qsTr("빠른 답장")
            delegate: Item {
                id: entry
                required property string modelData
                required property int index
                width: list.width
                height: entryText.implicitHeight + 16
                Keys.onDeletePressed: QuickReplyStore.remove([entry.index])
                WrappedText {
                    id: entryText
                    anchors { left: parent.left; leftMargin: 16; right: remove.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    plain: entry.modelData
                    font: Theme.body13
                    color: Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                }
                ToolButton {
                    id: remove
                    objectName: "deleteQuickReply"
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: qsTr("삭제")
                    onClicked: QuickReplyStore.remove([entry.index])
                    Accessible.role: Accessible.Button
                    Accessible.name: text + " " + entry.modelData
                    Accessible.onPressAction: remove.clicked()
                    contentItem: SymbolIcon { symbol: "xmark"; pointSize: 11; color: Theme.textTertiary }
                    background: null
                }
            }
        }
        Rectangle { width: sheet.width; height: 1; color: Theme.hairline }
        Row {
            padding: 16
            spacing: 8
            ThemedTextField {
                id: field
                objectName: "newQuickReplyField"
                width: sheet.width - 32 - 8 - add.width
                placeholderText: qsTr("새 답장 추가")
                placeholderTextColor: Theme.textTertiary
                text: sheet.newText
                onTextEdited: sheet.newText = text
                onAccepted: sheet.addText()
                font: Theme.body13
                Accessible.role: Accessible.EditableText
                Accessible.name: placeholderText
            }
            ProminentButton {
                id: add
                objectName: "addQuickReply"
                text: qsTr("추가")
                enabled: sheet.newText.replace(/^[ \t]+|[ \t]+$/g, "") !== ""
                onClicked: sheet.addText()
            }
        }
    }
}

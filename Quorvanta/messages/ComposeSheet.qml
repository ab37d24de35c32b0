pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Messages
import Quorvanta.Bridge

// The new-message sheet: recipients from the phone's contacts or typed, the text, one photo, and
// sending now or at a chosen time. Made anew for each opening.
Popup {
    id: sheet
    focus: true

    property alias messages: compose.messages
    readonly property ComposeSheetModel model: compose

    objectName: "composeSheet"
    modal: true
    anchors.centerIn: parent
    width: 680
    height: 480
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: SheetBackground {}

    ComposeSheetModel {
        id: compose
        bridge: Bridge
        scheduleStore: ScheduleStore
        onFinished: sheet.close()
    }

    Item {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("새 메시지")

        Item {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 52
            PlainText {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: qsTr("새 메시지")
                font: Theme.headline15
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolButton {
                id: closeButton
                objectName: "composeClose"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: qsTr("닫아요")
                onClicked: sheet.close()
                ToolTip.visible: hovered
                ToolTip.text: text
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: closeButton.clicked()
                contentItem: SymbolIcon { symbol: "xmark.circle.fill"; pointSize: 16; color: Theme.textTertiary }
                background: null
            }
        }
        Rectangle { id: headerLine; anchors { left: parent.left; right: parent.right; top: header.bottom } height: 1; color: Theme.hairline }

        Rectangle {
            id: leftPane
            anchors { left: parent.left; top: headerLine.bottom; bottom: parent.bottom; leftMargin: 1; bottomMargin: 1 }
            width: 251
            color: "transparent"
            // Rounded where it meets the sheet's bottom-left corner, square elsewhere.
            Rectangle { anchors.fill: parent; radius: 11; color: Theme.surfaceSunken }
            Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: parent.height / 2; color: Theme.surfaceSunken }
            Rectangle { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 12; color: Theme.surfaceSunken }
            SearchField {
                id: search
                objectName: "recipientSearch"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                placeholder: qsTr("이름 또는 번호")
                onTextChanged: compose.query = text
                // The sheet ends the search ("추가", a contact picked); a binding would be gone once
                // the field's own clear button had set its text.
                Connections {
                    target: compose
                    function onQueryChanged() { search.text = compose.query }
                }
            }
            Rectangle { id: searchLine; anchors { left: parent.left; right: parent.right; top: search.bottom; topMargin: 8 } height: 1; color: Theme.hairline }
            RecipientList {
                id: results
                objectName: "recipientResults"
                anchors { left: parent.left; right: parent.right; top: searchLine.bottom; bottom: parent.bottom; margins: 4 }
                sheetModel: compose
                Accessible.role: Accessible.List
                Accessible.name: qsTr("이름 또는 번호")
                delegate: ContactRow {
                    id: resultRow
                    required name
                    required number
                    required property bool picked
                    width: results.width
                    selected: picked
                    onClicked: compose.toggle(resultRow.name, resultRow.number)
                }
            }
        }
        Rectangle { id: paneLine; anchors { left: leftPane.right; top: headerLine.bottom; bottom: parent.bottom } width: 1; color: Theme.hairline }

        Item {
            id: rightPane
            anchors { left: paneLine.right; right: parent.right; top: headerLine.bottom; bottom: parent.bottom }

            Flickable {
                id: strip
                objectName: "recipientStrip"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 44
                contentWidth: chips.implicitWidth + 24
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: chips
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        visible: compose.picked.count === 0 && compose.typedNumber === ""
                        spacing: 4
                        SymbolIcon { anchors.verticalCenter: parent.verticalCenter; symbol: "person.crop.circle.badge.plus"; pointSize: 18; color: Theme.textTertiary }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("왼쪽에서 받는 사람을 선택하세요")
                            font: Theme.body13Medium
                            color: Theme.textTertiary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Accessible.ignored: !parent.visible
                        }
                    }
                    Repeater {
                        model: compose.picked
                        delegate: Rectangle {
                            id: chip
                            required property string name
                            required property string number
                            objectName: "recipientChip"
                            width: chipRow.implicitWidth + 16
                            height: chipRow.implicitHeight + 8
                            radius: height / 2
                            color: Qt.alpha(Theme.brandAccent, 0.14)
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 4
                                PlainText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.name
                                    font: Theme.footnote11
                                    color: Theme.textPrimary
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                                ToolButton {
                                    id: unpick
                                    objectName: "removeRecipient"
                                    anchors.verticalCenter: parent.verticalCenter
                                    implicitWidth: 14
                                    implicitHeight: 14
                                    padding: 0
                                    text: qsTr("받는 사람에서 빼요")
                                    onClicked: compose.toggle(chip.name, chip.number)
                                    ToolTip.visible: hovered
                                    ToolTip.text: text
                                    Accessible.role: Accessible.Button
                                    Accessible.name: text + " " + chip.name
                                    Accessible.onPressAction: unpick.clicked()
                                    contentItem: SymbolIcon { symbol: "xmark"; pointSize: 9; color: Theme.textTertiary }
                                    background: null
                                }
                            }
                        }
                    }
                    Rectangle {
                        objectName: "pendingChip"
                        visible: compose.typedNumberPending
                        width: pendingText.implicitWidth + 16
                        height: pendingText.implicitHeight + 8
                        radius: height / 2
                        color: Qt.alpha(Theme.brandAccent, 0.14)
                        PlainText {
                            id: pendingText
                            anchors.centerIn: parent
                            text: TextHelpers.formatPhoneNumber(compose.typedNumber)
                            font: Theme.footnote11
                            color: Theme.accentText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Accessible.ignored: !parent.visible
                        }
                    }
                }
            }
            Rectangle { id: stripLine; anchors { left: parent.left; right: parent.right; top: strip.bottom } height: 1; color: Theme.hairline }

            ThemedScrollView {
                id: editorScroll
                anchors { left: parent.left; right: parent.right; top: stripLine.bottom; bottom: bottomLine.top }
                TextArea {
                    id: editor
                    objectName: "messageEditor"
                    padding: 12
                    text: compose.messageText
                    onTextChanged: compose.messageText = text
                    wrapMode: TextEdit.Wrap
                    font: Theme.body13
                    color: Theme.textPrimary
                    background: null
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("메시지를 입력하세요")
                    PlainText {
                        x: 17
                        y: 12
                        visible: editor.text === ""
                        text: qsTr("메시지를 입력하세요")
                        font: Theme.body13
                        color: Theme.textTertiary
                    }
                }
            }
            Rectangle { id: bottomLine; anchors { left: parent.left; right: parent.right; bottom: bottomArea.top; bottomMargin: 12 } height: 1; color: Theme.hairline }

            Column {
                id: bottomArea
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                spacing: 8

                PlainText {
                    objectName: "groupNote"
                    width: parent.width
                    visible: compose.recipients.length >= 2
                    text: qsTr("각자에게 따로 문자로 전송돼요 (그룹 대화 아님).")
                    font: Theme.micro10
                    color: Theme.textTertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Row {
                    objectName: "attachmentRow"
                    visible: compose.hasPhoto && compose.photoIsImage
                    spacing: 4
                    SymbolIcon { anchors.verticalCenter: parent.verticalCenter; symbol: "photo"; pointSize: 12; color: Theme.brandAccent }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("사진 1장 첨부됨")
                        font: Theme.footnote11
                        color: Theme.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !parent.visible
                    }
                    LinkButton {
                        objectName: "removePhoto"
                        text: qsTr("제거")
                        onClicked: compose.removePhoto()
                    }
                }
                WrappedText {
                    objectName: "scheduleFailure"
                    width: parent.width
                    visible: compose.scheduling && compose.scheduleFailed
                    plain: qsTr("예약하지 못했어요. 예약 메시지를 저장할 수 없어요.")
                    font: Theme.caption11
                    color: Theme.dangerText
                    Accessible.role: Accessible.AlertMessage
                    Accessible.ignored: !visible
                }
                Row {
                    objectName: "timeRow"
                    visible: compose.scheduling
                    spacing: 8
                    SymbolIcon { anchors.verticalCenter: parent.verticalCenter; symbol: "clock.fill"; pointSize: 12; color: Theme.brandAccent }
                    DateTimePicker {
                        objectName: "fireDateField"
                        value: compose.fireDate
                        Accessible.name: qsTr("보낼 시각")
                        onPicked: date => compose.fireDate = date
                    }
                }
                // The photo note wraps in the room the buttons leave it.
                RowLayout {
                    objectName: "composeButtons"
                    width: parent.width
                    spacing: 12
                    ToolButton {
                        id: attach
                        objectName: "attachPhoto"
                        text: qsTr("사진 첨부")
                        onClicked: compose.choosePhoto()
                        ToolTip.visible: hovered
                        ToolTip.text: text
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: attach.clicked()
                        contentItem: SymbolIcon { symbol: "photo.badge.plus"; pointSize: 15; color: Theme.textSecondary }
                        background: null
                    }
                    LinkButton {
                        objectName: "scheduleToggle"
                        symbol: compose.scheduling ? "paperplane" : "clock"
                        text: compose.scheduling ? qsTr("지금 보내기") : qsTr("나중에 보내기")
                        enabled: !compose.hasPhoto
                        onClicked: compose.scheduling = !compose.scheduling
                    }
                    WrappedText {
                        objectName: "photoScheduleNote"
                        visible: compose.hasPhoto
                        Layout.fillWidth: true
                        plain: qsTr("사진이 첨부되면 예약을 쓸 수 없어요")
                        font: Theme.micro10
                        color: Theme.textTertiary
                        Accessible.role: Accessible.StaticText
                        Accessible.ignored: !visible
                    }
                    Item {
                        visible: !compose.hasPhoto
                        Layout.fillWidth: true
                    }
                    SecondaryButton {
                        objectName: "composeCancel"
                        text: qsTr("취소")
                        onClicked: sheet.close()
                    }
                    ProminentButton {
                        objectName: "composeSubmit"
                        enabled: compose.canSend
                        text: compose.scheduling ? qsTr("예약") : compose.sending ? qsTr("보내는 중…") : qsTr("보내기")
                        onClicked: compose.submit()
                    }
                }
            }
        }
    }
}

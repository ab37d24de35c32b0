pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Messages

// The two panes of the messages screen: the searched conversation list and the open thread.
Item {
    id: pane

    required property MessagesController controller

    Rectangle {
        id: listPane
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 308
        color: Theme.appBackground

        SearchField {
            id: search
            objectName: "conversationSearch"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            placeholder: qsTr("이름 또는 번호 검색")
            text: pane.controller.conversations.query
            onTextChanged: pane.controller.conversations.query = text
        }
        Rectangle { id: searchLine; anchors { left: parent.left; right: parent.right; top: search.bottom; topMargin: 10 } height: 1; color: Theme.hairline }

        Item {
            id: listArea
            anchors { left: parent.left; right: parent.right; top: searchLine.bottom; bottom: parent.bottom }

            ListView {
                id: conversationList
                objectName: "conversationList"
                anchors { fill: parent; margins: 8 }
                visible: pane.controller.listState === "list"
                clip: true
                spacing: 2
                model: pane.controller.conversations
                reuseItems: true
                ScrollBar.vertical: ThemedScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTr("대화")
                Accessible.ignored: !visible
                delegate: ConversationRow {
                    required property int index
                    required property string threadId
                    objectName: "conversationRow"
                    width: conversationList.width
                    selected: pane.controller.selectedThreadId === threadId
                    onClicked: pane.controller.openConversation(index)
                }
            }
            EmptyStateView {
                objectName: "noSearchResults"
                anchors.fill: parent
                visible: pane.controller.listState === "noResults"
                symbol: "magnifyingglass"
                title: qsTr("검색 결과가 없어요")
                message: qsTr("‘%1’와 일치하는 대화를 찾지 못했어요.").arg(pane.controller.conversations.query)
            }
            EmptyStateView {
                objectName: "noConversations"
                anchors.fill: parent
                visible: pane.controller.listState === "empty"
                symbol: "message"
                title: qsTr("아직 주고받은 문자가 없어요")
                message: qsTr("문자를 주고받으면 여기에 모여요.")
            }
            PermissionNeededView {
                objectName: "smsPermissionNeeded"
                anchors.fill: parent
                visible: pane.controller.listState === "permission"
                title: qsTr("메시지 권한이 필요해요")
                message: qsTr("문자를 보려면 휴대폰 Quorvanta 앱에서 ‘SMS’ 권한을 허용해 주세요.")
                openPhoneAction: () => pane.controller.openCompanionApp()
            }
        }
    }
    Rectangle { id: paneLine; anchors { left: listPane.right; top: parent.top; bottom: parent.bottom } width: 1; color: Theme.hairline }

    Item {
        id: threadPane
        anchors { left: paneLine.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        readonly property bool open: pane.controller.selectedThreadId !== ""

        EmptyStateView {
            objectName: "noThreadSelected"
            anchors.fill: parent
            visible: !threadPane.open
            symbol: "bubble.left.and.bubble.right"
            title: qsTr("왼쪽에서 대화를 선택하세요")
            message: qsTr("주고받은 문자가 여기에 표시돼요. 오른쪽 위 ‘새 메시지’로 바로 보낼 수도 있어요.")
        }
        ThreadHeader {
            id: header
            objectName: "threadHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            visible: threadPane.open
            conversation: pane.controller.selected
        }
        Rectangle { id: headerLine; anchors { left: parent.left; right: parent.right; top: header.bottom } height: 1; color: Theme.hairline; visible: threadPane.open }

        // Clips the list, its drawing and its input: a short thread's list reaches above it.
        Item {
            id: threadArea
            anchors { left: parent.left; right: parent.right; top: headerLine.bottom; bottom: bottomRow.top }
            visible: threadPane.open
            clip: true

            ThreadList {
                id: messageList
                objectName: "messageList"
                // Laid out from the bottom, a thread shorter than the area has its rows at the list's
                // bottom: the list moves up by the gap, so they start at the top as a long one does.
                width: threadArea.width
                height: threadArea.height
                y: Math.min(0, contentHeight - height)
                spacing: 4
                leftMargin: 16
                rightMargin: 16
                model: pane.controller.thread
                reuseItems: true
                // Only a thread taller than the area scrolls; a shorter one's list reaches above it.
                ScrollBar.vertical: ThemedScrollBar { visible: messageList.contentHeight > messageList.height }
                Accessible.role: Accessible.List
                Accessible.name: qsTr("메시지")
                Accessible.ignored: !visible
                delegate: Column {
                    id: item
                    required property bool startsDay
                    required property string dayLabel
                    required property string body
                    required property bool outgoing
                    required property var imageParts
                    required property string timeLabel
                    width: messageList.width - 32
                    spacing: 4
                    DateSeparator {
                        objectName: "dateSeparator"
                        width: parent.width
                        visible: item.startsDay
                        height: visible ? implicitHeight : 0
                        label: item.dayLabel
                    }
                    MessageBubble {
                        objectName: "messageBubble"
                        width: parent.width
                        body: item.body
                        outgoing: item.outgoing
                        imageParts: item.imageParts
                        timeLabel: item.timeLabel
                    }
                }

                // After the rows are laid out: the newest message at the bottom, sliding there when the
                // thread's messages change and at once when another thread opens.
                Timer {
                    id: showNewest
                    property bool animated
                    interval: 0
                    onTriggered: {
                        if (messageList.count === 0)
                            return
                        const from = messageList.contentY
                        messageList.positionViewAtBeginning()
                        if (!animated || Math.abs(messageList.contentY - from) < 1)
                            return
                        slide.to = messageList.contentY
                        messageList.contentY = from
                        slide.restart()
                    }
                }
                SpringNumberAnimation {
                    id: slide
                    target: messageList
                    property: "contentY"
                    spring: Motion.spring(0.5, 0.85)
                    // Rows laid out during the slide may move the newest message: land exactly on it.
                    onFinished: messageList.positionViewAtBeginning()
                }
                Connections {
                    target: pane.controller
                    function onThreadUpdated(animated) {
                        showNewest.animated = showNewest.running ? showNewest.animated && animated : animated
                        slide.stop()
                        showNewest.restart()
                    }
                }
            }
        }

        Item {
            id: bottomRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: threadPane.open
            height: visible ? (pane.controller.canReply ? composer.implicitHeight : alertNotice.implicitHeight) : 0

            Composer {
                id: composer
                objectName: "threadComposer"
                anchors.fill: parent
                visible: pane.controller.canReply
                draft: pane.controller.draft
                onEdited: text => pane.controller.draft = text
                onSend: pane.controller.sendFromThread()
            }
            Rectangle {
                id: alertNotice
                objectName: "alertReplyNotice"
                anchors.fill: parent
                visible: !pane.controller.canReply
                implicitHeight: noticeRow.implicitHeight + 24
                color: Theme.ultraThinPanel
                Row {
                    id: noticeRow
                    anchors.centerIn: parent
                    spacing: 6
                    SymbolIcon { anchors.verticalCenter: parent.verticalCenter; symbol: "info.circle"; pointSize: 13; color: Theme.textSecondary }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("재난문자에는 답장할 수 없어요.")
                        font: Theme.body13
                        color: Theme.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !alertNotice.visible
                    }
                }
            }
        }
    }
}

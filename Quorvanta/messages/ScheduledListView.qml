pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Messages

// The sheet of scheduled messages: the queue as it stands, each with a cancel button. It follows
// the store, so a message sent or cancelled leaves the list at once. The presenter closes it on
// dismiss().
Rectangle {
    id: view

    signal dismiss()

    implicitWidth: 480
    implicitHeight: 420
    // The sheet draws the surface and its rounded corners.
    color: "transparent"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            PlainText {
                objectName: "title"
                text: qsTr("예약된 메시지")
                font: Theme.headline15
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                objectName: "closeButton"
                implicitWidth: 24
                implicitHeight: 24
                contentItem: SymbolIcon {
                    symbol: "xmark.circle.fill"
                    pointSize: 18
                    color: Theme.textTertiary
                }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("닫아요")
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("닫아요")
                Accessible.onPressAction: view.dismiss()
                onClicked: view.dismiss()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
        }

        WrappedText {
            objectName: "loadProblem"
            Layout.fillWidth: true
            Layout.margins: 12
            visible: ScheduleStore.loadProblem !== ""
            plain: ScheduleStore.loadProblem
            font: Theme.caption11
            color: Theme.dangerText
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }

        WrappedText {
            objectName: "saveProblem"
            Layout.fillWidth: true
            Layout.margins: 12
            visible: ScheduleStore.saveProblem !== ""
            plain: ScheduleStore.saveProblem
            font: Theme.caption11
            color: Theme.dangerText
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyStateView {
                objectName: "emptyState"
                anchors.fill: parent
                visible: ScheduleStore.count === 0
                symbol: "clock"
                title: qsTr("예약된 메시지가 없어요")
                message: qsTr("새 메시지에서 ‘나중에 보내기’로 보낼 시각을 정할 수 있어요.")
            }

            ListView {
                id: list
                objectName: "scheduledList"
                anchors.fill: parent
                visible: ScheduleStore.count > 0
                clip: true
                topMargin: 12
                bottomMargin: 12
                leftMargin: 12
                rightMargin: 12
                spacing: 4
                model: ScheduleStore
                ScrollBar.vertical: ThemedScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTr("예약된 메시지")
                Accessible.ignored: !visible

                delegate: ScheduledRow {
                    required property string messageId
                    required property string displayName
                    required property string body
                    required property date fireDate
                    required property string status
                    required property string failureText

                    width: list.width - list.leftMargin - list.rightMargin
                    name: displayName
                    text: body
                    date: fireDate
                    failed: status === "failed"
                    failure: failureText
                    onCancel: ScheduleStore.remove(messageId)
                    onRetry: ScheduleStore.retry(messageId)
                }
            }
        }
    }
}

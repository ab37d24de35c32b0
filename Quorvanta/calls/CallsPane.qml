pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Calls

// The calls page while the bridge is connected: the dialpad beside the phone's recent calls. Made
// each time the page appears, which asks the phone for its permissions, then its recent calls.
Item {
    id: page

    property QtObject deviceManager: null
    // The number the spam dialog asks about.
    property string pendingNumber

    function dialAsked(number: string, suspicious: bool) {
        if (!suspicious) {
            calls.dial(number)
            return
        }
        page.pendingNumber = number
        spamDialog.open()
    }

    CallsController {
        id: calls
        bridge: Bridge
    }
    ConnectedPhone {
        id: phone
        deviceManager: page.deviceManager
    }
    Component.onCompleted: calls.refresh()

    Row {
        id: content
        anchors.fill: parent

        Dialpad {
            width: 340
            height: content.height
            phoneName: phone.title
            phoneForm: phone.form
        }
        Rectangle {
            width: 1
            height: content.height
            color: Theme.hairline
        }
        Rectangle {
            id: recentPane
            objectName: "recentCallsPane"
            width: content.width - 341
            height: content.height
            color: Theme.surfaceSunken

            readonly property string body: Bridge.recentCalls.count > 0 ? "list"
                                           : calls.callLogAllowed ? "empty" : "permission"

            PlainText {
                id: header
                x: 16
                y: 12
                text: qsTr("최근 통화")
                font: Theme.cardTitle15
                color: Theme.textSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                id: headerRule
                anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 12 }
                height: 1
                color: Theme.hairline
            }
            ListView {
                id: callList
                objectName: "recentCallsList"
                anchors { left: parent.left; right: parent.right; top: headerRule.bottom; bottom: parent.bottom }
                anchors.margins: 8
                bottomMargin: 16
                spacing: 2
                clip: true
                visible: recentPane.body === "list"
                model: Bridge.recentCalls
                reuseItems: true
                delegate: CallLogRow {
                    width: callList.width
                    onDialRequested: (number, suspicious) => page.dialAsked(number, suspicious)
                }
                Accessible.role: Accessible.List
                Accessible.name: header.text
            }
            EmptyStateView {
                objectName: "noRecentCalls"
                anchors { left: parent.left; right: parent.right; top: headerRule.bottom; bottom: parent.bottom }
                visible: recentPane.body === "empty"
                symbol: "phone"
                title: qsTr("최근 통화가 없어요")
                message: qsTr("전화를 걸거나 받으면 여기에 기록돼요.")
            }
            PermissionNeededView {
                objectName: "callLogPermission"
                anchors { left: parent.left; right: parent.right; top: headerRule.bottom; bottom: parent.bottom }
                visible: recentPane.body === "permission"
                title: qsTr("통화 기록 권한이 필요해요")
                message: qsTr("최근 통화를 보려면 휴대폰 Quorvanta 앱에서 ‘전화/통화 기록’ 권한을 허용해 주세요.")
                openPhoneAction: () => calls.openCompanionApp()
            }
        }
    }

    ConfirmDialog {
        id: spamDialog
        objectName: "spamDialog"
        title: qsTr("스팸으로 의심되는 번호예요")
        message: qsTr("%1 번호로 전화를 걸까요?").arg(TextHelpers.formatPhoneNumber(page.pendingNumber))
        confirmText: qsTr("그래도 전화 걸기")
        confirmName: "spamDialAnyway"
        onConfirmed: calls.dial(page.pendingNumber)
    }
}

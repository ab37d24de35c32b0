import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Notifications

// The phone's notifications grouped by app, with the do-not-disturb bar, the clear-all
// confirmation and the mute-keyword and settings popups. Needs the companion bridge.
Rectangle {
    id: view

    property QtObject deviceManager: null
    // Opens the pop-out mirror window when a notification is opened on the phone.
    property var mirrorState: null
    property alias controller: notifications

    readonly property bool connected: Bridge.state === Bridge.Connected
    readonly property var phoneDnd: Bridge.phoneDnd
    readonly property var permissions: Bridge.permissions
    readonly property bool dndShown: connected && (phoneDnd.access === true
                                     || ["priority", "alarms", "none"].indexOf(phoneDnd.filter) >= 0)
    // What the content area shows: the cards, the permission notice or the empty state.
    readonly property string content: notifications.groups.count > 0 ? "groups"
                                      : connected && permissions.notifications !== true ? "permission"
                                      : "empty"

    color: Theme.appBackground

    NotificationsController {
        id: notifications
        objectName: "notificationsController"
        bridge: Bridge
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            Layout.fillWidth: true
            title: qsTr("알림")
            RowLayout {
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 4
                ToolbarIconButton {
                    objectName: "clearAllButton"
                    visible: notifications.hasNotifications
                    text: qsTr("모두 지우기")
                    symbol: "trash"
                    tint: Theme.danger
                    help: qsTr("폰의 모든 알림을 지웁니다")
                    onClicked: clearDialog.open()
                }
                ToolbarIconButton {
                    id: keywordsButton
                    objectName: "muteKeywordsButton"
                    text: qsTr("음소거 키워드")
                    symbol: "bell.slash"
                    help: qsTr("이 단어가 들어간 알림은 컴퓨터에 표시하지 않아요")
                    onClicked: keywordsPopup.open()
                    MuteKeywordsPopup {
                        id: keywordsPopup
                        objectName: "muteKeywordsPopup"
                        controller: notifications
                        y: keywordsButton.height + 4
                        x: keywordsButton.width - width
                    }
                }
                ToolbarIconButton {
                    id: settingsButton
                    objectName: "notificationSettingsButton"
                    text: qsTr("알림 설정")
                    symbol: "slider.horizontal.3"
                    help: qsTr("배터리·충전·인증번호 자동 입력 등 알림 동작을 설정해요")
                    onClicked: settingsPopup.open()
                    NotificationSettingsPopup {
                        id: settingsPopup
                        objectName: "notificationSettingsPopup"
                        y: settingsButton.height + 4
                        x: settingsButton.width - width
                    }
                }
                ToolbarIconButton {
                    objectName: "refreshButton"
                    text: qsTr("새로고침")
                    symbol: "arrow.clockwise"
                    help: qsTr("폰 알림 목록을 다시 불러와요")
                    onClicked: notifications.refresh()
                }
            }
        }

        // The gate shows its own states until the bridge is up; then the content takes its place.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BridgeGate {
                id: gate
                anchors.fill: parent
                deviceManager: view.deviceManager
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                visible: gate.shown === "content"
                // A page opened while connected is shown from the start and never changes visibility.
                onVisibleChanged: if (visible) notifications.appear()
                Component.onCompleted: if (visible) notifications.appear()

                // Views that are not shown are not made, so screen readers do not find them.
                Loader {
                    active: gate.shown === "content" && view.dndShown
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: DndBar {
                        objectName: "dndBar"
                        dnd: Bridge.phoneDnd
                        onChosen: filter => notifications.setDnd(filter)
                    }
                }

                NotificationGroupList {
                    objectName: "notificationGroups"
                    visible: view.content === "groups"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    controller: notifications
                    mirrorState: view.mirrorState
                }

                Loader {
                    active: gate.shown === "content" && view.content === "permission"
                    visible: active
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sourceComponent: PermissionNeededView {
                        objectName: "notificationPermission"
                        title: qsTr("알림 접근 권한이 필요해요")
                        message: qsTr("휴대폰 Quorvanta 앱에서 ‘알림 접근(Notification access)’을 허용하면 폰 알림이 여기에 바로 떠요.")
                        openPhoneAction: () => notifications.openCompanionApp()
                    }
                }

                Loader {
                    active: gate.shown === "content" && view.content === "empty"
                    visible: active
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sourceComponent: EmptyStateView {
                        objectName: "notificationsEmpty"
                        symbol: "bell.slash"
                        title: qsTr("새 알림이 없어요")
                        message: qsTr("휴대폰에 알림이 오면 여기에서 바로 확인할 수 있어요.")
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: clearDialog
        objectName: "clearAllDialog"
        title: qsTr("폰의 알림을 모두 지울까요?")
        message: qsTr("휴대폰에 표시된 알림도 함께 사라져요. 이 작업은 되돌릴 수 없어요.")
        confirmText: qsTr("모두 지우기")
        destructive: true
        confirmName: "clearAllConfirm"
        cancelName: "clearAllCancel"
        onConfirmed: notifications.dismissAll()
    }
}

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Settings

// The notification rows of both settings screens: forwarding, the warning while no desktop
// notification server answers, and the test notification. The availability is asked when the
// rows appear and each time the application becomes active; only the newest answer counts.
ColumnLayout {
    id: rows

    // True until the first answer, so no warning flashes up.
    property bool authorized: true
    property int latestCheck: 0
    // Why the system settings did not open; empty when they did.
    property string settingsProblem
    // "", "sending", "shown" or "failed": the test notification asked for here.
    property string testState

    function checkAuthorization() {
        rows.latestCheck = SettingsActions.checkNotificationAuthorization()
    }

    Layout.fillWidth: true
    spacing: 0

    SettingsSwitch {
        objectName: "forwardNotifications"
        text: qsTr("폰 알림을 데스크톱 알림으로 받기")
        checked: SettingsActions.readBool("forwardNotifications")
        onToggled: on => SettingsActions.writeBool("forwardNotifications", on)
    }

    RowLayout {
        objectName: "notificationWarning"
        visible: !rows.authorized
        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        spacing: 8

        SymbolIcon {
            symbol: "exclamationmark.triangle.fill"
            pointSize: 14
            color: Theme.warning
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                text: qsTr("데스크톱 알림 서버가 없어요")
                font: Theme.font(14, Font.DemiBold)
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: rows.authorized
            }
            WrappedText {
                plain: qsTr("이 데스크톱에서 알림 서버가 실행되고 있지 않아 휴대폰·전화 알림이 컴퓨터에 뜨지 않아요. 데스크톱의 알림 기능을 켜 주세요.")
                font: Theme.caption11
                color: Theme.textSecondary
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.ignored: rows.authorized
            }
        }
    }

    FormButton {
        objectName: "openNotificationSettingsButton"
        visible: !rows.authorized
        text: qsTr("시스템 설정에서 켜기")
        onClicked: rows.settingsProblem = SettingsActions.openNotificationSettings()
    }
    WrappedText {
        objectName: "notificationSettingsProblem"
        visible: !rows.authorized && rows.settingsProblem !== ""
        Layout.fillWidth: true
        plain: rows.settingsProblem
        font: Theme.caption11
        color: Theme.dangerText
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible
    }

    FormButton {
        objectName: "testNotificationButton"
        text: qsTr("테스트 알림 보내기")
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        enabled: rows.testState !== "sending"
        onClicked: {
            rows.testState = "sending"
            SettingsActions.sendTestNotification()
        }
    }
    WrappedText {
        objectName: "testNotificationResult"
        visible: rows.testState !== ""
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        plain: rows.testState === "sending" ? qsTr("테스트 알림을 보내는 중…")
            : rows.testState === "shown" ? qsTr("테스트 알림을 보냈어요. 화면에 알림이 떴는지 확인해 보세요.")
            : qsTr("데스크톱 알림 서버가 받지 않아 테스트 알림을 보내지 못했어요.")
        font: Theme.caption11
        color: rows.testState === "failed" ? Theme.dangerText : Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible
    }

    Component.onCompleted: rows.checkAuthorization()

    Connections {
        target: SettingsActions
        function onNotificationAuthorizationChecked(check: int, authorized: bool) {
            if (check === rows.latestCheck)
                rows.authorized = authorized
        }
        function onTestNotificationFinished(shown: bool) {
            if (rows.testState === "sending")
                rows.testState = shown ? "shown" : "failed"
        }
    }

    Connections {
        target: Application
        function onStateChanged() {
            if (Application.state === Qt.ApplicationActive)
                rows.checkAuthorization()
        }
    }
}

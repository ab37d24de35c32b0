pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Notifications

// How phone notifications, battery alerts and one-time codes behave. Values are read when the
// page is made; each change by the user is stored at once.
Popup {
    id: popup

    property bool macForward: NotificationPreferences.switchedOn("forwardNotifications")
    property bool batteryAlerts: NotificationPreferences.switchedOn("batteryAlerts")
    property bool chargeLimitOn: NotificationPreferences.chargeLimitAlerts()
    property int chargeLimit: NotificationPreferences.chargeLimitLevel()
    property bool otpAutofill: NotificationPreferences.switchedOn("otpAutofill")

    width: 320
    padding: 12
    focus: true

    background: Rectangle {
        radius: 10
        color: Theme.surfaceRaised
        border.color: Theme.hairline
    }

    component PreferenceSwitch: RowLayout {
        id: preference
        property string text
        property bool checked
        signal toggled(bool on)
        Layout.fillWidth: true
        spacing: 8
        WrappedText {
            plain: preference.text
            font: Theme.body13
            color: Theme.textPrimary
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        ThemedSwitch {
            objectName: preference.objectName + "Switch"
            checked: preference.checked
            onToggled: preference.toggled(checked)
            Accessible.name: preference.text
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        PlainText {
            text: qsTr("알림 설정")
            font: Theme.headline15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PreferenceSwitch {
            objectName: "forwardNotifications"
            text: qsTr("폰 알림을 데스크톱 알림으로 받기")
            checked: popup.macForward
            onToggled: on => {
                popup.macForward = on
                NotificationPreferences.writeBool("forwardNotifications", on)
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
        PreferenceSwitch {
            objectName: "batteryAlerts"
            text: qsTr("배터리 부족·완충 알림")
            checked: popup.batteryAlerts
            onToggled: on => {
                popup.batteryAlerts = on
                NotificationPreferences.writeBool("batteryAlerts", on)
            }
        }
        PreferenceSwitch {
            objectName: "chargeLimitAlerts"
            text: qsTr("충전 도달 알림")
            checked: popup.chargeLimitOn
            onToggled: on => {
                popup.chargeLimitOn = on
                NotificationPreferences.writeBool("chargeLimitAlerts", on)
            }
        }
        RowLayout {
            visible: popup.chargeLimitOn
            Layout.fillWidth: true
            spacing: 8
            PlainText {
                objectName: "chargeLimitLabel"
                text: qsTr("충전 알림 기준: %1%").arg(popup.chargeLimit)
                font: Theme.body13
                color: Theme.textPrimary
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            ThemedSpinBox {
                id: stepper
                objectName: "chargeLimitStepper"
                from: 20
                to: 95
                stepSize: 5
                value: popup.chargeLimit
                onValueModified: {
                    popup.chargeLimit = value
                    NotificationPreferences.writeChargeLimitLevel(value)
                }
                Accessible.role: Accessible.SpinBox
                Accessible.name: qsTr("충전 알림 기준: %1%").arg(popup.chargeLimit)
                Accessible.ignored: !visible
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
        PreferenceSwitch {
            objectName: "otpAutofill"
            text: qsTr("인증번호 자동 입력")
            checked: popup.otpAutofill
            onToggled: on => {
                popup.otpAutofill = on
                NotificationPreferences.writeBool("otpAutofill", on)
            }
        }
        WrappedText {
            plain: qsTr("문자로 온 인증번호를 지금 보고 있는 입력칸에 Ctrl+V로 바로 채워줘요.")
            font: Theme.micro10
            color: Theme.textTertiary
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
        }
    }
}

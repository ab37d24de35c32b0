pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Pairing

// Pairing with the address and code the phone shows, then connecting to its connect address.
ColumnLayout {
    id: form

    required property WirelessPairingController controller
    readonly property PairingManager pairing: controller.pairing

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        PlainText {
            text: qsTr("1단계 · 페어링")
            font: Theme.cardTitle15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        WrappedText {
            Layout.fillWidth: true
            plain: qsTr("기기의 ‘무선 디버깅 → 페어링 코드로 기기 페어링’ 화면에 표시된 IP:포트와 6자리 코드를 입력하세요.")
            font: Theme.footnote11
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
        WrappedText {
            objectName: "pairingUnavailable"
            Layout.fillWidth: true
            visible: !form.pairing.canPair
            plain: form.pairing.pairingNotice
            font: Theme.footnote11
            color: Theme.warning
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ThemedTextField {
                id: pairAddress
                objectName: "pairAddress"
                Layout.fillWidth: true
                placeholderText: qsTr("IP:포트 (예: 192.168.0.5:42135)")
                placeholderTextColor: Theme.textTertiary
                Accessible.name: placeholderText
            }
            ThemedTextField {
                id: pairCode
                objectName: "pairCode"
                implicitWidth: 96
                placeholderText: qsTr("코드")
                placeholderTextColor: Theme.textTertiary
                Accessible.name: placeholderText
            }
            ProminentButton {
                objectName: "pairButton"
                text: qsTr("페어링")
                enabled: !form.pairing.busy && form.pairing.canPair
                         && form.controller.pairingInputValid(pairAddress.text, pairCode.text)
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: form.controller.submitPairing(pairAddress.text, pairCode.text)
            }
        }
    }

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        PlainText {
            text: qsTr("2단계 · 연결")
            font: Theme.cardTitle15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        WrappedText {
            Layout.fillWidth: true
            plain: qsTr("‘무선 디버깅’ 메인 화면에 표시된 IP 주소 및 포트를 입력하세요. (페어링이 끝나면 자동 연결을 시도합니다.)")
            font: Theme.footnote11
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ThemedTextField {
                id: connectAddress
                objectName: "connectAddress"
                Layout.fillWidth: true
                placeholderText: qsTr("IP:포트 (예: 192.168.0.5:39000)")
                placeholderTextColor: Theme.textTertiary
                Accessible.name: placeholderText
            }
            ProminentButton {
                objectName: "connectButton"
                text: qsTr("연결")
                font: Theme.body13Medium
                enabled: !form.pairing.busy && form.controller.connectInputValid(connectAddress.text)
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: form.controller.submitConnect(connectAddress.text)
            }
        }
    }

    WrappedText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        plain: qsTr("개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.")
        font: Theme.micro10
        color: Theme.textTertiary
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible
    }
}

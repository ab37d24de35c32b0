pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Pairing

// Shown while two interfaces of this computer share one subnet, which can hide the phone.
Rectangle {
    id: card

    required property WirelessPairingController controller

    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: Qt.alpha(Theme.warning, 0.12)
    border.width: 0.5
    border.color: Qt.alpha(Theme.warning, 0.4)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 6
            SymbolIcon {
                symbol: "exclamationmark.triangle.fill"
                pointSize: 15
                color: Theme.warning
                Accessible.ignored: true
            }
            WrappedText {
                Layout.fillWidth: true
                plain: qsTr("여러 네트워크가 켜져 있어 자동 검색이 막힐 수 있어요")
                font: Theme.cardTitle15
                color: Theme.warning
                Accessible.role: Accessible.Heading
            }
        }
        WrappedText {
            Layout.fillWidth: true
            plain: qsTr("이더넷과 Wi‑Fi가 같은 네트워크에 함께 연결돼 있으면 폰이 자동으로 안 보일 수 있어요. 아래 방법으로 연결하세요.")
            font: Theme.footnote11
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
        WrappedText {
            objectName: "ethToggleNote"
            Layout.fillWidth: true
            visible: card.controller.ethToggleNote !== ""
            plain: card.controller.ethToggleNote
            font: Theme.footnote11
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
        RowLayout {
            spacing: 8
            ProminentButton {
                objectName: "directConnectButton"
                text: qsTr("IP로 직접 연결")
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: card.controller.method = WirelessPairingController.Code
            }
            SecondaryButton {
                objectName: "ethernetOffButton"
                text: qsTr("이더넷 끄고 검색")
                font: Theme.body13Medium
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: card.controller.prepareEthernetSwitchOff()
            }
        }
    }
}

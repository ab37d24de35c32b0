pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Pairing

// The sheet in which a phone is connected over Wi-Fi: QR pairing, code pairing or a direct
// connect, the phones found on the network, and the several-networks warning. The presenter
// builds it anew each time and closes it on dismiss().
Rectangle {
    id: view

    signal dismiss()
    // "켜는 법": the presenter shows the onboarding guide.
    signal guideRequested()

    readonly property WirelessPairingController controller: controller
    readonly property PairingManager pairing: controller.pairing

    implicitWidth: 580
    implicitHeight: 640
    color: Theme.appBackground
    // Shown in a sheet: its corners are the sheet's.
    radius: Theme.sheetRadius

    WirelessPairingController {
        id: controller
        onDismissRequested: view.dismiss()
    }

    Component.onCompleted: controller.appear()
    Component.onDestruction: controller.disappear()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            ColumnLayout {
                spacing: 2
                PlainText {
                    text: qsTr("무선 연결")
                    font: Theme.headline15
                    color: Theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PlainText {
                    text: qsTr("USB 없이 Wi-Fi로 Android 기기를 연결합니다 (Android 11+)")
                    font: Theme.footnote11
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                id: closeButton
                objectName: "closeButton"
                implicitWidth: 24
                implicitHeight: 24
                contentItem: SymbolIcon {
                    symbol: "xmark.circle.fill"
                    pointSize: 20
                    color: Theme.textTertiary
                }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("연결 창을 닫아요")
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("닫기")
                Accessible.onPressAction: view.dismiss()
                onClicked: view.dismiss()
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        ThemedScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth - 48
                x: 24
                y: 24
                spacing: 24

                NetworkWarningCard {
                    objectName: "networkWarning"
                    Layout.fillWidth: true
                    visible: controller.nicCollision
                    controller: controller
                }

                // Method row
                RowLayout {
                    Layout.fillWidth: true
                    SegmentedControl {
                        id: methodPicker
                        objectName: "methodPicker"
                        readonly property var methods: [WirelessPairingController.Qr, WirelessPairingController.Code]
                        model: [qsTr("QR 코드"), qsTr("페어링 코드")]
                        currentIndex: methodPicker.methods.indexOf(controller.method)
                        Accessible.name: qsTr("연결 방식")
                        onActivated: index => controller.method = methodPicker.methods[index]
                    }
                    Item { Layout.fillWidth: true }
                    AbstractButton {
                        id: guideButton
                        objectName: "guideButton"
                        text: qsTr("켜는 법")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("개발자 옵션 · 무선 디버깅 켜는 법을 애니메이션으로 봅니다")
                        Accessible.role: Accessible.Link
                        Accessible.name: text
                        Accessible.description: ToolTip.text
                        Accessible.onPressAction: view.guideRequested()
                        onClicked: view.guideRequested()
                        contentItem: Row {
                            spacing: 4
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "questionmark.circle"
                                pointSize: 13
                                color: Theme.brandAccent
                            }
                            PlainText { text: guideButton.text; font: Theme.body13Medium; color: Theme.accentText }
                        }
                    }
                }

                QrPanel {
                    objectName: "qrPanel"
                    Layout.fillWidth: true
                    visible: controller.method === WirelessPairingController.Qr
                    pairing: view.pairing
                }

                CodeForm {
                    objectName: "codeForm"
                    Layout.fillWidth: true
                    visible: controller.method === WirelessPairingController.Code
                    controller: controller
                }

                DetectedDevicesSection {
                    objectName: "detectedDevices"
                    Layout.fillWidth: true
                    visible: controller.discovered.count > 0
                    controller: controller
                }

                Item { implicitHeight: 1 }
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        SheetFoot {
            Layout.fillWidth: true
            implicitHeight: statusLine.implicitHeight + 32
            PairingStatusLine {
                id: statusLine
                objectName: "statusLine"
                anchors.fill: parent
                anchors.margins: 16
                controller: controller
            }
        }
    }

    EthernetConfirmDialog {
        objectName: "ethernetConfirm"
        anchors.centerIn: parent
        controller: controller
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Pairing

// The QR code of the running flow beside the steps that make the phone scan it.
RowLayout {
    id: panel

    required property PairingManager pairing

    spacing: 24

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 200
        implicitHeight: 200
        radius: 10
        color: "white"
        border.width: 0.5
        border.color: Theme.hairline

        QrCodeView {
            id: qrCode
            objectName: "qrCode"
            anchors.fill: parent
            anchors.margins: 12
            pairing: panel.pairing
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("페어링 QR 코드")
        }
        Spinner {
            objectName: "qrProgress"
            anchors.centerIn: parent
            implicitWidth: 32
            implicitHeight: 32
            running: panel.pairing.canPair && !qrCode.hasImage
            visible: running
        }
        SymbolIcon {
            objectName: "qrUnavailable"
            anchors.centerIn: parent
            visible: !panel.pairing.canPair
            symbol: "exclamationmark.triangle.fill"
            pointSize: 40
            color: Theme.warning
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 12
        StepRow { Layout.fillWidth: true; number: 1; text: qsTr("기기에서 설정 → 개발자 옵션 → ‘무선 디버깅’을 켭니다.") }
        StepRow { Layout.fillWidth: true; number: 2; text: qsTr("‘QR 코드로 기기 페어링’을 누릅니다.") }
        StepRow { Layout.fillWidth: true; number: 3; text: qsTr("왼쪽 QR 코드를 스캔합니다. 자동으로 페어링·연결됩니다.") }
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
}

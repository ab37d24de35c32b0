pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Pairing

// Where the pairing stands: a symbol or a spinner, the text, and a retry after a failure.
RowLayout {
    id: line

    required property WirelessPairingController controller
    readonly property PairingManager pairing: controller.pairing
    readonly property int step: pairing.step

    readonly property string statusText: {
        switch (step) {
        case PairingManager.Idle: return qsTr("대기 중")
        case PairingManager.AwaitingScan: return qsTr("QR 스캔을 기다리는 중… 폰에서 QR 코드를 스캔하세요.")
        case PairingManager.Pairing: return qsTr("페어링 중…")
        case PairingManager.Connecting: return qsTr("연결 중…")
        case PairingManager.Connected: return qsTr("연결됨: %1. 기기 목록에 표시됩니다.").arg(pairing.stepText)
        default: return pairing.stepText
        }
    }
    readonly property string symbol: {
        switch (step) {
        case PairingManager.Connected: return "checkmark.circle.fill"
        case PairingManager.Info: return "info.circle.fill"
        case PairingManager.Failed: return "exclamationmark.triangle.fill"
        default: return "wifi"
        }
    }
    readonly property color symbolColor: {
        switch (step) {
        case PairingManager.Connected: return Theme.success
        case PairingManager.Info: return Theme.brandAccent
        case PairingManager.Failed: return Theme.danger
        default: return Theme.textSecondary
        }
    }

    spacing: 8

    Spinner {
        objectName: "statusProgress"
        implicitWidth: 18
        implicitHeight: 18
        running: line.pairing.busy
        visible: running
    }
    SymbolIcon {
        objectName: "statusSymbol"
        visible: !line.pairing.busy
        symbol: line.symbol
        pointSize: 16
        color: line.symbolColor
        Accessible.ignored: true
    }
    WrappedText {
        objectName: "statusText"
        Layout.fillWidth: true
        Layout.minimumWidth: 8
        plain: line.statusText
        font: Theme.body13Medium
        color: Theme.textPrimary
        // A reason why pairing cannot work here is read whole, however long the language makes it.
        Accessible.role: Accessible.StaticText
    }
    SecondaryButton {
        objectName: "retryButton"
        visible: line.step === PairingManager.Failed
        text: qsTr("다시 시도")
        font: Theme.body13Medium
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: line.controller.retry()
    }
}

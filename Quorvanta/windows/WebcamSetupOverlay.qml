import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// What the top of the preview says about the virtual camera: that it is being set up, or what
// is being sent to other programs and whether the microphone goes along.
Column {
    id: overlay

    // "installing", "setup", "sending", "sendOff", "sendFailed" or "none"; the set-up card itself
    // stands above the preview, not over it.
    property string state
    property bool micToApps
    property string micStatus
    property bool micGoesToApps
    property string sendFailure
    signal stopRequested()
    signal micInstallRequested()

    topPadding: 12
    spacing: 8

    // A pill's plain text button: white on the pill's dark backing.
    component PillButton: Button {
        id: pillButton
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        font: Theme.font(10, Font.DemiBold)
        ToolTip.visible: hovered
        Accessible.name: text
        Accessible.ignored: !visible
        Accessible.description: ToolTip.text
        Accessible.onPressAction: clicked()
        contentItem: PlainText {
            text: pillButton.text
            font: pillButton.font
            color: Qt.rgba(1, 1, 1, 0.85)
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 6
            color: pillButton.down ? Qt.rgba(1, 1, 1, 0.2) : pillButton.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        }
    }

    WebcamPill {
        objectName: "installingPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.state === "installing"
        busy: true
        text: qsTr("웹캠 설정 중…")
    }
    WebcamPill {
        objectName: "sendingPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.state === "sending"
        text: overlay.micGoesToApps ? qsTr("송출 중 — 다른 앱에서 ‘Quorvanta 카메라·마이크’ 선택")
                                    : qsTr("송출 중 — 다른 앱에서 ‘Quorvanta 카메라’ 선택")
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: Theme.success
        }
        PillButton {
            objectName: "stopSendingButton"
            text: qsTr("중지")
            ToolTip.text: qsTr("다른 앱으로의 송출을 멈춰요")
            onClicked: overlay.stopRequested()
        }
    }
    WebcamPill {
        objectName: "micPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.state === "sending" && overlay.micToApps && overlay.micStatus === "notInstalled"
        text: qsTr("마이크도 쓰려면 한 번만 설치하면 돼요")
        PillButton {
            objectName: "micInstallButton"
            text: qsTr("마이크 켜기")
            ToolTip.text: qsTr("‘Quorvanta 마이크’ 설치")
            onClicked: overlay.micInstallRequested()
        }
    }
    WebcamPill {
        objectName: "micInstallingPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.state === "sending" && overlay.micToApps && overlay.micStatus === "installing"
        busy: true
        text: qsTr("마이크 설치 중…")
    }
    WebcamPill {
        objectName: "sendOffPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.state === "sendOff"
        text: qsTr("다른 앱 송출 꺼짐 · 설정에서 켤 수 있어요")
    }
    WebcamPill {
        objectName: "sendFailedPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: overlay.state === "sendFailed"
        text: overlay.sendFailure
    }
}

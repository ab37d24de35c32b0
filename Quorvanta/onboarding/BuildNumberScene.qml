import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The software-information screen: seven taps on the build number switch developer mode on.
ColumnLayout {
    id: scene

    property int taps: 0
    property bool done: false
    readonly property int remaining: Math.max(7 - taps, 0)

    spacing: 0

    MockAppBar { title: qsTr("소프트웨어 정보") }
    MockRow { title: qsTr("모델명"); subtitle: "SM-S948N" }
    MockDivider {}
    MockRow { title: qsTr("Android 버전"); subtitle: "16" }
    MockDivider {}
    Item {
        Layout.fillWidth: true
        implicitHeight: buildRow.implicitHeight
        MockRow {
            id: buildRow
            objectName: "buildNumberRow"
            anchors.fill: parent
            title: qsTr("빌드 번호")
            subtitle: scene.done ? qsTr("개발자 모드가 켜졌습니다") : qsTr("탭하여 개발자 되기")
            highlighted: true
        }
        TapPulse {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item { Layout.fillHeight: true }
    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 16
        // A long language takes a second line inside the phone's screen.
        Layout.maximumWidth: scene.width - 24
        implicitWidth: message.implicitWidth + 24
        implicitHeight: message.height + 16
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        Behavior on implicitWidth { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }

        WrappedText {
            id: message
            objectName: "progressMessage"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 24)
            horizontalAlignment: Text.AlignHCenter
            plain: scene.done ? qsTr("개발자 모드를 켰습니다! 🎉")
                             : qsTr("개발자가 되기까지 %n단계 남았습니다", "", scene.remaining)
            color: "white"
            font: Theme.font(11, Font.Medium)
        }
    }

    // One simulated tap every 0.32 s, then developer mode 0.3 s after the seventh.
    Timer {
        id: tapTimer
        interval: 320
        repeat: true
        running: true
        onTriggered: {
            scene.taps += 1
            if (scene.taps >= 7) {
                stop()
                doneTimer.start()
            }
        }
    }
    Timer {
        id: doneTimer
        interval: 300
        onTriggered: scene.done = true
    }
}

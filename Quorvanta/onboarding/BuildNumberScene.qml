import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The software-information screen: seven taps on the build number switch developer mode on.
ColumnLayout {
    id: scene

    property int taps: 0
    // The seventh tap itself switches developer mode on, so the count never reads 0.
    readonly property bool done: taps >= 7
    readonly property int remaining: 7 - taps

    spacing: 0

    MockAppBar { title: qsTr("소프트웨어 정보") }
    MockRow { title: qsTr("모델명"); subtitle: "SM-S948N" }
    MockDivider {}
    MockRow { title: qsTr("Android 버전"); subtitle: "16" }
    MockDivider {}
    MockRow {
        objectName: "buildNumberRow"
        title: qsTr("빌드 번호")
        subtitle: scene.done ? qsTr("개발자 모드가 켜졌습니다") : qsTr("탭하여 개발자 되기")
        highlighted: true
        tapped: true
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

    // One simulated tap every 0.32 s, up to the seventh.
    Timer {
        interval: 320
        repeat: true
        running: !scene.done
        onTriggered: scene.taps += 1
    }
}

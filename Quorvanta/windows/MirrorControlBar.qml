import QtQuick
import Quorvanta.Engine
import Quorvanta.Ui

// The floating Android navigation bar: back, home, recent apps and the phone's sound, in a row
// under the phone or a column beside it. Every button works in every engine state; without a
// session the engine drops what they send.
Item {
    id: bar
    objectName: "mirrorControlBar"

    property ScrcpyEngine engine
    property bool vertical: false
    readonly property bool muted: engine !== null && engine.audioMuted

    implicitWidth: buttons.implicitWidth + (vertical ? 8 : 16)
    implicitHeight: buttons.implicitHeight + (vertical ? 16 : 8)
    Accessible.role: Accessible.ToolBar
    Accessible.name: qsTr("휴대폰 컨트롤")

    SoftShadow {
        anchors.fill: capsule
        radius: capsule.radius
        blur: 10
        offsetY: 4
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        // Dark glass under white symbols, whatever the appearance.
        color: Qt.rgba(0.12, 0.14, 0.17, 0.8)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 0.5
    }
    Grid {
        id: buttons
        anchors.centerIn: parent
        spacing: 8
        flow: bar.vertical ? Grid.TopToBottom : Grid.LeftToRight
        rows: bar.vertical ? 4 : 1
        columns: bar.vertical ? 1 : 4

        MirrorControlButton {
            objectName: "backButton"
            symbol: "chevron.backward"
            help: qsTr("뒤로")
            onClicked: if (bar.engine) bar.engine.backOrScreenOn()
        }
        MirrorControlButton {
            objectName: "homeButton"
            symbol: "circle"
            help: qsTr("홈")
            onClicked: if (bar.engine) bar.engine.sendKeycode(3, 0)
        }
        MirrorControlButton {
            objectName: "recentsButton"
            symbol: "square.on.square"
            help: qsTr("최근 앱")
            onClicked: if (bar.engine) bar.engine.sendKeycode(187, 0)
        }
        MirrorControlButton {
            objectName: "muteButton"
            symbol: bar.muted ? "speaker.slash.fill" : "speaker.wave.2.fill"
            help: bar.muted ? qsTr("소리 켜기") : qsTr("음소거")
            onClicked: if (bar.engine) bar.engine.toggleAudioMuted()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Bridge
import Quorvanta.Engine
import Quorvanta.Ui
import Quorvanta.Windows

// The main window's mirroring page: it picks the connected phone, starts its own engine as
// soon as a phone is ready, and shows what fits the engine's state; its toolbar takes
// screenshots and recordings through the companion bridge, moves the control bar, pops
// mirroring out into its own window and stops it.
Item {
    id: page
    objectName: "mirrorView"

    property QtObject deviceManager: null
    property MirrorWindowState mirrorState: MirrorWindowState

    readonly property alias engine: engine
    readonly property alias controller: controller
    readonly property bool detached: mirrorState.detached
    readonly property bool streaming: engine.stateName === "streaming"
    readonly property bool recording: Bridge.isRecording
    property date recordingStartedAt
    property bool recordingShown: false
    readonly property string contentState: detached ? "detached"
                                           : !controller.hasDevice ? "noDevice"
                                           : engine.stateName === "streaming" ? "streaming"
                                           : engine.stateName === "stopped" ? "stopped"
                                           : engine.stateName === "failed" ? "failed" : "starting"

    ScrcpyEngine {
        id: engine
    }
    MirrorPageController {
        id: controller
        engine: page.engine
        deviceManager: page.deviceManager
        mirrorState: page.mirrorState
    }
    Component.onCompleted: {
        controller.shown()
        if (recording)
            stampRecording()
    }
    Component.onDestruction: controller.hidden()
    onRecordingChanged: {
        if (recording)
            stampRecording()
        else
            recordingShown = false
    }
    function stampRecording() {
        recordingStartedAt = new Date()
        recordingShown = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: header
        objectName: "mirrorToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("화면 미러링")
        title: qsTr("화면 미러링")
        Row {
            id: tools
            // The buttons drop their titles where all of them would not fit beside the page's title.
            readonly property bool symbolsOnly: titledWidth() > header.width - header.heading.x - header.heading.implicitWidth - 16 - 12
            function titledWidth() {
                let width = 0
                for (let index = 0; index < children.length; ++index) {
                    const button = children[index] as ThemedToolButton
                    if (button && button.visible)
                        width += button.titledWidth + (width > 0 ? spacing : 0)
                }
                return width
            }
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4
            visible: !page.detached

            ThemedToolButton {
                symbolOnly: tools.symbolsOnly
                objectName: "screenshotItem"
                visible: controller.hasDevice
                text: qsTr("스크린샷")
                symbol: "camera"
                help: qsTr("폰 화면을 캡처해 컴퓨터에 저장하고 클립보드에 복사")
                onClicked: Bridge.takeScreenshot()
            }
            ThemedToolButton {
                symbolOnly: tools.symbolsOnly
                objectName: "recordingItem"
                visible: controller.hasDevice
                text: page.recording ? qsTr("녹화 정지") : qsTr("화면 녹화")
                symbol: page.recording ? "stop.circle.fill" : "record.circle"
                tint: page.recording ? Theme.danger : Theme.textPrimary
                help: page.recording ? qsTr("녹화를 멈추고 컴퓨터에 저장") : qsTr("폰 화면 녹화 시작 (최대 3분)")
                onClicked: page.recording ? Bridge.stopScreenRecording() : Bridge.startScreenRecording()
            }
            ThemedToolButton {
                id: controlsItem
                symbolOnly: tools.symbolsOnly
                objectName: "controlsPositionItem"
                visible: page.streaming
                text: qsTr("컨트롤 위치")
                symbol: "slider.horizontal.3"
                help: qsTr("뒤로·홈·최근 앱 컨트롤 막대의 위치를 바꿔요")
                menu: controlsMenu
                onClicked: controlsMenu.open()

                ThemedMenu {
                    id: controlsMenu
                    y: controlsItem.height
                    title: qsTr("컨트롤 위치")
                    ThemedMenuItem {
                        objectName: "controlsBottom"
                        text: qsTr("아래쪽")
                        checkable: true
                        checked: !controller.controlsVertical
                        onTriggered: controller.controlsPos = "bottom"
                    }
                    ThemedMenuItem {
                        objectName: "controlsRight"
                        text: qsTr("오른쪽")
                        checkable: true
                        checked: controller.controlsVertical
                        onTriggered: controller.controlsPos = "right"
                    }
                }
            }
            ThemedToolButton {
                symbolOnly: tools.symbolsOnly
                objectName: "popOutItem"
                visible: page.streaming
                text: qsTr("새 창으로 열기")
                symbol: "macwindow.on.rectangle"
                help: qsTr("미러링을 별도 창으로 띄워요")
                onClicked: controller.popOut()
            }
            ThemedToolButton {
                symbolOnly: tools.symbolsOnly
                objectName: "stopItem"
                visible: page.streaming
                text: qsTr("정지")
                symbol: "stop.fill"
                help: qsTr("화면 미러링을 정지해요")
                onClicked: controller.stop()
            }
            ThemedToolButton {
                symbolOnly: tools.symbolsOnly
                objectName: "startItem"
                // While a session starts, the page's own cancel is its only action.
                visible: page.contentState === "stopped" || page.contentState === "failed"
                text: qsTr("화면 미러링 시작")
                symbol: "play.fill"
                help: qsTr("폰 화면 미러링을 시작해요")
                onClicked: controller.start()
            }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        // Made only when needed (repeaters, as a loader cannot make a bound component in Qt 6.4).
        Repeater {
            model: page.contentState === "detached" ? 1 : 0
            delegate: DetachedPlaceholder {
                anchors.fill: parent
                onDockRequested: controller.dock()
            }
        }
        EmptyStateView {
            objectName: "noDeviceState"
            anchors.fill: parent
            visible: page.contentState === "noDevice"
            symbol: "display"
            title: qsTr("아직 연결된 기기가 없어요")
            message: qsTr("화면을 미러링하려면 휴대폰을 먼저 연결해 주세요. ‘기기’ 탭에서 무선으로 연결할 수 있어요.")
        }
        Item {
            id: stage
            objectName: "stage"
            anchors.fill: parent
            visible: !page.detached && controller.hasDevice

            AmbientBackdrop {
                anchors.fill: parent
            }
            Column {
                objectName: "startingState"
                anchors.centerIn: parent
                spacing: 12
                visible: page.contentState === "starting"
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    implicitWidth: 36
                    implicitHeight: 36
                    tint: "white"
                    running: parent.visible
                    Accessible.ignored: true
                }
                PlainText {
                    id: loadingText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("%1 화면을 불러오는 중…").arg(controller.deviceTitle)
                    font: Theme.body13Medium
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                SecondaryButton {
                    objectName: "cancelStartButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Before the engine is asked to start there is nothing to cancel yet.
                    visible: engine.stateName === "starting"
                    text: qsTr("취소")
                    onClicked: controller.stop()
                }
            }
            Column {
                objectName: "stoppedState"
                anchors.centerIn: parent
                spacing: 16
                visible: page.contentState === "stopped"
                DeviceIllustration {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 100
                    height: 140
                    form: controller.deviceForm
                    accent: Theme.brandAccent
                    glow: true
                    Accessible.ignored: true
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: controller.deviceTitle
                    font: Theme.headline15
                    color: Theme.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                ProminentButton {
                    objectName: "startButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("화면 미러링 시작")
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: controller.start()
                }
            }
            ErrorStateView {
                objectName: "failedState"
                anchors.fill: parent
                visible: page.contentState === "failed"
                title: qsTr("미러링을 시작하지 못했어요")
                message: engine.failureMessage
                retry: () => controller.start()
            }
            Repeater {
                objectName: "streamingState"
                model: page.contentState === "streaming" ? 1 : 0
                delegate: streamingLayout
            }
        }
    }

    Component {
        id: streamingLayout
        Item {
            id: layout
            anchors.fill: parent
            readonly property bool vertical: controller.controlsVertical
            readonly property size frameSize: MirrorGeometry.pageFrameSize(Qt.size(width, height), vertical,
                                                                           engine.videoSize)
            Grid {
                anchors.centerIn: parent
                spacing: 8
                columns: layout.vertical ? 2 : 1
                verticalItemAlignment: Grid.AlignVCenter
                horizontalItemAlignment: Grid.AlignHCenter

                Item {
                    width: layout.frameSize.width
                    height: layout.frameSize.height
                    MirrorPhoneFrame {
                        id: phoneFrame
                        anchors.fill: parent
                        engine: page.engine
                    }
                    // Below the camera hole at the top of the phone's screen.
                    Row {
                        anchors {
                            top: parent.top
                            topMargin: (parent.height - phoneFrame.bodySize.height) / 2 + 34
                            horizontalCenter: parent.horizontalCenter
                        }
                        spacing: 4
                        StatusBadge {
                            objectName: "liveBadge"
                            dotColor: Theme.success
                            text: qsTr("실시간")
                        }
                        StatusBadge {
                            objectName: "recordingBadge"
                            visible: page.recordingShown
                            dotColor: Theme.danger
                            monospacedDigits: true
                            property real elapsed: 0
                            text: qsTr("녹화 %1").arg(MirrorGeometry.formatElapsed(elapsed))
                            Timer {
                                interval: 1000
                                repeat: true
                                triggeredOnStart: true
                                running: parent.visible
                                onTriggered: parent.elapsed = Math.min((Date.now() - page.recordingStartedAt.getTime()) / 1000, 180)
                            }
                        }
                    }
                    InputHint {
                        anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
                        opacity: controller.showInputHint ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
                        onCloseRequested: controller.hideInputHint()
                    }
                }
                MirrorControlBar {
                    engine: page.engine
                    vertical: layout.vertical
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Quorvanta.Engine
import Quorvanta.Onboarding
import Quorvanta.Ui
import Quorvanta.Windows

// The webcam page: the connected phone's camera as a webcam and microphone for other
// programs, its live preview, the one-time set-up of the virtual camera, what is being
// sent, and the settings popup.
Item {
    id: page
    objectName: "webcamView"

    property QtObject deviceManager: null
    property NavigationModel navigation: null
    // The raw value of the lesson in the tutorial sheet; empty = no sheet.
    property string tutorial

    readonly property alias engine: engine
    readonly property alias controller: controller
    readonly property string engineState: engine.stateName
    readonly property WebcamSettings settings: controller.settings
    readonly property string previewState: controller.reconfiguring || engineState === "streaming" ? "surface"
                                           : engineState === "idle" || engineState === "starting" ? "loading"
                                           : engineState === "failed" && controller.reconnecting ? "loading"
                                           : engineState === "failed" ? "failed" : "stopped"
    // The sending stack shows only while frames really go to the camera program.
    readonly property string overlayState: controller.cameraStatus === "installing" ? "installing"
                                           : controller.cameraStatus === "notInstalled" || controller.cameraStatus === "failed" ? "setup"
                                           : !page.settings.sendToApps ? "sendOff"
                                           : controller.sendFailure !== "" ? "sendFailed"
                                           : controller.cameraSending && (engineState === "streaming" || controller.reconfiguring) ? "sending"
                                           : "none"

    ScrcpyEngine {
        id: engine
    }
    WebcamController {
        id: controller
        engine: page.engine
        deviceManager: page.deviceManager
    }
    Component.onCompleted: controller.pageShown()
    Component.onDestruction: controller.pageHidden()

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: header
        objectName: "webcamToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("웹캠 · 마이크")
        Accessible.ignored: !visible
        title: qsTr("웹캠 · 마이크")
        Row {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4
            visible: controller.hasDevice

            ThemedToolButton {
                objectName: "rotateItem"
                symbol: "rotate.right"
                help: qsTr("화면이 누워 있으면 90도씩 돌려요")
                Accessible.name: help
                Accessible.ignored: !visible
                onClicked: controller.rotate()
            }
            ThemedToolButton {
                id: settingsItem
                objectName: "settingsItem"
                symbol: "slider.horizontal.3"
                help: qsTr("화질·비율·카메라 설정")
                Accessible.name: help
                Accessible.ignored: !visible
                onClicked: settingsPopup.visible ? settingsPopup.close() : settingsPopup.open()

                Popup {
                    id: settingsPopup
                    objectName: "settingsPopup"
                    focus: true
                    // In the page below its toolbar, never over the menu bar or the buttons that
                    // open it; in a low window the panel scrolls.
                    parent: content
                    x: content.width - width - 12
                    y: 4
                    width: 280 + 24
                    height: Math.min(implicitHeight, content.height - y - 8)
                    padding: 12
                    background: Rectangle {
                        color: Theme.surfaceRaised
                        radius: 10
                        border.color: Theme.hairline
                    }
                    // A single child: the popup takes its size.
                    Flickable {
                        anchors.fill: parent
                        implicitWidth: settingsPanel.width
                        implicitHeight: settingsPanel.implicitHeight
                        contentHeight: settingsPanel.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ThemedScrollBar {}

                        WebcamSettingsPanel {
                            id: settingsPanel
                            controller: controller
                            onHelpRequested: {
                                settingsPopup.close()
                                if (page.navigation)
                                    page.navigation.navigate("help")
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        EmptyStateView {
            objectName: "noDeviceState"
            anchors.fill: parent
            visible: !controller.hasDevice
            symbol: "web.camera"
            title: qsTr("연결된 기기가 없어요")
            message: qsTr("휴대폰을 연결하면 폰 카메라·마이크를 다른 앱에서 웹캠·마이크로 쓸 수 있어요.")
        }

        // Above the picture, never over it: the picture shrinks to the room below.
        WebcamSetupCard {
            id: setupCard
            objectName: "setupCard"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            visible: controller.hasDevice && page.overlayState === "setup"
            symbol: "web.camera"
            title: qsTr("이 폰을 다른 앱의 웹캠·마이크로")
            message: qsTr("Zoom·Meet·Discord 같은 앱에서 폰 카메라와 마이크를 쓰려면 한 번만 설정하면 돼요.")
            problem: controller.cameraStatus === "failed" ? controller.cameraFailure : ""
            primaryTitle: qsTr("웹캠·마이크로 사용")
            secondaryTitle: qsTr("따라하기")
            onPrimaryClicked: controller.install()
            onSecondaryClicked: page.tutorial = "cameraExtension"
        }

        Rectangle {
            id: preview
            objectName: "preview"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors.top: setupCard.visible ? setupCard.bottom : parent.top
            anchors.topMargin: setupCard.visible ? 12 : 0
            color: "black"
            visible: controller.hasDevice

            Item {
                objectName: "surfaceState"
                anchors.fill: parent
                visible: page.previewState === "surface"
                clip: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("카메라 미리보기")
                Accessible.ignored: !visible
                // A quarter turn swaps the box, so the turned picture still fits whole.
                readonly property int turn: ((page.settings.rotation % 360) + 360) % 360
                readonly property bool sideways: turn === 90 || turn === 270
                VideoOutput {
                    id: video
                    objectName: "video"
                    anchors.centerIn: parent
                    width: parent.sideways ? parent.height : parent.width
                    height: parent.sideways ? parent.width : parent.height
                    rotation: page.settings.rotation
                    fillMode: VideoOutput.PreserveAspectFit
                    Component.onCompleted: engine.displayLayer.videoSink = video.videoSink
                }
            }

            Column {
                objectName: "loadingState"
                anchors.centerIn: parent
                spacing: 12
                visible: page.previewState === "loading"
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    implicitWidth: 36
                    implicitHeight: 36
                    tint: "white"
                    running: parent.visible
                    Accessible.ignored: true
                }
                PlainText {
                    objectName: "loadingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: !controller.reconnecting ? qsTr("카메라를 여는 중…")
                          : controller.streamedBefore ? qsTr("연결이 끊겨 다시 연결하는 중… (%1/3)").arg(controller.retryCount)
                          : qsTr("카메라를 다시 여는 중… (%1/3)").arg(controller.retryCount)
                    font: Theme.body13Medium
                    color: Qt.rgba(1, 1, 1, 0.8)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !parent.visible
                }
            }

            ErrorStateView {
                objectName: "failedState"
                anchors.fill: parent
                visible: page.previewState === "failed"
                title: qsTr("카메라를 열지 못했어요")
                darkSurface: true
                message: engine.failureMessage + "\n" + qsTr("(카메라 미러링은 Android 12 이상에서 지원돼요.)")
                retry: () => controller.retry()
            }

            Column {
                objectName: "stoppedState"
                anchors.centerIn: parent
                spacing: 16
                visible: page.previewState === "stopped"
                SymbolIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    symbol: "web.camera"
                    pointSize: 46
                    color: Qt.rgba(1, 1, 1, 0.7)
                    Accessible.ignored: true
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: controller.deviceTitle
                    font: Theme.headline15
                    color: "white"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !parent.visible
                }
                ProminentButton {
                    objectName: "startButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("시작")
                    Accessible.name: text
                    Accessible.ignored: !parent.visible
                    onClicked: controller.openCamera()
                }
            }

            WebcamSetupOverlay {
                objectName: "setupOverlay"
                anchors { top: parent.top; left: parent.left; right: parent.right }
                state: page.overlayState
                micToApps: page.settings.micToApps
                micStatus: controller.micStatus
                micGoesToApps: controller.micGoesToApps
                sendFailure: controller.sendFailure
                onStopRequested: page.settings.sendToApps = false
                onMicInstallRequested: controller.installMic()
            }

            WebcamPill {
                objectName: "applyingPill"
                anchors.centerIn: parent
                visible: controller.reconfiguring
                busy: true
                text: qsTr("설정 적용 중…")
            }
        }
    }

    onTutorialChanged: tutorial.length > 0 ? tutorialSheet.open() : tutorialSheet.close()

    FreshSheet {
        id: tutorialSheet
        objectName: "tutorialSheet"
        loader: lesson.loader
        onClosed: page.tutorial = ""
        TutorialSheet {
            id: lesson
            tutorial: page.tutorial
            onDismiss: tutorialSheet.close()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Bridge
import Quorvanta.Engine
import Quorvanta.Ui
import Quorvanta.Windows

// One Android app in its own window, on a new virtual display of the phone: loading, the live
// app with the control bar near the bottom edge, a restart when the session ended, and the
// failure with a retry and the way out to the phone's own screen.
Rectangle {
    id: view
    objectName: "appWindowView"

    // The request that opened the window.
    property var request: ({})
    // Asks the hosting window to close.
    signal dismiss()

    readonly property alias engine: engine
    readonly property alias controller: controller
    readonly property string contentState: controller.failureMessage !== "" ? "failed"
                                           : engine.stateName === "idle" ? "starting" : engine.stateName
    property bool nearBottom: false
    property bool initiallyShown: false

    implicitWidth: 380
    implicitHeight: 800
    color: Qt.rgba(0.05, 0.05, 0.05, 1)

    ScrcpyEngine {
        id: engine
    }
    AppWindowController {
        id: controller
        engine: engine
        request: view.request
    }
    Component.onCompleted: {
        controller.start()
        initiallyShown = true
        introTimer.start()
    }
    Timer {
        id: introTimer
        interval: 2500
        onTriggered: view.initiallyShown = false
    }
    function openOnPhone() {
        Bridge.launch(controller.package)
        dismiss()
    }

    Column {
        objectName: "startingState"
        anchors.centerIn: parent
        spacing: 12
        visible: view.contentState === "starting"
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 36
            implicitHeight: 36
            tint: "white"
            running: parent.visible
            Accessible.name: openingText.text
        }
        PlainText {
            id: openingText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("‘%1’ 창을 여는 중…").arg(controller.label)
            font: Theme.body13Medium
            color: Qt.rgba(1, 1, 1, 0.8)
        }
    }
    ProminentButton {
        objectName: "restartButton"
        anchors.centerIn: parent
        visible: view.contentState === "stopped"
        text: qsTr("다시 시작")
        Accessible.name: text
        onClicked: controller.start()
    }
    Column {
        objectName: "failedState"
        anchors.centerIn: parent
        spacing: 12
        visible: view.contentState === "failed"
        ErrorStateView {
            anchors.horizontalCenter: parent.horizontalCenter
            title: qsTr("앱 창을 열지 못했어요")
            darkSurface: true
            messageWidth: Math.min(460, view.width - 48)
            message: controller.failureMessage !== "" ? controller.failureMessage : engine.failureMessage
            retry: () => controller.start()
        }
        SecondaryButton {
            objectName: "openOnPhoneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("폰 화면으로 열기")
            Accessible.name: text
            onClicked: view.openOnPhone()
        }
    }
    // Made only while streaming (a repeater, as a loader cannot make a bound component in Qt 6.4).
    Repeater {
        objectName: "streamingState"
        model: view.contentState === "streaming" ? 1 : 0
        delegate: Item {
            anchors.fill: parent
            MirrorSurfaceView {
                anchors.fill: parent
                engine: view.engine
            }
            MirrorControlBar {
                objectName: "appControlBar"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                engine: view.engine
                opacity: view.nearBottom || view.initiallyShown ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { SpringNumberAnimation { spring: Motion.spring(0.18, 0.85) } }
            }
        }
    }
    HoverHandler {
        onPointChanged: view.nearBottom = hovered && view.height > 0 && point.position.y > view.height - 96
        onHoveredChanged: if (!hovered) view.nearBottom = false
    }
}

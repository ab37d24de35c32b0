pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Engine
import Quorvanta.Ui
import Quorvanta.Windows

// The pop-out window's content: the phone mirrored by the window's own engine in a body that
// scales with the window, the control bar and the way back to the main window near the bottom
// edge (and for a moment after it opens). The way back also shows while the pointer nears its
// own corner, so it stays there as the pointer goes to it.
Rectangle {
    id: view
    objectName: "popoutMirrorView"

    property QtObject deviceManager: null
    property MirrorWindowState mirrorState: MirrorWindowState
    // Asks the hosting window to close.
    signal dismiss()

    readonly property alias engine: engine
    readonly property alias controller: controller
    readonly property bool streaming: engine.stateName === "streaming"
    readonly property real windowAspect: MirrorGeometry.popoutWindowAspect(engine.videoSize, streaming)
    property bool nearBottom: false
    property bool nearDockButton: false
    property bool introVisible: false
    readonly property bool overlaysShown: nearBottom || introVisible
    // The hover zones: the bottom edge's, and the corner of the way back.
    readonly property int hoverZone: 96
    readonly property var overlaySpring: Motion.spring(0.18, 0.85)

    color: Qt.rgba(0.05, 0.05, 0.05, 1)

    ScrcpyEngine {
        id: engine
    }
    PopoutMirrorController {
        id: controller
        engine: engine
        deviceManager: view.deviceManager
        mirrorState: view.mirrorState
        onDismissRequested: view.close()
    }
    // Called by the window each time it is shown.
    function appear() {
        if (!controller.appeared()) {
            close()
            return
        }
        introVisible = true
        introTimer.restart()
    }
    function close() {
        dismiss()
    }
    Timer {
        id: introTimer
        interval: 2500
        onTriggered: view.introVisible = false
    }

    Spinner {
        anchors.centerIn: parent
        implicitWidth: 36
        implicitHeight: 36
        tint: "white"
        visible: engine.stateName === "idle" || engine.stateName === "starting"
        running: visible
        Accessible.name: qsTr("화면을 불러오는 중")
    }
    ProminentButton {
        objectName: "restartButton"
        anchors.centerIn: parent
        visible: engine.stateName === "stopped"
        text: qsTr("다시 시작")
        Accessible.name: text
        onClicked: controller.start()
    }
    ErrorStateView {
        objectName: "failedState"
        anchors.centerIn: parent
        visible: engine.stateName === "failed"
        title: qsTr("미러링을 시작하지 못했어요")
        darkSurface: true
        messageWidth: Math.min(460, view.width - 48)
        message: engine.failureMessage
        retry: () => controller.start()
    }
    // Made only while streaming (a repeater, as a loader cannot make a bound component in Qt 6.4).
    Repeater {
        objectName: "phoneBody"
        model: view.streaming ? 1 : 0
        delegate: Item {
            id: body
            anchors.fill: parent
            readonly property real outerRadius: width * 0.12
            readonly property real bezel: width * 0.035
            readonly property real screenRadius: Math.max(outerRadius - bezel, 2)

            Rectangle {
                anchors.fill: parent
                radius: body.outerRadius
                border.color: Qt.rgba(1, 1, 1, 0.14)
                border.width: 1
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0.13, 0.13, 0.13, 1) }
                    GradientStop { position: 1.0; color: Qt.rgba(0.03, 0.03, 0.03, 1) }
                }
            }
            MirrorSurfaceView {
                id: screen
                anchors.fill: parent
                anchors.margins: body.bezel
                engine: view.engine
                cornerRadius: body.screenRadius
            }
            Rectangle {
                anchors.fill: screen
                radius: body.screenRadius
                color: "transparent"
                border.color: Qt.rgba(0, 0, 0, 0.85)
                border.width: 1
            }
            Rectangle {
                width: body.bezel / 2
                height: width
                radius: width / 2
                color: "black"
                x: body.width / 2 - width / 2
                y: 1.7 * body.bezel - height / 2
            }
        }
    }
    MirrorControlBar {
        objectName: "popoutControlBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        engine: view.engine
        opacity: view.overlaysShown && view.streaming ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { SpringNumberAnimation { spring: view.overlaySpring } }
    }
    Button {
        objectName: "dockButton"
        anchors { top: parent.top; right: parent.right; margins: 8 }
        width: 30
        height: 30
        padding: 0
        opacity: view.overlaysShown || view.nearDockButton ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { SpringNumberAnimation { spring: view.overlaySpring } }
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: qsTr("앱으로 가져오기")
        Accessible.name: qsTr("앱으로 가져오기")
        Accessible.onPressAction: clicked()
        background: Rectangle {
            radius: 15
            color: Qt.rgba(0, 0, 0, 0.45)
        }
        contentItem: Item {
            SymbolIcon {
                anchors.centerIn: parent
                symbol: "arrow.down.right.and.arrow.up.left"
                pointSize: 13
                color: "white"
                Accessible.ignored: true
            }
        }
        onClicked: controller.dock()
    }
    HoverHandler {
        onPointChanged: {
            const position = point.position
            view.nearBottom = hovered && view.height > 0 && position.y > view.height - view.hoverZone
            view.nearDockButton = hovered && position.y < view.hoverZone && position.x > view.width - view.hoverZone
        }
        onHoveredChanged: {
            if (hovered)
                return
            view.nearBottom = false
            view.nearDockButton = false
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Windows

// The single pop-out "mirror" window: the phone mirrored in a window of its own, locked to the
// phone body's aspect where the window system allows it.
SceneWindow {
    id: window
    objectName: "mirror"
    title: qsTr("화면 미러링")
    minimumWidth: 240
    minimumHeight: 440
    color: Qt.rgba(0.05, 0.05, 0.05, 1)

    property QtObject deviceManager: null
    // The main window's content, which the window opens beside; given as the window is made.
    property Item mainContent: null

    // The window itself is made at its first opening (Main.qml): its mirroring engine starts the
    // media framework, which a user who never pops the phone out does not pay for.
    PopoutMirrorView {
        id: view
        anchors.fill: parent
        deviceManager: window.deviceManager
        onDismiss: window.close()
    }
    PopoutPlacement {
        id: placement
        window: window
        mainContent: window.mainContent
    }
    WindowConfigurator {
        window: window
        aspect: view.windowAspect
        onResized: placement.place()
    }
    // After the window has been shown: it may close itself at once.
    onVisibleChanged: {
        if (visible)
            appearLater.start()
    }
    Timer {
        id: appearLater
        interval: 0
        onTriggered: view.appear()
    }
    onClosing: view.controller.close()
    // Closing the window brings the phone back into the main window. Escape does so while the
    // phone does not have the keyboard (the phone takes every key it is given).
    Shortcut {
        sequences: ["Ctrl+W", "Ctrl+F4", "Escape"]
        onActivated: window.close()
    }
}

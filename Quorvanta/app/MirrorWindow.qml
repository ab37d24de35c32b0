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

    // Made at the first showing: its mirroring engine starts the media framework, which a user who
    // never pops the phone out does not pay for.
    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: PopoutMirrorView {
            deviceManager: window.deviceManager
            onDismiss: window.close()
        }
    }
    WindowConfigurator {
        window: window
        // Before the first showing, the aspect of a phone that does not stream yet.
        aspect: content.item ? (content.item as PopoutMirrorView).windowAspect
                             : MirrorGeometry.popoutWindowAspect(Qt.size(0, 0), false)
    }
    // After the window has been shown: it may close itself at once.
    onVisibleChanged: {
        if (!visible)
            return
        content.active = true
        appearLater.start()
    }
    Timer {
        id: appearLater
        interval: 0
        onTriggered: (content.item as PopoutMirrorView).appear()
    }
    onClosing: (content.item as PopoutMirrorView).controller.close()
}

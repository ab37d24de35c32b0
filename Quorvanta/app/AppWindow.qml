pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Windows

// One window of the "appWindow" group, opened with a request for one app on one phone.
// Without a request it stays empty.
SceneWindow {
    id: window
    objectName: "appWindow"
    property var request: ({})
    readonly property bool hasRequest: request !== null && request.serial !== undefined
    title: hasRequest ? request.label : ""
    minimumWidth: 240
    minimumHeight: 440

    // Made only with a request (a repeater, as a loader cannot make a bound component in Qt 6.4).
    Repeater {
        id: content
        model: window.hasRequest ? 1 : 0
        delegate: AppWindowView {
            anchors.fill: parent
            request: window.request
            onDismiss: window.close()
        }
    }
    // The start sequence and the session end with the window.
    onClosing: {
        const view = content.itemAt(0) as AppWindowView
        if (view)
            view.controller.close()
        destroy()
    }
}

import QtQuick
import Quorvanta.Windows

// One window of the "appWindow" group, opened with a request for one app on one phone.
// Without a request it stays empty.
SceneWindow {
    id: window
    objectName: "appWindow"
    property var request: ({})
    property QtObject bridge: null
    readonly property bool hasRequest: request !== null && request.serial !== undefined
    title: hasRequest ? request.label : ""
    minimumWidth: 240
    minimumHeight: 440

    Loader {
        id: content
        anchors.fill: parent
        active: window.hasRequest
        sourceComponent: AppWindowView {
            request: window.request
            bridge: window.bridge
            dismiss: () => window.close()
        }
    }
    // The start sequence and the session end with the window.
    onClosing: {
        if (content.item)
            content.item.controller.close()
        destroy()
    }
}

import QtQuick
import Quorvanta.Windows

// One window of the "appWindow" group, opened with a request for one app on one phone.
SceneWindow {
    id: window
    objectName: "appWindow"
    property var request: ({})
    property QtObject bridge: null
    title: request.label !== undefined ? request.label : ""
    minimumWidth: 240
    minimumHeight: 440

    AppWindowView {
        id: content
        anchors.fill: parent
        request: window.request
        bridge: window.bridge
        dismiss: () => window.close()
    }
    // The start sequence and the session end with the window.
    onClosing: {
        content.controller.close()
        destroy()
    }
}

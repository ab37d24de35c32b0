import QtQuick

// One window of the "appWindow" group, opened with a request for one app on one phone.
// Without a request it stays empty.
SceneWindow {
    objectName: "appWindow"
    property var request: null
    title: request ? request.label : ""

    onClosing: destroy()
}

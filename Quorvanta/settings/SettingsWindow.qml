pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Quorvanta.Ui
import Quorvanta.Settings

// The separate settings window, opened from the tray and the application menu. Its tabs are made
// again each time it opens.
Window {
    id: window

    property Updater updater: null
    // The tabs exist while the window is open.
    property bool shown: false

    function open() {
        window.shown = true
        window.show()
        window.raise()
        window.requestActivate()
    }

    objectName: "settings"
    title: qsTr("설정")
    width: 460
    minimumWidth: 460
    maximumWidth: 460
    height: content.implicitHeight > 0 ? content.implicitHeight : 400
    color: Theme.appBackground
    visible: false
    onClosing: window.shown = false

    Column {
        id: content
        width: parent.width
        Repeater {
            model: window.shown ? 1 : 0
            SettingsView {
                width: content.width
                updater: window.updater
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import Quorvanta.Ui
import Quorvanta.Settings

// The separate settings window, opened from the tray and the application menu. Its tabs are made
// again each time it opens.
Window {
    id: window

    property Updater updater: null

    function open() {
        content.active = true
        window.show()
        window.raise()
        window.requestActivate()
    }

    objectName: "settings"
    title: qsTr("설정")
    width: 460
    minimumWidth: 460
    maximumWidth: 460
    height: content.item ? content.item.implicitHeight : 400
    color: Theme.appBackground
    visible: false
    onVisibleChanged: if (!visible) content.active = false

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: SettingsView {
            updater: window.updater
        }
    }
}

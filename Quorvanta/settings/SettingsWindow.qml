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
        // Over the window it belongs to, where the user looks; a window manager may still move it.
        const owner = window.transientParent
        if (!window.visible && owner) {
            window.x = owner.x + Math.round((owner.width - window.width) / 2)
            window.y = owner.y + Math.round((owner.height - window.height) / 2)
        }
        window.show()
        window.raise()
        window.requestActivate()
    }

    objectName: "settings"
    title: qsTr("설정")
    width: 460
    minimumWidth: 460
    maximumWidth: 460
    height: 540
    minimumHeight: 540
    maximumHeight: 540
    color: Theme.appBackground
    visible: false
    onClosing: window.shown = false

    Shortcut {
        sequences: ["Ctrl+W", "Escape"]
        onActivated: window.close()
    }

    Column {
        id: content
        width: parent.width
        // By address: the tabs' types load when the window first opens, not with the application.
        Loader {
            width: content.width
            active: window.shown
            source: Qt.resolvedUrl("SettingsView.qml")
            onLoaded: item.updater = Qt.binding(() => window.updater)
        }
    }
}

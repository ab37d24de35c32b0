import QtQuick
import Quorvanta.App
import Quorvanta.Files
import Quorvanta.Ui
import Quorvanta.Windows

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({ "mirror": mirrorScreen, "files": filesScreen })

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: AppDelegate.deviceManager
            bridge: AppDelegate.bridge
        }
    }
    Component {
        id: filesScreen
        FilesView {
            deviceManager: AppDelegate.deviceManager
        }
    }
}

import QtQuick
import Quorvanta.Ui
import Quorvanta.Windows

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: appDelegate.nav
    deviceManager: appDelegate.deviceManager
    bridge: appDelegate.bridge
    screens: ({ "mirror": mirrorScreen })

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: appDelegate.deviceManager
            bridge: appDelegate.bridge
        }
    }
}
